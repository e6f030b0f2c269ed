#include "kit/Accessibility.h"

#include "kit/Form.h"
#include "kit/Pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QApplication>
#include <QAccessibleWidget>

namespace {

const char* const AnnouncedProperty = "rrAccessibleAnnounced";
const char* const StatusLineProperty = "rrStatusLine";

// The interface of a widget is made the first time anything asks, which may be before its
// constructor has said what it is: the role is read when it is asked for.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(Form* form)
        : QAccessibleWidget(form)
    { }
    QAccessible::Role role() const override
    {
        return static_cast<const Form*>(widget())->isDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
};

class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* picture)
        : QAccessibleWidget(picture)
    { }
    QAccessible::Role role() const override
    {
        // Orca speaks a notification when it shows; an alert that shows it passes over in silence.
        return widget()->property(AnnouncedProperty).toBool() ? QAccessible::Notification : QAccessible::Graphic;
    }
};

class WordsInterface : public QAccessibleWidget {
public:
    explicit WordsInterface(QWidget* words)
        : QAccessibleWidget(words)
    { }
    QAccessible::Role role() const override
    {
        // A status line is found by a screen reader's command for it, as well as by flat review.
        return widget()->property(StatusLineProperty).toBool() ? QAccessible::StatusBar : QAccessible::StaticText;
    }
};

QAccessibleInterface* interfaceFor(const QString& classname, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Without these a window is a "filler" to a screen reader, and a picture an unnamed panel.
    if (auto* form = qobject_cast<Form*>(object))
        return new WindowInterface(form);
    if (qobject_cast<SpokenWords*>(object))
        return new WordsInterface(widget);
    if (qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (qobject_cast<Picture*>(object))
        return new PictureInterface(widget);
    // A plain window of the program's own (the full-screen backdrop) is a window too.
    if (classname == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void alert(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

QString spokenQuestion(const QString& shown)
{
    QString words = shown.simplified();
    if (words.endsWith(QLatin1Char('=')))
        words.chop(1);
    return words.trimmed();
}

QString spokenScore(const QString& name, const QString& score, const QString& total, const QString& seconds)
{
    return QCoreApplication::translate("Accessibility", "%1: %2 out of %3 correct, in %4 seconds.")
        .arg(name.trimmed(), score, total, seconds);
}

namespace {

// Describes `controls` by `words` until the focus leaves one of them, then each by `after` (a
// control's own description when empty, as before).
void describeUntilLeft(const QList<QWidget*>& controls, const QString& words, const QStringList& after)
{
    if (controls.isEmpty())
        return;
    for (QWidget* control : controls) {
        // Each change is an event; one for the focused control makes Orca 43 fail.
        if (control->accessibleDescription() != words)
            control->setAccessibleDescription(words);
    }
    // Lives with the first control; goes the first time the focus leaves any of them.
    auto* leave = new QObject(controls.first());
    QObject::connect(qApp, &QApplication::focusChanged, leave, [controls, words, after, leave](QWidget* old, QWidget*) {
        if (!controls.contains(old))
            return;
        // A description set meanwhile (the next question) stays.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (controls[i]->accessibleDescription() == words)
                controls[i]->setAccessibleDescription(after.value(i));
        }
        leave->deleteLater();
    });
}

} // namespace

void sayWithFocus(const QList<QWidget*>& controls, const QString& words)
{
    QStringList before;
    for (QWidget* control : controls)
        before << control->accessibleDescription();
    describeUntilLeft(controls, words, before);
}

void sayWithFocus(QWidget* control, const QString& words)
{
    sayWithFocus(QList<QWidget*>{control}, words);
}

void forgetOnLeaving(QWidget* control)
{
    describeUntilLeft({control}, control->accessibleDescription(), {});
}

void markAsAnnounced(QWidget* widget)
{
    widget->setProperty(AnnouncedProperty, true);
}

} // namespace Accessibility

SpokenWords::SpokenWords(QWidget* window, const QString& words)
    : QWidget(window)
{
    setObjectName(QStringLiteral("SpokenWords"));
    setAccessibleName(words);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    lower();
}

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Hidden until it has something to say: a window that opens says nothing through it.
    hide();
}

void Announcer::say(const QString& words)
{
    setAccessibleName(words);
    // A screen reader says a notification each time it shows.
    hide();
    show();
}
