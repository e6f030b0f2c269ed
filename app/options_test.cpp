// The classroom switches: the system-wide file, the command line over it, and every mistake in
// either refused with a message and exit status 2 rather than a start unlike what was asked.
#include "app/ClassroomOptions.h"
#include "kit/AppFolder.h"
#include "kit/SoundCue.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("file"); // the settings file's text
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus"); // -1: the program starts
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("resultsFolder");
        QTest::addColumn<QString>("says"); // a part of what is printed

        QTest::newRow("nothing given") << "" << QStringList{} << -1 << false << false << ""
                                       << "";
        QTest::newRow("file only") << "mute=true\nfullScreen=yes\nresultsFolder=/srv/class\n"
                                   << QStringList{} << -1 << true << true << "/srv/class"
                                   << "";
        QTest::newRow("options only") << "" << QStringList{"--mute", "--full-screen", "--results-folder", "/srv/x"}
                                      << -1 << true << true << "/srv/x"
                                      << "";
        QTest::newRow("the command line wins")
            << "mute=true\nfullScreen=true\nresultsFolder=/srv/class\n"
            << QStringList{"--sound", "--windowed", "--results-folder=/srv/y"} << -1 << false << false << "/srv/y"
            << "";
        QTest::newRow("a folder made whole")
            << "" << QStringList{"--results-folder", "/srv//a/../b/"} << -1 << false << false << "/srv/b"
            << "";
        QTest::newRow("help") << "" << QStringList{"--help"} << 0 << false << false << ""
                              << "/etc/xdg/RadezoRuda/radezo-ruda.conf";
        QTest::newRow("version") << "" << QStringList{"--version"} << 0 << false << false << ""
                                 << "radezo-ruda 1.0";
        QTest::newRow("unknown option") << "" << QStringList{"--loud"} << 2 << false << false << ""
                                        << "loud";
        QTest::newRow("a word that is no option") << "" << QStringList{"class"} << 2 << false << false << ""
                                                  << "unexpected argument: class";
        QTest::newRow("folder without a value") << "" << QStringList{"--results-folder"} << 2 << false << false << ""
                                                << "results-folder";
        QTest::newRow("empty folder") << "" << QStringList{"--results-folder="} << 2 << false << false << ""
                                      << "empty";
        QTest::newRow("both ways at once") << "" << QStringList{"--mute", "--sound"} << 2 << false << false << ""
                                           << "cannot both";
        QTest::newRow("a bad value in the file") << "mute=maybe\n"
                                                 << QStringList{} << 2 << false << false << ""
                                                 << "mute=maybe";
        QTest::newRow("a misspelt key in the file") << "mutе=true\n"
                                                    << QStringList{} << 2 << false << false << ""
                                                    << "unknown setting";
        QTest::newRow("an empty folder in the file") << "resultsFolder=\n"
                                                     << QStringList{} << 2 << false << false << ""
                                                     << "empty";
        QTest::newRow("a bad file is bad even with options") << "fullScreen=2\n"
                                                             << QStringList{"--windowed"} << 2 << false << false << ""
                                                             << "fullScreen";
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
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radezo-ruda.conf"));
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(file.toUtf8());
        text.close();
        QSettings settings(path, QSettings::NativeFormat);
        ClassroomOptions options;
        const ClassroomOptions::Reading reading =
            ClassroomOptions::read(QStringList{QStringLiteral("radezo-ruda")} + arguments, settings, &options);
        if (exitStatus < 0) {
            QCOMPARE(reading.action, ClassroomOptions::Action::Start);
            QCOMPARE(options.mute, mute);
            QCOMPARE(options.fullScreen, fullScreen);
            QCOMPARE(options.resultsFolder, resultsFolder);
            QVERIFY(reading.error.isEmpty());
        } else {
            QCOMPARE(reading.action, ClassroomOptions::Action::PrintAndExit);
            QCOMPARE(reading.exitStatus, exitStatus);
            const QString printed = exitStatus == 0 ? reading.output : reading.error;
            QVERIFY2(printed.contains(says), qPrintable(printed));
            QCOMPARE(reading.output.isEmpty(), exitStatus != 0);
        }
    }

    // Muted, no cue reaches the sound backend; the rest of the program does not notice.
    void muteSilencesEveryCue()
    {
        RecordingSoundBackend recorder;
        const SeamGuard fixed = Sound::fixBackend(&recorder);
        Sound::setMuted(true);
        SoundCue(QStringLiteral("\\POP.WAV"));
        Sound::setMuted(false);
        SoundCue(QStringLiteral("\\POP.WAV"));
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\POP.WAV")});
    }

    // The folder a school names is where results go; without it, the program's own folder.
    void theNamedResultsFolderIsUsed()
    {
        QTemporaryDir dir;
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        AppFolder::setResultsFolder(QStringLiteral("/srv/class-results"));
        QCOMPARE(AppFolder::resultsFolder(), QStringLiteral("/srv/class-results"));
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
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.filePath(QStringLiteral("usr/bin")));
        const SeamGuard fixedDocuments = AppFolder::fixFallbackFolder(dir.filePath(QStringLiteral("docs")));
        QVERIFY(AppFolder::isInstalled());
        QCOMPARE(AppFolder::soundsFolder(), dir.filePath(QStringLiteral("usr/share/radezo-ruda/sounds")));
        QCOMPARE(AppFolder::resultsFolder(), dir.filePath(QStringLiteral("docs")));
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
