// The class overview over a folder of results written by the program's own writer: one line per
// pupil, the table of every result and its filters and sorting, a result's questions, a pupil's
// chart, the facts to practise, files that cannot be read, a file that appears while the window is
// open, the CSV, the printed page and the PDF, and the window by keys alone.
#include "teacher/overview/OverviewFiles.h"
#include "teacher/overview/OverviewWindow.h"
#include "teacher/overview/PupilsModel.h"
#include "teacher/overview/ResultsModel.h"
#include "teacher/reading/OverviewCsv.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/overview/ScoreChart.h"
#include "core/Clock.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTranslator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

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

// `--csv` of `folders` as the program writes it: the exit status, standard output and error.
struct Csv {
    int status = -1;
    QByteArray out;
    QByteArray err;
};
Csv csvOf(const QStringList& folders)
{
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {};
    std::FILE* outFile = std::fopen(qPrintable(out.fileName()), "w");
    std::FILE* errFile = std::fopen(qPrintable(err.fileName()), "w");
    Csv csv;
    csv.status = writeOverviewCsv(folders, outFile, errFile);
    std::fclose(outFile);
    std::fclose(errFile);
    csv.out = out.readAll();
    csv.err = err.readAll();
    return csv;
}

// A control or model of the window, found by its name as a teacher's tools would find it.
template <typename Part> Part* partOf(const OverviewWindow& window, const char* name)
{
    Part* part = window.findChild<Part*>(QLatin1String(name));
    if (!part)
        qFatal("the overview has no %s", name);
    return part;
}

QStringList column(const OverviewWindow& window, int column)
{
    QStringList values;
    for (int row = 0; row < partOf<ResultsFilter>(window, "resultsFilter")->rowCount(); ++row)
        values << partOf<ResultsFilter>(window, "resultsFilter")->index(row, column).data().toString();
    return values;
}

