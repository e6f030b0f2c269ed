// Kelbo Radezo Ruda Brightway: mental arithmetic drills for pupils, results for their teacher.
#include "app/ClassroomOptions.h"
#include "app/FullScreen.h"
#include "app/MainMenu.h"
#include "teacher/overview/OverviewWindow.h"
#include "teacher/overview/PrintedPages.h"
#include "teacher/reading/OverviewCsv.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/Language.h"
#include "kit/ProgramVersion.h"
#include "kit/ResultsSaving.h"
#include "kit/SoundCue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include <cstdio>

namespace {

using FullScreen::ScaleVariable;

// The folders the class overview reads: the one named, or both folders results are saved into
// (the results folder, and the documents folder they go to when it cannot be written).
QStringList overviewFolders(const ClassroomOptions& options)
{
    return options.overviewFolder.isEmpty() ? AppFolder::resultsFolders() : QStringList{options.overviewFolder};
}

// A folder named for the overview must be there (the program's own folders may not be yet, with
// nothing saved, and the overview never makes one); when it is not, says so on standard error.
bool namedFolderIsThere(const ClassroomOptions& options)
{
    if (options.overviewFolder.isEmpty() || QFileInfo(options.overviewFolder).isDir())
        return true;
    std::fprintf(stderr, "radezo-ruda: %s\n",
                 qPrintable(ResultsFolder::folderError(options.overviewFolder,
                                                       QStringLiteral("it is not there or not a folder"))));
    return false;
}

// The language --help and --check-settings print in: the one in force, as the rest of the command
// line and the school's file (with its lock) decide it, else the desktop's. The printing switches
// end the reading, so the line is read again without them.
QStringList printingLanguage(const QStringList& arguments, const ClassroomOptions::SettingsFile& file)
{
    QStringList rest;
    for (const QString& argument : arguments)
        if (argument != QLatin1String("--help") && argument != QLatin1String("-h")
            && argument != QLatin1String("--check-settings") && argument != QLatin1String("--version"))
            rest << argument;
    ClassroomOptions inForce;
    ClassroomOptions::read(rest, file, &inForce);
    return inForce.language.isEmpty() ? Language::desktopLanguages() : QStringList{inForce.language};
}

// The school's language, or the desktop's, where the program has its words; English otherwise,
// without a word to the pupil.
void installLanguage(const ClassroomOptions& options)
{
    Language::install(
        Language::chosen(options.language.isEmpty() ? Language::desktopLanguages() : QStringList{options.language}));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    ClassroomOptions options;
    const ClassroomOptions::SettingsFile settingsFile =
        ClassroomOptions::readSettingsFile(ClassroomOptions::settingsFilePath());
    ClassroomOptions::Reading reading = ClassroomOptions::read(arguments, settingsFile, &options);
    // A mistake in the school's settings never keeps a pupil out: it goes where the desktop's
    // journal keeps it, and the program starts (told once, not again when full screen starts it
    // again scaled).
    if (qEnvironmentVariableIsEmpty(ScaleVariable))
        for (const QString& warning : reading.warnings)
            std::fprintf(stderr, "radezo-ruda: %s\n", qPrintable(warning));
    if (reading.action == ClassroomOptions::Action::PrintAndExit) {
        // --help and --check-settings speak the language in force: read again once its words are in.
        QCoreApplication app(argc, argv);
        if (!Language::install(Language::chosen(printingLanguage(arguments, settingsFile))).isEmpty()) {
            ClassroomOptions again;
            reading = ClassroomOptions::read(arguments, settingsFile, &again);
        }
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
    if (!options.pupilPages.isEmpty() || !options.classPage.isEmpty()) {
        // No window: the pages are drawn into their PDF files, on no screen when there is none.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        installLanguage(options);
        AppFolder::setResultsFolder(options.resultsFolder);
        if (!namedFolderIsThere(options))
            return 2;
        return PrintedPages::run(overviewFolders(options), {options.pupilPages, options.pupil, options.classPage},
                                 stderr, options.overviewFolder.isEmpty());
    }
    if (FullScreen::scalesThisStart(options))
        FullScreen::startAgainScaled(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(programName());
    QApplication::setApplicationVersion(programVersion());
    QApplication::setDesktopFileName(QStringLiteral("org.kelbo.RadezoRuda"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app/org.kelbo.RadezoRuda.svg")));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    installLanguage(options);
    Sound::setMuted(options.mute);
    AppFolder::setResultsFolder(options.resultsFolder);
    // The program ends when its last window closes, hidden windows included.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::setOnLastClosed([] { QCoreApplication::quit(); });
    // Leaving an activity (Yes on Are You Sure, Go Back on the test introduction) comes back here.
    Forms::setHome([] { return Forms::show<MainMenu>(); });

    if (options.overview) {
        const QStringList folders = overviewFolders(options);
        if (!namedFolderIsThere(options))
            return 2;
        OverviewWindow overview(folders);
        overview.setWindowIcon(QApplication::windowIcon());
        options.fullScreen ? overview.showFullScreen() : overview.show();
        QApplication::setQuitOnLastWindowClosed(true);
        return app.exec();
    }

    // Results that waited on this computer for the school's folder go now, and every few minutes.
    ResultsSaving::deliverFromNowOn();
    std::unique_ptr<QWidget> backdrop(options.fullScreen ? FullScreen::showBackdrop() : nullptr);
    if (options.fullScreen)
        Forms::setFrameGuess(FullScreen::measuredFrame());
    Forms::show<MainMenu>();
    return app.exec();
}
