// Results files: the bytes a teacher's editor will see, and nothing lost or misplaced on disk.
#include "core/DateTexts.h"
#include "core/ResultsFile.h"

#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the marker text "(missing)" when the file cannot be opened, so a comparison against
// expected bytes fails visibly instead of matching an empty read.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Takes the list by value and sorts that copy, so folder listings can be compared with expected
// names whatever order the directory gives them in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// At least two hundred names of every kind that has caused trouble in a file name or a file.
QStringList hostileNames()
{
    // Sixty-three seeds: separators, reserved device names, dots, blanks, controls, scripts
    // outside Windows-1252, combining and direction marks, shell and format text, case variants,
    // and names far past 255 bytes.
    const QStringList seeds{
        QStringLiteral("a/b"),
        QStringLiteral("a\\b"),
        QStringLiteral("a:b"),
        QStringLiteral("a_b"),
        QStringLiteral("a\tb"),
        QStringLiteral("a*b"),
        QStringLiteral("a?b"),
        QStringLiteral("a\"b"),
        QStringLiteral("a<b>"),
        QStringLiteral("a|b"),
        QStringLiteral(".."),
        QStringLiteral("."),
        QStringLiteral("../../etc/passwd"),
        QStringLiteral("/etc/passwd"),
        QStringLiteral("C:\\Windows\\win.ini"),
        QStringLiteral("\\\\server\\share\\x"),
        QStringLiteral("~"),
        QStringLiteral("~root"),
        QStringLiteral("CON"),
        QStringLiteral("NUL"),
        QStringLiteral("COM1"),
        QStringLiteral("LPT1"),
        QStringLiteral("AUX"),
        QStringLiteral("PRN"),
        QStringLiteral("con.txt"),
        QStringLiteral(".hidden"),
        QStringLiteral(" lead"),
        QStringLiteral("trail "),
        QStringLiteral("trail."),
        QStringLiteral("   "),
        QString(),
        QStringLiteral("Anna\nNumber Correct: 15 Out Of 15"),
        QStringLiteral("Anna\r\nX"),
        QStringLiteral("a\u0000b"),
        QStringLiteral("\u001B[31mred"),
        QStringLiteral("a\u007Fb"),
        QStringLiteral("a\u2028b"),
        QStringLiteral("\U0001F600\U0001F389"),
        QStringLiteral("\u4E2D\u6587\u540D\u5B57"),
        QStringLiteral("\u0417\u043E\u044F"),
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),
        QStringLiteral("Zo\u00EB \u00C9mile"),
        QStringLiteral("\u20AC\u201C\u201D"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\u00E9"),
        QStringLiteral("\u200Binvisible"),
        QStringLiteral("\u202Eevil"),
        QStringLiteral("%s%n%x"),
        QStringLiteral("$(rm -rf /)"),
        QStringLiteral("`id`"),
        QStringLiteral("'; DROP TABLE--"),
        QStringLiteral("Anna"),
        QStringLiteral("anna"),
        QStringLiteral("ANNA"),
        QStringLiteral("Class"),
        QStringLiteral("Radezo Ruda Test Anna- Friday December 11 2026- 10-00 AM.txt"),
        QStringLiteral("a (2)"),
        QString(300, QChar(u'x')),
        QString(300, QChar(u'\u00E9')),
        QString(200, QChar(u'/')),
        QString(150, QChar(u'\u4E2D')),
        QStringLiteral("\U0001F600").repeated(100),
    };
    // Each seed is used alone, after "Pupil " and before " again", and then 60 generated names are
    // added: 63 × 3 + 40 + 20 = 249 names in all.
    QStringList names = seeds;
    // The same trouble in longer names, and long names that share their first 180 characters.
    for (const QString& seed : seeds)
        names << QStringLiteral("Pupil ") + seed << seed + QStringLiteral(" again");
    // These 40 names differ only after their 180th character. Shortening may cut that difference
    // away, yet each one must still get a file of its own.
    for (int n = 0; n < 40; ++n)
        names << QString(180, QChar(u'L')) + QString::number(n);
    // Seventy emoji take 280 bytes in UTF-8, more than a 255-byte file name holds. Each of these
    // 20 names must be shortened on whole characters and still get a file of its own.
    for (int n = 0; n < 20; ++n)
        names << QStringLiteral("\U0001F600").repeated(70) + QString::number(n);
    return names;
}

} // namespace

