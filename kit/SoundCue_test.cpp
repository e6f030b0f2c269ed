// Finding a cue's file, whatever the letter case of its name and as the sounds folder changes
// under a running program; a missing or broken file stops nothing.
#include "kit/SoundCue.h"

#include "kit/AppFolder.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SoundCueTest : public QObject {
    Q_OBJECT
private slots:
    void folderChangesAreSeen()
    {
        QTemporaryDir dir;
        const QString pop = dir.filePath(QStringLiteral("POP.WAV"));
        // Missing at first, and asked for again: the miss is remembered without hiding a later file.
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), QString());
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), QString());

        QFile wav(pop);
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.close();
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), pop);

        QVERIFY(QFile::rename(pop, dir.filePath(QStringLiteral("pop.wav"))));
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), dir.filePath(QStringLiteral("pop.wav")));

        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pop.wav"))));
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), QString());
    }

    void soundCuesMatchFilesWithoutRegardToCase()
    {
        QTemporaryDir dir;
        QFile wav(dir.filePath(QStringLiteral("Pop.wav")));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.close();
        const QString expected = dir.filePath(QStringLiteral("Pop.wav"));
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\POP.WAV")), expected);
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\Pop.WAV")), expected);
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\ENDLVL.WAV")), QString());
        QCOMPARE(Sound::resolve(dir.path(), QStringLiteral("\\..\\Pop.wav")), QString());

        RecordingSoundBackend recorder;
        const SeamGuard fixedSound = Sound::fixBackend(&recorder);
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        SoundCue(QStringLiteral("\\POP.WAV"));
        SoundCue(QStringLiteral("\\APPLAUSE.WAV"));
        QCOMPARE(recorder.cues, (QStringList{QStringLiteral("\\POP.WAV"), QStringLiteral("\\APPLAUSE.WAV")}));
        QCOMPARE(recorder.files, (QStringList{expected, QString()}));
    }

    void missingOrBrokenSoundFileDoesNotStopAnything()
    {
        // The speakers themselves, with no audio device here: a missing file beeps, a file that is
        // not a WAV fails quietly, and the program goes on.
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("OPEN.WAV")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a wave file");
        junk.close();
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        for (int i = 0; i < 3; ++i) {
            SoundCue(QStringLiteral("\\OPEN.WAV"));
            SoundCue(QStringLiteral("\\CLOSE.WAV"));
        }
        QTest::qWait(50);
    }
};

QTEST_MAIN(SoundCueTest)
#include "SoundCue_test.moc"
