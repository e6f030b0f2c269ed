#pragma once
// Helpers for window tests that use the keyboard: keys go where a pupil's keys go, to the focused
// control of the active window, and on to its window when the control leaves them.
#include "kit/Forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace KeysTesting {

// A key pressed and let go at the focused control of the active window. `held` gives the
// repeats that a key held down sends.
inline void press(int key, bool held = false, const QString& text = {})
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "no window has the keyboard");
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, held);
    QApplication::sendEvent(target, &down);
    // The press may have closed the window; the release goes where the keyboard went.
    QWidget* after = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (after) {
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text, held);
        QApplication::sendEvent(after, &up);
    }
}

// Digits typed one by one.
inline void typeDigits(const QString& digits)
{
    for (QChar digit : digits)
        press(Qt::Key_0 + digit.digitValue(), false, QString(digit));
}

// The object name of the control with the keyboard, or "(none)".
inline QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// Shows a window and waits until it has the keyboard.
template <class T> T* front()
{
    T* form = Forms::show<T>();
    if (!QTest::qWaitForWindowActive(form))
        qWarning("%s did not become the active window", T::Kind);
    return form;
}

} // namespace KeysTesting
