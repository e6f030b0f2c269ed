// Full screen fits every window on the screen. Offscreen, the factor for a table of screens and
// frames; on a real X display (tests/full_screen_test.sh runs it on virtual screens of four sizes,
// with and without a window manager), the program's own start: measured, started again scaled,
// the backdrop in every pixel of the screen, then every window of both activities opened over the
// main menu and found inside the screen.
#include "app/ClassroomOptions.h"
#include "app/FullScreen.h"
#include "app/WindowKinds.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool onARealDisplay()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// What the program's main menu is called, and so what a script looks for to find it.
const QString ProgramName = QStringLiteral("Kelbo Radezo Ruda Brightway");

// Waits until the window manager, when there is one, has framed `window`.
bool framed(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (qEnvironmentVariableIsEmpty("RR_TEST_WINDOW_MANAGER"))
        return true;
    return QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 5000);
}

// The X display as a screenshot shows it, pixel for pixel (ImageMagick's import of the root
// window), whatever scale the program runs at.
QImage screenshot()
{
    QProcess grab;
    grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(20000))
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Where `image` is black (the bare X screen), said as a line: how many pixels, and the rows and
// columns that are black from end to end; empty when no pixel is.
QString blackPixels(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("no screenshot (is ImageMagick's import installed?)");
    qsizetype black = 0;
    QList<int> blackInRow(image.height(), 0);
    QList<int> blackInColumn(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == 0) {
                ++black;
                ++blackInRow[y];
                ++blackInColumn[x];
            }
    }
    if (black == 0)
        return {};
    QStringList whole;
    for (int y = 0; y < image.height(); ++y)
        if (blackInRow.at(y) == image.width())
            whole << QStringLiteral("row %1").arg(y);
    for (int x = 0; x < image.width(); ++x)
        if (blackInColumn.at(x) == image.height())
            whole << QStringLiteral("column %1").arg(x);
    return QStringLiteral("%1x%2 at %3: %4 black pixels; black from end to end: %5")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(qgetenv("QT_SCALE_FACTOR")))
        .arg(black)
        .arg(whole.isEmpty() ? QStringLiteral("none") : whole.mid(0, 8).join(QStringLiteral(", ")));
}

} // namespace

Q_DECLARE_METATYPE(std::function<Form*()>)

class FullScreenTest : public QObject {
    Q_OBJECT
    RecordingSoundBackend recorder;
    SeamGuard fixedSound;
    std::unique_ptr<QWidget> backdrop;
private slots:
    void initTestCase()
    {
        fixedSound = Sound::fixBackend(&recorder);
        if (onARealDisplay()) {
            // As the program does in full screen.
            backdrop.reset(FullScreen::showBackdrop());
            Forms::setFrameGuess(FullScreen::measuredFrame());
        }
    }
    void cleanup() { FormsTesting::closeAll(); }