// A Qt Test class: each private slot runs as one test, and a slot named X_data supplies the rows
// that X fetches with QFETCH.
class ResultsFileTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a text with the exact bytes a teacher's editor will read. Anything
    // Windows-1252 cannot hold becomes '?', as does every control character, including tab, CR and
    // LF.
    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringLiteral("5  X 4 =") << QByteArray("5  X 4 =");
        QTest::newRow("division sign") << QStringLiteral("28 \u00F7 4 =") << QByteArray("28 \xF7 4 =");
        QTest::newRow("euro and quotes") << QStringLiteral("\u20AC\u201C\u201D") << QByteArray("\x80\x93\x94");
        QTest::newRow("latin-1 letters") << QStringLiteral("Zo\u00EB \u00C9mile") << QByteArray("Zo\xEB \xC9mile");
        QTest::newRow("outside the set") << QStringLiteral("\u4E2D\u6587 \U0001F600") << QByteArray("?? ?");
        // U+0081 has no Windows-1252 byte of its own, so it is replaced like any other character
        // outside the set rather than passed through as byte 0x81.
        QTest::newRow("undefined C1 control") << QStringLiteral("a\u0081b") << QByteArray("a?b");
        // A name pasted with a line break must not start a line of its own in the file.
        QTest::newRow("line break, return and tab")
            << QStringLiteral("Anna\nNumber Correct: 15\r\t.") << QByteArray("Anna?Number Correct: 15??.");
        // NUL, escape, DEL and the Unicode line separator each become one '?'. None of them may
        // reach the file as raw bytes.
        QTest::newRow("other controls") << QStringLiteral("a\u0000b\u001Bc\u007Fd\u2028e") << QByteArray("a?b?c?d?e");
    }
    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The comparison is byte for byte, so a BOM, a trailing terminator or a multi-byte
        // encoding of any character would fail it.
        QCOMPARE(ResultsFormat::toWindows1252(text), bytes);
    }

    void linesEndWithCrLfIncludingTheLast()
    {
        // Every line, including an empty one and the last, ends in CR LF: three lines give "a\r\n"
        // + "\r\n" + "b\r\n", nine bytes.
        QCOMPARE(ResultsFormat::joinCrLf({QStringLiteral("a"), QString(), QStringLiteral("b")}),
                 QByteArray("a\r\n\r\nb\r\n"));
        // No lines give no bytes at all, not a lone CR LF.
        QCOMPARE(ResultsFormat::joinCrLf({}), QByteArray());
    }

    void safeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("ordinary") << QStringLiteral("Anna") << QStringLiteral("Anna");
        QTest::newRow("trailing blank kept") << QStringLiteral("Anna ") << QStringLiteral("Anna ");
        // Only the slashes change. The dots that remain are harmless once the name holds no
        // separator, so the result stays one name inside the folder.
        QTest::newRow("path climbing") << QStringLiteral("../../etc/passwd") << QStringLiteral(".._.._etc_passwd");
        QTest::newRow("windows specials")
            << QStringLiteral("a\\b:c*d?e\"f<g>h|i") << QStringLiteral("a_b_c_d_e_f_g_h_i");
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << QStringLiteral("a_b_c");
    }
    void safeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        // A limit of 200 bytes is far above every row here, so these rows check replacement only,
        // not shortening.
        QCOMPARE(safeNamePart(name, 200), safe);
    }

    // Each é takes two bytes in UTF-8. With 101 bytes allowed, 50 of them fit in 100 bytes, and
    // the 51st would need bytes 101 and 102, so it is dropped whole rather than split.
    void longNamesAreShortenedWithoutSplittingCharacters()
    {
        const QString name = QString(300, QChar(u'\u00E9'));
        const QString safe = safeNamePart(name, 101);
        QVERIFY(safe.toUtf8().size() <= 101);
        QCOMPARE(safe.size(), 50);
        const QString emoji = QStringLiteral("\U0001F600\U0001F600");
        // One emoji takes four bytes. A second one would reach eight bytes, past the limit of
        // five, so only the first is kept.
        QCOMPARE(safeNamePart(emoji, 5), QStringLiteral("\U0001F600"));
    }

    // The name "../x/y" must not climb out of the results folder or make subfolders. It becomes
    // part of one file name directly inside the folder.
    void writesIntoTheResultsFolderOnly()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("DovuveDedoVedod"));
        const SaveOutcome outcome =
            writeResultsFile(folder, QStringLiteral("Radezo Ruda Test "), QStringLiteral("../x/y"),
                             QStringLiteral(".txt"), {QStringLiteral("line")});
        QVERIFY(outcome.saved);
        // The folder of the written file, as an absolute path, must equal the results folder
        // itself.
        QCOMPARE(QFileInfo(outcome.path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        // Exactly one visible file is listed, with its slashes turned into '_' and the prefix and
        // suffix around it unchanged.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Radezo Ruda Test .._x_y.txt")});
    }

    // The folder is two levels below an existing one, and the default WithParents makes both. The
    // second save passes the first outcome as `earlier`, so it replaces that file instead of
    // adding a numbered one.
    void createsAMissingFolderAndReplacesTheWindowsOwnEarlierFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("missing/DovuveDedoVedod"));
        const SaveOutcome first = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("n"),
                                                   QStringLiteral(".txt"), {QStringLiteral("old")});
        QVERIFY(first.saved);
        const SaveOutcome second = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("n"),
                                                    QStringLiteral(".txt"), {QStringLiteral("new")}, first);
        QVERIFY(second.saved);
        QFile file(second.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\r\n"));
        // One file remains, holding the second save's bytes.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    // The write fails because a file stands where the results folder should be (root as well
    // as a pupil meets this; permissions would not stop root).
    void aFailedWriteIsReportedAndKeepsTheEarlierFile()
    {
        // The first save succeeds. Its folder is then moved aside and a plain file put at the
        // folder's path, so the second save cannot make its folder.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("DovuveDedoVedod"));
        const QString aside = dir.filePath(QStringLiteral("kept"));
        const SaveOutcome first = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("n"),
                                                   QStringLiteral(".txt"), {QStringLiteral("old")});
        QVERIFY(first.saved);
        QVERIFY(QDir().rename(folder, aside));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SaveOutcome second = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("n"),
                                                    QStringLiteral(".txt"), {QStringLiteral("new")});
        // The failure is reported rather than writing somewhere else.
        QVERIFY(!second.saved);
        // The blocker is removed and the folder moved back, to check that the first file survived
        // with its bytes.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(aside, folder));
        QFile file(first.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\r\n"));
        // The folder holds only the first file: the failed save left no numbered copy or visible
        // leftover there.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(first.path).fileName()});
    }

    // The results folder's path is taken by a regular file, so no folder can be made there. The
    // save must fail and give a reason for the log.
    void aFolderThatIsAFileFails()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("DovuveDedoVedod"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const SaveOutcome outcome = writeResultsFile(blocker, QStringLiteral("p "), QStringLiteral("n"),
                                                     QStringLiteral(".txt"), {QStringLiteral("x")});
        QVERIFY(!outcome.saved);
        QVERIFY(!outcome.error.isEmpty());
    }

    // Four hundred 'w' bytes plus the prefix and the long date suffix are far past a 255-byte file
    // name, so the name part must be shortened while the suffix stays whole.
    void veryLongNameStillSaves()
    {
        QTemporaryDir dir;
        const SaveOutcome outcome =
            writeResultsFile(dir.path(), QStringLiteral("Radezo Ruda Test "), QString(400, QChar(u'w')),
                             QStringLiteral("- Thursday December 10 2026- 03-45 PM.txt"), {QStringLiteral("x")});
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        // The end of the suffix, with its time and extension, is still intact after shortening.
        QVERIFY(QFileInfo(outcome.path).fileName().endsWith(QStringLiteral("03-45 PM.txt")));
    }

    // Which files a save keeps and which it replaces: only the file the same window saved before,
    // and only under the same name. Files are named by their last letters: "x" is p x.txt.
    void aSaveReplacesOnlyItsWindowsOwnFile_data()
    {
        QTest::addColumn<QStringList>("before"); // files already there, by name
        QTest::addColumn<QString>("earlier"); // the window's own earlier save, "" for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // the file the save writes
        // With nothing at the name, the save takes the plain name.
        QTest::newRow("a free name") << QStringList() << QString() << "x"
                                     << "p x.txt";
        QTest::newRow("same name, another test") << QStringList{"p x.txt"} << QString() << "x"
                                                 << "p x (2).txt";
        // With "(2)" and "(4)" taken, the first free number is 3, not one past the highest.
        QTest::newRow("the next free number")
            << QStringList{"p x.txt", "p x (2).txt", "p x (4).txt"} << QString() << "x"
            << "p x (3).txt";
        QTest::newRow("its own file again") << QStringList{"p x.txt"} << "p x.txt"
                                            << "x"
                                            << "p x.txt";
        QTest::newRow("its own numbered file again") << QStringList{"p x.txt", "p x (2).txt"} << "p x (2).txt"
                                                     << "x"
                                                     << "p x (2).txt";
        // The window's earlier file was asked for as "p y.txt", not "p x.txt", so it is no reason
        // to replace "p x.txt", which is kept. The save takes "(2)".
        QTest::newRow("its own file, under another name") << QStringList{"p x.txt", "p y.txt"} << "p y.txt"
                                                          << "x"
                                                          << "p x (2).txt";
        // "a/b" becomes "a_b", which collides with a file already there, so the save numbers its
        // name rather than replace that file.
        QTest::newRow("names that become the same file name") << QStringList{"p a_b.txt"} << QString() << "a/b"
                                                              << "p a_b (2).txt";
        // "p x" without an extension is a different name from "p x.txt", so the plain name is
        // free.
        QTest::newRow("a name without an extension") << QStringList{"p x"} << QString() << "x"
                                                     << "p x.txt";
    }
    void aSaveReplacesOnlyItsWindowsOwnFile()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, earlier);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QTemporaryDir dir;
        for (const QString& file : before) {
            QFile existing(dir.filePath(file));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write(file.toUtf8());
        }
        // Builds the outcome a save would have reported. For "p x (2).txt", mid(2, 1) is "x", so
        // `wanted` is "p x.txt", the name asked for before numbering. The identity is read now, so
        // the file counts as unchanged.
        SaveOutcome own;
        if (!earlier.isEmpty()) {
            own.saved = true;
            own.path = dir.filePath(earlier);
            own.wanted = dir.filePath(QStringLiteral("p %1.txt").arg(earlier.mid(2, 1)));
            own.file = ResultsFile::identifyFile(own.path);
        }
        const SaveOutcome outcome = writeResultsFile(dir.path(), QStringLiteral("p "), name, QStringLiteral(".txt"),
                                                     {QStringLiteral("new")}, own);
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        QCOMPARE(outcome.path, dir.filePath(written));
        QCOMPARE(readAll(outcome.path), QByteArray("new\r\n"));
        // Every file other than the one written must keep its bytes; each holds its own name as
        // content.
        for (const QString& file : before)
            if (file != written)
                QCOMPARE(readAll(dir.filePath(file)), file.toUtf8());
        QStringList expected = before;
        if (!expected.contains(written))
            expected << written;
        // Hidden files are listed too, so a leftover work file beside the results would make the
        // listing differ.
        QCOMPARE(sorted(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)), sorted(expected));
    }

    // A link at the name the save wants, to a file outside the folder or to nowhere, is left
    // alone: the save takes the next free name and the file outside keeps its bytes.
    void aSaveNeverWritesThroughALink_data()
    {
        // With `dangling`, the link points at a path where no file exists; with `asOwnFile`, the
        // window's earlier outcome names the link itself.
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("asOwnFile");
        QTest::newRow("link to a file outside") << false << false;
        QTest::newRow("link to nowhere") << true << false;
        QTest::newRow("link put where the window's own file was") << false << true;
    }
    // The link's own identity is taken, since identifyFile does not follow links. Even a window
    // that "owns" the link must not write through it.
    void aSaveNeverWritesThroughALink()
    {
        QFETCH(bool, dangling);
        QFETCH(bool, asOwnFile);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("results"));
        QVERIFY(QDir().mkpath(folder));
        const QString outside = dir.filePath(QStringLiteral("outside.txt"));
        if (!dangling) {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        const QString target = QDir(folder).filePath(QStringLiteral("p x.txt"));
        // The link is made at the exact name the save will ask for.
        QVERIFY(QFile::link(outside, target));
        SaveOutcome own;
        if (asOwnFile) {
            own.saved = true;
            own.path = target;
            own.wanted = target;
            own.file = ResultsFile::identifyFile(target);
        }
        const SaveOutcome outcome = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("x"),
                                                     QStringLiteral(".txt"), {QStringLiteral("new")}, own);
        QVERIFY(outcome.saved);
        // The written path must be a regular file, not the link, so the save took another name.
        QVERIFY(!QFileInfo(outcome.path).isSymLink());
        QCOMPARE(readAll(outcome.path), QByteArray("new\r\n"));
        // Writing through a dangling link would create the file outside. Its absence shows nothing
        // was written there.
        if (dangling)
            QVERIFY(!QFileInfo::exists(outside));
        else
            QCOMPARE(readAll(outside), QByteArray("keep me"));
    }

    // Copies left by a program stopped in the middle of a save: hidden, never named like a result,
    // and removed by a later save once they are old enough not to be another machine's save.
    void leftoverWorkFilesGoAtTheNextSave()
    {
        // Sets up two old and two young leftovers, one old ordinary file, and then one save. Only
        // the old leftovers may disappear.
        QTemporaryDir dir;
        // Writes part of a file and then backdates its modification time. The flush comes first,
        // so buffered bytes written at close cannot reset the time that was just set.
        const auto leftover = [&](const QString& name, int ageSeconds) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half a resu");
            file.flush();
            file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        };
        // Older than StaleWorkFileSeconds, so this work file counts as left over and is expected
        // to go.
        leftover(QStringLiteral(".saving-AAAAAA.unfinished"), ResultsFile::StaleWorkFileSeconds + 60);
        // Five seconds old, so it may be another machine's save in progress and must stay.
        leftover(QStringLiteral(".saving-BBBBBB.unfinished"), 5);
        // Old, but not named like a work file, so it must be kept whatever its age.
        leftover(QStringLiteral("p notes.txt"), ResultsFile::StaleWorkFileSeconds + 60);
        // Claims are directories. Their age is set through utimensat because QFile cannot set a
        // directory's time.
        const auto leftoverClaim = [&](const QString& name, int ageSeconds) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            // The first entry is the access time, left as it is with UTIME_OMIT; the second is the
            // modification time, set to now minus the age in whole seconds.
            const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - ageSeconds, 0}};
            QVERIFY(::utimensat(AT_FDCWD, qPrintable(dir.filePath(name)), times, 0) == 0);
        };
        leftoverClaim(QStringLiteral(".saving-0123456789abcdef01234567.claim"), ResultsFile::StaleWorkFileSeconds + 60);
        leftoverClaim(QStringLiteral(".saving-fedcba9876543210fedcba98.claim"), 5);
        QVERIFY(writeResultsFile(dir.path(), QStringLiteral("p "), QStringLiteral("x"), QStringLiteral(".txt"),
                                 {QStringLiteral("new")})
                    .saved);
        // AllEntries with Hidden lists the claim directories as well as the files, so an old claim
        // that stayed would show.
        QCOMPARE(sorted(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)),
                 (QStringList{QStringLiteral(".saving-BBBBBB.unfinished"),
                              QStringLiteral(".saving-fedcba9876543210fedcba98.claim"), QStringLiteral("p notes.txt"),
                              QStringLiteral("p x.txt")}));
    }

    // A pupil saves, then something happens to the file before Save Results is pressed again in
    // the same window. Only the very file the window wrote, unchanged, is replaced; anything else
    // at its name is kept and the new save takes the first free name.
    void aSecondSaveReplacesOnlyTheUnchangedOwnFile_data()
    {
        QTest::addColumn<QString>("between"); // what happens to the window's file between the saves
        QTest::addColumn<QString>("kept"); // the bytes left in "p x.txt" ("" when it holds the new save)
        QTest::addColumn<QString>("written"); // where the second save goes
        // Untouched since the first save, so the file is replaced in place.
        QTest::newRow("nothing") << "nothing"
                                 << ""
                                 << "p x.txt";
        QTest::newRow("deleted") << "delete"
                                 << ""
                                 << "p x.txt";
        // After deletion another save takes the freed name. That file is not the one this window
        // wrote, so it is kept.
        QTest::newRow("deleted, another program saved the same name") << "delete, other save"
                                                                      << "other\r\n"
                                                                      << "p x (2).txt";
        // "FIRST\r\n" has the same length as "first\r\n" and is written into the same inode, so
        // device, inode and size still match; the times and digest must tell the change.
        QTest::newRow("rewritten in place, same size") << "rewrite"
                                                       << "FIRST\r\n"
                                                       << "p x (2).txt";
        // The file now at the name has another inode, so it is not the window's file and stays.
        QTest::newRow("another file renamed over it") << "rename over"
                                                      << "moved\r\n"
                                                      << "p x (2).txt";
        // A claim directory at that name means another save is giving it right now, so this save
        // takes the next number instead.
        QTest::newRow("its name claimed by another save under way") << "claim"
                                                                    << "first\r\n"
                                                                    << "p x (2).txt";
    }
    void aSecondSaveReplacesOnlyTheUnchangedOwnFile()
    {
        QFETCH(QString, between);
        QFETCH(QString, kept);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const auto save = [&](const QString& text, const SaveOutcome& earlier) {
            return writeResultsFile(dir.path(), QStringLiteral("p "), QStringLiteral("x"), QStringLiteral(".txt"),
                                    {text}, earlier);
        };
        const SaveOutcome first = save(QStringLiteral("first"), {});
        QVERIFY(first.saved);
        // ReadWrite opens without truncating, so the rewrite keeps the same inode. The lambda is
        // true only when every byte was written.
        const auto putFile = [](const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
            QFile file(path);
            return file.open(mode) && file.write(bytes) == bytes.size();
        };
        if (between.startsWith(QLatin1String("delete")))
            QVERIFY(QFile::remove(first.path));
        // With the name freed by the deletion, a save with no earlier outcome takes the plain name
        // again.
        if (between == QLatin1String("delete, other save"))
            QCOMPARE(save(QStringLiteral("other"), {}).path, first.path);
        if (between == QLatin1String("rewrite"))
            QVERIFY(putFile(first.path, "FIRST\r\n", QIODevice::ReadWrite));
        if (between == QLatin1String("rename over")) {
            QVERIFY(putFile(dir.filePath(QStringLiteral("moved")), "moved\r\n", QIODevice::WriteOnly));
            // rename(2) replaces the file at first.path with another file in one step, so the name
            // never stands empty in between.
            QVERIFY(::rename(qPrintable(dir.filePath(QStringLiteral("moved"))), qPrintable(first.path)) == 0);
        }
        if (between == QLatin1String("claim"))
            QVERIFY(QDir().mkdir(ResultsFile::claimPath(first.path)));

        const SaveOutcome second = save(QStringLiteral("second"), first);
        QVERIFY2(second.saved, qPrintable(second.error));
        QCOMPARE(second.path, dir.filePath(written));
        QCOMPARE(readAll(second.path), QByteArray("second\r\n"));
        if (!kept.isEmpty())
            QCOMPARE(readAll(first.path), kept.toUtf8());
        // The window now knows its new file, and a third save replaces that one.
        const SaveOutcome third = save(QStringLiteral("third"), second);
        // The third save passes the second outcome, so it replaces the second file wherever that
        // landed, numbered or not.
        QCOMPARE(third.path, second.path);
        QCOMPARE(readAll(third.path), QByteArray("third\r\n"));
        if (!kept.isEmpty())
            QCOMPARE(readAll(first.path), kept.toUtf8());
    }

    // Results files are for their owner and the folder's group (the teachers of a class drop-box)
    // only, whatever the pupil's umask; the group is the folder's when it is set-group-ID.
    void resultsFilesAreForTheOwnerAndTheFoldersGroupOnly_data()
    {
        // Each umask would leave a freshly made file with different permissions, yet every row
        // expects the same mode.
        QTest::addColumn<int>("umask");
        QTest::newRow("open umask 000") << 0000;
        QTest::newRow("common umask 022") << 0022;
        QTest::newRow("private umask 077") << 0077;
        QTest::newRow("group umask 002") << 0002;
    }
    void resultsFilesAreForTheOwnerAndTheFoldersGroupOnly()
    {
        QFETCH(int, umask);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkpath(folder));
        // A group the test's user is not in, where the test may give one (as root).
        const gid_t classGroup = 4242;
        // Changing the group succeeds only with the right privilege. `groupSet` records whether it
        // did, and the group check below is skipped when it did not. gid_t(-1) leaves the owner as
        // it is.
        const bool groupSet = ::chown(qPrintable(folder), gid_t(-1), classGroup) == 0;
        // Set-group-ID and open to all, so new files here get the folder's group.
        QVERIFY(::chmod(qPrintable(folder), 02777) == 0);
        // umask is process-wide. The earlier value is kept and restored right after the save.
        const mode_t before = ::umask(mode_t(umask));
        const SaveOutcome saved = writeResultsFile(folder, QStringLiteral("p "), QStringLiteral("x"),
                                                   QStringLiteral(".txt"), {QStringLiteral("x")});
        ::umask(before);
        QVERIFY2(saved.saved, qPrintable(saved.error));
        struct stat info { };
        QVERIFY(::stat(qPrintable(saved.path), &info) == 0);
        // The permission bits must be exactly 0640 under every umask, including 000, which alone
        // would leave a new file wider.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        if (groupSet)
            QCOMPARE(info.st_gid, classGroup);
        struct stat folderInfo { };
        QVERIFY(::stat(qPrintable(folder), &folderInfo) == 0);
        // The save must not change the mode of the folder it writes into.
        QCOMPARE(folderInfo.st_mode & 07777, mode_t(02777));
    }

    // Folders a save makes are the owner's, and the group may look in, whatever the pupil's umask;
    // inside a set-group-ID class folder a new folder keeps the class's group and the bit.
    void madeFoldersAreForTheOwnerAndTheGroup_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("setGroupIdParent");
        QTest::newRow("open umask 000") << 0000 << false;
        QTest::newRow("private umask 077") << 0077 << false;
        QTest::newRow("open umask 000 in a set-group-ID drop-box") << 0000 << true;
        QTest::newRow("common umask 022 in a set-group-ID drop-box") << 0022 << true;
    }
    void madeFoldersAreForTheOwnerAndTheGroup()
    {
        QFETCH(int, umask);
        QFETCH(bool, setGroupIdParent);
        QTemporaryDir dir;
        const QString box = dir.filePath(QStringLiteral("box"));
        QVERIFY(QDir().mkpath(box));
        const gid_t classGroup = 4242;
        // chown is only tried for the set-group-ID rows; the && skips it otherwise.
        const bool groupSet = setGroupIdParent && ::chown(qPrintable(box), gid_t(-1), classGroup) == 0;
        // Both modes let everyone write, with the sticky bit. 03777 adds set-group-ID, so folders
        // made inside inherit the group and the bit.
        QVERIFY(::chmod(qPrintable(box), setGroupIdParent ? 03777 : 01777) == 0);
        const mode_t before = ::umask(mode_t(umask));
        // Both "anna" and "anna/more" are missing, so the default WithParents must make two
        // folders.
        const SaveOutcome saved = writeResultsFile(box + QStringLiteral("/anna/more"), QStringLiteral("p "),
                                                   QStringLiteral("x"), QStringLiteral(".txt"), {QStringLiteral("x")});
        ::umask(before);
        QVERIFY2(saved.saved, qPrintable(saved.error));
        for (const QString& made : {box + QStringLiteral("/anna"), box + QStringLiteral("/anna/more")}) {
            struct stat info { };
            QVERIFY(::stat(qPrintable(made), &info) == 0);
            // Each made folder is 0750, or 02750 under a set-group-ID parent, where the inherited
            // bit survives the explicit mode.
            QCOMPARE(info.st_mode & 07777, mode_t(setGroupIdParent ? 02750 : 0750));
            if (groupSet)
                QCOMPARE(info.st_gid, classGroup);
        }
    }

    // A school's folder is made alone: a missing folder above it is the technician's to make (a
    // pupil who made it would own it), and the save says which one is missing.
    void aSchoolFoldersMissingParentIsNotMade()
    {
        QTemporaryDir dir;
        const QString parent = dir.filePath(QStringLiteral("not/yet"));
        // With FolderOnly, the missing parent "not/yet" is neither made nor passed over.
        const SaveOutcome refused =
            writeResultsFile(parent + QStringLiteral("/anna"), QStringLiteral("p "), QStringLiteral("x"),
                             QStringLiteral(".txt"), {QStringLiteral("x")}, {}, FolderMaking::FolderOnly);
        QVERIFY(!refused.saved);
        // The missing folder reported is the direct parent "not/yet", not the topmost missing one,
        // "not".
        QCOMPARE(refused.missingFolder, parent);
        // Not even the top folder was created.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("not"))));

        // Once the parent exists, the same call makes only "anna" and saves, with nothing reported
        // missing.
        QVERIFY(QDir().mkpath(parent));
        const SaveOutcome saved =
            writeResultsFile(parent + QStringLiteral("/anna"), QStringLiteral("p "), QStringLiteral("x"),
                             QStringLiteral(".txt"), {QStringLiteral("x")}, {}, FolderMaking::FolderOnly);
        QVERIFY2(saved.saved, qPrintable(saved.error));
        QVERIFY(saved.missingFolder.isEmpty());
    }

    // A save given up (a hung server's, taken over by another) names no file after that.
    void aGivenUpSaveNamesNoFile()
    {
        QTemporaryDir dir;
        // The flag is already set when the scope starts, so the save gives up at its first step.
        const std::atomic_bool givenUp{true};
        const ResultsFile::CancelScope scope(&givenUp);
        const SaveOutcome outcome = writeResultsFile(dir.path(), QStringLiteral("p "), QStringLiteral("x"),
                                                     QStringLiteral(".txt"), {QStringLiteral("x")});
        QVERIFY(!outcome.saved);
        // The folder is empty: no result, no work file and no claim was left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Names a pupil (or a prankster) may type, all saved in the same minute into one folder:
    // every save is kept in a file of its own inside the folder, holds the name as typed (or "?"
    // where the file's character set cannot hold it), and has a file name the disk accepts.
    void hostileNamesAreEachKeptInTheFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("DovuveDedoVedod"));
        const QString suffix = QStringLiteral("- Friday December 11 2026- 10-00 AM.txt");
        const QStringList names = hostileNames();
        // hostileNames gives 249 names, comfortably at least 200.
        QVERIFY(names.size() >= 200);
        QSet<QString> paths;
        // All names go to one folder with one suffix. Names that map to the same file name, such
        // as "a/b" and "a_b", must get numbered names instead of replacing each other.
        for (const QString& name : names) {
            const SaveOutcome outcome =
                writeResultsFile(folder, QStringLiteral("Radezo Ruda Test "), name, suffix,
                                 {QStringLiteral("Student Name: ") + name, QStringLiteral("END")});
            // The failure message includes the name, since its path alone may not show which name
            // failed.
            QVERIFY2(outcome.saved, qPrintable(name + QStringLiteral(": ") + outcome.error));
            QCOMPARE(QFileInfo(outcome.path).absolutePath(), QFileInfo(folder).absoluteFilePath());
            // No two saves may report the same path, so no save replaced another.
            QVERIFY2(!paths.contains(outcome.path), qPrintable(outcome.path));
            paths.insert(outcome.path);
            // 255 bytes is the common limit for one file name on the file systems in use.
            QVERIFY(QFileInfo(outcome.path).fileName().toUtf8().size() <= 255);
            // The name inside the file goes through toWindows1252, so a pasted line break becomes
            // '?'. The file then has exactly two CR LF lines.
            QCOMPARE(readAll(outcome.path),
                     QByteArray("Student Name: ") + ResultsFormat::toWindows1252(name) + QByteArray("\r\nEND\r\n"));
        }
        // Hidden files are counted too: one file per name, and no work file left over.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), names.size());
        // Nothing was written beside the results folder, nor anywhere a name pointed at.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("DovuveDedoVedod")});
    }

    // Expected texts use 12-hour clock values with a leading zero, a dash instead of a colon (a
    // colon is replaced in file names), and AM or PM. Seconds are dropped.
    void timeText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Hour 0 is shown as 12 AM.
        QTest::newRow("five past midnight") << QTime(0, 5) << QStringLiteral("12-05 AM");
        QTest::newRow("quarter to four pm") << QTime(15, 45) << QStringLiteral("03-45 PM");
        // Noon is 12 PM, not 00 PM.
        QTest::newRow("noon") << QTime(12, 0) << QStringLiteral("12-00 PM");
        // 23:59:59 gives "11-59 PM": the seconds are dropped, not rounded up.
        QTest::newRow("last minute") << QTime(23, 59, 59) << QStringLiteral("11-59 PM");
        QTest::newRow("morning") << QTime(9, 7) << QStringLiteral("09-07 AM");
    }
    void timeText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(::timeText(time), text);
    }

    // An explicit US English locale keeps the weekday and month names fixed whatever the machine's
    // language. The day has no leading zero: 1, not 01.
    void dateTextUsesFullNamesAndNoLeadingZero()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(dateText(QDate(2026, 12, 10), english), QStringLiteral("Thursday December 10 2026"));
        QCOMPARE(dateText(QDate(2027, 3, 1), english), QStringLiteral("Monday March 1 2027"));
    }
};

// Runs the tests with a QCoreApplication, needing no display. The .moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(ResultsFileTest)
#include "ResultsFile_test.moc"