// Each line of a table view, its cells joined by "|".
QStringList lines(const QTableView* view)
{
    QStringList out;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(row, c).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The overview printed into a PDF, read back page by page by pdftotext; empty when it was not.
QStringList printedPages(const OverviewWindow& window)
{
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("overview.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (!window.printTo(printer))
            return {};
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The letter after "&" in a control's words, lower case; none when it has no mnemonic.
QChar mnemonic(const QString& words)
{
    const qsizetype at = words.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    return at < 0 ? QChar() : words.at(at + 1).toLower();
}

// A result as the reader hands it over, made in code: `minute` minutes into 1 December 2026.
ResultsReader::Result aResult(const QString& pupil, int minute, int score, const QString& fileName)
{
    ResultsReader::Result r;
    r.pupil = pupil;
    r.date = QDate(2026, 12, 1).addDays(minute / 1440);
    r.time = QTime(0, 0).addSecs(60 * (minute % 1440));
    r.score = score;
    r.total = 15;
    r.fileName = fileName;
    r.folder = QStringLiteral("/class");
    return r;
}

// The files of the rows of the table of every result, top to bottom.
QStringList filesShown(const ResultsFilter& shown)
{
    QStringList files;
    for (int row = 0; row < shown.rowCount(); ++row)
        files << shown.index(row, 0).data(Qt::ToolTipRole).toString();
    return files;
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

    // A folder whose name holds "%2" is named as it is, in the status line and the title.
    void aFolderNamedWithPercentSigns()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("Class %2 at 100%"));
        QVERIFY(QDir().mkpath(folder));
        writeTest(folder, QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("03-45 PM"), 12);
        OverviewWindow window(folder);
        QVERIFY(window.waitUntilRead());
        const QString status = partOf<QLabel>(window, "statusLine")->text();
        QVERIFY2(status.startsWith(QStringLiteral("1 results in ") + folder + QStringLiteral(". Shown: 1 pupils")),
                 qPrintable(status));
        QVERIFY(window.windowTitle().endsWith(folder));
    }

    void theTableHoldsEveryReadableResult()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 5);
        QVERIFY(partOf<QLabel>(window, "statusLine")->text().startsWith(QStringLiteral("5 results")));
        QVERIFY(partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("2 files could not be read")));
        QVERIFY(
            partOf<QLabel>(window, "statusLine")->toolTip().contains(QStringLiteral("notes.txt: not a results file")));
        QVERIFY(partOf<QLabel>(window, "statusLine")->toolTip().contains(QStringLiteral("cut.txt")));
        // Newest first, as it opens.
        QCOMPARE(column(window, ResultsModel::When).first(), QStringLiteral("2026-12-11 10:00"));
        QCOMPARE(column(window, ResultsModel::When).last(), QStringLiteral("2026-12-01 09:05"));
        QStringList newestFirst = column(window, ResultsModel::When);
        std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
        QCOMPARE(column(window, ResultsModel::When), newestFirst);
        // Sorted by score, the share of right answers counts, not the text.
        partOf<QTableView>(window, "resultsView")->sortByColumn(ResultsModel::Score, Qt::AscendingOrder);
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
        partOf<QTableView>(window, "resultsView")->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        QTest::keyClicks(partOf<QLineEdit>(window, "pupilFilter"), pupil);
        if (from.isValid())
            partOf<ResultsFilter>(window, "resultsFilter")->setDates(from, to);
        else
            partOf<ResultsFilter>(window, "resultsFilter")->setDates({}, {});
        QCOMPARE(column(window, ResultsModel::Pupil), pupils);
    }

    // Choosing a result shows its pupil's results over time, oldest first.
    void aPupilsChart()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        partOf<QTableView>(window, "resultsView")->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        partOf<QTableView>(window, "resultsView")
            ->setCurrentIndex(partOf<ResultsFilter>(window, "resultsFilter")->index(0, 0));
        QCOMPARE(partOf<ScoreChart>(window, "scoreChart")->accessibleDescription(),
                 QStringLiteral("Anna: 2026-12-10 15:45 12 / 15; 2026-12-10 15:45 14 / 15; 2026-12-11 10:00 2 / 3"));
    }

    // Anna's three timed tests (12, 14 and 13 right: the last three facts wrong) give her timed-test
    // facts; her one review's facts are counted apart, too few to rank.
    void factsFollowThePupilAndDateFilters_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QStringList>("facts");
        const QStringList anna{QStringLiteral("Anna|63 \u00F7 9|Timed test|3|3|100%"),
                               QStringLiteral("Anna|9 \u00D7 9|Timed test|3|2|67%"),
                               QStringLiteral("Anna|7 \u00F7 7|Timed test|3|1|33%")};
        QTest::newRow("everyone") << "" << QDate(2026, 12, 1) << anna;
        QTest::newRow("her name") << "ann" << QDate(2026, 12, 1) << anna;
        QTest::newRow("another pupil") << "cy" << QDate(2026, 12, 1) << QStringList{};
        QTest::newRow("her tests left out by the dates") << "" << QDate(2026, 12, 11) << QStringList{};
    }
    void factsFollowThePupilAndDateFilters()
    {
        QFETCH(QString, pupil);
        QFETCH(QDate, from);
        QFETCH(QStringList, facts);
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("04-00 PM"), 13);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QTest::keyClicks(partOf<QLineEdit>(window, "pupilFilter"), pupil);
        window.findChild<QDateEdit*>(QStringLiteral("fromDate"))->setDate(from);
        QVERIFY(window.waitUntilShown());
        QCOMPARE(lines(partOf<QTableView>(window, "factsView")), facts);
        QVERIFY(partOf<QLabel>(window, "statusLine")
                    ->text()
                    .contains(QStringLiteral("%1 facts to practise").arg(facts.size())));
    }

    // One line per pupil comes first: scores, trend, sessions, the last day; "not practised since"
    // keeps those who have not practised since that day.
    void onePupilALine_data()
    {
        QTest::addColumn<QDate>("notSince");
        QTest::addColumn<QStringList>("pupils");
        const QString anna =
            QStringLiteral("Anna|14 / 15|14 / 15|\u2191 rising|\u2013|\u2013|\u2013|\u2013|3|2026-12-11");
        const QString ben = QStringLiteral("Ben, \"B\"|7 / 15|7 / 15||\u2013|\u2013|\u2013|\u2013|1|2026-12-01");
        const QString cy = QStringLiteral("Cy|\u2013|\u2013||\u2013|\u2013|\u2013|\u2013|1|2026-12-11");
        QTest::newRow("everyone") << QDate() << QStringList{anna, ben, cy};
        QTest::newRow("not since the 5th") << QDate(2026, 12, 5) << QStringList{ben};
        QTest::newRow("not since the 11th") << QDate(2026, 12, 11) << QStringList{ben};
        QTest::newRow("not since the 12th") << QDate(2026, 12, 12) << QStringList{anna, ben, cy};
    }
    void onePupilALine()
    {
        QFETCH(QDate, notSince);
        QFETCH(QStringList, pupils);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<QTabWidget>(window, "views")->currentWidget(), partOf<QTableView>(window, "pupilsView"));
        if (notSince.isValid()) {
            window.findChild<QCheckBox*>(QStringLiteral("notSince"))->setChecked(true);
            window.findChild<QDateEdit*>(QStringLiteral("notSinceDate"))->setDate(notSince);
        }
        QVERIFY(window.waitUntilShown());
        QCOMPARE(lines(partOf<QTableView>(window, "pupilsView")), pupils);
        QVERIFY(partOf<QLabel>(window, "statusLine")
                    ->text()
                    .contains(QStringLiteral("Shown: %1 pupils").arg(pupils.size())));
        // The trend's arrow is read out in words.
        const QModelIndex trend = partOf<QTableView>(window, "pupilsView")->model()->index(0, PupilsModel::Trend);
        if (!notSince.isValid())
            QCOMPARE(trend.data(Qt::AccessibleTextRole).toString(), PupilSummary::trendWords(PupilSummary::Trend::Up));
        if (notSince.isValid()) {
            const QModelIndex last =
                partOf<QTableView>(window, "pupilsView")->model()->index(0, PupilsModel::LastPractised);
            QVERIFY(last.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("not practised since")));
        }
    }

    // Enter on a result opens its questions: the pupil's answer, the right one, the verdict.
    void aResultOpensToItsQuestions()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        partOf<QTabWidget>(window, "views")->setCurrentWidget(partOf<QTableView>(window, "resultsView"));
        partOf<QTableView>(window, "resultsView")->setFocus();
        partOf<QTableView>(window, "resultsView")
            ->sortByColumn(ResultsModel::When, Qt::AscendingOrder); // Ben's test first
        partOf<QTableView>(window, "resultsView")
            ->setCurrentIndex(partOf<ResultsFilter>(window, "resultsFilter")->index(0, 0));
        QTest::keyClick(partOf<QTableView>(window, "resultsView"), Qt::Key_Return);
        auto* questions = window.findChild<QDialog*>(QStringLiteral("resultQuestions"));
        QVERIFY(questions);
        QVERIFY(
            questions->windowTitle().startsWith(QStringLiteral("Ben, \"B\" - Timed test 2026-12-01 09:05: 7 / 15")));
        const QStringList rows = lines(questions->findChild<QTableView*>(QStringLiteral("questionsView")));
        QCOMPARE(rows.size(), 15);
        QCOMPARE(rows.first(), QStringLiteral("5 \u00D7 4|20|20|Right|\u2013"));
        QCOMPARE(rows.last(), QStringLiteral("63 \u00F7 9|1000|7|Wrong|\u2013"));
        // A review's rows give their seconds.
        partOf<QTableView>(window, "resultsView")
            ->setCurrentIndex(partOf<ResultsFilter>(window, "resultsFilter")->index(4, 0));
        QTest::keyClick(partOf<QTableView>(window, "resultsView"), Qt::Key_Enter);
        QTRY_COMPARE(window.findChildren<QDialog*>(QStringLiteral("resultQuestions")).size(), 1);
        questions = window.findChild<QDialog*>(QStringLiteral("resultQuestions"));
        QCOMPARE(lines(questions->findChild<QTableView*>(QStringLiteral("questionsView"))).first(),
                 QStringLiteral("7 \u00D7 8|54|56|Wrong|9"));
    }

    // A result saved while the overview is open shows up without anything pressed.
    void aNewFileAppears()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 5);
        writeReview(dir.path(), QStringLiteral("Dee"), true, 3);
        QTRY_COMPARE_WITH_TIMEOUT(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 6, 5000);
    }

    // Results come by the batch, in the folder's order: the table of every result is in its order
    // after each batch, keeps the teacher's row wherever it moves, and follows a filter, a removal
    // and another order.
    void everyResultStaysInOrderAsBatchesCome()
    {
        ResultsModel results;
        ResultsFilter shown;
        shown.setSourceModel(&results);
        QTableView view;
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&shown);
        view.setSortingEnabled(true);
        view.sortByColumn(ResultsModel::When, Qt::DescendingOrder);
        results.addResults({aResult(QStringLiteral("Anna"), 600, 9, QStringLiteral("a")),
                            aResult(QStringLiteral("Zo\u00EB"), 60, 3, QStringLiteral("b"))});
        QCOMPARE(filesShown(shown), (QStringList{"a", "b"}));
        view.setCurrentIndex(shown.index(1, 0)); // "b"
        const QList<QList<ResultsReader::Result>> batches{
            {aResult(QStringLiteral("\u00C9lodie"), 30, 15, QStringLiteral("c")),
             aResult(QStringLiteral("Anna"), 900, 12, QStringLiteral("d"))},
            {aResult(QStringLiteral("Ben"), 600, 4, QStringLiteral("e"))}, // the same minute as "a": after it
            {aResult(QStringLiteral("anna "), 120, 7, QStringLiteral("f")),
             aResult(QStringLiteral("Ben"), 2000, 1, QStringLiteral("g")),
             aResult(QStringLiteral("Zo\u00EB"), 10, 5, QStringLiteral("h"))}};
        const QList<QStringList> after{
            {"d", "a", "b", "c"}, {"d", "a", "e", "b", "c"}, {"g", "d", "a", "e", "f", "b", "c", "h"}};
        for (qsizetype i = 0; i < batches.size(); ++i) {
            results.addResults(batches[i]);
            QCOMPARE(filesShown(shown), after[i]);
            QCOMPARE(view.currentIndex().data(Qt::ToolTipRole).toString(), QStringLiteral("b"));
            QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
        }
        shown.setPupil(QStringLiteral("ann"));
        QCOMPARE(filesShown(shown), (QStringList{"d", "a", "f"}));
        results.addResults({aResult(QStringLiteral("Hannah"), 700, 2, QStringLiteral("i")),
                            aResult(QStringLiteral("Cy"), 800, 2, QStringLiteral("j"))});
        QCOMPARE(filesShown(shown), (QStringList{"d", "i", "a", "f"}));
        shown.setPupil({});
        view.setCurrentIndex(shown.index(filesShown(shown).indexOf(QStringLiteral("e")), 0));
        results.removeResults({QStringLiteral("/class/a"), QStringLiteral("/class/h"), QStringLiteral("/class/g")});
        QCOMPARE(filesShown(shown), (QStringList{"d", "j", "i", "e", "f", "b", "c"}));
        QCOMPARE(view.currentIndex().data(Qt::ToolTipRole).toString(), QStringLiteral("e"));
        // Names in the order of the language; ties in the order read.
        view.sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        QCOMPARE(filesShown(shown), (QStringList{"d", "f", "e", "j", "c", "i", "b"}));
        view.sortByColumn(ResultsModel::Score, Qt::DescendingOrder);
        QCOMPARE(filesShown(shown), (QStringList{"c", "d", "f", "e", "b", "i", "j"}));
        QCOMPARE(view.currentIndex().data(Qt::ToolTipRole).toString(), QStringLiteral("e"));
        QCOMPARE(shown.headerData(ResultsModel::Score, Qt::Horizontal).toString(), QStringLiteral("Score"));
    }

    // Each heading sorts by its own value, either way; rows that tie keep the order read, and the
    // teacher's row stays theirs.
    void eachHeadingSortsByItsValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("files");
        const auto row = [](int column, Qt::SortOrder order, const QStringList& files) {
            QTest::addRow("column %d %s", column, order == Qt::AscendingOrder ? "up" : "down")
                << column << int(order) << files;
        };
        row(ResultsModel::Pupil, Qt::AscendingOrder, {"a", "b", "d", "e", "c"});
        row(ResultsModel::Pupil, Qt::DescendingOrder, {"c", "e", "b", "d", "a"});
        row(ResultsModel::Kind, Qt::AscendingOrder, {"b", "e", "a", "c", "d"});
        row(ResultsModel::Kind, Qt::DescendingOrder, {"a", "c", "d", "b", "e"});
        row(ResultsModel::When, Qt::AscendingOrder, {"d", "b", "a", "c", "e"});
        row(ResultsModel::When, Qt::DescendingOrder, {"e", "a", "c", "b", "d"});
        // Word by word: none, then Addition, then Addition and Subtraction, then Multiplication.
        row(ResultsModel::Operations, Qt::AscendingOrder, {"b", "e", "d", "c", "a"});
        row(ResultsModel::Operations, Qt::DescendingOrder, {"a", "c", "d", "b", "e"});
        row(ResultsModel::Score, Qt::AscendingOrder, {"e", "a", "c", "b", "d"});
        row(ResultsModel::Score, Qt::DescendingOrder, {"d", "b", "a", "c", "e"});
        row(ResultsModel::Seconds, Qt::AscendingOrder, {"d", "b", "e", "a", "c"});
        row(ResultsModel::Seconds, Qt::DescendingOrder, {"a", "c", "b", "e", "d"});
    }

    void eachHeadingSortsByItsValue()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, files);
        const auto result = [](const QString& pupil, int minute, int score, ResultsReader::Kind kind,
                               const QStringList& operations, int seconds, const QString& file) {
            ResultsReader::Result r = aResult(pupil, minute, score, file);
            r.kind = kind;
            r.operations = operations;
            r.seconds = seconds;
            return r;
        };
        using ResultsReader::Kind;
        ResultsModel results;
        ResultsFilter shown;
        shown.setSourceModel(&results);
        QTableView view;
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&shown);
        view.setSortingEnabled(true);
        view.sortByColumn(ResultsModel::When, Qt::DescendingOrder);
        results.addResults(
            {result(QStringLiteral("Anna"), 600, 9, Kind::Review, {QStringLiteral("Multiplication")}, 300, "a"),
             result(QStringLiteral("Ben"), 60, 12, Kind::Test, {}, 60, "b"),
             result(QStringLiteral("\u00C9lodie"), 600, 9, Kind::Review,
                    {QStringLiteral("Addition"), QStringLiteral("Subtraction")}, 300, "c"),
             result(QStringLiteral("Ben"), 30, 15, Kind::Review, {QStringLiteral("Addition")}, 45, "d"),
             result(QStringLiteral("Cy"), 900, 3, Kind::Test, {}, 60, "e")});
        view.setCurrentIndex(shown.index(2, 0)); // "c"
        view.sortByColumn(column, Qt::SortOrder(order));
        QCOMPARE(filesShown(shown), files);
        QCOMPARE(view.currentIndex().data(Qt::ToolTipRole).toString(), QStringLiteral("c"));
        QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
        // A filter again keeps the order.
        shown.setPupil(QStringLiteral("n"));
        QStringList withN = files;
        withN.removeAll(QStringLiteral("e"));
        withN.removeAll(QStringLiteral("c"));
        QCOMPARE(filesShown(shown), withN);
    }

    // The window follows each results file that comes (written in place, or renamed from a hidden
    // name as the program saves), changes or goes, without a reading of the whole folder again.
    void eachFileThatComesChangesOrGoesIsFollowed()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        const auto* results = partOf<ResultsModel>(window, "resultsModel");
        QCOMPARE(results->rowCount(), 5);
        const QString saved = QDir(dir.path()).entryList({QStringLiteral("*Cy*")}).value(0);
        QVERIFY(!saved.isEmpty());
        const QString hidden = dir.filePath(QStringLiteral(".saving-1.unfinished"));
        QVERIFY(QFile::rename(dir.filePath(saved), hidden));
        QTRY_COMPARE_WITH_TIMEOUT(results->rowCount(), 4, 5000);
        QVERIFY(!column(window, ResultsModel::Pupil).contains(QStringLiteral("Cy")));
        QVERIFY(QFile::rename(hidden, dir.filePath(saved)));
        QTRY_COMPARE_WITH_TIMEOUT(results->rowCount(), 5, 5000);
        QVERIFY(column(window, ResultsModel::Pupil).contains(QStringLiteral("Cy")));
        // Ben's file written again in place, with another score: his row follows.
        const QString ben = QDir(dir.path()).entryList({QStringLiteral("*Ben*")}).value(0);
        QVERIFY(!ben.isEmpty());
        QVERIFY(QFile::remove(dir.filePath(ben)));
        writeTest(dir.path(), QStringLiteral("Ben, \"B\""), QStringLiteral("Tuesday December 1 2026"),
                  QStringLiteral("09-05 AM"), 11);
        QTRY_VERIFY_WITH_TIMEOUT(column(window, ResultsModel::Score).contains(QStringLiteral("11 / 15")), 5000);
        QVERIFY(window.waitUntilRead());
        QCOMPARE(results->rowCount(), 5);
        QVERIFY(!column(window, ResultsModel::Score).contains(QStringLiteral("7 / 15")));
        // A file that is no result, come or gone, is counted among those passed over as it is now.
        writeBytes(dir.filePath(QStringLiteral("more notes.txt")), "bring pencils\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(
            partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("3 files could not be read")), 5000);
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("more notes.txt"))));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("notes.txt"))));
        QTRY_VERIFY_WITH_TIMEOUT(
            partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("1 files could not be read")), 5000);
        QCOMPARE(results->rowCount(), 5);
    }

    // The printed page is text and tables (a PDF's words can be searched), with every result shown.
    void thePrintedPage()
    {
        // A third test of Anna's: 9 × 9 among the facts she is to practise.
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("04-00 PM"), 13);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        const QString html = window.pageHtml();
        QVERIFY(html.contains(QStringLiteral("Ben, &quot;B&quot;")));
        QVERIFY(html.contains(QStringLiteral("9 \u00D7 9")));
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

    // The printed page says what it shows and when, and holds the chart, drawn as vectors.
    void thePdfStatesItsFilter()
    {
        const SeamGuard clock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 13), QTime(8, 30)); });
        // A name that reads like the chart's place in the document stays a name.
        writeTest(dir.path(), QStringLiteral("Anna score-chart"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 5);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QTest::keyClicks(partOf<QLineEdit>(window, "pupilFilter"), QStringLiteral("ann"));
        QVERIFY(window.waitUntilShown());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList pages = printedPages(window);
        QVERIFY(!pages.isEmpty());
        const QString text = pages.join(QLatin1Char('\n'));
        for (const QString& line :
             {QStringLiteral("Class Overview"), QStringLiteral("Folder: ") + dir.path(),
              QStringLiteral("Filter: pupils whose name holds \u201Cann\u201D"),
              QStringLiteral("Dates: 2026-12-01 to 2026-12-11"), QStringLiteral("Printed: 2026-12-13 08:30"),
              QStringLiteral("Anna over time"), QStringLiteral("Anna score-chart"), QStringLiteral("Timed test"),
              QStringLiteral("Review"), QStringLiteral("100%")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" is missing from:\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Ben")));
        // The chart takes its place whole: no letter of the place's name is left printed.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(?<!s)core-chart|(?<!Anna )score-chart"))),
                 qPrintable(text));
    }

    // A long table repeats its column headings at the top of every page it runs on to.
    void theHeadingsRepeatOnEveryPage()
    {
        for (int n = 0; n < 90; ++n)
            writeTest(dir.path(), QStringLiteral("Pupil %1").arg(n), QStringLiteral("Monday December 7 2026"),
                      QStringLiteral("10-%1 AM").arg(n % 60, 2, 10, QLatin1Char('0')), n % 16);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList pages = printedPages(window);
        QVERIFY(pages.size() >= 3);
        // Every page holding lines of a table begins it with the table's headings.
        static const QRegularExpression resultLine(QStringLiteral("Pupil \\d+\\s+Timed test"));
        static const QRegularExpression resultHeadings(QStringLiteral("Pupil\\s+Kind\\s+Date and time"));
        static const QRegularExpression pupilLine(QStringLiteral("Pupil \\d+\\s+\\d+ / 15\\s+\\d+ / 15"));
        static const QRegularExpression pupilHeadings(QStringLiteral("Pupil\\s+Latest\\s+Best test"));
        int resultPages = 0, pupilPages = 0;
        for (const QString& page : pages) {
            if (page.contains(resultLine)) {
                ++resultPages;
                QVERIFY2(page.contains(resultHeadings), qPrintable(page.left(600)));
            }
            if (page.contains(pupilLine)) {
                ++pupilPages;
                QVERIFY2(page.contains(pupilHeadings), qPrintable(page.left(600)));
            }
        }
        QVERIFY(resultPages >= 2);
        QVERIFY(pupilPages >= 2);
    }

    // Save As PDF and Save As CSV write the file the teacher chose and say where it went; the CSV
    // opens in a spreadsheet with its accents (UTF-8 with a byte-order mark), in the columns of
    // --csv, for the results shown.
    void savedFilesSayWhereTheyWent_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("written"); // the name the file gets
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("PDF") << "pdfButton"
                             << "class.pdf"
                             << "class.pdf" << QByteArray("%PDF-");
        QTest::newRow("PDF, extension added") << "pdfButton"
                                              << "class"
                                              << "class.pdf" << QByteArray("%PDF-");
        QTest::newRow("CSV") << "csvButton"
                             << "class.csv"
                             << "class.csv" << QByteArray("\xEF\xBB\xBFkind,pupil,date,time,operations");
    }
    void savedFilesSayWhereTheyWent()
    {
        QFETCH(QString, button);
        QFETCH(QString, fileName);
        QFETCH(QString, written);
        QFETCH(QByteArray, starts);
        QTemporaryDir out;
        const SeamGuard chooser = fixSaveFileChooser(
            [&](QWidget*, const QString&, const QString&, const QString&) { return out.filePath(fileName); });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        writeTest(dir.path(), QStringLiteral("Zo\u00EB"), QStringLiteral("Wednesday December 2 2026"),
                  QStringLiteral("09-00 AM"), 3);
        window.reload();
        QVERIFY(window.waitUntilRead());
        QTest::keyClicks(partOf<QLineEdit>(window, "pupilFilter"), QStringLiteral("o"));
        window.findChild<QAbstractButton*>(button)->click();
        QFile file(out.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(starts));
        auto* notice = window.findChild<QMessageBox*>(QStringLiteral("savedNotice"));
        QVERIFY(notice);
        QVERIFY2(notice->text().contains(out.filePath(written)), qPrintable(notice->text()));
        if (button != QLatin1String("csvButton"))
            return;
        // Only the pupil the filter shows, oldest first, as --csv writes each line.
        const QList<QByteArray> rows = bytes.mid(3).split('\n');
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[1].startsWith("test,Zo\xC3\xAB,2026-12-02,09:00,,3,15,30,"));
        QVERIFY(rows[1].endsWith(",Zo\xC3\xAB\r")); // the pupil as grouped
        QCOMPARE(rows[2], QByteArray());
    }

    // A file that cannot be written (here its folder would be inside a file) is said to be not
    // saved, and no half-written file is left behind.
    void aFileNotWrittenIsSaidSo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("words");
        QTest::newRow("PDF") << "pdfButton"
                             << "could not be saved as PDF";
        QTest::newRow("CSV") << "csvButton"
                             << "could not be saved as CSV";
    }
    void aFileNotWrittenIsSaidSo()
    {
        QFETCH(QString, button);
        QFETCH(QString, words);
        QTemporaryDir out;
        writeBytes(out.filePath(QStringLiteral("a file")), "not a folder");
        const SeamGuard chooser = fixSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
            return out.filePath(QStringLiteral("a file/overview"));
        });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.findChild<QAbstractButton*>(button)->click();
        auto* notice = window.findChild<QMessageBox*>(QStringLiteral("savedNotice"));
        QVERIFY(notice);
        QCOMPARE(notice->windowTitle(), QStringLiteral("Not saved"));
        QVERIFY2(notice->text().contains(words), qPrintable(notice->text()));
        QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("a file")});
    }

    // Print answers with what became of the page: where a printed file went, or why nothing was
    // printed (never an empty reason, as a real printer has no file name to give).
    void aPrintSaysWhatBecameOfIt_data()
    {
        QTest::addColumn<QString>("printedTo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("printed to a file") << "overview.pdf"
                                           << "Saved" << QStringList{"saved as PDF", "overview.pdf"};
        QTest::newRow("a file that cannot be written")
            << "a file/overview.pdf"
            << "Not saved" << QStringList{"could not be printed", "a file/overview.pdf could not be written"};
    }
    void aPrintSaysWhatBecameOfIt()
    {
        QFETCH(QString, printedTo);
        QFETCH(QString, title);
        QFETCH(QStringList, words);
        QTemporaryDir out;
        writeBytes(out.filePath(QStringLiteral("a file")), "not a folder");
        const SeamGuard chooser = fixPrinterChooser([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.filePath(printedTo));
            return true;
        });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.findChild<QAbstractButton*>(QStringLiteral("printButton"))->click();
        auto* notice = window.findChild<QMessageBox*>(QStringLiteral("savedNotice"));
        QVERIFY(notice);
        QCOMPARE(notice->windowTitle(), title);
        for (const QString& word : words)
            QVERIFY2(notice->text().contains(word), qPrintable(notice->text()));
    }

    // By keys alone: Tab leaves a table, Ctrl+Up / Ctrl+Down sort by the current column, a date is
    // typed, Enter presses the focused button.
    void byKeysAlone()
    {
        QTemporaryDir out;
        const SeamGuard chooser = fixSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
            return out.filePath(QStringLiteral("keys.csv"));
        });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Enter on a pupil shows their results, their newest first.
        partOf<QTableView>(window, "pupilsView")->setFocus();
        partOf<QTableView>(window, "pupilsView")
            ->setCurrentIndex(partOf<QTableView>(window, "pupilsView")->model()->index(2, 0)); // Cy
        QTest::keyClick(partOf<QTableView>(window, "pupilsView"), Qt::Key_Return);
        QCOMPARE(partOf<QTabWidget>(window, "views")->currentWidget(), partOf<QTableView>(window, "resultsView"));
        QVERIFY(partOf<QTableView>(window, "resultsView")->hasFocus());
        QCOMPARE(partOf<QTableView>(window, "resultsView")
                     ->currentIndex()
                     .siblingAtColumn(ResultsModel::Pupil)
                     .data()
                     .toString(),
                 QStringLiteral("Cy"));
        for (QTableView* table :
             {partOf<QTableView>(window, "pupilsView"), partOf<QTableView>(window, "resultsView")}) {
            partOf<QTabWidget>(window, "views")->setCurrentWidget(table);
            table->setFocus();
            QVERIFY(table->hasFocus());
            QTest::keyClick(table, Qt::Key_Tab);
            QVERIFY2(!table->hasFocus(), qPrintable(table->objectName()));
        }
        QTableView* results = partOf<QTableView>(window, "resultsView");
        partOf<QTabWidget>(window, "views")->setCurrentWidget(results);
        results->setFocus();
        results->setCurrentIndex(partOf<ResultsFilter>(window, "resultsFilter")->index(0, ResultsModel::Score));
        QTest::keyClick(results, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"1 / 3", "7 / 15", "2 / 3", "12 / 15", "14 / 15"}));
        QTest::keyClick(results, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(column(window, ResultsModel::Score).first(), QStringLiteral("14 / 15"));

        // Reached by Tab or by a click, the box takes a whole date typed in.
        auto* from = window.findChild<QDateEdit*>(QStringLiteral("fromDate"));
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(from, QStringLiteral("2026-12-10"));
        QCOMPARE(from->date(), QDate(2026, 12, 10));
        auto* to = window.findChild<QDateEdit*>(QStringLiteral("toDate"));
        to->setFocus(Qt::BacktabFocusReason);
        QTest::keyClicks(to, QStringLiteral("2026-12-10"));
        QCOMPARE(to->date(), QDate(2026, 12, 10));
        to->setFocus(Qt::OtherFocusReason);
        QLineEdit* text = to->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 8, 8));
        QTest::keyClicks(to, QStringLiteral("2026-12-11"));
        QCOMPARE(to->date(), QDate(2026, 12, 11));
        QCOMPARE(partOf<ResultsFilter>(window, "resultsFilter")->rowCount(), 4);
        QVERIFY(partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("4 of 5 results")));

        auto* csv = window.findChild<QAbstractButton*>(QStringLiteral("csvButton"));
        csv->setFocus();
        QTest::keyClick(csv, Qt::Key_Return);
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("keys.csv"))));
    }

    // Alt and a letter reach one control each, in every language of the program; the window is a
    // window to a screen reader and opens in the middle of the screen.
    void mnemonicsRoleAndPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const char* language : {"de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void mnemonicsRoleAndPlace()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/radezo-ruda_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(&catalogue));
        }
        const auto uninstall = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QStringList words;
        for (const QLabel* label : window.findChildren<QLabel*>())
            words << label->text();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            words << button->text();
        for (int tab = 0; tab < partOf<QTabWidget>(window, "views")->count(); ++tab)
            words << partOf<QTabWidget>(window, "views")->tabText(tab);
        QHash<QChar, QString> taken;
        for (const QString& text : words) {
            const QChar letter = mnemonic(text);
            if (letter.isNull())
                continue;
            QVERIFY2(!taken.contains(letter), qPrintable(taken.value(letter) + QStringLiteral(" and ") + text));
            taken.insert(letter, text);
        }
        // Its longer words still fit the width it opens at on a screen 1280 pixels wide.
        QVERIFY2(window.minimumSizeHint().width() <= 1180,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
        // Every control has its letter, whatever the language.
        QCOMPARE(taken.size(), 17);
        if (language.isEmpty()) {
            QCOMPARE(taken.value(QLatin1Char('p')), QStringLiteral("&Print"));
            QCOMPARE(taken.value(QLatin1Char('n')), QStringLiteral("Search &names:"));
            QCOMPARE(taken.value(QLatin1Char('l')), QStringLiteral("Pupi&l:"));
            QCOMPARE(taken.value(QLatin1Char('a')), QStringLiteral("Cl&ass's facts"));
        } else {
            QVERIFY2(!taken.values().contains(QStringLiteral("&Print")), qPrintable(taken.value(QLatin1Char('p'))));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
        const QRect free = window.screen()->availableGeometry();
        QVERIFY(qAbs(window.geometry().center().x() - free.center().x()) <= 2);
        QVERIFY(qAbs(window.geometry().center().y() - free.center().y()) <= 2);
    }

    // Entries a pupil with write access to a class share can plant: none makes the CSV or the
    // window wait (a wait ends this test by its time limit), and each is named with why.
    void hostileEntriesArePassedOver()
    {
        const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("pipe.txt"), dir.filePath(QStringLiteral("pipe link.txt"))));
        QVERIFY(QFile::link(QStringLiteral("gone"), dir.filePath(QStringLiteral("gone.txt"))));
        QVERIFY(QFile::link(QStringLiteral("loop.txt"), dir.filePath(QStringLiteral("loop.txt"))));
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("folder.txt"))));
        const QStringList reasons{"pipe.txt: a pipe or a device, not a file",
                                  "pipe link.txt: a link to something that is not a file",
                                  "gone.txt: a link to a file that is not there",
                                  "loop.txt: a link that leads round in a loop", "folder.txt: a folder, not a file"};

        const Csv csv = csvOf({dir.path()});
        QCOMPARE(csv.status, 0);
        QCOMPARE(csv.out.count('\n'), 6);
        for (const QString& reason : reasons)
            QVERIFY2(csv.err.contains(reason.toUtf8() + '\n'), csv.err.constData());

        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 5);
        QVERIFY(partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("7 files could not be read")));
        for (const QString& reason : reasons)
            QVERIFY2(partOf<QLabel>(window, "statusLine")->toolTip().contains(reason),
                     qPrintable(partOf<QLabel>(window, "statusLine")->toolTip()));

        // Planted while the window is open: it reads on and still takes a new result.
        QVERIFY(QFile::link(QStringLiteral("pipe.txt"), dir.filePath(QStringLiteral("later.txt"))));
        writeReview(dir.path(), QStringLiteral("Dee"), true, 3);
        QTRY_COMPARE_WITH_TIMEOUT(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 6, 5000);
        QTRY_VERIFY(partOf<QLabel>(window, "statusLine")->text().contains(QStringLiteral("8 files could not be read")));
    }

    // A class drop-box a pupil may write but not list: said so, and the CSV ends with status 2.
    void aFolderThatCannotBeListed()
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
            QSKIP("needs root and runuser, to be a user who may not list the folder");
        QTemporaryDir outer;
        QVERIFY(QFile::setPermissions(outer.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QString dropBox = outer.filePath(QStringLiteral("drop-box"));
        QVERIFY(QDir().mkdir(dropBox));
        QCOMPARE(::chmod(QFile::encodeName(dropBox).constData(), 0733), 0);
        writeReview(dropBox, QStringLiteral("Cy"), true, 2);
        QProcess program;
        program.setProgram(QStringLiteral("runuser"));
        program.setArguments({QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                              QStringLiteral(RR_PROGRAM_FILE), QStringLiteral("--overview"), dropBox,
                              QStringLiteral("--csv")});
        program.start();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 2);
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(err.contains("cannot be read"), err.constData());
        QVERIFY2(err.contains("no permission to list it"), err.constData());
    }

    // Pupils whose names a spreadsheet would take for formulas: text in the CSV, which Python's
    // csv module reads back cell for cell.
    void csvCellsStayText()
    {
        const QStringList names{"=1+1", "+cmd", "-2+3", "@SUM(A1)", "=HYPERLINK(\"http://x.example\",\"go\")"};
        QTemporaryDir folder;
        for (const QString& name : names)
            writeReview(folder.path(), name, true, 2);
        const Csv csv = csvOf({folder.path()});
        QCOMPARE(csv.status, 0);
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, sys\nfor row in csv.DictReader(sys.stdin): print(row['pupil'])")});
        QVERIFY(python.waitForStarted());
        python.write(csv.out);
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished());
        QStringList pupils =
            QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        pupils.sort();
        QStringList expected;
        for (const QString& name : names)
            expected << QLatin1Char('\'') + name;
        expected.sort();
        QCOMPARE(pupils, expected);
    }

    // A reading after a change keeps what the teacher chose: the filters, the sort and the row,
    // and the chart shows the chosen pupil's new result.
    void aReloadKeepsTheTeachersChoices()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        const QList<QDateEdit*> dates{window.findChild<QDateEdit*>(QStringLiteral("fromDate")),
                                      window.findChild<QDateEdit*>(QStringLiteral("toDate"))};
        QVERIFY(dates[0] && dates[1]);
        dates[0]->setDate(QDate(2026, 12, 2));
        dates[1]->setDate(QDate(2026, 12, 31));
        QTest::keyClicks(partOf<QLineEdit>(window, "pupilFilter"), QStringLiteral("ann"));
        partOf<QTableView>(window, "resultsView")->sortByColumn(ResultsModel::Score, Qt::AscendingOrder);
        partOf<QTableView>(window, "resultsView")
            ->setCurrentIndex(partOf<ResultsFilter>(window, "resultsFilter")->index(0, 0));
        const QString chosen =
            partOf<ResultsFilter>(window, "resultsFilter")->index(0, 0).data(Qt::ToolTipRole).toString();
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"2 / 3", "12 / 15", "14 / 15"}));

        writeTest(dir.path(), QStringLiteral("anna "), QStringLiteral("Friday December 11 2026"),
                  QStringLiteral("11-00 AM"), 13);
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Tuesday December 1 2026"),
                  QStringLiteral("11-00 AM"), 1); // before the chosen dates
        QTRY_COMPARE_WITH_TIMEOUT(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 7, 5000);
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<QLineEdit>(window, "pupilFilter")->text(), QStringLiteral("ann"));
        QCOMPARE(dates[0]->date(), QDate(2026, 12, 2));
        QCOMPARE(dates[1]->date(), QDate(2026, 12, 31));
        QCOMPARE(partOf<QTableView>(window, "resultsView")->horizontalHeader()->sortIndicatorSection(),
                 int(ResultsModel::Score));
        QCOMPARE(partOf<QTableView>(window, "resultsView")->horizontalHeader()->sortIndicatorOrder(),
                 Qt::AscendingOrder);
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"2 / 3", "12 / 15", "13 / 15", "14 / 15"}));
        QCOMPARE(partOf<QTableView>(window, "resultsView")->currentIndex().data(Qt::ToolTipRole).toString(), chosen);
        // "anna " is Anna: her chart takes the new result.
        QVERIFY2(partOf<ScoreChart>(window, "scoreChart")
                     ->accessibleDescription()
                     .contains(QStringLiteral("2026-12-11 11:00 13 / 15")),
                 qPrintable(partOf<ScoreChart>(window, "scoreChart")->accessibleDescription()));
    }

    // Saving the PDF of the overview into the folder it shows changes nothing in the window.
    void aPdfInTheFolderIsNoChange()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QSignalSpy inserted(partOf<ResultsModel>(window, "resultsModel"), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(partOf<ResultsModel>(window, "resultsModel"), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(partOf<ResultsModel>(window, "resultsModel"), &QAbstractItemModel::modelReset);
        QSignalSpy read(&window, &OverviewWindow::readingFinished);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("Class Overview.pdf")));
        QVERIFY(window.printTo(printer));
        QVERIFY(read.wait(5000)); // the folder changed, and was looked at
        QVERIFY(window.waitUntilRead());
        QCOMPARE(inserted.size() + removed.size() + reset.size(), 0);
        QCOMPARE(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 5);
    }

    // With no folder named, the overview reads the results folder and the documents folder, says
    // which, and creates neither.
    void bothResultsFoldersAreRead()
    {
        QTemporaryDir documents;
        writeTest(documents.path(), QStringLiteral("Eve"), QStringLiteral("Friday December 11 2026"),
                  QStringLiteral("08-00 AM"), 9);
        const QString missing = documents.filePath(QStringLiteral("not yet"));
        OverviewWindow window(QStringList{dir.path(), documents.path(), missing});
        QVERIFY(window.waitUntilRead());
        QCOMPARE(partOf<ResultsModel>(window, "resultsModel")->rowCount(), 6);
        QVERIFY(partOf<QLabel>(window, "statusLine")
                    ->text()
                    .contains(dir.path() + QStringLiteral(" and ") + documents.path()));
        QVERIFY(partOf<QLabel>(window, "statusLine")
                    ->text()
                    .contains(missing + QStringLiteral(" cannot be read: it does not exist")));
        QVERIFY(!QFileInfo::exists(missing));
        const Csv csv = csvOf({dir.path(), documents.path()});
        QCOMPARE(csv.out.count('\n'), 7);
        QVERIFY(csv.err.contains("read 5 results from " + QFile::encodeName(dir.path())));
        QVERIFY(csv.err.contains("read 1 results from " + QFile::encodeName(documents.path())));
    }

    // One pupil, exactly: the pupil typed (case, blanks and accents aside) is shown alone, never a
    // pupil whose name holds theirs; the name of no pupil shows nobody.
    void onePupilExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // chosenPupil()
        QTest::addColumn<QStringList>("pupils"); // the pupils' table
        QTest::newRow("Anna, not Hannah") << "anna"
                                          << "anna" << QStringList{"Anna"};
        QTest::newRow("Hannah") << " HANNAH "
                                << "hannah" << QStringList{"Hannah"};
        QTest::newRow("Leon, not Leonie") << "Leon"
                                          << "leon" << QStringList{"Leon"};
        QTest::newRow("Leonie") << "leonie"
                                << "leonie" << QStringList{"Leonie"};
        QTest::newRow("no accent typed") << "elodie" << QStringLiteral("\u00E9lodie") << QStringList{"\u00C9lodie"};
        QTest::newRow("the name of no pupil") << "Leo"
                                              << "leo" << QStringList{};
        QTest::newRow("the whole class") << ""
                                         << "" << QStringList{"Anna", "\u00C9lodie", "Hannah", "Leon", "Leonie"};
    }
    void onePupilExactly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QStringList, pupils);
        QTemporaryDir klass;
        int right = 5;
        for (const QString& name : QStringList{"Anna", "Hannah", "Leon", "Leonie", "\u00C9lodie"})
            writeTest(klass.path(), name, QStringLiteral("Monday December 7 2026"), QStringLiteral("10-00 AM"),
                      right++);
        OverviewWindow window(klass.path());
        QVERIFY(window.waitUntilRead());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy changed(&window, &OverviewWindow::chosenPupilChanged);
        auto* chooser = partOf<QLineEdit>(window, "pupilChooser");
        chooser->setFocus();
        QTest::keyClicks(chooser, typed);
        QTest::keyClick(chooser, Qt::Key_Return);
        QVERIFY(window.waitUntilShown());
        QCOMPARE(window.chosenPupil(), chosen);
        QCOMPARE(window.property("chosenPupil").toString(), chosen);
        QCOMPARE(changed.size(), chosen.isEmpty() ? 0 : 1);
        QStringList shown;
        for (const QString& line : lines(partOf<QTableView>(window, "pupilsView")))
            shown << line.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(shown, pupils);
        // Every result shown, the facts and the chart are of that pupil alone.
        for (const QString& pupil : column(window, ResultsModel::Pupil))
            QVERIFY2(pupils.contains(pupil), qPrintable(pupil));
        if (pupils.size() == 1)
            QVERIFY(partOf<ScoreChart>(window, "scoreChart")->accessibleDescription().startsWith(pupils.first() + ':'));
    }

    // The box offers the pupils whose names hold the letters typed, accents or not; one picked from
    // the list is chosen, and a page names them.
    void thePupilBoxOffersTheClass()
    {
        QTemporaryDir klass;
        for (const QString& name : QStringList{"Leon", "Leonie", "\u00C9lodie", "Anna"})
            writeTest(klass.path(), name, QStringLiteral("Monday December 7 2026"), QStringLiteral("10-00 AM"), 9);
        OverviewWindow window(klass.path());
        QVERIFY(window.waitUntilRead());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* chooser = partOf<QLineEdit>(window, "pupilChooser");
        chooser->setFocus();
        const auto offered = [chooser] {
            QStringList names;
            for (int row = 0; row < chooser->completer()->model()->rowCount(); ++row)
                names << chooser->completer()->model()->index(row, 0).data().toString();
            return names;
        };
        QTest::keyClicks(chooser, QStringLiteral("leo"));
        QCOMPARE(offered(), (QStringList{"Leon", "Leonie"}));
        chooser->clear();
        QTest::keyClicks(chooser, QStringLiteral("elo"));
        QCOMPARE(offered(), QStringList{QStringLiteral("\u00C9lodie")});
        emit chooser->completer()->activated(QStringLiteral("\u00C9lodie"));
        QVERIFY(window.waitUntilShown());
        QCOMPARE(window.chosenPupil(), QStringLiteral("\u00E9lodie"));
        QCOMPARE(partOf<QLabel>(window, "chosenNote")->text(), QStringLiteral("\u00C9lodie alone"));
        QVERIFY(window.pageHtml().contains(QStringLiteral("\u00C9lodie alone")));
        // Cleared, the whole class again.
        chooser->clear();
        QVERIFY(window.waitUntilShown());
        QVERIFY(window.chosenPupil().isEmpty());
        QCOMPARE(partOf<QTableView>(window, "pupilsView")->model()->rowCount(), 4);
    }

    // Finn fell from 11 to 5 though his last two tests are equal: falling, by the mean of his last
    // three tests against the three before, and the rule is on the screen. "Latest test below"
    // keeps those under the score.
    void trendsAndTheLatestBelow_data()
    {
        QTest::addColumn<int>("below");
        QTest::addColumn<QStringList>("pupils");
        const QString finn = QStringLiteral("Finn|5 / 15|11 / 15|\u2193 falling");
        const QString gus = QStringLiteral("Gus|9 / 15|9 / 15|\u2192 steady");
        const QString ida = QStringLiteral("Ida|6 / 15|6 / 15|");
        QTest::newRow("any score") << 0 << QStringList{finn, gus, ida};
        QTest::newRow("below 6") << 6 << QStringList{finn};
        QTest::newRow("below 7") << 7 << QStringList{finn, ida};
        QTest::newRow("below 20") << 20 << QStringList{finn, gus, ida};
    }
    void trendsAndTheLatestBelow()
    {
        QFETCH(int, below);
        QFETCH(QStringList, pupils);
        QTemporaryDir klass;
        const QList<std::pair<const char*, int>> finn{{"Monday November 2 2026", 11}, {"Monday November 9 2026", 10},
                                                      {"Monday November 16 2026", 9}, {"Monday November 23 2026", 7},
                                                      {"Monday November 30 2026", 5}, {"Monday December 7 2026", 5}};
        for (const auto& [day, right] : finn)
            writeTest(klass.path(), QStringLiteral("Finn"), QString::fromLatin1(day), QStringLiteral("10-00 AM"),
                      right);
        writeTest(klass.path(), QStringLiteral("Gus"), QStringLiteral("Monday November 30 2026"),
                  QStringLiteral("10-00 AM"), 9);
        writeTest(klass.path(), QStringLiteral("Gus"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 9);
        writeTest(klass.path(), QStringLiteral("Ida"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 6);
        writeReview(klass.path(), QStringLiteral("Cy"), true, 3); // no timed test: never below a score
        OverviewWindow window(klass.path());
        QVERIFY(window.waitUntilRead());
        partOf<QSpinBox>(window, "latestBelow")->setValue(below);
        QVERIFY(window.waitUntilShown());
        QStringList shown;
        for (const QString& line : lines(partOf<QTableView>(window, "pupilsView")))
            if (below > 0 || !line.startsWith(QStringLiteral("Cy|")))
                shown << line.section(QLatin1Char('|'), 0, 3);
        QCOMPARE(shown, pupils);
        QVERIFY(partOf<QLabel>(window, "statusLine")
                    ->text()
                    .contains(QStringLiteral("Shown: %1 pupils").arg(pupils.size() + (below > 0 ? 0 : 1))));
        QCOMPARE(partOf<QLabel>(window, "trendRule")->text(), PupilSummary::trendRule());
        QVERIFY(PupilSummary::trendRule().contains(QStringLiteral("last 3 timed tests")));
    }

    // The class's facts: every pupil together, the larger share wrong first, review facts and
    // timed-test facts apart, by operation; a fact's line lists the pupils who miss it.
    void theClassesFacts()
    {
        QTemporaryDir klass;
        // Reviews: 7 x 8 wrong for all three, 9 x 9 wrong for Anna and Hannah.
        writeReview(klass.path(), QStringLiteral("Anna"), false, 3);
        writeReview(klass.path(), QStringLiteral("Hannah"), false, 3);
        writeReview(klass.path(), QStringLiteral("Leon"), true, 3);
        // Timed tests: the last three facts (7 ÷ 7, 9 × 9, 63 ÷ 9) wrong from the score on.
        writeTest(klass.path(), QStringLiteral("Anna"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 12);
        writeTest(klass.path(), QStringLiteral("Hannah"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 14);
        writeTest(klass.path(), QStringLiteral("Leon"), QStringLiteral("Monday December 7 2026"),
                  QStringLiteral("10-00 AM"), 13);
        OverviewWindow window(klass.path());
        QVERIFY(window.waitUntilRead());
        auto* reviews = partOf<QTableView>(window, "classReviewFactsView");
        auto* timed = partOf<QTableView>(window, "classTimedFactsView");
        QCOMPARE(lines(reviews),
                 (QStringList{QStringLiteral("1|7 \u00D7 8|Multiplication|100%|3|3|3"),
                              QStringLiteral("2|9 \u00D7 9|Multiplication|67%|2|3|2")}));
        QCOMPARE(lines(timed),
                 (QStringList{QStringLiteral("1|63 \u00F7 9|Division|100%|3|3|3"),
                              QStringLiteral("2|9 \u00D7 9|Multiplication|67%|2|3|2"),
                              QStringLiteral("3|7 \u00F7 7|Division|33%|1|3|1")}));
        // From a fact, the pupils who miss it.
        reviews->setCurrentIndex(reviews->model()->index(1, 0));
        QCOMPARE(lines(partOf<QTableView>(window, "missedByView")), (QStringList{"Anna|100%|1|1", "Hannah|100%|1|1"}));
        QVERIFY(partOf<QLabel>(window, "missedByTitle")->text().contains(QStringLiteral("9 \u00D7 9")));
        timed->setCurrentIndex(timed->model()->index(2, 0));
        QCOMPARE(lines(partOf<QTableView>(window, "missedByView")), QStringList{"Anna|100%|1|1"});
        // One operation.
        partOf<QComboBox>(window, "classOperation")->setCurrentText(QStringLiteral("Division"));
        QCOMPARE(lines(reviews), QStringList{});
        QCOMPARE(lines(timed),
                 (QStringList{QStringLiteral("1|63 \u00F7 9|Division|100%|3|3|3"),
                              QStringLiteral("2|7 \u00F7 7|Division|33%|1|3|1")}));
        // The class's facts are those of the pupils shown: Leon alone answered each fact once, too
        // few to rank.
        partOf<QLineEdit>(window, "pupilFilter")->setText(QStringLiteral("leon"));
        QVERIFY(window.waitUntilShown());
        QCOMPARE(lines(timed), QStringList{});
        QCOMPARE(lines(reviews), QStringList{});
    }

    // A tab's letter hands the keyboard to its table, also on the tab already shown; a date box is
    // one stop for Tab.
    void tabLettersAndDateBoxes()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* search = partOf<QLineEdit>(window, "pupilFilter");
        const QList<std::pair<Qt::Key, const char*>> letters{
            {Qt::Key_U, "pupilsView"}, {Qt::Key_U, "pupilsView"},           {Qt::Key_R, "resultsView"},
            {Qt::Key_F, "factsView"},  {Qt::Key_A, "classReviewFactsView"}, {Qt::Key_A, "classReviewFactsView"}};
        for (const auto& [key, table] : letters) {
            search->setFocus();
            QTest::keyClick(&window, key, Qt::AltModifier);
            QTRY_VERIFY2(partOf<QTableView>(window, table)->hasFocus(), table);
        }
        auto* from = partOf<QDateEdit>(window, "fromDate");
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        QVERIFY(partOf<QDateEdit>(window, "toDate")->hasFocus());
        QTest::keyClick(partOf<QDateEdit>(window, "toDate"), Qt::Key_Tab);
        QVERIFY(partOf<QSpinBox>(window, "latestBelow")->hasFocus());
        QTest::keyClick(partOf<QSpinBox>(window, "latestBelow"), Qt::Key_Backtab);
        QVERIFY(partOf<QDateEdit>(window, "toDate")->hasFocus());
    }

    // Typed while a large folder is read, a filter still ends with each pupil whole: the tables and
    // the status line as a window opened after the reading shows them.
    void aFilterWhileReading()
    {
        QTemporaryDir klass;
        for (int n = 0; n < 240; ++n)
            writeTest(klass.path(),
                      n % 3 == 0       ? QStringLiteral("Anna")
                          : n % 3 == 1 ? "Hannah"
                                       : "Ben",
                      QStringLiteral("Monday December 7 2026"),
                      QStringLiteral("%1-%2 AM")
                          .arg(1 + n / 60, 2, 10, QLatin1Char('0'))
                          .arg(n % 60, 2, 10, QLatin1Char('0')),
                      n % 16);
        OverviewWindow during(klass.path());
        QTest::keyClicks(partOf<QLineEdit>(during, "pupilFilter"), QStringLiteral("ann"));
        QVERIFY(during.waitUntilRead());
        OverviewWindow after(klass.path());
        QVERIFY(after.waitUntilRead());
        QTest::keyClicks(partOf<QLineEdit>(after, "pupilFilter"), QStringLiteral("ann"));
        QVERIFY(after.waitUntilShown());
        QCOMPARE(lines(partOf<QTableView>(during, "pupilsView")), lines(partOf<QTableView>(after, "pupilsView")));
        QCOMPARE(lines(partOf<QTableView>(during, "pupilsView")).size(), 2);
        QVERIFY(lines(partOf<QTableView>(during, "pupilsView")).first().contains(QStringLiteral("|80|")));
        QCOMPARE(lines(partOf<QTableView>(during, "factsView")), lines(partOf<QTableView>(after, "factsView")));
        QCOMPARE(partOf<QLabel>(during, "statusLine")->text(), partOf<QLabel>(after, "statusLine")->text());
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
        QCOMPARE(lines.first(), QByteArray("kind,pupil,date,time,operations,score,total,seconds,file,pupil_grouped\r"));
        QCOMPARE(lines.size(), 7); // a header, five results, and the empty end
        QVERIFY(lines.contains(
            "test,\"Ben, \"\"B\"\"\",2026-12-01,09:05,,7,15,30,"
            "\"Radezo Ruda Test Ben, _B_- Tuesday December 1 2026- 09-05 AM.txt\",\"Ben, \"\"B\"\"\"\r"));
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
#include "OverviewWindow_test.moc"
