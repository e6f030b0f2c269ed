// Linked into a copy of the program for bench/startup.sh: reports the main menu's first paint on
// standard output and ends the program, as bare_window does, so that both are timed alike. The
// program itself knows nothing of it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->inherits("MainMenu")) {
            m_painted = true;
            // Reported once the paint this event starts is done.
            QTimer::singleShot(0, qApp, [] {
                std::fprintf(stdout, "first-paint\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

void watchForTheFirstPaint()
{
    qApp->installEventFilter(new FirstPaintExit(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
