// The classroom switches: the system-wide file, the command line over it. A mistake in the file is
// reported and keeps that key's default; a mistake on the command line ends with exit status 2.
#include "app/ClassroomOptions.h"
#include "kit/AppFolder.h"
#include "kit/Language.h"
#include "kit/SoundCue.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <pwd.h>
#include <unistd.h>

namespace {
// Tests how the classroom options are read: a settings file's text and a command line go through
// ClassroomOptions::read, which either starts the program with filled options and a list of
// warnings or asks it to print and exit with a status. Each data row writes its file into a
// temporary folder, reads it back with readSettingsFile and passes that result with the arguments,
// the program's name first. Expected messages quote the file as %FILE%, which is replaced with the
// real path before matching. Other tests cover raw file encodings, the overview's page options,
// muting, and where AppFolder puts results and finds sounds. Seams for the sound backend and
// folders are held in SeamGuard values, which restore them when they go out of scope.
QString homeFolder()
{
    // The home folder as the environment gives it; this is the value expected wherever ~, $HOME or
    // ${HOME} is expanded.
    return qEnvironmentVariable("HOME");
}
QString loginName()
{
    // The login name from the password entry of the effective user, decoded as local 8-bit text;
    // this is what $USER and ${USER} are expected to become, not the USER environment variable.
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

// `text` as a Windows editor saves it: UTF-16 of either byte order, with its byte-order mark or not.
QByteArray utf16(const QString& text, QStringConverter::Encoding order, bool mark = true)
{
    // WriteBom puts the byte-order mark in front of the text; Default writes the bare code units,
    // so the reader has to tell the byte order from the text alone.
    QStringEncoder encoder(order, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    // One call encodes the whole text, so the mark, when asked for, appears once at the start.
    return encoder.encode(text);
}
} // namespace

// Every test builds its own ClassroomOptions and reads into it, so no test depends on another's
// results.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows where exitStatus is -1 check the three option columns and the warnings; rows with a
    // status of 0 or 2 check only the printed text, so their option columns are just filler.
    void reading_data()
    {
        QTest::addColumn<QString>("file"); // the settings file's text
        QTest::addColumn<QStringList>("arguments");
        // 0 is a clean print and exit (help, version, a check with no mistakes); 2 is a mistake
        // that stops the program.
        QTest::addColumn<int>("exitStatus"); // -1: the program starts
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("resultsFolder");
        // A part of what is printed; when the program starts, of its warnings (none when empty).
        // %FILE% stands for the settings file's path.
        QTest::addColumn<QString>("says");

        // An empty file and no arguments give every default with no warnings at all, because an
        // empty says requires the warning list itself to be empty.
        QTest::newRow("nothing given") << "" << QStringList{} << -1 << false << false << ""
                                       << "";
        QTest::newRow("file only") << "mute=true\nfullScreen=yes\nresultsFolder=/srv/class\n"
                                   << QStringList{} << -1 << true << true << "/srv/class"
                                   << "";
        QTest::newRow("options only") << "" << QStringList{"--mute", "--full-screen", "--results-folder", "/srv/x"}
                                      << -1 << true << true << "/srv/x"
                                      << "";
        // --sound and --windowed undo the file's mute and fullScreen, and the --name=value form
        // replaces the file's folder.
        QTest::newRow("the command line wins")
            << "mute=true\nfullScreen=true\nresultsFolder=/srv/class\n"
            << QStringList{"--sound", "--windowed", "--results-folder=/srv/y"} << -1 << false << false << "/srv/y"
            << "";
        // The folder is cleaned: the double slash collapses, a/.. cancels out and the trailing
        // slash goes, so /srv//a/../b/ becomes /srv/b.
        QTest::newRow("a folder made whole")
            << "" << QStringList{"--results-folder", "/srv//a/../b/"} << -1 << false << false << "/srv/b"
            << "";
        // Only a part of the help text is matched, here the settings file's system-wide path,
        // which the help is expected to name.
        QTest::newRow("help") << "" << QStringList{"--help"} << 0 << false << false << ""
                              << "/etc/xdg/RadezoRuda/radezo-ruda.conf";
        QTest::newRow("help names the program") << "" << QStringList{"--help"} << 0 << false << false << ""
                                                << "Usage: radezo-ruda [options]";
        QTest::newRow("version") << "" << QStringList{"--version"} << 0 << false << false << ""
                                 << "radezo-ruda 1.0";
        // The error only has to contain the option's name; its exact wording is not checked.
        QTest::newRow("unknown option") << "" << QStringList{"--loud"} << 2 << false << false << ""
                                        << "loud";
        QTest::newRow("a word that is no option") << "" << QStringList{"class"} << 2 << false << false << ""
                                                  << "unexpected argument: class";
        QTest::newRow("folder without a value") << "" << QStringList{"--results-folder"} << 2 << false << false << ""
                                                << "results-folder";
        QTest::newRow("empty folder") << "" << QStringList{"--results-folder="} << 2 << false << false << ""
                                      << "empty";
        // --mute and --sound contradict each other, so the command line is rejected with 2 rather
        // than letting the last one win.
        QTest::newRow("both ways at once") << "" << QStringList{"--mute", "--sound"} << 2 << false << false << ""
                                           << "cannot both";

        // A mistake in the file is reported, that key keeps its default, and the program starts.
        QTest::newRow("a bad value in the file") << "mute=maybe\n"
                                                 << QStringList{} << -1 << false << false << ""
                                                 << "%FILE%:1: mute=maybe is not true or false";
        // The key looks like mute but differs from it, so it is reported as unknown and mute keeps
        // its default.
        QTest::newRow("a misspelt key in the file") << "mutе=true\n"
                                                    << QStringList{} << -1 << false << false << ""
                                                    << "unknown setting";
        // An empty folder in the file is a warning, and the folder stays empty, its default, while
        // the program still starts.
        QTest::newRow("an empty folder in the file") << "resultsFolder=\n"
                                                     << QStringList{} << -1 << false << false << ""
                                                     << "empty";
        // The file's bad fullScreen is still reported even though --windowed on the command line
        // settles the value anyway.
        QTest::newRow("a bad value in the file beside options")
            << "fullScreen=2\n"
            << QStringList{"--windowed"} << -1 << false << false << ""
            << "fullScreen=2";
        // Only mute falls back to false; fullScreen and resultsFolder from the later lines still
        // apply.
        QTest::newRow("a mistake spoils only its own key") << "mute=maybe\nfullScreen=true\nresultsFolder=/srv/class\n"
                                                           << QStringList{} << -1 << false << true << "/srv/class"
                                                           << "mute=maybe";
        QTest::newRow("a bad line after a good one") << "mute=true\nmute=maybe\n"
                                                     << QStringList{} << -1 << true << false << ""
                                                     << "%FILE%:2: mute=maybe is not true or false; mute stays true";
        // A line without = is not a setting and is skipped with a warning; the next line still
        // turns fullScreen on.
        QTest::newRow("a line that is no setting") << "mute\nfullScreen=true\n"
                                                   << QStringList{} << -1 << false << true << ""
                                                   << "%FILE%:1: \"mute\" is not a key=value line";
        // The file's mistake alone would only warn, but the unknown option on the command line
        // still ends with 2.
        QTest::newRow("a bad command line after a bad file") << "mute=maybe\n"
                                                             << QStringList{"--loud"} << 2 << false << false << ""
                                                             << "loud";
        // The row covers lines starting with # or ;, a blank line, the [General] header, spaces
        // around =, a quoted value holding a space, a Windows line end and on read as true.
        QTest::newRow("comments, blank lines, [General], quotes")
            << "# the school's settings\n\n; all rooms\n[General]\nresultsFolder = \"/srv/a b\"\r\nmute=on\n"
            << QStringList{} << -1 << true << false << "/srv/a b"
            << "";
        // The comma stays part of the folder, so a value is never split into a list.
        QTest::newRow("a comma in the folder") << "resultsFolder=/srv/Class 5a, 5b\n"
                                               << QStringList{} << -1 << false << false << "/srv/Class 5a, 5b"
                                               << "";
        // Outside [General] the key is read with its section in front, sound/mute, which is
        // unknown.
        QTest::newRow("a key in another section") << "[sound]\nmute=true\n"
                                                  << QStringList{} << -1 << false << false << ""
                                                  << "unknown setting sound/mute";

        // The results folder: ~, $HOME and $USER for a pupil's own folder; never relative in the
        // file (it would land wherever the program was started).
        QTest::newRow("~ in the file") << "resultsFolder=~/Results\n"
                                       << QStringList{} << -1 << false << false << homeFolder() + "/Results"
                                       << "";
        // $USER becomes the login name from the password entry, as loginName finds it.
        QTest::newRow("$USER in the file")
            << "resultsFolder=/srv/results/$USER\n"
            << QStringList{} << -1 << false << false << "/srv/results/" + loginName() << "";
        // The braces end the variable's name, so the x right after ${USER} stays a plain letter.
        QTest::newRow("${HOME} and ${USER}")
            << "resultsFolder=${HOME}/r/${USER}x\n"
            << QStringList{} << -1 << false << false << homeFolder() + "/r/" + loginName() + "x"
            << "";
        // A relative folder in the file is rejected and the default kept, since a file has no
        // start folder to resolve it against.
        QTest::newRow("a relative folder in the file") << "resultsFolder=Results\n"
                                                       << QStringList{} << -1 << false << false << ""
                                                       << "resultsFolder=Results is not a full path";
        // ~ followed by a name is refused rather than looked up.
        QTest::newRow("another user's home") << "resultsFolder=~ann/Results\n"
                                             << QStringList{} << -1 << false << false << ""
                                             << "another user's home";
        // Only $HOME and $USER are expanded; any other variable rejects the folder.
        QTest::newRow("a $ that means nothing here") << "resultsFolder=/srv/$CLASS\n"
                                                     << QStringList{} << -1 << false << false << ""
                                                     << "other than $HOME or $USER";
        // $USERNAME is not read as $USER followed by NAME; the whole name is taken, and it is
        // unknown.
        QTest::newRow("$USERNAME is not $USER") << "resultsFolder=/srv/$USERNAME\n"
                                                << QStringList{} << -1 << false << false << ""
                                                << "other than $HOME or $USER";
        // ~ is expanded on the command line too, for a launcher that passes it unexpanded.
        QTest::newRow("~ on the command line, as a menu entry passes it")
            << "" << QStringList{"--results-folder", "~/r"} << -1 << false << false << homeFolder() + "/r"
            << "";
        // On the command line a relative folder is resolved against the current folder, unlike in
        // the file.
        QTest::newRow("a relative folder on the command line is where the program starts")
            << "" << QStringList{"--results-folder", "r"} << -1 << false << false << QDir::currentPath() + "/r"
            << "";
        // The same unknown variable that only warns in the file stops the program with 2 on the
        // command line.
        QTest::newRow("a $ on the command line that means nothing")
            << "" << QStringList{"--results-folder", "/srv/$CLASS"} << 2 << false << false << ""
            << "other than $HOME or $USER";

        // Locked settings hold whatever the command line asks; mistakes there still stop it.
        QTest::newRow("locked") << "locked=true\nmute=true\nresultsFolder=/srv/class\n"
                                << QStringList{"--sound", "--full-screen", "--results-folder", "/tmp/mine"} << -1
                                << true << false << "/srv/class"
                                << "--sound ignored: the settings are locked by %FILE%:1";
        // Under a lock a mistake typed on the command line (a launcher's typo) is left out with a
        // line, and the program starts; unlocked it stops the program.
        QTest::newRow("locked, with a mistake on the command line")
            << "locked=true\n"
            << QStringList{"--results-folder="} << -1 << false << false << ""
            << "--results-folder ignored: the settings are locked by %FILE%:1";
        // Each ignored option gets its own warning line; mute stays true from the file, and
        // fullScreen stays at its default because --full-screen is ignored.
        QTest::newRow("locked, an unknown option")
            << "locked=true\nmute=true\n"
            << QStringList{"--loud", "--full-screen"} << -1 << true << false << ""
            << "unknown option --loud ignored: the settings are locked by %FILE%:1\n"
               "--full-screen ignored: the settings are locked by %FILE%:1";
        // A single-dash option is also named in its warning and skipped.
        QTest::newRow("locked, an unknown one-letter option") << "locked=true\n"
                                                              << QStringList{"-x"} << -1 << false << false << ""
                                                              << "unknown option -x ignored";
        QTest::newRow("locked, a stray word") << "locked=true\n"
                                              << QStringList{"class"} << -1 << false << false << ""
                                              << "unexpected argument class ignored: the settings are locked";
        // A folder option missing its value is skipped under the lock instead of ending the
        // program.
        QTest::newRow("locked, a folder option with no folder")
            << "locked=true\n"
            << QStringList{"--results-folder"} << -1 << false << false << ""
            << "--results-folder without its FOLDER ignored";
        // A value given to an option that takes none is named whole in the warning, value
        // included.
        QTest::newRow("locked, a value where none goes") << "locked=true\n"
                                                         << QStringList{"--mute=yes"} << -1 << false << false << ""
                                                         << "--mute=yes (--mute takes no value) ignored";
        // The contradiction that gives 2 when unlocked only produces a warning here, and mute
        // keeps the file's true.
        QTest::newRow("locked, both ways at once") << "locked=true\nmute=true\n"
                                                   << QStringList{"--mute", "--sound"} << -1 << true << false << ""
                                                   << "--mute ignored: the settings are locked";
        // --csv needs --overview; under the lock the lone --csv is skipped with a warning.
        QTest::newRow("locked, --csv without --overview") << "locked=true\n"
                                                          << QStringList{"--csv"} << -1 << false << false << ""
                                                          << "--csv without --overview ignored";
        // The NUL in the option is shown in the warning as the visible symbol U+2400, so the
        // message is not cut where the NUL stands.
        QTest::newRow("locked, a NUL in an unknown option")
            << "locked=true\n"
            << QStringList{QString("--lo") + QChar(0) + "ud"} << -1 << false << false << ""
            << QString("unknown option --lo") + QChar(0x2400) + "ud ignored";
        // --help still prints and exits with 0 under the lock, and the unknown --loud before it
        // does not stop it.
        QTest::newRow("locked, --help still answers") << "locked=true\n"
                                                      << QStringList{"--loud", "--help"} << 0 << false << false << ""
                                                      << "Usage: radezo-ruda [options]";
        // locked=false behaves exactly like having no lock, so --loud ends with 2.
        QTest::newRow("unlocked, an unknown option") << "locked=false\n"
                                                     << QStringList{"--loud"} << 2 << false << false << ""
                                                     << "loud";
        // A lock whose value does not read keeps its default, unlocked, so the command line's
        // mistake still stops the program.
        QTest::newRow("a lock that does not read right locks nothing")
            << "locked=maybe\n"
            << QStringList{"--loud"} << 2 << false << false << ""
            << "loud";
        // Unlocked, --sound overrides the file's mute=true with no warning.
        QTest::newRow("unlocked") << "locked=false\nmute=true\n"
                                  << QStringList{"--sound"} << -1 << false << false << ""
                                  << "";

        // A key set on more than one line: the last line that reads right holds, and it is said.
        QTest::newRow("a key set twice") << "mute=true\nmute=false\n"
                                         << QStringList{} << -1 << false << false << ""
                                         << "%FILE%:2: mute is set on lines 1 and 2; the last, line 2, holds";
        QTest::newRow("a key set three times, the last badly")
            << "mute=false\nfullScreen=true\nmute=true\nmute=maybe\n"
            << QStringList{} << -1 << true << true << ""
            << "%FILE%:4: mute is set on lines 1, 3 and 4; the last that reads right, line 3, holds";
        // Both lines are relative folders, neither reads, so the folder stays empty and the
        // warning says so.
        QTest::newRow("a key set twice, never right")
            << "resultsFolder=here\nresultsFolder=there\n"
            << QStringList{} << -1 << false << false << ""
            << "%FILE%:2: resultsFolder is set on lines 1 and 2; none reads right, so it keeps its default";
        QTest::newRow("a key set in [General] and outside")
            << "locked=false\n[General]\nlocked=true\n"
            << QStringList{"--mute"} << -1 << false << false << ""
            << "%FILE%:3: locked is set on lines 1 and 3; the last, line 3, holds";
        // In a check a key set twice is a mistake, so the check ends with 2; each setting is
        // listed with the line it came from, or (none.
        QTest::newRow("check: a key set twice") << "fullScreen=true\nfullScreen=false\n"
                                                << QStringList{"--check-settings"} << 2 << false << false << ""
                                                << "fullScreen=false  (%FILE%:2)\nresultsFolder=(none";
        // Mistakes are listed in the order of their lines, and an unknown key comes with the list
        // of known keys.
        QTest::newRow("check: mistakes in the order of the lines")
            << "mute=true\nspeed=9\nmute=false\nfullScreen=maybe\n"
            << QStringList{"--check-settings"} << 2 << false << false << ""
            << "Mistakes:\n  %FILE%:2: unknown setting speed (known: mute, fullScreen, resultsFolder, language, "
               "locked); "
               "ignored\n  %FILE%:3: mute is set on lines 1 and 3; the last, line 3, holds\n  %FILE%:4: "
               "fullScreen=maybe";
        // The repeat is listed under Mistakes as its own entry.
        QTest::newRow("check: a key set twice is a mistake")
            << "fullScreen=true\nfullScreen=false\n"
            << QStringList{"--check-settings"} << 2 << false << false << ""
            << "Mistakes:\n  %FILE%:2: fullScreen is set on lines 1 and 2; the last, line 2, holds\n";

        // The school's check: every setting, where it came from, every mistake.
        QTest::newRow("check: from the file, the command line and the default")
            << "mute=true\n"
            << QStringList{"--check-settings", "--results-folder", "/srv/x", "--language", "fr_FR"} << 0 << false
            << false << ""
            << "mute=true  (%FILE%:1)\nfullScreen=false  (default)\nresultsFolder=/srv/x  (command line)\n"
               "language=fr (français)  (command line)\nlocked=false  (default)\nMistakes: none\n";
        // A code with no catalogue falls back to English and is reported without counting as a
        // mistake, so the check exits with 0.
        QTest::newRow("check: a language without a catalogue")
            << "language=ja\n"
            << QStringList{"--check-settings"} << 0 << false << false << ""
            << "language=English: no catalogue for ja  (%FILE%:1)\n";
        // A value that is not shaped like a language code is a mistake and gives 2.
        QTest::newRow("check: not a language") << "language=Deutsch!\n"
                                               << QStringList{"--check-settings"} << 2 << false << false << ""
                                               << "language=Deutsch! is not a language code such as de or fr_FR";
        // A path-like language on the command line stops the program; since says is empty, any
        // error text is accepted.
        QTest::newRow("not a language on the command line")
            << "" << QStringList{"--language", "../../etc"} << 2 << false << false << ""
            << "";
        // Both bad settings appear at their defaults in the check's listing.
        QTest::newRow("check: a mistake") << "mute=maybe\nspeed=9\n"
                                          << QStringList{"--check-settings"} << 2 << false << false << ""
                                          << "mute=false  (default)\nfullScreen=false  (default)\n";
        // Every mistake is listed, not just the first; the bad mute also says which value it
        // keeps.
        QTest::newRow("check: every mistake listed")
            << "mute=maybe\nspeed=9\n"
            << QStringList{"--check-settings"} << 2 << false << false << ""
            << "Mistakes:\n  %FILE%:1: mute=maybe is not true or false; mute stays false\n"
               "  %FILE%:2: unknown setting speed";
        // Under the lock the check ignores --mute, shows mute at its default and exits with 0.
        QTest::newRow("check: locked") << "locked=true\n"
                                       << QStringList{"--check-settings", "--mute"} << 0 << false << false << ""
                                       << "mute=false  (default)\n";
        // In a check the typo that a locked start would only skip counts as a mistake and gives 2.
        QTest::newRow("check: locked, a typo on the command line is a mistake")
            << "locked=true\n"
            << QStringList{"--check-settings", "--loud"} << 2 << false << false << ""
            << "Mistakes:\n  unknown option --loud ignored: the settings are locked by %FILE%:1\n";
    }
    void reading()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(bool, mute);
        QFETCH(bool, fullScreen);
        QFETCH(QString, resultsFolder);
        QFETCH(QString, says);
        // The temporary folder and its file are removed when dir goes out of scope at the end of
        // the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radezo-ruda.conf"));
        // Messages quote the real path of the file, so the placeholder has to be replaced before
        // comparing.
        says.replace(QStringLiteral("%FILE%"), path);
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The row's text is written as UTF-8; other encodings are tested in
        // theFileAsAnEditorSavedIt.
        text.write(file.toUtf8());
        text.close();
        ClassroomOptions options;
        // The program's name comes first because read treats the first argument as the program and
        // not as an option.
        const ClassroomOptions::Reading reading = ClassroomOptions::read(
            QStringList{QStringLiteral("radezo-ruda")} + arguments, ClassroomOptions::readSettingsFile(path), &options);
        // A negative status stands for a start, and a start must come with no error.
        if (exitStatus < 0) {
            QCOMPARE(reading.action, ClassroomOptions::Action::Start);
            QCOMPARE(options.mute, mute);
            QCOMPARE(options.fullScreen, fullScreen);
            QCOMPARE(options.resultsFolder, resultsFolder);
            QVERIFY(reading.error.isEmpty());
            const QString warnings = reading.warnings.join(QLatin1Char('\n'));
            // An empty says demands no warnings at all; otherwise the joined warnings only have to
            // contain it.
            QVERIFY2(says.isEmpty() ? warnings.isEmpty() : warnings.contains(says), qPrintable(warnings));
        } else {
            QCOMPARE(reading.action, ClassroomOptions::Action::PrintAndExit);
            QCOMPARE(reading.exitStatus, exitStatus);
            // A check prints its report to output even when it ends with 2, so the text is looked
            // for there.
            const bool checking = arguments.contains(QStringLiteral("--check-settings"));
            // Help and version print to output with 0; other failures print to error with 2.
            const QString printed = exitStatus == 0 || checking ? reading.output : reading.error;
            QVERIFY2(printed.contains(says), qPrintable(printed));
            // Outside a check, output is empty exactly when the status is nonzero: with 2 only
            // error holds text.
            if (!checking)
                QCOMPARE(reading.output.isEmpty(), exitStatus != 0);
        }
    }

