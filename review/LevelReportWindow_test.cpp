// The end of a level and the marks report: what it shows, where, and how it prints.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "core/Clock.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/SoundCue.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime FirstEnd(QDate(2026, 12, 10), QTime(15, 45, 12));
const QDateTime LaterEnd(QDate(2026, 12, 11), QTime(9, 5, 0));

// A practice window whose last question has just been judged: `total` questions, the n-th asked
// being "n +  1 " (answered right except every fifth, the fourth left blank).
PracticeWindow* finishedLevel(int total, const QString& name, const QString& addition, const QString& division,
                              const QStringList& poolLeft = {})
{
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
    practice::ReviewChoice choice;
    choice.addition = addition == QLatin1String("YES");
    choice.division = division == QLatin1String("YES");
    choice.level = 2;
    choice.name = name;
    auto* window = Forms::show<PracticeWindow>();
    window->begin(practice::PracticeSession::answered(choice, rows, 412, poolLeft));
    return window;
}

} // namespace

class MarksTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedClock, fixedFolder, fixedSound;

    QTemporaryDir folder;
    RecordingSoundBackend recorder;
    QDateTime now = FirstEnd;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
        fixedSound = Sound::fixBackend(&recorder);
        fixedClock = Clock::fixSource([this] { return now; });
    }
    void init()
    {
        recorder.cues.clear();
        now = FirstEnd;
    }
    void cleanup() { FormsTesting::closeAll(); }
    void cleanupTestCase() { }

    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("name") << "StudentNamELBL" << QRect(8, 8, 337, 17);
        QTest::newRow("date") << "DateLBL" << QRect(8, 32, 337, 17);
        QTest::newRow("time taken") << "MyTime" << QRect(672, 8, 57, 17);
        QTest::newRow("score") << "ScoreLBL" << QRect(672, 32, 33, 17);
        QTest::newRow("total") << "TotalLBL" << QRect(784, 32, 41, 17);
        QTest::newRow("row 1 question") << "Q1" << QRect(8, 128, 81, 17);
        QTest::newRow("row 1 verdict") << "Correct1" << QRect(264, 128, 81, 17);
        QTest::newRow("row 1 seconds") << "Time1" << QRect(352, 128, 57, 17);
        QTest::newRow("row 20 question") << "Q20" << QRect(8, 507, 81, 17);
        QTest::newRow("row 21 question") << "Q21" << QRect(424, 128, 81, 17);
        QTest::newRow("row 21 answer") << "Ans21" << QRect(512, 128, 81, 17);
        QTest::newRow("row 40 seconds") << "Time40" << QRect(776, 507, 57, 17);
        QTest::newRow("save") << "SaveResults" << QRect(840, 8, 126, 88);
        QTest::newRow("print") << "PrintResults" << QRect(840, 104, 126, 88);
        QTest::newRow("exit") << "ExitButton" << QRect(840, 440, 126, 88);
    }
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
    }

    void rowsKeepTheirPlaceInEveryBlock()
    {
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        for (int k = 1; k <= 20; ++k) {
            const int twipsTop = marks->Q[k]->y() * 15;
            QVERIFY2(qAbs(twipsTop - (1920 + 300 * (k - 1))) <= 60, qPrintable(QString::number(k)));
            QCOMPARE(marks->Q[k + 20]->y(), marks->Q[k]->y());
            for (QLabel* cell : {marks->Ans[k], marks->Cans[k], marks->Correct[k], marks->Time[k]})
                QCOMPARE(cell->y(), marks->Q[k]->y());
        }
    }

    void loadStepPlaysAndDates()
    {
        LevelReportWindow* marks = Forms::show<LevelReportWindow>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\ENDLVL.WAV")});
        QCOMPARE(marks->DateLBL->text(), QStringLiteral("Date: Thursday December 10 2026"));
        QCOMPARE(marks->Date2LBL->text(), QStringLiteral("Thursday December 10 2026"));
        QCOMPARE(marks->TimeLBL2->text(), QStringLiteral("03-45 PM"));
        for (QWidget* hidden : {static_cast<QWidget*>(marks->Facts[0]), static_cast<QWidget*>(marks->Facts[3]),
                                static_cast<QWidget*>(marks->TimeLBL2), static_cast<QWidget*>(marks->Date2LBL),
                                static_cast<QWidget*>(marks->StudentNameTXT)})
            QVERIFY(hidden->isHidden());
    }

    void endOfLevelFillsTheLevelsOwnRows_data()
    {
        QTest::addColumn<int>("total");
        QTest::newRow("38 questions") << 38;
        QTest::newRow("39 questions") << 39;
        QTest::newRow("40 questions") << 40;
    }
    void endOfLevelFillsTheLevelsOwnRows()
    {
        QFETCH(int, total);
        QPointer<PracticeWindow> practice =
            finishedLevel(total, QStringLiteral("Anna"), QStringLiteral("YES"), QStringLiteral("YES"));
        practice->EndLVL();
        QVERIFY(!Forms::isOpen(practice.data()));
        auto* marks = static_cast<LevelReportWindow*>(Forms::find(QStringLiteral("LevelReportWindow")));
        QVERIFY(marks);
        QVERIFY(marks->isVisible());

        for (int n = 1; n <= LevelReportWindow::Rows; ++n) {
            for (QLabel* cell : {marks->Q[n], marks->Ans[n], marks->Cans[n], marks->Correct[n], marks->Time[n]})
                QCOMPARE(cell->isHidden(), n > total);
        }
        // In the order asked: 1 … 20 down the left block, 21 on down the right.
        QCOMPARE(marks->Q[1]->text(), QStringLiteral("1 +  1 "));
        QCOMPARE(marks->Q[20]->text(), QStringLiteral("20 +  1 "));
        QCOMPARE(marks->Q[21]->text(), QStringLiteral("21 +  1 "));
        QCOMPARE(marks->Q[total]->text(), QStringLiteral("%1 +  1 ").arg(total));
        QCOMPARE(marks->Ans[4]->text(), QStringLiteral("No Answer"));
        QCOMPARE(marks->Correct[4]->text(), QStringLiteral("Incorrect"));
        QCOMPARE(marks->Ans[5]->text(), QStringLiteral("0"));
        QCOMPARE(marks->Cans[5]->text(), QStringLiteral("6"));
        QCOMPARE(marks->Correct[6]->text(), QStringLiteral("Correct"));
        QCOMPARE(marks->Time[6]->text(), QStringLiteral("6"));
        QCOMPARE(marks->TotalLBL->text(), QString::number(total));
        QCOMPARE(marks->MyTime->text(), QStringLiteral("412"));
        QCOMPARE(marks->StudentNamELBL->text(), QStringLiteral("Student Name: Anna"));
        QCOMPARE(marks->StudentNameTXT->text(), QStringLiteral("Anna"));
        // Addition and division: the middle two words empty, each word with its own blanks.
        QCOMPARE(marks->Facts[0]->text(), QStringLiteral(" Addition "));
        QCOMPARE(marks->Facts[1]->text(), QString());
        QCOMPARE(marks->Facts[2]->text(), QString());
        QCOMPARE(marks->Facts[3]->text(), QStringLiteral(" Division "));
        QVERIFY(marks->Facts[0]->isHidden());
    }

    void scoreRowReadsAsTheLevelEnded()
    {
        finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QStringLiteral("No Division"))->EndLVL();
        auto* marks = static_cast<LevelReportWindow*>(Forms::find(QStringLiteral("LevelReportWindow")));
        // 39 questions: every fifth wrong (7) and the blank fourth.
        QCOMPARE(marks->ScoreLBL->text(), QStringLiteral("31"));
        QCOMPARE(marks->Label3->text(), QStringLiteral("OUT OF"));
        QCOMPARE(marks->Facts[3]->text(), QString());
    }

    void questionsLeftMeanNoReport()
    {
        PracticeWindow* practice = finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QString(),
                                                 {QStringLiteral("3  x  2 = 6")});
        practice->EndLVL();
        QVERIFY(Forms::isOpen(practice));
        QVERIFY(!Forms::find(QStringLiteral("LevelReportWindow")));
        QVERIFY(recorder.cues.isEmpty());
    }

    void aNewLevelGetsAFreshReport()
    {
        finishedLevel(39, QStringLiteral("Anna"), QStringLiteral("YES"), QString())->EndLVL();
        QPointer<LevelReportWindow> first =
            static_cast<LevelReportWindow*>(Forms::find(QStringLiteral("LevelReportWindow")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        now = LaterEnd;
        finishedLevel(40, QStringLiteral("Ben"), QStringLiteral("YES"), QStringLiteral("YES"))->EndLVL();
        auto* second = static_cast<LevelReportWindow*>(Forms::find(QStringLiteral("LevelReportWindow")));
        QVERIFY(second);
        QVERIFY(second != first.data());
        QVERIFY(first.isNull() || !Forms::isOpen(first.data()));
        QCOMPARE(Forms::openForms().count(), 1);
        QCOMPARE(second->TimeLBL2->text(), QStringLiteral("09-05 AM"));
        QCOMPARE(second->DateLBL->text(), QStringLiteral("Date: Friday December 11 2026"));
        QCOMPARE(second->StudentNameTXT->text(), QStringLiteral("Ben"));
        QCOMPARE(recorder.cues.count(QStringLiteral("\\ENDLVL.WAV")), 2);
    }

    // The page leaves out the button column and the hidden fields; the window comes back as it was.
    void printedPage()
    {
        finishedLevel(40, QStringLiteral("Anna"), QStringLiteral("YES"), QString())->EndLVL();
        auto* marks = static_cast<LevelReportWindow*>(Forms::find(QStringLiteral("LevelReportWindow")));
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        QSize printedSize;
        QStringList shownWhilePrinting;
        QImage page;
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([&] {
            printedSize = marks->size();
            for (QWidget* w : marks->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && w->geometry().intersects(marks->rect()) && qobject_cast<QAbstractButton*>(w))
                    shownWhilePrinting << w->objectName();
            page = marks->grab().toImage();
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        marks->PrintResults_Click();

        QCOMPARE(printedSize.width(), 838); // 12570 twips: ends before the buttons at 12600
        QCOMPARE(shownWhilePrinting, QStringList());
        QCOMPARE(page.width(), 838);
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QByteArray bytes = printed.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>"), 1);
        // Words as text, not a photograph of the window; the page names the level.
        QVERIFY(bytes.contains("/FontFile"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
        QVERIFY(ReviewResultsFile::printedPage(marks->record())
                    .contains(QStringLiteral("Level %1").arg(marks->record().level)));
        QVERIFY(marks->record().level >= 1);

        QCOMPARE(marks->width(), 973);
        QVERIFY(!marks->SaveResults->isHidden());
        QVERIFY(!marks->PrintResults->isHidden());
        QVERIFY(!marks->ExitButton->isHidden());
        QVERIFY(marks->StudentNameTXT->isHidden());
        QVERIFY(marks->Date2LBL->isHidden());
        QCOMPARE(Forms::openForms().count(), 1); // printed, so no notice
    }

    void exitClosesOnlyTheReport()
    {
        auto* marks = Forms::show<LevelReportWindow>();
        auto* other = Forms::show<PracticeWindow>();
        marks->ExitButton_Click();
        QVERIFY(!Forms::isOpen(marks));
        QVERIFY(Forms::isOpen(other));
    }
};

QTEST_MAIN(MarksTest)
#include "LevelReportWindow_test.moc"
