// The end of a level and the marks report: what it shows, where, and how it prints.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "core/Clock.h"
#include "core/ResultsFormat.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Times the fixture's fixed clock hands out; moving to LaterEnd before the second level makes that
// report's time text read "09-05 AM".
const QDateTime FirstEnd(QDate(2026, 12, 10), QTime(15, 45, 12));
const QDateTime LaterEnd(QDate(2026, 12, 11), QTime(9, 5, 0));

// A practice window whose last question has just been judged: `total` questions, the n-th asked
// being "n +  1 " (answered right except every fifth, the fourth left blank).
PracticeWindow* finishedLevel(int total, const QString& name, const QString& addition, const QString& division,
                              const QStringList& poolLeft = {})
{
    // Row n is question "n +  1 " with right answer n+1 and seconds n % 7. For n = 5 the pupil's
    // answer is "0" against a right answer "6", marked Incorrect. Row 4 shows "No Answer" and is
    // also Incorrect, even though 4 is not a multiple of five.
    QList<ReviewResultsFile::Row> rows;
    for (int n = 1; n <= total; ++n) {
        const QString answer = QString::number(n + 1);
        const bool correct = n % 5 != 0;
        rows.append({QStringLiteral("%1 +  1 ").arg(n),
                     n == 4        ? QStringLiteral("No Answer")
                         : correct ? answer
                                   : QStringLiteral("0"),
                     answer, QString::number(n % 7),
                     correct && n != 4 ? QStringLiteral("Correct") : QStringLiteral("Incorrect")});
    }
    // Only the exact text "YES" turns an operation on, so both "No Division" and an empty string
    // leave it off.
    review::ReviewChoice choice;
    choice.addition = addition == QLatin1String("YES");
    choice.division = division == QLatin1String("YES");
    choice.level = 2;
    choice.name = name;
    // The window is shown first and then given a session that is already answered, with 412
    // seconds taken. A non-empty poolLeft means questions remain, and ends the level with no
    // report.
    auto* window = Forms::show<PracticeWindow>();
    window->begin(review::ReviewSession::answered(choice, rows, 412, poolLeft));
    return window;
}

// The report's label called `name`; a row's cell is its column's name and the row number.
QLabel* label(LevelReportWindow* marks, const QString& name)
{
    // A missing name stops the whole run with qFatal instead of returning null, so a renamed
    // control fails at once rather than crashing later on a null pointer.
    auto* found = marks->findChild<QLabel*>(name);
    if (!found)
        qFatal("the report has no label %s", qPrintable(name));
    return found;
}

// The name is the column plus the row number, for example "questionCell" and 21 give
// "questionCell21".
QLabel* cell(LevelReportWindow* marks, const char* column, int row)
{
    return label(marks, QLatin1String(column) + QString::number(row));
}

// The lines a wrapping label shows its text on, as it lays it out.
int linesShown(const QLabel* shown)
{
    // heightForWidth at the label's own width gives the height of its wrapped text plus margins.
    // With the margins taken off and the rest divided by the line spacing, a 30 px text at 15 px
    // spacing counts as 2 lines.
    const QMargins margins = shown->contentsMargins();
    const int height = shown->heightForWidth(shown->width()) - margins.top() - margins.bottom();
    return qRound(height / QFontMetricsF(shown->font()).lineSpacing());
}

// The five cells of one row, in column order: question, pupil's answer, right answer, verdict,
// seconds.
QList<QLabel*> rowCells(LevelReportWindow* marks, int row)
{
    QList<QLabel*> cells;
    for (const char* column : {"questionCell", "answerCell", "rightAnswerCell", "verdictCell", "secondsCell"})
        cells << cell(marks, column, row);
    return cells;
}

PictureButton* button(LevelReportWindow* marks, const QString& name)
{
    auto* found = marks->findChild<PictureButton*>(name);
    if (!found)
        qFatal("the report has no button %s", qPrintable(name));
    return found;
}

// Looks the report up by its Kind string; the result is null when no report is open.
LevelReportWindow* openReport()
{
    return static_cast<LevelReportWindow*>(Forms::find(QString::fromLatin1(LevelReportWindow::Kind)));
}

} // namespace

// Every test here runs against a fixed clock, a temporary app folder and a sound backend that
// records cues instead of playing them.
class MarksTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedClock, fixedFolder, fixedSound;

    // Serves both as the app folder and as the target of the printed PDF.
    QTemporaryDir folder;
    RecordingSoundBackend recorder;
    // Read by the fixed clock each time the code under test asks for the time, so a test can move
    // it before ending a level.
    QDateTime now = FirstEnd;

