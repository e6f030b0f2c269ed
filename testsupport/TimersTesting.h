#pragma once
// Runs a window's timer by hand: tests never wait for real time. The timer is found by its
// objectName and its timeout is emitted, so the window's own connection runs its handler.
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace TimersTesting {

// Emits the timeout of `window`'s timer named `timerName` `times` times; fails the test when the
// window has no such timer.
inline bool fire(QObject* window, const char* timerName, int times = 1)
{
    auto* timer = window->findChild<QTimer*>(QString::fromLatin1(timerName));
    if (!timer) {
        qWarning("no timer named %s", timerName);
        return false;
    }
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    return true;
}

} // namespace TimersTesting
