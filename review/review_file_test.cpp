// The review results file: its name, both layouts byte for byte, and saving from the marks report.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/ResultsSaving.h"
#include "kit/SoundCue.h"
#include "notices/Notice.h"
#include "review/LevelReportWindow.h"
#include "core/ReviewResultsFile.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ReviewResultsFile::Row;

// Forty rows as a level could record them: a division sign, blank answers, wrong answers, and
// questions with one- and two-digit first numbers.
const QList<Row> FortyRows = {
    {u"1  x  2 "_qs, u"2"_qs, u"2"_qs, u"3"_qs, u"Correct"_qs},
    {u"6  +  8 "_qs, u"15"_qs, u"14"_qs, u"9"_qs, u"Incorrect"_qs},
    {u"9  -  4 "_qs, u"5"_qs, u"5"_qs, u"2"_qs, u"Correct"_qs},
    {u"8  \u00F7  2 "_qs, u"4"_qs, u"4"_qs, u"6"_qs, u"Correct"_qs},
    {u"7  x  3 "_qs, u"No Answer"_qs, u"21"_qs, u"12"_qs, u"Incorrect"_qs},
    {u"5  +  5 "_qs, u"10"_qs, u"10"_qs, u"1"_qs, u"Correct"_qs},
    {u"3  x  4 "_qs, u"12"_qs, u"12"_qs, u"0"_qs, u"Correct"_qs},
    {u"12 +  8 "_qs, u"20"_qs, u"20"_qs, u"4"_qs, u"Correct"_qs},
    {u"15 -  6 "_qs, u"9"_qs, u"9"_qs, u"5"_qs, u"Correct"_qs},
    {u"10 x  3 "_qs, u"30"_qs, u"30"_qs, u"7"_qs, u"Correct"_qs},
    {u"11 +  1 "_qs, u"12"_qs, u"12"_qs, u"2"_qs, u"Correct"_qs},
    {u"12 +  1 "_qs, u"13"_qs, u"13"_qs, u"2"_qs, u"Correct"_qs},
    {u"13 +  1 "_qs, u"14"_qs, u"14"_qs, u"2"_qs, u"Correct"_qs},
    {u"14 +  1 "_qs, u"15"_qs, u"15"_qs, u"2"_qs, u"Correct"_qs},
    {u"15 +  1 "_qs, u"16"_qs, u"16"_qs, u"2"_qs, u"Correct"_qs},
    {u"16 +  1 "_qs, u"17"_qs, u"17"_qs, u"2"_qs, u"Correct"_qs},
    {u"17 +  1 "_qs, u"18"_qs, u"18"_qs, u"2"_qs, u"Correct"_qs},
    {u"18 +  1 "_qs, u"19"_qs, u"19"_qs, u"2"_qs, u"Correct"_qs},
    {u"19 +  1 "_qs, u"20"_qs, u"20"_qs, u"2"_qs, u"Correct"_qs},
    {u"20 \u00F7  4 "_qs, u"5"_qs, u"5"_qs, u"8"_qs, u"Correct"_qs},
    {u"21 +  1 "_qs, u"22"_qs, u"22"_qs, u"2"_qs, u"Correct"_qs},
    {u"22 +  1 "_qs, u"23"_qs, u"23"_qs, u"2"_qs, u"Correct"_qs},
    {u"23 +  1 "_qs, u"24"_qs, u"24"_qs, u"2"_qs, u"Correct"_qs},
    {u"24 +  1 "_qs, u"25"_qs, u"25"_qs, u"2"_qs, u"Correct"_qs},
    {u"25 +  1 "_qs, u"26"_qs, u"26"_qs, u"2"_qs, u"Correct"_qs},
    {u"26 +  1 "_qs, u"27"_qs, u"27"_qs, u"2"_qs, u"Correct"_qs},
    {u"27 +  1 "_qs, u"29"_qs, u"28"_qs, u"11"_qs, u"Incorrect"_qs},
    {u"28 +  1 "_qs, u"29"_qs, u"29"_qs, u"2"_qs, u"Correct"_qs},
    {u"29 +  1 "_qs, u"30"_qs, u"30"_qs, u"2"_qs, u"Correct"_qs},
    {u"30 +  1 "_qs, u"31"_qs, u"31"_qs, u"2"_qs, u"Correct"_qs},
    {u"31 +  1 "_qs, u"32"_qs, u"32"_qs, u"2"_qs, u"Correct"_qs},
    {u"32 +  1 "_qs, u"33"_qs, u"33"_qs, u"2"_qs, u"Correct"_qs},
    {u"33 +  1 "_qs, u"34"_qs, u"34"_qs, u"2"_qs, u"Correct"_qs},
    {u"34 +  1 "_qs, u"35"_qs, u"35"_qs, u"2"_qs, u"Correct"_qs},
    {u"35 +  1 "_qs, u"No Answer"_qs, u"36"_qs, u"14"_qs, u"Incorrect"_qs},
    {u"36 +  1 "_qs, u"37"_qs, u"37"_qs, u"2"_qs, u"Correct"_qs},
    {u"37 +  1 "_qs, u"38"_qs, u"38"_qs, u"2"_qs, u"Correct"_qs},
    {u"38 +  1 "_qs, u"39"_qs, u"39"_qs, u"2"_qs, u"Correct"_qs},
    {u"39 +  1 "_qs, u"40"_qs, u"40"_qs, u"2"_qs, u"Correct"_qs},
    {u"40 -  1 "_qs, u"39"_qs, u"39"_qs, u"3"_qs, u"Correct"_qs},
};

