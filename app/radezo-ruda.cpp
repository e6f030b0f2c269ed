// Kelbo Radezo Ruda Brightway: mental arithmetic drills for pupils, results for their teacher.
#include "app/ClassroomOptions.h"
#include "app/MainMenu.h"
#include "app/Overview.h"
#include "app/OverviewCsv.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/SoundCue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// The largest window of the program, in pixels at 100 %: full screen scales every window by the
// factor that makes this one fill the screen.
constexpr QSize LargestWindow(973, 560);
constexpr const char* ScaleVariable = "RR_FULL_SCREEN_SCALE";

// Full screen: Qt scales a whole program by one factor, read as the program starts. The first
// start measures the screen, then starts the program again with the factor set; pictures are
// vectors, so they stay sharp at any factor.
void startAgainScaled(int argc, char* argv[])
{
    qreal factor = 1.0;
    {
        QGuiApplication probe(argc, argv);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize free = screen->availableGeometry().size() * screen->devicePixelRatio();
            factor = qMin(qreal(free.width()) / LargestWindow.width(), qreal(free.height()) / LargestWindow.height());
        }
    }
    const QByteArray text = QByteArray::number(qMax(1.0, factor), 'f', 3);
    qputenv("QT_SCALE_FACTOR", text);
    qputenv(ScaleVariable, text);
    ::execv("/proc/self/exe", argv);
    std::perror("radezo-ruda: cannot start again scaled");
}

// A backdrop behind the windows in full screen, in the sky colour of the program's pictures.
QWidget* showBackdrop()
{
    auto* backdrop = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    backdrop->setObjectName(QStringLiteral("FullScreenBackdrop"));
    // A screen reader lists it among the program's windows: under the program's name, not unnamed.
    backdrop->setWindowTitle(QStringLiteral("Kelbo Radezo Ruda Brightway"));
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

// The folders the class overview reads: the one named, or both folders results are saved into
// (the results folder, and the documents folder they go to when it cannot be written).
QStringList overviewFolders(const ClassroomOptions& options)
{
    return options.overviewFolder.isEmpty() ? AppFolder::resultsFolders() : QStringList{options.overviewFolder};
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QSettings settings(QSettings::SystemScope, QLatin1String(ClassroomOptions::Organisation),
                       QLatin1String(ClassroomOptions::Application));
    ClassroomOptions options;
    const ClassroomOptions::Reading reading = ClassroomOptions::read(arguments, settings, &options);
    if (reading.action == ClassroomOptions::Action::PrintAndExit) {
        std::fputs(qPrintable(reading.output), stdout);
        if (!reading.error.isEmpty())
            std::fprintf(stderr, "radezo-ruda: %s\n", qPrintable(reading.error));
        return reading.exitStatus;
    }
    if (options.csv) {
        // No window: the table goes to standard output, for a spreadsheet or a script.
        QCoreApplication app(argc, argv);
        AppFolder::setResultsFolder(options.resultsFolder);
        return writeOverviewCsv(overviewFolders(options), stdout, stderr, options.overviewFolder.isEmpty());
    }
    if (options.fullScreen && qEnvironmentVariableIsEmpty(ScaleVariable))
        startAgainScaled(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelbo Radezo Ruda Brightway"));
    QApplication::setApplicationVersion(programVersion());
    QApplication::setDesktopFileName(QStringLiteral("org.kelbo.RadezoRuda"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app/org.kelbo.RadezoRuda.svg")));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    Sound::setMuted(options.mute);
    AppFolder::setResultsFolder(options.resultsFolder);
    // The program ends when its last window closes, hidden windows included.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastClosed([] { QCoreApplication::quit(); });
    // Leaving an activity (Yes on Are You Sure, Go Back on the test introduction) comes back here.
    Forms::setHome([] { return Forms::show<MainMenu>(); });

    if (options.overview) {
        // A folder named on the command line must exist; the program's own folders may not yet
        // (nothing saved), and the overview never makes one.
        const QStringList folders = overviewFolders(options);
        if (!options.overviewFolder.isEmpty() && !QFileInfo(options.overviewFolder).isDir()) {
            std::fprintf(stderr, "radezo-ruda: %s\n",
                         qPrintable(ClassOverview::folderError(options.overviewFolder,
                                                               QStringLiteral("it is not there or not a folder"))));
            return 2;
        }
        OverviewWindow overview(folders);
        overview.setWindowIcon(QApplication::windowIcon());
        options.fullScreen ? overview.showFullScreen() : overview.show();
        QApplication::setQuitOnLastWindowClosed(true);
        return app.exec();
    }

    std::unique_ptr<QWidget> backdrop(options.fullScreen ? showBackdrop() : nullptr);
    Forms::show<MainMenu>();
    return app.exec();
}
