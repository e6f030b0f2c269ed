#include "kit/Forms.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

struct Registry {
    QList<QPointer<Form>> open;
    QList<QPointer<Form>> displayed; // open windows, the one displayed last at the end
    std::function<void()> onLastClosed;
    std::function<Form*()> showHome;
    QMargins frameGuess;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void prune()
{
    registry().open.removeIf([](const QPointer<Form>& f) { return f.isNull(); });
    registry().displayed.removeIf([](const QPointer<Form>& f) { return f.isNull(); });
}

// The window that was in front before `closing` came up: the last one displayed that still shows.
Form* windowBelow(const Form* closing)
{
    prune();
    const auto& displayed = registry().displayed;
    for (auto it = displayed.crbegin(); it != displayed.crend(); ++it)
        if (*it != closing && (*it)->isVisible())
            return *it;
    return nullptr;
}

// The window a new one opens over: the active window, or else the one opened last that is still
// on screen.
QWidget* openerOf(const Form* form)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != form && active->isVisible())
        return active;
    for (auto it = registry().open.crbegin(); it != registry().open.crend(); ++it)
        if (*it && *it != form && (*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace

namespace Forms {

QRect placement(QSize frame, const QRect& opener, const QRect& available)
{
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(opener.isValid() ? opener.center() : available.center());
    // Pulled back inside the screen's free area; a window larger than it keeps its top left corner
    // (and its title bar) on the screen.
    placed.moveLeft(std::max(available.left(), std::min(placed.left(), available.right() + 1 - placed.width())));
    placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - placed.height())));
    return placed;
}

Form* find(const QString& kind)
{
    prune();
    for (const auto& form : registry().open)
        if (form->kind() == kind)
            return form;
    return nullptr;
}

bool isOpen(const Form* form)
{
    prune();
    for (const auto& open : registry().open)
        if (open == form)
            return true;
    return false;
}

QList<Form*> openForms()
{
    prune();
    QList<Form*> forms;
    for (const auto& form : registry().open)
        forms.append(form);
    return forms;
}

void adopt(Form* form)
{
    registry().open.append(form);
    form->onCreated();
}

void display(Form* form)
{
    if (!form->isVisible()) {
        // A window opens over the one that opened it, inside the free area of that one's screen. Its
        // frame is not known before it is shown: the opener's frame is the best guess.
        QWidget* opener = openerOf(form);
        QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
        if (opener) {
            if (QScreen* under = QGuiApplication::screenAt(opener->frameGeometry().center()))
                screen = under;
        }
        if (screen) {
            QMargins frame;
            if (opener) {
                const QRect outer = opener->frameGeometry();
                const QRect inner = opener->geometry();
                frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                                 outer.bottom() - inner.bottom());
            }
            if (frame.isNull())
                frame = registry().frameGuess;
            const QRect placed = placement(form->size().grownBy(frame), opener ? opener->frameGeometry() : QRect(),
                                           screen->availableGeometry());
            form->move(placed.topLeft());
        }
    }
    registry().displayed.removeAll(QPointer<Form>(form));
    registry().displayed.append(form);
    form->show();
    // The offscreen platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        form->raise();
    form->activateWindow();
}

void close(Form* form)
{
    if (!isOpen(form))
        return;
    // Closing the window in front hands the keyboard to the one below it: without a window
    // manager nothing else would, and the pupil's next key would go nowhere.
    const bool inFront = form->isActiveWindow() || !QApplication::activeWindow();
    registry().open.removeAll(QPointer<Form>(form));
    registry().displayed.removeAll(QPointer<Form>(form));
    for (QTimer* timer : form->findChildren<QTimer*>())
        timer->stop();
    form->hide();
    if (inFront) {
        if (Form* below = windowBelow(form)) {
            below->activateWindow();
            below->returnFocus();
        }
    }
    // The handler that closes a window may still be running inside it.
    form->deleteLater();
    if (registry().open.isEmpty() && registry().onLastClosed) {
        // Let the running handler finish first: it may open the next window.
        QTimer::singleShot(0, [] {
            prune();
            if (registry().open.isEmpty() && registry().onLastClosed)
                registry().onLastClosed();
        });
    }
}

void unloadAllForms(const Form* keep)
{
    const QString keepKind = keep ? keep->kind() : QString();
    for (Form* form : openForms())
        if (form->kind() != keepKind)
            close(form);
}

void setFrameGuess(QMargins frame)
{
    registry().frameGuess = frame;
}

void setOnLastClosed(std::function<void()> callback)
{
    registry().onLastClosed = std::move(callback);
}

void setHome(std::function<Form*()> showHome)
{
    registry().showHome = std::move(showHome);
}

Form* goHome()
{
    return registry().showHome ? registry().showHome() : nullptr;
}

} // namespace Forms
