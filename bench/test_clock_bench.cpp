// How true the test clock keeps time: the real test window on a real event loop, from the tick
// that shows 60 to the time-out tick, against the 61 seconds that should pass between them.
// Run with --busy to keep the other core spinning meanwhile. Takes about 65 seconds.
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "timedtest/TimedTestWindow.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProperty>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
    QApplication app(argc, argv);
    RecordingSoundBackend quiet;
    const SeamGuard fixedSound = Sound::fixBackend(&quiet);

    std::atomic<bool> stop{false};
    std::thread spinner;
    if (busy) {
        spinner = std::thread([&stop] {
            volatile unsigned long long n = 0;
            while (!stop.load(std::memory_order_relaxed))
                n = n + 1;
        });
    }

    QElapsedTimer clock;
    clock.start();
    qint64 shows60 = -1;
    qint64 timeOut = -1;
    TimedTestWindow* test = Forms::show<TimedTestWindow>();
    test->begin(QStringLiteral("Bench"));
    auto* clockTimer = test->findChild<QTimer*>(QStringLiteral("clockTimer"));
    if (!clockTimer) {
        std::printf("the test window has no clock timer\n");
        return 1;
    }
    // Connected after the window's own handler, so it sees the tick's result.
    QObject::connect(clockTimer, &QTimer::timeout, &app, [&, test = QPointer<TimedTestWindow>(test)] {
        const qint64 now = clock.nsecsElapsed();
        if (test && test->session().clockCount() == 59)
            shows60 = now;
    });
    // The time-out is the moment the clock stops on its last tick: what the window does after that
    // (marking the test, building the results window) is not the clock's error.
    const QPropertyNotifier stopped =
        clockTimer->bindableActive().addNotifier([&, test = QPointer<TimedTestWindow>(test)] {
            const qint64 now = clock.nsecsElapsed();
            if (timeOut >= 0 || !test || test->session().clockCount() >= 0)
                return;
            timeOut = now;
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
    std::printf("running the test clock%s; this takes about 65 s\n", busy ? " with the other core busy" : "");
    std::fflush(stdout);
    app.exec();
    stop = true;
    if (spinner.joinable())
        spinner.join();

    if (shows60 < 0 || timeOut < 0) {
        std::printf("the clock did not reach the time-out\n");
        return 1;
    }
    const double elapsedMs = (timeOut - shows60) / 1e6;
    std::printf("tick showing 60 to time-out tick: %.3f ms (should be 61000 ms)\n", elapsedMs);
    std::printf("clock error%s: %+.3f ms\n", busy ? " (other core busy)" : "", elapsedMs - 61000.0);
    Forms::unloadAllForms(nullptr);
    return 0;
}
