#include "app/ClassroomOptions.h"

#include "kit/ProgramVersion.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

namespace {

// A yes-or-no value of the settings file: true/false, yes/no, on/off or 1/0.
bool readSwitch(const QSettings& settings, const QString& key, bool* value, QString* error)
{
    if (!settings.contains(key))
        return true;
    const QString text = settings.value(key).toString().trimmed().toLower();
    static const QStringList yes{QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("on"),
                                 QStringLiteral("1")};
    static const QStringList no{QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("off"),
                                QStringLiteral("0")};
    if (yes.contains(text)) {
        *value = true;
        return true;
    }
    if (no.contains(text)) {
        *value = false;
        return true;
    }
    *error = QStringLiteral("%1: %2=%3 is not true or false").arg(settings.fileName(), key, text);
    return false;
}

bool readFolder(const QString& text, const QString& where, QString* folder, QString* error)
{
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("%1: the results folder is empty").arg(where);
        return false;
    }
    *folder = QDir::cleanPath(QDir(text).absolutePath());
    return true;
}

} // namespace

ClassroomOptions::Reading ClassroomOptions::read(const QStringList& arguments, QSettings& settings,
                                                 ClassroomOptions* options)
{
    Reading reading;
    const auto fail = [&](const QString& message) {
        reading.action = Action::PrintAndExit;
        reading.exitStatus = 2;
        reading.error = message;
        return reading;
    };

    // The system-wide file first.
    static const QStringList keys{QStringLiteral("mute"), QStringLiteral("fullScreen"),
                                  QStringLiteral("resultsFolder")};
    for (const QString& key : settings.allKeys())
        if (!keys.contains(key))
            return fail(QStringLiteral("%1: unknown setting %2 (known: %3)")
                            .arg(settings.fileName(), key, keys.join(QStringLiteral(", "))));
    QString error;
    if (!readSwitch(settings, QStringLiteral("mute"), &options->mute, &error)
        || !readSwitch(settings, QStringLiteral("fullScreen"), &options->fullScreen, &error))
        return fail(error);
    if (settings.contains(QStringLiteral("resultsFolder"))
        && !readFolder(settings.value(QStringLiteral("resultsFolder")).toString(), settings.fileName(),
                       &options->resultsFolder, &error))
        return fail(error);

    // Then the command line over it.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Mental arithmetic drills for pupils: a 60-second timed test and a facts review."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the program's version."));
    const QCommandLineOption mute(QStringLiteral("mute"), QStringLiteral("Play no sound cues."));
    const QCommandLineOption sound(QStringLiteral("sound"), QStringLiteral("Play the sound cues (the default)."));
    const QCommandLineOption fullScreen(QStringLiteral("full-screen"),
                                        QStringLiteral("Show every window scaled up to fill the screen."));
    const QCommandLineOption windowed(QStringLiteral("windowed"),
                                      QStringLiteral("Show windows at their own size (the default)."));
    const QCommandLineOption results(QStringLiteral("results-folder"),
                                     QStringLiteral("Save results into FOLDER (created when missing)."),
                                     QStringLiteral("FOLDER"));
    const QCommandLineOption overview(
        QStringLiteral("overview"), QStringLiteral("Open the class overview of FOLDER (default: the results folder)."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("With --overview: write its table as CSV to standard output."));
    parser.addOptions({help, version, mute, sound, fullScreen, windowed, results, overview, csv});
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("With --overview: the folder to read."),
                                 QStringLiteral("[FOLDER]"));
    if (!parser.parse(arguments))
        return fail(parser.errorText() + QStringLiteral("\nTry --help."));
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && (!parser.isSet(overview) || positional.size() > 1))
        return fail(QStringLiteral("unexpected argument: %1\nTry --help.").arg(positional.last()));
    if (parser.isSet(csv) && !parser.isSet(overview))
        return fail(QStringLiteral("--csv goes with --overview"));
    options->overview = parser.isSet(overview);
    options->csv = parser.isSet(csv);
    if (!positional.isEmpty())
        options->overviewFolder = QDir::cleanPath(QDir(positional.first()).absolutePath());
    if (parser.isSet(help)) {
        reading.action = Action::PrintAndExit;
        reading.output = parser.helpText()
            + QStringLiteral("\nA school sets the same switches for every user in the file\n"
                             "/etc/xdg/%1/%2.conf, for example:\n\n"
                             "  mute=true\n  fullScreen=true\n  resultsFolder=/srv/class-results\n\n"
                             "An option given here wins over the file.\n")
                  .arg(QLatin1String(Organisation), QLatin1String(Application));
        return reading;
    }
    if (parser.isSet(version)) {
        reading.action = Action::PrintAndExit;
        reading.output = QStringLiteral("radezo-ruda %1\n").arg(programVersion());
        return reading;
    }
    if (parser.isSet(mute) && parser.isSet(sound))
        return fail(QStringLiteral("--mute and --sound cannot both be given"));
    if (parser.isSet(fullScreen) && parser.isSet(windowed))
        return fail(QStringLiteral("--full-screen and --windowed cannot both be given"));
    if (parser.values(results).size() > 1)
        return fail(QStringLiteral("--results-folder is given more than once"));
    if (parser.isSet(mute) || parser.isSet(sound))
        options->mute = parser.isSet(mute);
    if (parser.isSet(fullScreen) || parser.isSet(windowed))
        options->fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(results)
        && !readFolder(parser.value(results), QStringLiteral("--results-folder"), &options->resultsFolder, &error))
        return fail(error);
    return reading;
}