    // The factor for screens of the common sizes, with no frame and with the frames of common window
    // managers: every window fits with its frame, and the largest leaves no more room than one step
    // of the factor.
    void everyWindowFitsWithItsFrame_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QMargins>("frame");
        const QList<QSize> screens{{1024, 768}, {1366, 768}, {1920, 1080}, {3840, 2160}, {800, 600}};
        const QList<std::pair<const char*, QMargins>> frames{
            {"no window manager", {}}, {"thin frame", {1, 23, 1, 4}}, {"title bar", {4, 32, 4, 4}}};
        for (const QSize& screen : screens)
            for (const auto& [name, frame] : frames)
                QTest::addRow("%dx%d, %s", screen.width(), screen.height(), name) << screen << frame;
    }
    void everyWindowFitsWithItsFrame()
    {
        QFETCH(QSize, screen);
        QFETCH(QMargins, frame);
        const QList<QSize> windows = FullScreen::windowSizes();
        const qreal factor = FullScreen::scaleToFit(windows, frame, screen);
        bool fillsTheScreen = false;
        for (const QSize& window : windows) {
            const QSize scaled = (window * factor).grownBy(frame);
            QVERIFY2(scaled.width() <= screen.width() && scaled.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2 at %3").arg(window.width()).arg(window.height()).arg(factor)));
            const QSize larger = (window * (factor + 0.002)).grownBy(frame);
            fillsTheScreen = fillsTheScreen || larger.width() >= screen.width() || larger.height() >= screen.height();
        }
        QVERIFY2(fillsTheScreen, qPrintable(QString::number(factor)));
    }

    // The factor is lowered just enough that a window the size of the screen, taken into the
    // program's pixels and back as Qt does (rounding each way), is the whole screen again.
    void theScreenComesBackWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize& screen :
             QList<QSize>{{800, 600}, {1024, 768}, {1366, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}})
            QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
    }
    void theScreenComesBackWhole()
    {
        QFETCH(QSize, screen);
        for (int thousandths = 250; thousandths <= 4000; ++thousandths) {
            const qreal fit = thousandths / 1000.0;
            const qreal factor = FullScreen::coveringFactor(fit, screen);
            const QSize back = (screen / factor) * factor;
            QVERIFY2(
                factor <= fit && factor > fit * 0.99 && back.width() - screen.width() <= 1
                    && back.height() - screen.height() <= 1 && back.expandedTo(screen) == back,
                qPrintable(
                    QStringLiteral("%1 for %2: back %3x%4").arg(factor).arg(fit).arg(back.width()).arg(back.height())));
        }
    }

    // On a real display, the backdrop alone: every pixel of the screen is its own, none left black
    // at an edge, at any size of the screen, with a window manager or without.
    void theBackdropCoversEveryPixel()
    {
        if (!onARealDisplay())
            QSKIP("needs a real display: tests/full_screen_test.sh");
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));
        QString black;
        const bool covered = QTest::qWaitFor(
            [&black] {
                black = blackPixels(screenshot());
                return black.isEmpty();
            },
            5000);
        QVERIFY2(covered, qPrintable(black));
    }

    // On a real display: the program measured the screen and started again scaled; every window,
    // framed, lies inside the screen over the main menu.
    void everyWindowIsInsideTheScreen_data()
    {
        QTest::addColumn<std::function<Form*()>>("open");
        EveryWindowKind::forEach([]<class Window>() {
            QTest::newRow(Window::Kind) << std::function<Form*()>([] { return Forms::show<Window>(); });
        });
    }
    void everyWindowIsInsideTheScreen()
    {
        if (!onARealDisplay())
            QSKIP("needs a real display: tests/full_screen_test.sh");
        QFETCH(std::function<Form*()>, open);
        QVERIFY(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        MainMenu* menu = Forms::show<MainMenu>();
        QVERIFY(framed(menu));
        Form* window = open();
        QVERIFY(framed(window));
        for (QWidget* shown : {static_cast<QWidget*>(menu), static_cast<QWidget*>(window)})
            QVERIFY2(screen.contains(shown->frameGeometry()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6x%7 at %8")
                                    .arg(shown->objectName())
                                    .arg(shown->frameGeometry().x())
                                    .arg(shown->frameGeometry().y())
                                    .arg(shown->frameGeometry().width())
                                    .arg(shown->frameGeometry().height())
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(qgetenv("QT_SCALE_FACTOR"))));
    }

    // Full screen scales the pupils' windows, from the command line or the school's settings file;
    // the teacher's overview fills the screen at the desktop's own scale, however it is asked for.
    void onlyThePupilsWindowsTakeTheScale_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("--full-screen") << QStringList{"--full-screen"} << QByteArray() << true;
        QTest::newRow("school's settings") << QStringList{} << QByteArray("fullScreen=true\n") << true;
        QTest::newRow("windowed") << QStringList{} << QByteArray() << false;
        QTest::newRow("--overview --full-screen")
            << QStringList{"--overview", "--full-screen"} << QByteArray() << false;
        QTest::newRow("--overview under the school's full screen")
            << QStringList{"--overview"} << QByteArray("fullScreen=true\nlocked=true\n") << false;
        QTest::newRow("--overview FOLDER --csv under full screen")
            << QStringList{"--overview", "/tmp", "--csv"} << QByteArray("fullScreen=true\n") << false;
    }
    void onlyThePupilsWindowsTakeTheScale()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(bool, scaled);
        ClassroomOptions::SettingsFile file;
        file.found = !settings.isEmpty();
        file.text = settings;
        ClassroomOptions options;
        const ClassroomOptions::Reading reading =
            ClassroomOptions::read(QStringList{QStringLiteral("radezo-ruda")} + arguments, file, &options);
        QCOMPARE(reading.action, ClassroomOptions::Action::Start);
        QVERIFY2(reading.warnings.isEmpty(), qPrintable(reading.warnings.join(QLatin1Char('\n'))));
        // In the scaled start itself, nothing starts again.
        const QByteArray before = qgetenv(FullScreen::ScaleVariable);
        qunsetenv(FullScreen::ScaleVariable);
        const bool scalesFirstStart = FullScreen::scalesThisStart(options);
        qputenv(FullScreen::ScaleVariable, "1.500");
        const bool scalesScaledStart = FullScreen::scalesThisStart(options);
        if (before.isEmpty())
            qunsetenv(FullScreen::ScaleVariable);
        else
            qputenv(FullScreen::ScaleVariable, before);
        QCOMPARE(scalesFirstStart, scaled);
        QVERIFY(!scalesScaledStart);
    }

    // A script that looks for the program by the main menu's caption finds the main menu, not the
    // backdrop under it.
    void onlyTheMainMenuCarriesTheProgramsName()
    {
        if (!onARealDisplay())
            QSKIP("needs a real display: tests/full_screen_test.sh");
        QVERIFY(backdrop->windowTitle() != ProgramName);
        MainMenu* menu = Forms::show<MainMenu>();
        QVERIFY(framed(menu));
        QCOMPARE(menu->windowTitle(), ProgramName);
        QProcess search;
        search.start(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), ProgramName});
        QVERIFY(search.waitForFinished(10000));
        QCOMPARE(QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList{QString::number(menu->winId())});
    }
};

int main(int argc, char* argv[])
{
    // On a real display, start as the program starts in full screen.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        FullScreen::startAgainScaled(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramName);
    FullScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "full_screen_test.moc"
