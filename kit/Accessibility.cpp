#include "kit/Accessibility.h"

#include "kit/Form.h"
#include "kit/Pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QApplication>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const AnnouncedProperty = "rrAccessibleAnnounced";
const char* const StatusLineProperty = "rrStatusLine";
const char* const SaidByWindowProperty = "rrSaidByWindow";

// Words a dialog says itself, as its description, when it opens. Orca 43 reads a dialog's labels
// of three words and more that nothing else points to, and then its description: a label that
// points to its window is left to the description, so each word is said once.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> saidByWindow(QWidget* words)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(words->window());
    if (!window || window == QAccessible::queryAccessibleInterface(words))
        return {};
    return {{window, QAccessible::Controlled}};
}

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
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controlled)
            related += saidByWindow(widget());
        return related;
    }
};

// A label whose words its dialog says with its own (a notice's folder): read in flat review, not
// said again as the dialog opens.
class SaidLabelInterface : public QAccessibleWidget {
public:
    explicit SaidLabelInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controlled)
            related += saidByWindow(widget());
        return related;
    }
};

const char* const BandProperty = "rrFlatReviewBand";

// A cell of a report whose blocks stand side by side, told to assistive technology as the upper or
// the lower part of its place: Orca's flat review puts objects whose middles lie within a few
// pixels of each other on one line, so the two blocks' rows, level on the screen, each read as a
// line of their own. The part told is inside the cell, so a pointer there is still on it.
class BandedCellInterface : public QAccessibleWidget {
public:
    explicit BandedCellInterface(QLabel* cell)
        : QAccessibleWidget(cell, QAccessible::StaticText)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QRect rect() const override
    {
        const QRect whole = QAccessibleWidget::rect();
        const int part = whole.height() * 3 / 5;
        return widget()->property(BandProperty).toInt() == 0 ? whole.adjusted(0, 0, 0, part - whole.height())
                                                             : whole.adjusted(0, whole.height() - part, 0, 0);
    }
};

// What a button describes, worked out each time a screen reader asks rather than set as it changes.
QHash<const QObject*, std::function<QString()>>& describers()
{
    static QHash<const QObject*, std::function<QString()>> all;
    return all;
}

class AskedButtonInterface : public QAccessibleWidget {
public:
    explicit AskedButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        if (t == QAccessible::Description) {
            const auto describer = describers().constFind(widget());
            if (describer != describers().cend())
                return (*describer)();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

const char* const AnswerBoxProperty = "rrAnswerBox";

// A box a pupil types into (an answer, a name). Qt's own tells Orca 43 that the text's attributes run over
// no characters, and Orca then reads a box holding "20" as "2": this one gives one run, the whole
// text.
class AnswerBoxInterface : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AnswerBoxInterface(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    { }
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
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
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && describers().contains(object))
        return new AskedButtonInterface(button);
    if (auto* box = qobject_cast<QLineEdit*>(object); box && box->property(AnswerBoxProperty).toBool())
        return new AnswerBoxInterface(box);
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (label->property(SaidByWindowProperty).toBool())
            return new SaidLabelInterface(label);
        if (label->property(BandProperty).isValid())
            return new BandedCellInterface(label);
    }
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

namespace {
// An interface asked for before the widget was marked (by an event of its constructor, when a screen
// reader listens) is made again by the factory the next time it is asked for.
void remakeInterface(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
} // namespace

namespace {
// Gives a box the focus as a click would: Qt selects a box's text when Tab brings the focus, and
// Orca then says the selection ("20 selected") before the box's name.
class FocusWithoutSelecting : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || m_passing)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        m_passing = true;
        QCoreApplication::sendEvent(watched, &plain);
        m_passing = false;
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->end(false);
        return true;
    }

private:
    bool m_passing = false;
};
} // namespace

void focusWithoutSelecting(QLineEdit* box)
{
    box->installEventFilter(new FocusWithoutSelecting(box));
    readWhole(box);
}

void readWhole(QLineEdit* box)
{
    box->setProperty(AnswerBoxProperty, true);
    remakeInterface(box);
}

void describeWhenAsked(QAbstractButton* button, std::function<QString()> words)
{
    describers().insert(button, std::move(words));
    remakeInterface(button);
    QObject::connect(button, &QObject::destroyed, [button] { describers().remove(button); });
}

void readInBand(QLabel* cell, Band band)
{
    cell->setProperty(BandProperty, int(band));
    remakeInterface(cell);
}

void saidByItsWindow(QLabel* label)
{
    label->setProperty(SaidByWindowProperty, true);
    remakeInterface(label);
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
