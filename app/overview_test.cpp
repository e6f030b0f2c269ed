// The class overview over a folder of results written by the program's own writer: the table, its
// filters and sorting, a pupil's chart, the hardest facts, files that cannot be read, a file that
// appears while the window is open, the CSV and the printed page.
#include "app/Overview.h"
#include "app/OverviewCsv.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// A test of `right` answers right from the first row on, the rest wrong.
void writeTest(const QString& folder, const QString& name, const QString& date, const QString& time, int right)
{
    const TimedTest::Results r =
        SampleRecords::timedTest(name, date, time, QStringLiteral("30"), [right](int i, const QString& correct) {
            return i < right ? correct : QStringLiteral("1000");
        });
    QVERIFY(SampleRecords::writeTimedTest(folder, r).saved);
}

// A review of three facts: "7  x  8" wrong and slow, "2  x  2" right and quick, "9  x  9" as told.
void writeReview(const QString& folder, const QString& name, bool nineRight, int nineSeconds)
{
    const ReviewResultsFile::Record r = SampleRecords::review(
        name, QStringLiteral("Friday December 11 2026"), QStringLiteral("10-00 AM"), {false, false, true, false},
        QStringLiteral("60"),
        {SampleRecords::reviewRow(QStringLiteral("7  x  8 "), QStringLiteral("54"), QStringLiteral("56"), 9),
         SampleRecords::reviewRow(QStringLiteral("2  x  2 "), QStringLiteral("4"), QStringLiteral("4"), 1),
         SampleRecords::reviewRow(QStringLiteral("9  x  9 "), nineRight ? QStringLiteral("81") : QStringLiteral("80"),
                                  QStringLiteral("81"), nineSeconds)});
    QVERIFY(SampleRecords::writeReview(folder, r).saved);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList column(const OverviewWindow& window, int column)
{
    QStringList values;
    for (int row = 0; row < window.filter()->rowCount(); ++row)
        values << window.filter()->index(row, column).data().toString();
    return values;
}

} // namespace

class OverviewTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    void init()
    {
        QVERIFY(QDir(dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(dir.path()));
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("03-45 PM"), 12);
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("03-45 PM"), 14); // the same minute: " (2)"
        writeTest(dir.path(), QStringLiteral("Ben, \"B\""), QStringLiteral("Tuesday December 1 2026"),
                  QStringLiteral("09-05 AM"), 7);
        writeReview(dir.path(), QStringLiteral("Anna"), true, 2);
        writeReview(dir.path(), QStringLiteral("Cy"), false, 4);
        writeBytes(dir.filePath(QStringLiteral("notes.txt")), "buy milk\r\n");
        writeBytes(dir.filePath(QStringLiteral("cut.txt")), "Radezo Ruda Test Practice - Anna-Thu");
        writeBytes(dir.filePath(QStringLiteral("picture.png")), "\x89PNG");
    }

    void theTableHoldsEveryReadableResult()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(window.model()->rowCount(), 5);
        QVERIFY(window.status()->text().startsWith(QStringLiteral("5 results")));
        QVERIFY(window.status()->text().contains(QStringLiteral("2 files could not be read")));
        QVERIFY(window.status()->toolTip().contains(QStringLiteral("notes.txt: not a results file")));
        QVERIFY(window.status()->toolTip().contains(QStringLiteral("cut.txt")));
        // Newest first, as it opens.
        QCOMPARE(column(window, ResultsModel::When).first(), QStringLiteral("2026-12-11 10:00"));
        QCOMPARE(column(window, ResultsModel::When).last(), QStringLiteral("2026-12-01 09:05"));
        // Sorted by score, the share of right answers counts, not the text.
        window.table()->sortByColumn(ResultsModel::Score, Qt::AscendingOrder);
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"1 / 3", "7 / 15", "2 / 3", "12 / 15", "14 / 15"}));
    }

    void filtersByPupilAndByDate_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("pupils");
        QTest::newRow("everyone") << "" << QDate() << QDate()
                                  << QStringList{"Anna", "Anna", "Anna", "Ben, \"B\"", "Cy"};
        QTest::newRow("part of a name, any case") << "ann" << QDate() << QDate() << QStringList{"Anna", "Anna", "Anna"};
        QTest::newRow("a day") << "" << QDate(2026, 12, 10) << QDate(2026, 12, 10) << QStringList{"Anna", "Anna"};
        QTest::newRow("both") << "cy" << QDate(2026, 12, 11) << QDate(2026, 12, 31) << QStringList{"Cy"};
        QTest::newRow("nobody") << "Zed" << QDate() << QDate() << QStringList{};
    }
    void filtersByPupilAndByDate()
    {
        QFETCH(QString, pupil);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, pupils);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.table()->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        QTest::keyClicks(window.pupilFilter(), pupil);
        if (from.isValid())
            window.filter()->setDates(from, to);
        else
            window.filter()->setDates({}, {});
        QCOMPARE(column(window, ResultsModel::Pupil), pupils);
    }

    // Choosing a result shows its pupil's results over time, oldest first.
    void aPupilsChart()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.table()->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        window.table()->setCurrentIndex(window.filter()->index(0, 0));
        QCOMPARE(window.chart()->accessibleDescription(),
                 QStringLiteral("Anna: 2026-12-10 15:45 12 / 15; 2026-12-10 15:45 14 / 15; 2026-12-11 10:00 2 / 3"));
    }

    void theHardestFactsComeFirst()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QStringList ranked;
        for (const ClassOverview::Fact& fact : window.facts())
            ranked << QStringLiteral("%1 %2/%3 %4")
                          .arg(fact.question)
                          .arg(fact.wrong)
                          .arg(fact.asked)
                          .arg(fact.medianSeconds);
        // Wrong twice first; then wrong once; then by the median of 2 and 4 seconds.
        QCOMPARE(ranked, (QStringList{"7  x  8 2/2 9", "9  x  9 1/2 3", "2  x  2 0/2 1"}));
    }

    // A result saved while the overview is open shows up without anything pressed.
    void aNewFileAppears()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(window.model()->rowCount(), 5);
        writeReview(dir.path(), QStringLiteral("Dee"), true, 3);
        QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 6, 5000);
    }

    // The printed page is text and tables (a PDF's words can be searched), with every result shown.
    void thePrintedPage()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        const QString html = window.pageHtml();
        QVERIFY(html.contains(QStringLiteral("Ben, &quot;B&quot;")));
        QVERIFY(html.contains(QStringLiteral("7  x  8")));
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("overview.pdf")));
        QVERIFY(window.printTo(printer));
        QFile pdf(out.filePath(QStringLiteral("overview.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Font"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
    }

    void csvOfTheFolder()
    {
        QTemporaryFile out, err;
        QVERIFY(out.open() && err.open());
        std::FILE* outFile = std::fopen(qPrintable(out.fileName()), "w");
        std::FILE* errFile = std::fopen(qPrintable(err.fileName()), "w");
        QCOMPARE(writeOverviewCsv(dir.path(), outFile, errFile), 0);
        std::fclose(outFile);
        std::fclose(errFile);
        const QList<QByteArray> lines = out.readAll().split('\n');
        QCOMPARE(lines.first(), QByteArray("kind,pupil,date,time,operations,score,total,seconds,file\r"));
        QCOMPARE(lines.size(), 7); // a header, five results, and the empty end
        QVERIFY(lines.contains("test,\"Ben, \"\"B\"\"\",2026-12-01,09:05,,7,15,30,"
                               "\"Radezo Ruda Test Ben, _B_- Tuesday December 1 2026- 09-05 AM.txt\"\r"));
        const QByteArray errors = err.readAll();
        QCOMPARE(errors.count('\n'), 3); // two files, and what the folder gave
        QVERIFY(errors.contains("notes.txt: not a results file\n"));
        QVERIFY(errors.contains("read 5 results from " + QFile::encodeName(dir.path())));

        QTemporaryFile none;
        QVERIFY(none.open());
        std::FILE* sink = std::fopen(qPrintable(none.fileName()), "w");
        QCOMPARE(writeOverviewCsv(dir.filePath(QStringLiteral("missing")), sink, sink), 2);
        std::fclose(sink);
    }
};

QTEST_MAIN(OverviewTest)
#include "overview_test.moc"