// Rows 1 … 39 of the files below, written out by hand from the layout tables: question, then
// 14 / 11 / 17 / 13 blanks between the columns up to row 9, and 14 / 10 / 16 / 12 from row 10.
// The division sign is the single byte F7.
// clang-format off
const QByteArray Rows1To39 =
    "1  x  2 " "              2           2                 3             Correct\r\n"
    "6  +  8 " "              15           14                 9             Incorrect\r\n"
    "9  -  4 " "              5           5                 2             Correct\r\n"
    "8  \xF7  2 " "              4           4                 6             Correct\r\n"
    "7  x  3 " "              No Answer           21                 12             Incorrect\r\n"
    "5  +  5 " "              10           10                 1             Correct\r\n"
    "3  x  4 " "              12           12                 0             Correct\r\n"
    "12 +  8 " "              20           20                 4             Correct\r\n"
    "15 -  6 " "              9           9                 5             Correct\r\n"
    "10 x  3 " "              30          30                7            Correct\r\n"
    "11 +  1 " "              12          12                2            Correct\r\n"
    "12 +  1 " "              13          13                2            Correct\r\n"
    "13 +  1 " "              14          14                2            Correct\r\n"
    "14 +  1 " "              15          15                2            Correct\r\n"
    "15 +  1 " "              16          16                2            Correct\r\n"
    "16 +  1 " "              17          17                2            Correct\r\n"
    "17 +  1 " "              18          18                2            Correct\r\n"
    "18 +  1 " "              19          19                2            Correct\r\n"
    "19 +  1 " "              20          20                2            Correct\r\n"
    "20 \xF7  4 " "              5          5                8            Correct\r\n"
    "21 +  1 " "              22          22                2            Correct\r\n"
    "22 +  1 " "              23          23                2            Correct\r\n"
    "23 +  1 " "              24          24                2            Correct\r\n"
    "24 +  1 " "              25          25                2            Correct\r\n"
    "25 +  1 " "              26          26                2            Correct\r\n"
    "26 +  1 " "              27          27                2            Correct\r\n"
    "27 +  1 " "              29          28                11            Incorrect\r\n"
    "28 +  1 " "              29          29                2            Correct\r\n"
    "29 +  1 " "              30          30                2            Correct\r\n"
    "30 +  1 " "              31          31                2            Correct\r\n"
    "31 +  1 " "              32          32                2            Correct\r\n"
    "32 +  1 " "              33          33                2            Correct\r\n"
    "33 +  1 " "              34          34                2            Correct\r\n"
    "34 +  1 " "              35          35                2            Correct\r\n"
    "35 +  1 " "              No Answer          36                14            Incorrect\r\n"
    "36 +  1 " "              37          37                2            Correct\r\n"
    "37 +  1 " "              38          38                2            Correct\r\n"
    "38 +  1 " "              39          39                2            Correct\r\n"
    "39 +  1 " "              40          40                2            Correct\r\n";
// clang-format on

// Zoë, addition and division, 39 questions: time line before facts line. The name's ë is EB.
// clang-format off
const QByteArray File39 =
    "Radezo Ruda REVIEW Practice - Zo\xEB" "-Date: Thursday December 10 2026\r\n"
    "Time Test Was Taken - 03-45 PM\r\n"
    "Math Facts Reviewed -  Addition  Division \r\n"
    "Time To Complete - 412 Seconds.\r\n"
    "Number Correct: 35 Out Of 39 Questions.\r\n"
    "\r\n"
    "Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:\r\n"
    + Rows1To39;
// clang-format on

// A class, all four operations, 40 questions: facts line before time line, and row 40.
// clang-format off
const QByteArray File40 =
    "Radezo Ruda REVIEW Practice - Class-Date: Thursday December 10 2026\r\n"
    "Math Facts Reviewed -  Addition  Subtraction  Multiplication  Division \r\n"
    "Time Test Was Taken - 03-45 PM\r\n"
    "Time To Complete - 455 Seconds.\r\n"
    "Number Correct: 36 Out Of 40 Questions.\r\n"
    "\r\n"
    "Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:\r\n"
    + Rows1To39
    + "40 -  1 " "              39          39                3            Correct\r\n";