private slots:
    // The seams are installed once for the whole run, and their guards restore them when the
    // fixture is destroyed.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
        fixedSound = Sound::fixBackend(&recorder);
        fixedClock = Clock::fixSource([this] { return now; });
    }
    // Each test starts with no recorded cues and the first end time, so cue counts and time texts
    // do not carry over between tests.
    void init()
    {
        recorder.cues.clear();
        now = FirstEnd;
    }
    // Closing every form after each test is what lets the tests expect exactly one open form.
    void cleanup() { FormsTesting::closeAll(); }
    void cleanupTestCase() { }

    // The row cells are placed by rule, not from the layout table that app/layout_test checks.
    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("row 1 question") << "questionCell1" << QRect(8, 128, 81, 17);
        QTest::newRow("row 1 verdict") << "verdictCell1" << QRect(264, 128, 81, 17);
        QTest::newRow("row 1 seconds") << "secondsCell1" << QRect(352, 128, 57, 17);
        QTest::newRow("row 20 question") << "questionCell20" << QRect(8, 507, 81, 17);
        QTest::newRow("row 21 question") << "questionCell21" << QRect(424, 128, 81, 17);
        QTest::newRow("row 21 answer") << "answerCell21" << QRect(512, 128, 81, 17);
        QTest::newRow("row 40 seconds") << "secondsCell40" << QRect(776, 507, 57, 17);
    }
    // The width 973 is WidthTwips 14595 divided by 15.
    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        QCOMPARE(marks->windowTitle(), QStringLiteral("Here are your results"));
        QCOMPARE(marks->width(), 973);
        auto* widget = marks->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        for (const char* button : {"saveButton", "printButton", "exitButton"})
            QCOMPARE(marks->findChild<QWidget*>(QLatin1String(button))->size(), QSize(126, 88));
    }

    // The headings of both blocks lay out alike: each as wide as its twin, in the same type, on as
    // many lines. A heading that fits its column on one line ("Your Answer:") keeps to it, every
    // word of a longer one fits its column whole, and every heading fits above the heading rule.
    void headingsLayOutAlikeInBothBlocks()
    {
        // Five column headings in each of the two blocks give the 10 labels whose names end in
        // Left or Right.
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        const QList<QLabel*> headings =
            marks->findChildren<QLabel*>(QRegularExpression(QStringLiteral("Heading(Left|Right)$")));
        QCOMPARE(headings.size(), 10);
        for (const QLabel* heading : headings) {
            const QString name = heading->objectName();
            // chopped(4) drops "Left" and chopped(5) drops "Right", so "answerHeadingLeft" pairs
            // with "answerHeadingRight" and the other way round.
            const QString twinName = name.endsWith(QLatin1String("Left")) ? name.chopped(4) + QStringLiteral("Right")
                                                                          : name.chopped(5) + QStringLiteral("Left");
            const QLabel* twin = label(marks, twinName);
            QCOMPARE(heading->size(), twin->size());
            QCOMPARE(heading->font(), twin->font());
            const int lines = linesShown(heading);
            QVERIFY2(lines == linesShown(twin), qPrintable(name));
            const QFontMetricsF metrics(heading->font());
            const qreal room = heading->contentsRect().width();
            // A heading must stay on one line only when its whole text fits the room. Longer
            // headings may wrap, but no single word may be wider than the column.
            if (metrics.horizontalAdvance(heading->text()) <= room)
                QVERIFY2(lines == 1, qPrintable(name + QStringLiteral(" wraps")));
            for (const QString& word : heading->text().split(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(word) <= room, qPrintable(name + QStringLiteral(": ") + word));
            QVERIFY2(lines * metrics.lineSpacing() <= heading->contentsRect().height(), qPrintable(name));
            // 1860 twips is 124 px, just above row 1's top at 128 px, so no heading reaches into
            // the first row.
            QVERIFY2(heading->geometry().bottom() < twips::px(1860), qPrintable(name));
        }
        for (const char* answer : {"answerHeadingLeft", "answerHeadingRight"})
            QCOMPARE(linesShown(label(marks, QLatin1String(answer))), 1);
    }

    void rowsKeepTheirPlaceInEveryBlock()
    {
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        // A row's expected top is 1920 + 300·(k−1) twips, with 60 twips (4 px) of slack. Row 20
        // expects 7620 and sits at 507 px, which is 7605 twips, within the slack. Row k+20 must
        // share row k's top.
        for (int k = 1; k <= 20; ++k) {
            const int top = cell(marks, "questionCell", k)->y();
            QVERIFY2(qAbs(top * 15 - (1920 + 300 * (k - 1))) <= 60, qPrintable(QString::number(k)));
            QCOMPARE(cell(marks, "questionCell", k + 20)->y(), top);
            for (QLabel* other : rowCells(marks, k))
                QCOMPARE(other->y(), top);
        }
    }

    // The report opens with its sound; nothing it holds lies in the button column, which the
    // printed page leaves out.
    void loadStepPlaysAndKeepsTheButtonColumnClear()
    {
        // 838 px is PageWidthTwips 12570 divided by 15. Every direct label ends left of it, so the
        // printed page, which stops there, holds all of them.
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\ENDLVL.WAV")});
        for (QLabel* shown : marks->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(shown->geometry().right() < 838, qPrintable(shown->objectName()));
    }

    // The date texts are the core's (ReviewResultsFile_test); the report draws the record's, and
    // reads no clock of its own: a record without a date shows none.
    void drawsTheRecordsDate_data()
    {
        // An empty date text gives an empty date line, so the date label stays blank.
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dated") << "Friday December 11 2026"
                               << "Date: Friday December 11 2026";
        QTest::newRow("without a date") << ""
                                        << "";
    }
    void drawsTheRecordsDate()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, shown);
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        ReviewResultsFile::Record record;
        record.dateText = dateText;
        // The date line is built by ResultsFormat, as the level's end would build it; the report
        // only shows what the record carries.
        record.dateLine = dateText.isEmpty() ? QString() : ResultsFormat::reviewDateLine(dateText);
        record.total = QStringLiteral("39");
        marks->showLevel(record);
        QCOMPARE(label(marks, "dateLabel")->text(), shown);
        QCOMPARE(marks->record().dateLine, shown);
    }

    void endOfLevelFillsTheLevelsOwnRows_data()
    {
        // Totals just under and at the 40-row capacity, so the hiding of unused rows is checked
        // around its edge.
        QTest::addColumn<int>("total");
        QTest::newRow("38 questions") << 38;
        QTest::newRow("39 questions") << 39;
        QTest::newRow("40 questions") << 40;
    }
    void endOfLevelFillsTheLevelsOwnRows()
    {
        QFETCH(int, total);
        // Held in a QPointer because ending the level closes the practice window and may delete
        // it.
        QPointer<PracticeWindow> practice =
            finishedLevel(total, QStringLiteral("Anna"), QStringLiteral("YES"), QStringLiteral("YES"));
        ReviewFlow::endLevel(practice);
        QVERIFY(!Forms::isOpen(practice.data()));
        LevelReportWindow* marks = openReport();
        QVERIFY(marks);
        QVERIFY(marks->isVisible());

        // A cell is hidden exactly when its row number is beyond the level's total; with 40
        // questions nothing is hidden.
        for (int n = 1; n <= LevelReportWindow::Rows; ++n) {
            for (QLabel* rowCell : rowCells(marks, n))
                QCOMPARE(rowCell->isHidden(), n > total);
        }
        // In the order asked: 1 … 20 down the left block, 21 on down the right.
        QCOMPARE(cell(marks, "questionCell", 1)->text(), QStringLiteral("1 +  1 "));
        QCOMPARE(cell(marks, "questionCell", 20)->text(), QStringLiteral("20 +  1 "));
        QCOMPARE(cell(marks, "questionCell", 21)->text(), QStringLiteral("21 +  1 "));
        QCOMPARE(cell(marks, "questionCell", total)->text(), QStringLiteral("%1 +  1 ").arg(total));
        QCOMPARE(cell(marks, "answerCell", 4)->text(), QStringLiteral("No Answer"));
        QCOMPARE(cell(marks, "verdictCell", 4)->text(), QStringLiteral("Incorrect"));
        QCOMPARE(cell(marks, "answerCell", 5)->text(), QStringLiteral("0"));
        QCOMPARE(cell(marks, "rightAnswerCell", 5)->text(), QStringLiteral("6"));
        QCOMPARE(cell(marks, "verdictCell", 6)->text(), QStringLiteral("Correct"));
        QCOMPARE(cell(marks, "secondsCell", 6)->text(), QStringLiteral("6"));
        QCOMPARE(label(marks, "totalLabel")->text(), QString::number(total));
        QCOMPARE(label(marks, "timeTakenLabel")->text(), QStringLiteral("412"));
        QCOMPARE(label(marks, "pupilNameLabel")->text(), QStringLiteral("Student Name: Anna"));
        QCOMPARE(marks->record().name, QStringLiteral("Anna"));
        // Addition and division: the middle two words empty, each word with its own blanks.
        QCOMPARE(
            marks->record().operations,
            (std::array<QString, 4>{QStringLiteral(" Addition "), QString(), QString(), QStringLiteral(" Division ")}));
    }

    // Of 39 questions, 7 are multiples of five (5 to 35) and so wrong, and row 4 is blank, which
    // makes 8 Incorrect and leaves a score of 31.
    void scoreRowReadsAsTheLevelEnded()
    {
        ReviewFlow::endLevel(
            finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QStringLiteral("No Division")));
        LevelReportWindow* marks = openReport();
        // 39 questions: every fifth wrong (7) and the blank fourth.
        QCOMPARE(label(marks, "scoreLabel")->text(), QStringLiteral("31"));
        QCOMPARE(label(marks, "outOfCaption")->text(), QStringLiteral("OUT OF"));
        QCOMPARE(marks->record().operations[3], QString());
    }

    void questionsLeftMeanNoReport()
    {
        // One question still in the pool: endLevel leaves the practice window open, opens no
        // report and plays no cue.
        PracticeWindow* practice = finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QString(),
                                                 {QStringLiteral("3  x  2 = 6")});
        ReviewFlow::endLevel(practice);
        QVERIFY(Forms::isOpen(practice));
        QVERIFY(!Forms::find(QStringLiteral("LevelReportWindow")));
        QVERIFY(recorder.cues.isEmpty());
    }

    void aNewLevelGetsAFreshReport()
    {
        // Posting DeferredDelete events here lets a deleteLater on the first report run, after
        // which the QPointer reads null.
        ReviewFlow::endLevel(finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QString()));
        QPointer<LevelReportWindow> first = openReport();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        now = LaterEnd;
        ReviewFlow::endLevel(finishedLevel(40, QStringLiteral("Ben"), QStringLiteral("YES"), QStringLiteral("YES")));
        LevelReportWindow* second = openReport();
        QVERIFY(second);
        QVERIFY(second != first.data());
        // The first report is either deleted or at least no longer open, and only the second
        // report remains.
        QVERIFY(first.isNull() || !Forms::isOpen(first.data()));
        QCOMPARE(Forms::openForms().count(), 1);
        QCOMPARE(second->record().timeText, QStringLiteral("09-05 AM"));
        QCOMPARE(label(second, "dateLabel")->text(), QStringLiteral("Date: Friday December 11 2026"));
        QCOMPARE(second->record().name, QStringLiteral("Ben"));
        // Each report plays its opening cue when shown, so two levels give two cues.
        QCOMPARE(recorder.cues.count(QStringLiteral("\\ENDLVL.WAV")), 2);
    }

    // The page itself is tests/printed_page_test's; here the window stays as the pupil sees it.
    void printedPage()
    {
        ReviewFlow::endLevel(finishedLevel(40, QStringLiteral("Anna"), QStringLiteral("YES"), QString()));
        LevelReportWindow* marks = openReport();
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        QSize printedSize;
        // The factory is called at print time, so printedSize records the window's size at that
        // moment. It prints to a high-resolution PDF in the temporary folder.
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([&] {
            printedSize = marks->size();
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        button(marks, "printButton")->click();

        QCOMPARE(printedSize.width(), 973);
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QByteArray bytes = printed.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // A page object's "/Type /Page" may end in a newline, a carriage return or ">"; across
        // those endings exactly one page is expected.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>"), 1);
        // Words as text, not a photograph of the window.
        QVERIFY(bytes.contains("/FontFile"));
        QVERIFY(!bytes.contains("/Subtype /Image"));

        QCOMPARE(marks->width(), 973);
        QVERIFY(!button(marks, "saveButton")->isHidden());
        QVERIFY(!button(marks, "printButton")->isHidden());
        QVERIFY(!button(marks, "exitButton")->isHidden());
        // Only the report is open afterwards, because a successful print opens no other form.
        QCOMPARE(Forms::openForms().count(), 1); // printed, so no notice
    }

    void exitClosesOnlyTheReport()
    {
        // The practice window is opened beside the report to show that Exit closes the report
        // alone.
        auto* marks = Forms::show<LevelReportWindow>();
        auto* other = Forms::show<PracticeWindow>();
        button(marks, "exitButton")->click();
        QVERIFY(!Forms::isOpen(marks));
        QVERIFY(Forms::isOpen(other));
    }
};

QTEST_MAIN(MarksTest)
#include "LevelReportWindow_test.moc"
