// The results window: its date and time texts, printing, and the results file on disk.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "core/Clock.h"
#include "kit/Forms.h"
#include "kit/ResultsSaving.h"
#include "kit/Printing.h"
#include "kit/SoundCue.h"
#include "notices/Notice.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "core/TimedTestResults.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"
#include "testsupport/BackdropWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using FormsTesting::child;

namespace {

// Drives whole timed tests through the test window's timers and keys, then checks the results
// window they open: the date and time it records from a fixed clock, the results file byte for
// byte, how a pupil's name becomes a file name, two tests in one minute, the busy state while
// saving, printing to PDF, and Exit. Every slot runs with the click guard fixed at 0, a recording
// sound backend, and the program folder pointed at a temporary directory. Cleanup closes all forms
// and removes the results folder, so each slot starts with no results folder. takeTest is the
// shared path into every check.
TimedTestResultsWindow* results()
{
    // The string must match TimedTestResultsWindow::Kind; the cast takes whatever form Forms::find
    // returns under that name to be a results window.
    return static_cast<TimedTestResultsWindow*>(Forms::find(QStringLiteral("TimedTestResultsWindow")));
}

// A whole test: pop-in, countdown, `seconds` on the clock, the answers typed, then Done (or the
// time-out when `seconds` is 60 or more).
TimedTestResultsWindow* takeTest(const QString& name, const QStringList& answers, int seconds)
{
    // The window is shown first and begin() is called before any timer is fired.
    TimedTestWindow* test = Forms::show<TimedTestWindow>();
    test->begin(name);
    // A fixed number of timer fires steps through the pop-in and the countdown, so no slot waits
    // on real time.
    for (int i = 0; i < 150; ++i)
        TimersTesting::fire(test, "popInTimer");
    for (int i = 0; i < 5; ++i)
        TimersTesting::fire(test, "clockTimer");
    // Boxes are looked up by index 1 to Rows, and answers.at(n - 1) needs the list to hold at
    // least TimedTest::Rows entries.
    for (int n = 1; n <= TimedTest::Rows; ++n)
        QTest::keyClicks(child<QLineEdit>(test, "answerBoxes", n), answers.at(n - 1));
    // At 60 or more the clock is fired until the test window closes itself, so the time-out path
    // opens the results window rather than Done; the ran-out row expects "Time To Complete - 60
    // Seconds."
    if (seconds >= 60) {
        while (Forms::isOpen(test))
            TimersTesting::fire(test, "clockTimer");
    } else {
        // Below 60 the clock ticks exactly `seconds` times before Done, so the Anna row's 37 fires
        // give "Time To Complete - 37 Seconds."
        for (int i = 0; i < seconds; ++i)
            TimersTesting::fire(test, "clockTimer");
        QTest::mouseClick(child<PictureButton>(test, "doneButton"), Qt::LeftButton);
    }
    return results();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", so a QCOMPARE against expected bytes
    // fails with a readable value instead of an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestCompleteTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedFolder, fixedSound, noClickGuard;
private slots:
    void init()
    {
        noClickGuard = Form::fixClickGuard(0);
        fixedSound = Sound::fixBackend(&recorder);
        // The temporary directory is created once per fixture; the AppFolder seam points the
        // program folder at it, so saves land there and namesInTheFileName can check that nothing
        // else was written.
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
    }
    void cleanup()
    {
        FormsTesting::closeAll();
        // Only the results folder is removed, so the check in resultsFileByteForByte that it does
        // not exist yet holds for every data row.
        QDir(folder.filePath(QString::fromLatin1(AppFolder::ResultsFolderName))).removeRecursively();
    }

    // The texts themselves are the core's (its table of dates and times); this row shows the window
    // dates a test by the program's clock.
    void dateAndTimeTexts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // The seconds are dropped and the hour is given on a twelve-hour clock with a hyphen:
        // 15:45:59 is expected as "03-45 PM".
        QTest::newRow("quarter to four") << QDateTime(QDate(2026, 12, 10), QTime(15, 45, 59))
                                         << "Thursday December 10 2026"
                                         << "03-45 PM";
    }
    void dateAndTimeTexts()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Every read of the clock returns the row's moment, so the label, the date and the time
        // all come from it.
        const SeamGuard fixedClock = Clock::fixSource([now] { return now; });
        TimedTestResultsWindow* done =
            takeTest(QStringLiteral("Sam"), QStringList(TimedTest::Rows, QStringLiteral("1")), 3);
        QCOMPARE(child<QLabel>(done, "dateLabel")->text(), QStringLiteral("Date: ") + date);
        QCOMPARE(done->results().date, date);
        QCOMPARE(done->results().time, time);
        QCOMPARE(done->results().name, QStringLiteral("Sam"));
        // The client size of 12615 by 8685 twips at 15 twips to a pixel is 841 by 579 pixels.
        QCOMPARE(done->size(), QSize(841, 579));
        QCOMPARE(done->windowTitle(), QStringLiteral("Practice Radezo Ruda Assessment Complete"));
    }

    // The expected bytes are written out by hand from the file's layout, not produced by the code.
    void resultsFileByteForByte_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");

        // Three answers are marked Incorrect: "6" against 7, "6 " (its trailing blank kept in the
        // answer column), and "036" against 36; so the score line reads 12 Out Of 15.
        QTest::newRow("Anna, Done after 37 seconds")
            << QDateTime(QDate(2026, 12, 10), QTime(15, 45)) << "Anna"
            << QStringList{"20", "6", "54", "7", "6 ", "0", "5", "48", "4", "036", "9", "54", "1", "81", "7"} << 37
            << "Radezo Ruda Test Anna- Thursday December 10 2026- 03-45 PM.txt"
            << QByteArray("Radezo Ruda Test Practice - Anna-Thursday December 10 2026\r\n"
                          "Time Test Was Taken - 03-45 PM\r\n"
                          "Time To Complete - 37 Seconds.\r\n"
                          "Number Correct: 12 Out Of 15\r\n"
                          "\r\n"
                          "Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:\r\n"
                          "5  X 4 =            20            20            Correct\r\n"
                          "28 \xF7 4 =            6            7            Incorrect\r\n"
                          "6  X 9 =            54            54            Correct\r\n"
                          "49 \xF7 7 =            7            7            Correct\r\n"
                          "36 \xF7 6 =            6             6            Incorrect\r\n"
                          "6  X 0 =            0            0            Correct\r\n"
                          "45 \xF7 9 =            5            5            Correct\r\n"
                          "8  X 6 =            48            48            Correct\r\n"
                          "32 \xF7 8 =            4            4            Correct\r\n"
                          "3 X 12 =            036            36            Incorrect\r\n"
                          "9 \xF7 1 =            9            9            Correct\r\n"
                          "3 X 18 =            54            54            Correct\r\n"
                          "7 \xF7 7 =            1            1            Correct\r\n"
                          "9 X 9 =            81            81            Correct\r\n"
                          "63 \xF7 9 =            7            7            Correct\r\n");

        // Only the first and last rows are answered, both right, so 2 Out Of 15; a blank answer
        // leaves its column empty and counts as Incorrect. 00:05 is written "12-05 AM".
        QTest::newRow("a class that ran out of time")
            << QDateTime(QDate(2026, 12, 10), QTime(0, 5)) << "Class"
            << QStringList{"20", "", "", "", "", "", "", "", "", "", "", "", "", "", "7"} << 60
            << "Radezo Ruda Test Class- Thursday December 10 2026- 12-05 AM.txt"
            << QByteArray("Radezo Ruda Test Practice - Class-Thursday December 10 2026\r\n"
                          "Time Test Was Taken - 12-05 AM\r\n"
                          "Time To Complete - 60 Seconds.\r\n"
                          "Number Correct: 2 Out Of 15\r\n"
                          "\r\n"
                          "Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:\r\n"
                          "5  X 4 =            20            20            Correct\r\n"
                          "28 \xF7 4 =                        7            Incorrect\r\n"
                          "6  X 9 =                        54            Incorrect\r\n"
                          "49 \xF7 7 =                        7            Incorrect\r\n"
                          "36 \xF7 6 =                        6            Incorrect\r\n"
                          "6  X 0 =                        0            Incorrect\r\n"
                          "45 \xF7 9 =                        5            Incorrect\r\n"
                          "8  X 6 =                        48            Incorrect\r\n"
                          "32 \xF7 8 =                        4            Incorrect\r\n"
                          "3 X 12 =                        36            Incorrect\r\n"
                          "9 \xF7 1 =                        9            Incorrect\r\n"
                          "3 X 18 =                        54            Incorrect\r\n"
                          "7 \xF7 7 =                        1            Incorrect\r\n"
                          "9 X 9 =                        81            Incorrect\r\n"
                          "63 \xF7 9 =            7            7            Correct\r\n");
    }
    void resultsFileByteForByte()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, name);
        QFETCH(QStringList, answers);
        QFETCH(int, seconds);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        const SeamGuard fixedClock = Clock::fixSource([now] { return now; });
        TimedTestResultsWindow* done = takeTest(name, answers, seconds);
        QVERIFY(done);
        // The results folder does not exist yet: saving makes it.
        QVERIFY(!QDir(AppFolder::resultsFolder()).exists());
        QTest::mouseClick(child<PictureButton>(done, "saveButton"), Qt::LeftButton);
        // The save runs off the window's thread; waiting for it here makes the file and the notice
        // exist before they are checked.
        ResultsSaving::finishPendingSaves();
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());
        const QString path = QDir(AppFolder::resultsFolder()).filePath(fileName);
        QCOMPARE(readAll(path), bytes);

        // Saving again from the same window replaces the same file with the same bytes.
        Forms::close<SaveCompleteNotice>();
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        // The folder still holds only one file, so the second save replaced the first rather than
        // adding a numbered copy.
        QCOMPARE(QDir(AppFolder::resultsFolder()).entryList(QDir::Files), QStringList{fileName});
        QCOMPARE(readAll(path), bytes);
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());
    }

    void namesInTheFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("firstLine");
        // The trailing blank is kept both in the file name ("Anna -") and in the first line.
        QTest::newRow("trailing blank") << "Anna "
                                        << "Radezo Ruda Test Anna - Thursday December 10 2026- 03-45 PM.txt"
                                        << QByteArray("Radezo Ruda Test Practice - Anna -Thursday December 10 2026");
        // In the file name each of "/", ":" and "*" becomes "_" while the dots stay; inside the
        // file the name is written as typed.
        QTest::newRow("characters no file name holds")
            << "../x:y*"
            << "Radezo Ruda Test .._x_y_- Thursday December 10 2026- 03-45 PM.txt"
            << QByteArray("Radezo Ruda Test Practice - ../x:y*-Thursday December 10 2026");
        QTest::newRow("accented") << "Zo\u00EB"
                                  << "Radezo Ruda Test Zo\u00EB- Thursday December 10 2026- 03-45 PM.txt"
                                  << QByteArray("Radezo Ruda Test Practice - Zo\xEB-Thursday December 10 2026");
    }
    void namesInTheFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, firstLine);
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45)); });
        // All answers "9" and 60 seconds take the time-out path; only the file name and the first
        // line are checked.
        TimedTestResultsWindow* done = takeTest(name, QStringList(TimedTest::Rows, QStringLiteral("9")), 60);
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        QCOMPARE(QDir(AppFolder::resultsFolder()).entryList(QDir::Files), QStringList{fileName});
        const QByteArray bytes = readAll(QDir(AppFolder::resultsFolder()).filePath(fileName));
        // The first line is everything before the first CRLF.
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")), firstLine);
        // Nothing anywhere else in the program folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QString::fromLatin1(AppFolder::ResultsFolderName)});
    }

    // Two tests by Anna end in the same minute: each keeps a file of its own, and saving again
    // from a results window writes that window's file again, not a third one.
    void twoTestsOfOneNameInOneMinuteKeepTwoFiles()
    {
        // With the clock fixed, both tests end in the same minute and share a base name; the
        // second window's file gets " (2)".
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45)); });
        const QString first = QStringLiteral("Radezo Ruda Test Anna- Thursday December 10 2026- 03-45 PM.txt");
        const QString second = QStringLiteral("Radezo Ruda Test Anna- Thursday December 10 2026- 03-45 PM (2).txt");
        TimedTestResultsWindow* done = takeTest(QStringLiteral("Anna"), TimedTest::correctAnswers(), 20);
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        // The first results window is closed before the second test begins.
        child<PictureButton>(done, "exitButton")->click();
        done = takeTest(QStringLiteral("Anna"), QStringList(TimedTest::Rows, QStringLiteral("9")), 60);
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        const QDir results(AppFolder::resultsFolder());
        // Sorted by name, second comes before first because the space before "(2)" sorts ahead of
        // the "." of ".txt"; Hidden is listed too, so a leftover hidden file would fail the
        // comparison.
        QCOMPARE(results.entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{second, first}));
        // The first test was all correct and the second all "9", so 15 Out Of 15 only in the first
        // file shows that no save overwrote another window's file.
        QVERIFY(readAll(results.filePath(first)).contains("Number Correct: 15 Out Of 15\r\n"));
        QVERIFY(!readAll(results.filePath(second)).contains("Number Correct: 15 Out Of 15\r\n"));
    }

    // The save runs beside the window: until it has ended the window shows a busy cursor and a
    // second press does nothing; then one notice opens and the cursor is the window's own again.
    void theWindowAnswersWhileItSaves()
    {
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45)); });
        TimedTestResultsWindow* done = takeTest(QStringLiteral("Anna"), TimedTest::correctAnswers(), 20);
        child<PictureButton>(done, "saveButton")->click();
        // Straight after the click the save is still pending: saving() is true, the cursor is
        // busy, and no notice has opened yet.
        QVERIFY(ResultsSaving::saving());
        QCOMPARE(done->cursor().shape(), Qt::BusyCursor);
        QVERIFY(!Forms::isOpen<SaveCompleteNotice>());
        // This press comes while the first save is pending; the single file checked below shows it
        // started no second save.
        child<PictureButton>(done, "saveButton")->click();
        ResultsSaving::finishPendingSaves();
        QVERIFY(!ResultsSaving::saving());
        QVERIFY(Forms::isOpen<SaveCompleteNotice>());
        // After the save ends the cursor is back to the arrow.
        QCOMPARE(done->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(QDir(AppFolder::resultsFolder()).entryList(QDir::Files).size(), 1);
    }

    // The page itself is tests/printed_page_test's; here the window stays as the pupil sees it.
    void printLeavesTheWindowAsItWas()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
        TimedTestResultsWindow* done = takeTest(QStringLiteral("Sam"), TimedTest::correctAnswers(), 20);
        const QSize shown = done->size();
        QSize whilePrinting;
        // The printer factory seam is called during printing, so the size recorded there shows
        // whether the window was resized for the page.
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([&] {
            whilePrinting = done->size();
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        QTest::mouseClick(child<PictureButton>(done, "printButton"), Qt::LeftButton);

        // Both sizes must equal the one shown before printing.
        QCOMPARE(whilePrinting, shown);
        QCOMPARE(done->size(), shown);
        QVERIFY(child<PictureButton>(done, "saveButton")->isVisible());
        QVERIFY(child<PictureButton>(done, "printButton")->isVisible());
        QVERIFY(child<PictureButton>(done, "exitButton")->isVisible());
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // "/Type /Pages" also contains "/Type /Page", so the pages-tree entries are subtracted; a
        // result of 1 means a single page.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
        // Words as text, not a photograph of the window.
        QVERIFY(bytes.contains("/FontFile"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
        // All answers were correct, so the score label still reads 15 after printing.
        QCOMPARE(child<QLabel>(done, "scoreLabel")->text(), QStringLiteral("15"));
    }

    void exitLeavesTheWindowBelow()
    {
        // A backdrop window sits under the test, so after Exit exactly one form, the backdrop, is
        // left open.
        Forms::show<BackdropWindow>();
        TimedTestResultsWindow* done = takeTest(QStringLiteral("Sam"), TimedTest::correctAnswers(), 20);
        QTest::mouseClick(child<PictureButton>(done, "exitButton"), Qt::LeftButton);
        QVERIFY(!Forms::isOpen<TimedTestResultsWindow>());
        QCOMPARE(Forms::openForms().size(), 1);
        // Exit saves nothing: the results folder was never made.
        QVERIFY(!QDir(AppFolder::resultsFolder()).exists());
    }

private:
    // Sound cues go to this recorder through the backend seam set in init.
    RecordingSoundBackend recorder;
    // The temporary directory lives as long as the fixture; init checks it and points the program
    // folder at it for each slot.
    QTemporaryDir folder;
};

QTEST_MAIN(TestCompleteTest)
#include "TimedTestResultsWindow_test.moc"