// clang-format on

// Save Results, as a pupil clicks it.
void save(LevelReportWindow* marks)
{
    // The click goes through the report's own button, as a pupil's would. finishPendingSaves runs
    // before any check reads the results folder, so the checks see the outcome of this click's
    // save.
    marks->findChild<PictureButton*>(QStringLiteral("saveButton"))->click();
    ResultsSaving::finishPendingSaves();
}

// An unreadable or missing file gives an empty array, which compares unequal to any expected
// contents, so a wrong name still fails the comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// The seams fixed in initTestCase hold for the whole run; init removes the results folder before
// each test, and cleanup closes every form, so no test sees another's file or notice.
class ReviewFileTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedFolder, fixedSound;

    // The program's folder for the whole run; the results folder is made inside it by the save
    // itself.
    QTemporaryDir folder;
    // Receives the sound cues from initTestCase on, in place of the real backend.
    RecordingSoundBackend recorder;

    // The path only: nothing here creates the folder.
    QString results() const { return folder.filePath(QString::fromLatin1(AppFolder::ResultsFolderName)); }

    // A marks report as the end of a level leaves it, with a fixed date and time.
    LevelReportWindow* report(const QString& name, const QString& total, const QString& score, const QString& seconds,
                              const std::array<bool, 4>& practised)
    {
        // A fixed date and time make the expected file names and header lines the same on every
        // run.
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        ReviewResultsFile::Record record;
        record.dateLine = QStringLiteral("Date: Thursday December 10 2026");
        record.dateText = QStringLiteral("Thursday December 10 2026");
        record.timeText = QStringLiteral("03-45 PM");
        record.name = name;
        record.total = total;
        record.score = score;
        record.timeTaken = seconds;
        // Index 0 to 3 are addition, subtraction, multiplication and division, as the expected
        // names show: {true, false, false, true} gives "Addition  Division ".
        for (int i = 0; i < 4; ++i)
            record.operations[i] = ReviewResultsFile::operationWord(i, practised[i]);
        // Rows come from the front of FortyRows, so "38" takes its first 38 rows; no count above
        // 40 can be served.
        const int count = ReviewResultsFile::rowsForTotal(total);
        for (int i = 0; i < count; ++i)
            record.rows.append(FortyRows[i]);
        // Only a report filled this way has anything to save; noLevelNoFile checks the unfilled
        // case.
        marks->showLevel(record);
        return marks;
    }

