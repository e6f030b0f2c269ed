// The review results file's rules: how many rows a level fills, which layout it takes, its date
// and time, and the lines that vary with the row number and the operations.
#include "core/ReviewResultsFile.h"

#include <QDateTime>
#include <QTest>

using ReviewResultsFile::Layout;

// Checks the results file's pure functions on hand-built records; no file is written.
class ReviewResultsFileTest : public QObject {
    Q_OBJECT
private slots:
    // A report fills and a file holds the rows of the level's total, and a total that names no
    // level saves nothing.
    void rowsAndLayoutForTotal_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("rows");
        // The optional layout is encoded as a number, so a missing file (nullopt) and each layout
        // fit one int column.
        QTest::addColumn<int>("layout"); // 39, 40, or 0 for no file
        QTest::newRow("40 questions") << "40" << 40 << 40;
        QTest::newRow("39 questions") << "39" << 39 << 39;
        QTest::newRow("38 questions") << "38" << 38 << 39;
        QTest::newRow("one question") << "1" << 1 << 39;
        // Zero parses cleanly but is below the smallest level, which has one question.
        QTest::newRow("no questions") << "0" << 0 << 0;
        QTest::newRow("more than a report holds") << "41" << 0 << 0;
        QTest::newRow("negative") << "-39" << 0 << 0;
        QTest::newRow("never filled") << "" << 0 << 0;
        QTest::newRow("the label's own word") << "Total" << 0 << 0;
        // This row and the two after it name 40 in forms that do not read back as the same text,
        // so each fills no rows and saves no file.
        QTest::newRow("a trailing blank") << "40 " << 0 << 0;
        QTest::newRow("a leading zero") << "040" << 0 << 0;
        QTest::newRow("a plus sign") << "+40" << 0 << 0;
    }
    void rowsAndLayoutForTotal()
    {
        QFETCH(QString, total);
        QFETCH(int, rows);
        QFETCH(int, layout);
        QCOMPARE(ReviewResultsFile::rowsForTotal(total), rows);
        const std::optional<Layout> chosen = ReviewResultsFile::layoutFor(total);
        // Turns the optional into 0, 40 or 39 to compare with the layout column.
        QCOMPARE(!chosen ? 0 : *chosen == Layout::Forty ? 40 : 39, layout);
    }

    void dateAndTimeFromOneReading_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("timeText");
        // 15:45:12 shows as "03-45 PM": twelve-hour, a hyphen between hour and minute, seconds
        // dropped.
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 10), QTime(15, 45, 12))
                                   << "Date: Thursday December 10 2026"
                                   << "Thursday December 10 2026"
                                   << "03-45 PM";
        // The day of the month has no leading zero ("1"), while the hour keeps one ("09").
        QTest::newRow("morning, one-digit day")
            << QDateTime(QDate(2027, 3, 1), QTime(9, 5, 0)) << "Date: Monday March 1 2027"
            << "Monday March 1 2027"
            << "09-05 AM";
        // Midnight is 12-00 AM on the new day, with both taken from the same QDateTime.
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 11), QTime(0, 0, 0)) << "Date: Friday December 11 2026"
                                  << "Friday December 11 2026"
                                  << "12-00 AM";
    }
    void dateAndTimeFromOneReading()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, dateLine);
        QFETCH(QString, dateText);
        QFETCH(QString, timeText);
        ReviewResultsFile::Record record;
        record.name = QStringLiteral("Ann");
        ReviewResultsFile::setDate(record, when);
        QCOMPARE(record.dateLine, dateLine);
        QCOMPARE(record.dateText, dateText);
        QCOMPARE(record.timeText, timeText);
        // setDate touches only the date and time fields; the name comes out as it went in.
        QCOMPARE(record.name, QStringLiteral("Ann"));
    }

    void rowNineAndRowTenSeparators_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("line");
        // From row 10 on, each of the three gaps after the pupil's answer is one blank narrower
        // than in row 9. Row 40 lays out like row 10, and the row number itself never appears in
        // the line.
        QTest::newRow("row 9") << 9 << "6  +  8               15           14                 9             Incorrect";
        QTest::newRow("row 10") << 10 << "6  +  8               15          14                9            Incorrect";
        QTest::newRow("row 40") << 40 << "6  +  8               15          14                9            Incorrect";
    }
    void rowNineAndRowTenSeparators()
    {
        QFETCH(int, number);
        QFETCH(QString, line);
        // The question keeps its trailing blank, as the practice window shows it.
        const ReviewResultsFile::Row row{QStringLiteral("6  +  8 "), QStringLiteral("15"), QStringLiteral("14"),
                                         QStringLiteral("9"), QStringLiteral("Incorrect")};
        QCOMPARE(ReviewResultsFile::rowLine(number, row), line);
    }

    void operationWordsInNameAndFactsLine_data()
    {
        QTest::addColumn<QList<bool>>("practised");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("factsLine");
        // Each operation word carries a blank on either side, so the file name ends " Addition
        // .txt" and two chosen words show two blanks between them.
        QTest::newRow("addition") << QList<bool>{true, false, false, false}
                                  << "- Thursday December 10 202603-45 PM Addition .txt"
                                  << "Math Facts Reviewed -  Addition ";
        QTest::newRow("addition and subtraction")
            << QList<bool>{true, true, false, false} << "- Thursday December 10 202603-45 PM Addition  Subtraction .txt"
            << "Math Facts Reviewed -  Addition  Subtraction ";
        QTest::newRow("multiplication and division")
            << QList<bool>{false, false, true, true}
            << "- Thursday December 10 202603-45 PM Multiplication  Division .txt"
            << "Math Facts Reviewed -  Multiplication  Division ";
        // With no operation, the time runs straight into ".txt" and the facts line ends at its
        // dash and blank.
        QTest::newRow("none") << QList<bool>{false, false, false, false} << "- Thursday December 10 202603-45 PM.txt"
                              << "Math Facts Reviewed - ";
    }
    void operationWordsInNameAndFactsLine()
    {
        QFETCH(QList<bool>, practised);
        QFETCH(QString, suffix);
        QFETCH(QString, factsLine);
        ReviewResultsFile::Record record;
        record.dateText = QStringLiteral("Thursday December 10 2026");
        record.timeText = QStringLiteral("03-45 PM");
        // Fills the operations as ReviewSession::record does: one word per flag, in the order
        // addition, subtraction, multiplication, division.
        for (int i = 0; i < 4; ++i)
            record.operations[i] = ReviewResultsFile::operationWord(i, practised[i]);
        QCOMPARE(ReviewResultsFile::fileNameSuffix(record), suffix);
        // The facts line is the third line in the 39-question layout and the second in the
        // 40-question one, because the two layouts swap the time line and the facts line.
        QCOMPARE(ReviewResultsFile::lines(record, Layout::ThirtyNine).at(2), factsLine);
        QCOMPARE(ReviewResultsFile::lines(record, Layout::Forty).at(1), factsLine);
    }
};

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(ReviewResultsFileTest)
#include "ReviewResultsFile_test.moc"