    // A settings file as the editors a technician meets save it: UTF-8 with or without its mark,
    // UTF-16 (Notepad's "Unicode") of either byte order, Windows line ends. Read as meant; what
    // does not read is said whole, a NUL included, in the warnings and in --check-settings.
    void theFileAsAnEditorSavedIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<QString>("resultsFolder");
        QTest::addColumn<QString>("says"); // a part of the warnings (none when empty)
        QTest::addColumn<QString>("checkSays"); // a part of --check-settings's report
        // One line for mute and one folder with a non-ASCII letter, both with Windows line ends,
        // so the encoding and the \r are both exercised.
        const QString windows = QStringLiteral("mute=true\r\nresultsFolder=/srv/Klasse 5ä\r\n");
        QTest::newRow("UTF-8") << windows.toUtf8() << true << "/srv/Klasse 5ä"
                               << ""
                               << "Settings file: %FILE%\n";
        // The three bytes in front are the UTF-8 byte-order mark that the row's name refers to.
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF") + windows.toUtf8() << true << "/srv/Klasse 5ä"
            << ""
            << "Settings file: %FILE%\n";
        QTest::newRow("UTF-16 LE with its mark")
            << utf16(windows, QStringConverter::Utf16LE) << true << "/srv/Klasse 5ä"
            << ""
            << "Settings file: %FILE% (read as UTF-16, little-endian)\nmute=true  (%FILE%:1)\n";
        QTest::newRow("UTF-16 BE with its mark")
            << utf16(windows, QStringConverter::Utf16BE) << true << "/srv/Klasse 5ä"
            << ""
            << "Settings file: %FILE% (read as UTF-16, big-endian)\nmute=true  (%FILE%:1)\n";
        // With no mark the byte order has to be told from the text, and the check says which order
        // it chose.
        QTest::newRow("UTF-16 LE without a mark")
            << utf16(QStringLiteral("mute=true\r\n"), QStringConverter::Utf16LE, false) << true << ""
            << ""
            << "(read as UTF-16, little-endian)";
        QTest::newRow("UTF-16 BE without a mark")
            << utf16(QStringLiteral("mute=true\n"), QStringConverter::Utf16BE, false) << true << ""
            << ""
            << "(read as UTF-16, big-endian)";
        QTest::newRow("UTF-16 LE, a mistake after a line that reads")
            << utf16(QStringLiteral("mute=true\r\nspeed=9\r\n"), QStringConverter::Utf16LE) << true << ""
            << "%FILE%:2: unknown setting speed"
            << "Mistakes:\n  %FILE%:2: unknown setting speed";
        // Cutting the last byte leaves an odd byte count; the whole file is reported as not
        // UTF-16, yet the first line still reads and sets mute.
        QTest::newRow("UTF-16 LE cut short by a byte")
            << utf16(QStringLiteral("mute=true\r\nfullScreen=true\r\n"), QStringConverter::Utf16LE).chopped(1) << true
            << ""
            << "%FILE%: holds bytes that are not UTF-16, little-endian text"
            << "mute=true  (%FILE%:1)";
        // The explicit length of 27 keeps the embedded NUL and everything after it; the key mute
        // plus NUL is unknown, so mute stays false.
        QTest::newRow("a NUL in a UTF-8 line") << QByteArray("mute\0=true\nfullScreen=true\n", 27) << false << ""
                                               << "%FILE%:1: unknown setting mute\u2400 (known:"
                                               << "Mistakes:\n  %FILE%:1: unknown setting mute\u2400 (known:";
        // 23 bytes: resultsFolder= (14), /srv/a (6), the NUL, b and the line end; a folder holding
        // a NUL is refused.
        QTest::newRow("a NUL in the folder") << QByteArray("resultsFolder=/srv/a\0b\n", 23) << false << ""
                                             << "resultsFolder=/srv/a\u2400b holds a NUL character"
                                             << "resultsFolder=(none";
        QTest::newRow("Windows-1252, not UTF-8") << QByteArray("mute=true\n# f\xFCr 5b\n") << true << ""
                                                 << "%FILE%: holds bytes that are not UTF-8 text"
                                                 << "Mistakes:\n  %FILE%: holds bytes that are not UTF-8 text";
    }
    void theFileAsAnEditorSavedIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mute);
        QFETCH(QString, resultsFolder);
        QFETCH(QString, says);
        QFETCH(QString, checkSays);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radezo-ruda.conf"));
        says.replace(QStringLiteral("%FILE%"), path);
        checkSays.replace(QStringLiteral("%FILE%"), path);
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(bytes);
        text.close();
        const ClassroomOptions::SettingsFile file = ClassroomOptions::readSettingsFile(path);
        // readSettingsFile keeps the file's bytes unchanged; decoding happens inside read.
        QCOMPARE(file.text, bytes);

        ClassroomOptions options;
        const ClassroomOptions::Reading started =
            ClassroomOptions::read(QStringList{QStringLiteral("radezo-ruda")}, file, &options);
        QCOMPARE(started.action, ClassroomOptions::Action::Start);
        QCOMPARE(options.mute, mute);
        QCOMPARE(options.resultsFolder, resultsFolder);
        const QString warnings = started.warnings.join(QLatin1Char('\n'));
        QVERIFY2(says.isEmpty() ? warnings.isEmpty() : warnings.contains(says), qPrintable(warnings));

        ClassroomOptions checked;
        const ClassroomOptions::Reading check = ClassroomOptions::read(
            QStringList{QStringLiteral("radezo-ruda"), QStringLiteral("--check-settings")}, file, &checked);
        // The check exits with 2 exactly when a start gives warnings and with 0 when it gives
        // none.
        QCOMPARE(check.exitStatus, says.isEmpty() ? 0 : 2);
        QVERIFY2(check.output.contains(checkSays), qPrintable(check.output));
        // Printed whole: no character in it ends a line on a terminal early.
        QVERIFY2(!check.output.contains(QChar(0)) && check.output.endsWith(QLatin1Char('\n')),
                 qPrintable(check.output));
        // A NUL must not reach any warning either; it is shown as the visible symbol instead.
        for (const QString& warning : started.warnings)
            QVERIFY2(!warning.contains(QChar(0)), qPrintable(warning));
    }

    // The overview's pages on the command line: files named from where the program starts, and
    // the options that only go together.
    void pagesOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // empty: read
        QTest::addColumn<QString>("pupilPages");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("classPage");
        // Relative page file names are expected to be resolved against this folder.
        const QString here = QDir::currentPath();
        QTest::newRow("pupils' pages") << QStringList{"--overview", "/srv/c", "--pupil-pages", "p.pdf"} << ""
                                       << here + "/p.pdf"
                                       << ""
                                       << "";
        // The path is cleaned, so a/.. cancels out, and the pupil's name is kept with its accented
        // letter.
        QTest::newRow("one pupil's page")
            << QStringList{"--overview", "--pupil-pages", "/tmp/a/../p.pdf", "--pupil", "Élodie"} << ""
            << "/tmp/p.pdf" << QStringLiteral("Élodie") << "";
        // The --class-page=c.pdf form and the two-word form --pupil-pages p.pdf are both accepted
        // together.
        QTest::newRow("both pages") << QStringList{"--overview", "--class-page=c.pdf", "--pupil-pages", "p.pdf"} << ""
                                    << here + "/p.pdf"
                                    << "" << here + "/c.pdf";
        QTest::newRow("pages without the overview")
            << QStringList{"--class-page", "c.pdf"} << "--class-page goes with --overview"
            << ""
            << ""
            << "";
        QTest::newRow("a pupil without pages") << QStringList{"--overview", "--class-page", "c.pdf", "--pupil", "Anna"}
                                               << "--pupil goes with --pupil-pages"
                                               << ""
                                               << ""
                                               << "";
        // A name of blank space counts as no name.
        QTest::newRow("an empty name") << QStringList{"--overview", "--pupil-pages", "p.pdf", "--pupil", " "}
                                       << "--pupil takes one name"
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("two files") << QStringList{"--overview", "--class-page", "a.pdf", "--class-page", "b.pdf"}
                                   << "--class-page takes one file name"
                                   << ""
                                   << ""
                                   << "";
        // Page output and CSV output exclude each other under --overview.
        QTest::newRow("pages and CSV") << QStringList{"--overview", "--csv", "--class-page", "c.pdf"} << "cannot both"
                                       << ""
                                       << ""
                                       << "";
    }
    void pagesOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, pupilPages);
        QFETCH(QString, pupil);
        QFETCH(QString, classPage);
        ClassroomOptions options;
        const ClassroomOptions::Reading reading =
            ClassroomOptions::read(QStringList{QStringLiteral("radezo-ruda")} + arguments, {}, &options);
        // A failing row is only checked for status 2 and its error text; the page fields are not
        // looked at.
        if (!error.isEmpty()) {
            QCOMPARE(reading.exitStatus, 2);
            QVERIFY2(reading.error.contains(error), qPrintable(reading.error));
            return;
        }
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        QCOMPARE(reading.action, ClassroomOptions::Action::Start);
        QCOMPARE(options.pupilPages, pupilPages);
        QCOMPARE(options.pupil, pupil);
        QCOMPARE(options.classPage, classPage);
    }

    // Muted, no cue reaches the sound backend; the rest of the program does not notice.
    void muteSilencesEveryCue()
    {
        RecordingSoundBackend recorder;
        // The recording backend stays in place only while fixed lives, until the end of this test.
        const SeamGuard fixed = Sound::fixBackend(&recorder);
        Sound::setMuted(true);
        // A SoundCue made while muted must not reach the backend; the unmuted one afterwards does,
        // so exactly one cue is recorded.
        SoundCue(QStringLiteral("\\POP.WAV"));
        Sound::setMuted(false);
        SoundCue(QStringLiteral("\\POP.WAV"));
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\POP.WAV")});
    }

    // The folder a school names is where results go; without it, the program's own folder.
    void theNamedResultsFolderIsUsed()
    {
        QTemporaryDir dir;
        // The program's folder is pinned to the temporary folder so the default results folder
        // lands inside it.
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        AppFolder::setResultsFolder(QStringLiteral("/srv/class-results"));
        QCOMPARE(AppFolder::resultsFolder(), QStringLiteral("/srv/class-results"));
        // An empty folder clears the named one, and results go back to a subfolder of the
        // program's folder.
        AppFolder::setResultsFolder(QString());
        QCOMPARE(AppFolder::resultsFolder(), dir.filePath(QStringLiteral("DovuveDedoVedod")));
    }

    // A program installed into bin/ with its sounds under share/ plays them from there and saves
    // into the user's documents folder.
    void anInstalledProgramFindsItsFiles()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("usr/bin"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("usr/share/radezo-ruda/sounds"))));
        QFile sound(dir.filePath(QStringLiteral("usr/share/radezo-ruda/sounds/POP.WAV")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        // With the program under usr/bin, its sounds are expected under usr/share next to it.
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.filePath(QStringLiteral("usr/bin")));
        // The documents folder is pinned as well, so the installed program's results are expected
        // there and not in the real user's folder.
        const SeamGuard fixedDocuments = AppFolder::fixFallbackFolder(dir.filePath(QStringLiteral("docs")));
        QVERIFY(AppFolder::isInstalled());
        QCOMPARE(AppFolder::soundsFolder(), dir.filePath(QStringLiteral("usr/share/radezo-ruda/sounds")));
        QCOMPARE(AppFolder::resultsFolder(), dir.filePath(QStringLiteral("docs")));
    }

    // In another language (with Qt's own words for "Usage" and "[options]" when the desktop has
    // them) --help is whole and names the program; keys and values stay as they are typed.
    void helpInThePupilsLanguage()
    {
        // Installing de must report de as the language it actually installed.
        QCOMPARE(Language::install(QStringLiteral("de")), QStringLiteral("de"));
        ClassroomOptions options;
        const ClassroomOptions::Reading reading = ClassroomOptions::read(
            {QCoreApplication::arguments().constFirst(), QStringLiteral("--help")}, {}, &options);
        // The translators are removed before any check, so a failing check cannot leave German
        // installed for the tests that follow.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // The usage line is the first line; the program's name with a space on both sides shows
        // the translated words around it stayed whole.
        const QString firstLine = reading.output.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(firstLine.contains(QStringLiteral(" radezo-ruda ")), qPrintable(firstLine));
        // The translated description appears alongside the option, path and key=value example,
        // which stay exactly as typed.
        for (const QString& part : {QStringLiteral("Kopfrechentraining"), QStringLiteral("--check-settings"),
                                    QStringLiteral("/etc/xdg/RadezoRuda/radezo-ruda.conf"),
                                    QStringLiteral("  resultsFolder=/srv/results/$USER"),
                                    QStringLiteral("--check-settings listet sie alle auf.")})
            QVERIFY2(reading.output.contains(part), qPrintable(reading.output));
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
