// Finding a cue's file as the sounds folder changes under a running program.
#include "kit/SoundCue.h"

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
};

QTEST_GUILESS_MAIN(SoundCueTest)
#include "SoundCue_test.moc"
