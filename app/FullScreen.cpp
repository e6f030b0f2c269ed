#include "app/FullScreen.h"

#include "app/ClassroomOptions.h"

#include "app/WindowKinds.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Set in the program started again: the frame the first start measured.
constexpr const char* FrameVariable = "RR_FULL_SCREEN_FRAME";

// A window that says when it is on the screen.
class FrameProbe : public QWindow {
public:
    std::function<void()> onExposed;

protected:
    void exposeEvent(QExposeEvent*) override
    {
        if (isExposed() && onExposed)
            onExposed();
    }
};

// The frame the window manager draws round a window, in the screen's pixels: none without one.
// A window manager frames a window before it lets it appear, so the frame is known once a small
// window (see-through where the window manager can do that) is on the screen, a moment later.
QMargins measureFrame(QScreen* screen)
{
    FrameProbe probe;
    probe.setScreen(screen);
    probe.setTitle(QStringLiteral("radezo-ruda"));
    probe.setOpacity(0.0);
    probe.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(32, 32), QSize(32, 32)));
    QEventLoop loop;
    probe.onExposed = [&loop] { loop.quit(); };
    // A window manager on a loaded machine may take seconds; the probe normally appears at once.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    probe.show();
    if (!probe.isExposed())
        loop.exec();
    const QMargins frame = probe.frameMargins();
    const qreal ratio = screen->devicePixelRatio();
    return QMargins(std::ceil(frame.left() * ratio), std::ceil(frame.top() * ratio), std::ceil(frame.right() * ratio),
                    std::ceil(frame.bottom() * ratio));
}

qreal thousandthsBelow(qreal value)
{
    return std::floor(value * 1000) / 1000;
}

} // namespace

namespace FullScreen {

QList<QSize> windowSizes()
{
    QList<QSize> sizes;
    EveryWindowKind::forEach([&sizes]<class Window>() { sizes << Window().size(); });
    return sizes;
}

qreal scaleToFit(const QList<QSize>& windows, QMargins frame, QSize available)
{
    // One pixel to spare each way: Qt rounds a scaled window to whole pixels.
    const QSize room(available.width() - frame.left() - frame.right() - 1,
                     available.height() - frame.top() - frame.bottom() - 1);
    qreal factor = 8.0;
    for (const QSize& window : windows)
        factor = qMin(factor, qMin(qreal(room.width()) / window.width(), qreal(room.height()) / window.height()));
    // A screen smaller than the windows shrinks them, but never past a quarter.
    return qMax(0.25, thousandthsBelow(factor));
}

qreal coveringFactor(qreal factor, QSize pixels)
{
    // `length` screen pixels as Qt sizes a window: in the program's pixels, then back.
    const auto keepsEveryPixel = [](int length, qreal scale) {
        const int back = qRound(qRound(length / scale) * scale);
        return back == length || back == length + 1;
    };
    constexpr qreal Step = 0.00001;
    const qreal start = std::floor(factor / Step + 0.5);
    for (int step = 0; step <= 5000 && start - step > 0; ++step) {
        const qreal scale = qMin(factor, (start - step) * Step);
        if (keepsEveryPixel(pixels.width(), scale) && keepsEveryPixel(pixels.height(), scale))
            return scale;
    }
    return factor;
}

bool scalesThisStart(const ClassroomOptions& options)
{
    return options.fullScreen && !options.overview && !options.csv && qEnvironmentVariableIsEmpty(ScaleVariable);
}

void startAgainScaled(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty(ScaleVariable))
        return;
    qreal factor = 1.0;
    QMargins frame;
    {
        QApplication probe(argc, argv);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // In the screen's own pixels; Qt's factor comes on top of the screen's own ratio.
            const qreal ratio = screen->devicePixelRatio();
            frame = measureFrame(screen);
            factor =
                thousandthsBelow(scaleToFit(windowSizes(), frame, screen->availableGeometry().size() * ratio) / ratio);
            // The backdrop, the size of the screen, covers it to its last pixel.
            factor = coveringFactor(factor * ratio, screen->geometry().size() * ratio) / ratio;
        }
    }
    const QByteArray text = QByteArray::number(factor, 'f', 5);
    qputenv("QT_SCALE_FACTOR", text);
    qputenv(ScaleVariable, text);
    qputenv(FrameVariable,
            QStringLiteral("%1,%2,%3,%4")
                .arg(frame.left())
                .arg(frame.top())
                .arg(frame.right())
                .arg(frame.bottom())
                .toLatin1());
    ::execv("/proc/self/exe", argv);
    std::perror("radezo-ruda: cannot start again scaled");
}

QMargins measuredFrame()
{
    const QList<QByteArray> sides = qgetenv(FrameVariable).split(',');
    QScreen* screen = QGuiApplication::primaryScreen();
    if (sides.size() != 4 || !screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const auto side = [&](int i) { return int(std::ceil(sides.at(i).toInt() / ratio)); };
    return QMargins(side(0), side(1), side(2), side(3));
}

QWidget* showBackdrop()
{
    auto* backdrop = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    backdrop->setObjectName(QStringLiteral("FullScreenBackdrop"));
    // A screen reader lists it among the program's windows: named for what it is, not unnamed (an
    // unnamed window would take the program's name).
    backdrop->setWindowTitle(QStringLiteral("Full-screen background"));
    backdrop->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4FA3E0, "
                                           "stop:1 #BFE3FA);"));
    backdrop->setFocusPolicy(Qt::NoFocus);
    backdrop->setAttribute(Qt::WA_ShowWithoutActivating);
    // Sized by hand as well: without a window manager nothing else makes it cover the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        backdrop->setGeometry(screen->geometry());
    backdrop->showFullScreen();
    return backdrop;
}

} // namespace FullScreen