private slots:
    // Both guards are kept as members so the temporary folder and the recording backend stay in
    // force until the fixture goes.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
        fixedSound = Sound::fixBackend(&recorder);
    }
    // Each test starts with no results folder; bothLayoutsByteForByte relies on this to prove the
    // save creates it.
    void init() { QDir(results()).removeRecursively(); }
    // Closing every form, notices included, keeps a notice from one test out of the next test's
    // isOpen checks.
    void cleanup() { FormsTesting::closeAll(); }

    // Saved from the marks report into a results folder that does not exist yet.
    void bothLayoutsByteForByte_data()
    {
        // practised is carried as a list of four flags and turned into the array report needs when
        // fetched.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QList<bool>>("practised");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        // The file name is the name, "- ", the date and the time run together ("202603-45 PM"),
        // then the operation words, each with a space before and one after. The 39-question layout
        // puts the time line before the facts line.
        QTest::newRow("39 questions")
            << u"Zo\u00EB"_qs << "39"
            << "35"
            << "412" << QList<bool>{true, false, false, true}
            << u"Radezo Ruda REVIEW Test Zo\u00EB- Thursday December 10 202603-45 PM Addition  Division .txt"_qs
            << File39;
        // A class name with all four operations: the 40-question layout puts the facts line first
        // and has a fortieth row.
        QTest::newRow("40 questions") << "Class"
                                      << "40"
                                      << "36"
                                      << "455" << QList<bool>{true, true, true, true}
                                      << "Radezo Ruda REVIEW Test Class- Thursday December 10 202603-45 PM Addition  "
                                         "Subtraction  Multiplication  Division .txt"
                                      << File40;
    }
    // Compares whole files byte for byte, so any change of spacing, line ending or character
    // encoding fails here.
    void bothLayoutsByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(QString, total);
        QFETCH(QString, score);
        QFETCH(QString, seconds);
        QFETCH(QList<bool>, practised);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        LevelReportWindow* marks =
            report(name, total, score, seconds, {practised[0], practised[1], practised[2], practised[3]});
        // The folder must be absent before saving, so this also checks that the save creates it.
        QVERIFY(!QDir(results()).exists());
        save(marks);
        // Exactly one file: no working copy or second file is left beside it.
        QCOMPARE(QDir(results()).entryList(QDir::Files), QStringList{fileName});
        QCOMPARE(readAll(QDir(results()).filePath(fileName)), contents);
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());

        // A second save from the same report replaces the file with the same bytes.
        Forms::close<SaveCompleteNotice>();
        save(marks);
        // Still one file under the same name: the second save replaced it rather than adding a
        // copy.
        QCOMPARE(QDir(results()).entryList(QDir::Files), QStringList{fileName});
        QCOMPARE(readAll(QDir(results()).filePath(fileName)), contents);
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());
    }

    // A level of 38 questions: the 39-question layout with 38 row lines and nothing after them.
    void shorterLevelWritesItsOwnRows()
    {
        // Only subtraction practised, so the name ends in "Subtraction .txt" and the facts line
        // lists that word alone.
        LevelReportWindow* marks = report(QStringLiteral("Ben"), QStringLiteral("38"), QStringLiteral("34"),
                                          QStringLiteral("300"), {false, true, false, false});
        save(marks);
        const QString fileName =
            QStringLiteral("Radezo Ruda REVIEW Test Ben- Thursday December 10 202603-45 PM Subtraction .txt");
        const QByteArray bytes = readAll(QDir(results()).filePath(fileName));
        QVERIFY(bytes.startsWith("Radezo Ruda REVIEW Practice - Ben-Date: Thursday December 10 2026\r\n"
                                 "Time Test Was Taken - 03-45 PM\r\n"
                                 "Math Facts Reviewed -  Subtraction \r\n"
                                 "Time To Complete - 300 Seconds.\r\n"
                                 "Number Correct: 34 Out Of 38 Questions.\r\n"));
        // Five header lines, a blank line and the column heading make 7, plus 38 row lines: 45
        // line endings.
        QCOMPARE(bytes.count("\r\n"), 45);
        // Rows 37 and 38 use the spacing from row 10 on, and nothing follows row 38.
        QVERIFY(bytes.endsWith("37 +  1               38          38                2            Correct\r\n"
                               "38 +  1               39          39                2            Correct\r\n"));
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());
    }

    // Neither a folder nor any notice appears: the report stays the only open form.
    void noLevelNoFile()
    {
        // A report that was never filled from a level has nothing to save.
        save(Forms::show<LevelReportWindow>());
        QVERIFY(!QDir(results()).exists());
        QCOMPARE(FormsTesting::openKinds(), QStringList{QStringLiteral("LevelReportWindow")});
    }

    // The name is made safe for the file name only; the file itself keeps it as typed.
    void hostileNameStaysInsideTheResultsFolder()
    {
        // Holds backslashes, slashes, a colon and the other characters a Windows file name
        // refuses.
        const QString name = QStringLiteral("..\\..\\A/B:C*?\"<>|");
        LevelReportWindow* marks = report(name, QStringLiteral("39"), QStringLiteral("35"), QStringLiteral("412"),
                                          {true, false, false, false});
        save(marks);
        const QStringList files = QDir(results()).entryList(QDir::Files);
        // Each refused character becomes "_" and the dots stay, so "..\..\A/B:C*?\"<>|" turns into
        // ".._.._A_B_C______"; with no separators left, the ".." cannot lead out of the folder.
        QCOMPARE(files,
                 QStringList{QStringLiteral(
                     "Radezo Ruda REVIEW Test .._.._A_B_C______- Thursday December 10 202603-45 PM Addition .txt")});
        // Inside the file the name is written exactly as typed.
        QVERIFY(readAll(QDir(results()).filePath(files[0]))
                    .startsWith("Radezo Ruda REVIEW Practice - ..\\..\\A/B:C*?\"<>|-Date:"));
        // Nothing was written into the folder above the results folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    void failedWriteSaysSoAndKeepsNothingHalfWritten()
    {
        // A plain file where the results folder should be: nothing can be written there.
        QFile blocker(results());
        // A plain file at the results path stops a folder being made there.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Nor in the user's documents folder, where results go when the results folder fails.
        const SeamGuard noDocuments = AppFolder::fixFallbackFolder(results() + QStringLiteral("/Radezo Ruda"));
        LevelReportWindow* marks = report(QStringLiteral("Ann"), QStringLiteral("39"), QStringLiteral("35"),
                                          QStringLiteral("412"), {true, false, false, false});
        save(marks);
        // A failed save shows the failure notice and never the completion one.
        QVERIFY(Forms::isOpen<SaveFailedNotice>());
        QVERIFY(!Forms::isOpen<SaveCompleteNotice>());
        // Later tests need the results path free so their saves can create the folder there.
        QFile::remove(results());
    }
};

// Builds the application and runs each private slot in turn, with init and cleanup around each
// test.
QTEST_MAIN(ReviewFileTest)
#include "review_file_test.moc"
