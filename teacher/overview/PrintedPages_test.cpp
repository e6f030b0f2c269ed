// The pages for paper, drawn into PDFs and read back with poppler's tools as a teacher's PDF reader
// would: a pupil's page on one sheet holding that pupil alone (Anna is not Hannah, Leon is not
// Leonie), its chart's scores written, its facts worst first; the class page of a class of 28 on
// two sheets at most, no name or date broken; the chart's scores never over one another; the
// pages from the window's buttons and from the command line with no display.
#include "core/Clock.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"
#include "teacher/overview/OverviewFiles.h"
#include "teacher/overview/OverviewWindow.h"
#include "teacher/overview/PrintedPages.h"
#include "teacher/overview/ScoreChart.h"
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/PupilNames.h"
#include "teacher/reading/ResultsFolder.h"
#include "testsupport/SampleRecords.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using ResultsReader::Kind;
using ResultsReader::Result;

namespace {

// The class: 28 pupils, names that hold one another and names with accents among them.
const QStringList& classNames()
{
    static const QStringList names{"Anna",
                                   "Hannah",
                                   "Leon",
                                   "Leonie",
                                   QStringLiteral("\u00C9lodie"),
                                   "Zo\u00EB",
                                   "Maximilian",
                                   "Ben",
                                   "Cy",
                                   "Finn",
                                   "Mia",
                                   "Noah",
                                   "Emma",
                                   "Paul",
                                   "Lena",
                                   "Jonas",
                                   "Sophie",
                                   "Luca",
                                   "Marie",
                                   "Felix",
                                   "Clara",
                                   "Elias",
                                   "Ida",
                                   "Oskar",
                                   "Greta",
                                   "Theo",
                                   "Alexandra-Katharina",
                                   "Jo"};
    return names;
}

// Each pupil's timed-test scores, week by week: Anna's and Hannah's, Leon's and Leonie's never
// the same, so that a score on a page tells whose it is.
QList<int> testScores(const QString& pupil, int index)
{
    if (pupil == QLatin1String("Anna"))
        return {2, 3, 4, 3, 2, 4, 3, 4};
    if (pupil == QLatin1String("Hannah"))
        return {9, 10, 11, 10, 9, 11, 10, 11};
    if (pupil == QLatin1String("Leon"))
        return {5, 6, 5, 6, 5, 6, 5, 6};
    if (pupil == QLatin1String("Leonie"))
        return {7, 8, 7, 8, 7, 8, 7, 8};
    QList<int> scores;
    for (int week = 0; week < 8; ++week)
        scores << 1 + (index * 3 + week * 2) % 15;
    return scores;
}

QString dateWords(QDate day)
{
    return QLocale(QLocale::English).toString(day, QStringLiteral("dddd MMMM d yyyy"));
}

// Eight weeks of a class: a timed test every Monday, a review level of multiplication every
// other Wednesday. In the reviews, the first fact is always wrong for some pupils, the second for
// Anna every other time.
void writeClass(const QString& folder, const QStringList& names)
{
    const QDate monday(2026, 10, 19);
    const QStringList bank = banks::bank(banks::Operation::Multiplication, 2);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const QList<int> scores = testScores(name, int(i));
        for (int week = 0; week < scores.size(); ++week) {
            const int right = scores[week];
            QVERIFY(SampleRecords::writeTimedTest(
                        folder,
                        SampleRecords::timedTest(name, dateWords(monday.addDays(7 * week)),
                                                 QStringLiteral("09-%1 AM").arg(10 + i), QStringLiteral("50"),
                                                 [right](int row, const QString& correct) {
                                                     return row < right ? correct : QStringLiteral("1000");
                                                 }))
                        .saved);
        }
        for (int review = 0; review < 4; ++review) {
            QList<ReviewResultsFile::Row> rows;
            for (int k = 0; k < 10; ++k) {
                const banks::FactParts fact = banks::readFact(bank[k]);
                const bool wrong =
                    (k == 0 && i % 3 == 0) || (k == 1 && name == QLatin1String("Anna") && review % 2 == 0);
                rows << SampleRecords::reviewRow(fact.question, wrong ? QStringLiteral("1") : fact.answer, fact.answer,
                                                 3 + k % 4);
            }
            QVERIFY(SampleRecords::writeReview(folder,
                                               SampleRecords::review(name, dateWords(monday.addDays(14 * review + 2)),
                                                                     QStringLiteral("10-%1 AM").arg(10 + i),
                                                                     {false, false, true, false}, QStringLiteral("90"),
                                                                     rows))
                        .saved);
        }
    }
}

QList<Result> readClass(const QString& folder)
{
    QList<Result> results;
    for (const ResultsFolder::ListedFile& file : ResultsFolder::list(folder).files) {
        const ResultsReader::Reading reading = ResultsReader::readFile(folder + QLatin1Char('/') + file.name);
        if (reading.ok)
            results << reading.result;
    }
    return results;
}

// What a poppler tool prints; the test fails when it cannot run.
QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCritical("%s did not run: %s", qPrintable(tool), qPrintable(process.errorString()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's sheets, each its text as pdftotext lays it out.
QStringList sheetsOf(const QString& pdf)
{
    QStringList sheets = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                             .split(QLatin1Char('\f'));
    if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty())
        sheets.removeLast();
    return sheets;
}

// The size of the PDF's first sheet, in points, as pdfinfo reads it.
QSizeF sheetSize(const QString& pdf)
{
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                             .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

bool holdsName(const QString& text, const QString& name)
{
    return text.contains(
        QRegularExpression(QStringLiteral("(^|[^\\w-])%1($|[^\\w-])").arg(QRegularExpression::escape(name))));
}

// The scores as the chart writes them, without the blanks pdftotext may put in.
bool holdsScore(const QString& text, int score)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^\\d])%1 ?/ ?15").arg(score)));
}

QString keyOf(const QString& name)
{
    return PupilNames::key(name);
}

bool popplerMissing()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

} // namespace

class PrintedPagesTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;
    QString folder;
    QList<Result> results;

    PrintedPages::Source source() const { return {results, {}, {}, folder}; }

    QString pupilPages(const QStringList& keys, const QPageSize& size, const QString& file)
    {
        const QString path = work.filePath(file);
        QPdfWriter writer(path);
        writer.setPageSize(size);
        if (!PrintedPages::printPupilPages(source(), keys, writer))
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        if (popplerMissing())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        folder = work.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkpath(folder));
        writeClass(folder, classNames());
        results = readClass(folder);
        QCOMPARE(results.size(), 28 * 12);
    }

    // Every pupil on one sheet of their own, in the order of names, on A4 and on Letter: their name,
    // their chart with its scores written, their facts worst first, and no other pupil.
    void onePupilASheet_data()
    {
        QTest::addColumn<QPageSize>("size");
        QTest::newRow("A4") << QPageSize(QPageSize::A4);
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
    }
    void onePupilASheet()
    {
        QFETCH(QPageSize, size);
        const QStringList keys = PrintedPages::pupilKeys(results);
        QStringList sorted = classNames();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
        QStringList byKey;
        for (const QString& key : keys)
            byKey << PrintedPages::nameOf(results, key);
        QCOMPARE(byKey, sorted);

        const QString pdf = pupilPages(keys, size, QStringLiteral("all.pdf"));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(sheetSize(pdf).toSize(), size.sizePoints());
        const QStringList sheets = sheetsOf(pdf);
        QCOMPARE(sheets.size(), classNames().size());
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            const QString& sheet = sheets[i];
            const QString& pupil = sorted[i];
            QVERIFY2(sheet.trimmed().startsWith(pupil), qPrintable(pupil + QStringLiteral(": ") + sheet.left(80)));
            for (const QString& other : classNames())
                if (other != pupil)
                    QVERIFY2(!holdsName(sheet, other), qPrintable(pupil + QStringLiteral("'s page names ") + other));
            for (const int score : testScores(pupil, int(classNames().indexOf(pupil))))
                QVERIFY2(holdsScore(sheet, score),
                         qPrintable(pupil + QStringLiteral(": no ") + QString::number(score)));
            QVERIFY(!sheet.contains(QStringLiteral("chart")));
            for (const QString& words :
                 {QStringLiteral("Levels reached in the review"), QStringLiteral("Facts to practise first"),
                  QStringLiteral("Sessions: 12 (8 timed tests, 4 review levels)"),
                  QStringLiteral("last practised: 2026-12-07")})
                QVERIFY2(sheet.contains(words), qPrintable(pupil + QStringLiteral(": no ") + words));
            // The facts most often wrong first, whatever order a table on the screen was left in.
            QList<int> shares;
            for (const QString& line : sheet.split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch share =
                    QRegularExpression(
                        QStringLiteral("^\\s*\\d+ [\u00D7\u00F7+\u2212-] \\d+\\s+\\d+\\s+\\d+\\s+(\\d+)%"))
                        .match(line);
                if (share.hasMatch())
                    shares << share.captured(1).toInt();
            }
            QVERIFY2(std::is_sorted(shares.begin(), shares.end(), std::greater<>()), qPrintable(pupil));
            if (pupil != QLatin1String("Maximilian")) // all right in every test but one
                QVERIFY2(!shares.isEmpty(), qPrintable(pupil));
        }
    }

    // A page for one pupil holds that pupil's results and no other's, however alike the names.
    void thePupilAlone_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("other");
        QTest::newRow("Anna, not Hannah") << "Anna"
                                          << "Hannah";
        QTest::newRow("Hannah, not Anna") << "Hannah"
                                          << "Anna";
        QTest::newRow("Leon, not Leonie") << "Leon"
                                          << "Leonie";
        QTest::newRow("Leonie, not Leon") << "Leonie"
                                          << "Leon";
    }
    void thePupilAlone()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, other);
        const QString pdf = pupilPages({keyOf(pupil)}, QPageSize(QPageSize::A4), pupil + QStringLiteral(".pdf"));
        const QStringList sheets = sheetsOf(pdf);
        QCOMPARE(sheets.size(), 1);
        QVERIFY(holdsName(sheets[0], pupil));
        QVERIFY(!holdsName(sheets[0], other));
        for (const int score : testScores(pupil, 0))
            QVERIFY(holdsScore(sheets[0], score));
        for (const int score : testScores(other, 0))
            QVERIFY2(!holdsScore(sheets[0], score), qPrintable(QString::number(score)));
    }

    // The class on one or two sheets: a line per pupil with their whole name and last day, the
    // headings whole, and the facts the class misses most, timed tests' and reviews' apart.
    void theClassPage_data()
    {
        QTest::addColumn<QStringList>("extra"); // pupils added to the class
        QTest::addColumn<QPageSize>("size");
        QTest::newRow("28 pupils, A4") << QStringList{} << QPageSize(QPageSize::A4);
        QTest::newRow("28 pupils, Letter") << QStringList{} << QPageSize(QPageSize::Letter);
        QTest::newRow("a long name") << QStringList{"Maria-Magdalena Konstantinopoulou-Papadimitriou"}
                                     << QPageSize(QPageSize::A4);
    }
    void theClassPage()
    {
        QFETCH(QStringList, extra);
        QFETCH(QPageSize, size);
        QList<Result> all = results;
        QTemporaryDir more;
        writeClass(more.path(), extra);
        all += readClass(more.path());
        const QString pdf = work.filePath(QStringLiteral("class.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(size);
            QVERIFY(PrintedPages::printClassPage({all, {}, {}, folder}, writer));
        }
        const QStringList sheets = sheetsOf(pdf);
        QVERIFY2(sheets.size() >= 1 && sheets.size() <= 2, qPrintable(QString::number(sheets.size())));
        const QString text = sheets.join(QLatin1Char('\n'));
        QVERIFY(!text.contains(QStringLiteral("chart")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& pupil : classNames() + extra) {
            const bool whole = std::any_of(lines.cbegin(), lines.cend(), [&pupil](const QString& line) {
                return holdsName(line, pupil) && line.contains(QStringLiteral("2026-12-07"));
            });
            QVERIFY2(whole, qPrintable(pupil));
        }
        // Each heading whole, in one of its forms.
        const QRegularExpression headings(QStringLiteral("^\\s*Pupil\\s+Latest( test)?\\s+Best( test)?\\s+Trend\\s+"));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [&headings](const QString& line) { return headings.match(line).hasMatch(); }));
        QVERIFY(text.contains(QStringLiteral("Facts the class gets wrong most in timed tests")));
        QVERIFY(text.contains(QStringLiteral("Facts the class gets wrong most in review levels")));
        // The first review fact, wrong for a third of the class every time, and who misses it.
        const QString first = FactsToPractise::normalFact(
                                  banks::readFact(banks::bank(banks::Operation::Multiplication, 2).first()).question)
                                  .remove(QLatin1Char(' '));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [&first](const QString& line) {
            const QString read = QString(line).remove(QLatin1Char(' '));
            return read.startsWith(first) && read.contains(QStringLiteral(":Anna,"));
        }));
    }

    // Scores never written over one another or over a point, however close the results; where
    // there is room, every score is written.
    void theChartsScoresKeepApart_data()
    {
        QTest::addColumn<int>("days"); // between results
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("allWritten");
        QTest::newRow("a week apart") << 7 << 8 << true;
        QTest::newRow("every day") << 1 << 30 << false;
        QTest::newRow("several a day") << 0 << 40 << false;
    }
    void theChartsScoresKeepApart()
    {
        QFETCH(int, days);
        QFETCH(int, count);
        QFETCH(bool, allWritten);
        QList<Result> list;
        for (int i = 0; i < count; ++i) {
            Result r;
            r.kind = i % 2 ? Kind::Review : Kind::Test;
            r.date = QDate(2026, 10, 1).addDays(qint64(days) * i);
            r.time = QTime(9, 0).addSecs(60 * i);
            r.total = 15;
            r.score = 7 + (i % 3); // neighbours of much the same score
            list << r;
        }
        const QRectF area(0, 0, 900, 380);
        const QList<QRectF> boxes = ScoreChart::scoreBoxes(list, area, QFont(QStringLiteral("Liberation Sans")));
        const QList<QPointF> points = ScoreChart::points(list, area);
        QCOMPARE(boxes.size(), list.size());
        int written = 0;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (boxes[i].isNull())
                continue;
            ++written;
            QVERIFY(area.contains(boxes[i]));
            for (qsizetype j = 0; j < boxes.size(); ++j)
                if (j != i && !boxes[j].isNull())
                    QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            for (const QPointF& point : points)
                QVERIFY(!boxes[i].contains(point));
        }
        if (allWritten)
            QCOMPARE(written, count);
        QVERIFY(written > 0);
    }

    // The file names say who and when.
    void fileNames()
    {
        const QDate day(2026, 12, 13);
        QCOMPARE(PrintedPages::pupilPageFile(QStringLiteral("Anna"), day),
                 QStringLiteral("Anna \u2013 pupil page 2026-12-13.pdf"));
        QCOMPARE(PrintedPages::pupilPageFile(QStringLiteral("A/B"), day),
                 QStringLiteral("A-B \u2013 pupil page 2026-12-13.pdf"));
        QCOMPARE(PrintedPages::pupilPagesFile(day), QStringLiteral("Pupil pages 2026-12-13.pdf"));
        QCOMPARE(PrintedPages::classPageFile(day), QStringLiteral("Class page 2026-12-13.pdf"));
    }

    // The chart shows the pupil chosen while the filters show them; the one pupil the filters
    // leave; none that the filters leave out.
    void theChartFollowsTheFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("notSince");
        QTest::addColumn<QString>("chosen"); // the pupil chosen in the table after filtering
        QTest::addColumn<QString>("shown");
        QTest::newRow("one pupil left") << "hannah" << false << ""
                                        << "Hannah";
        QTest::newRow("the chosen pupil among two") << "anna" << false << "Hannah"
                                                    << "Hannah";
        QTest::newRow("the other among two") << "anna" << false << "Anna"
                                             << "Anna";
        QTest::newRow("the chosen pupil filtered out, one left") << "" << true << ""
                                                                 << "Ben";
        QTest::newRow("the chosen pupil filtered out, none left") << "anna" << true << ""
                                                                  << "";
        QTest::newRow("one pupil left by a part") << "xandra" << false << ""
                                                  << "Alexandra-Katharina";
    }
    void theChartFollowsTheFilters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, notSince);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        // Anna, Hannah and Alexandra-Katharina practise to the end, Anna chosen first; Ben stopped
        // early.
        QTemporaryDir dir;
        writeClass(dir.path(), {"Anna", "Hannah", "Alexandra-Katharina"});
        QVERIFY(
            SampleRecords::writeTimedTest(dir.path(),
                                          SampleRecords::timedTest(QStringLiteral("Ben"), dateWords(QDate(2026, 9, 1)),
                                                                   QStringLiteral("09-00 AM"), QStringLiteral("50"),
                                                                   [](int, const QString& right) { return right; }))
                .saved);
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        auto* pupils = window.findChild<QTableView*>(QStringLiteral("pupilsView"));
        pupils->setCurrentIndex(pupils->model()->index(0, 0)); // Alexandra-Katharina
        for (int row = 0; row < pupils->model()->rowCount(); ++row)
            if (pupils->model()->index(row, 0).data().toString() == QLatin1String("Anna"))
                pupils->setCurrentIndex(pupils->model()->index(row, 0));
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("pupilFilter")), typed);
        if (notSince) {
            window.findChild<QDateEdit*>(QStringLiteral("notSinceDate"))->setDate(QDate(2026, 11, 1));
            window.findChild<QCheckBox*>(QStringLiteral("notSince"))->setChecked(true);
        }
        QVERIFY(window.waitUntilShown()); // the filters are applied off the window's thread
        for (int row = 0; row < pupils->model()->rowCount(); ++row)
            if (pupils->model()->index(row, 0).data().toString() == chosen)
                pupils->setCurrentIndex(pupils->model()->index(row, 0));
        auto* chart = window.findChild<ScoreChart*>(QStringLiteral("scoreChart"));
        QCOMPARE(chart->who(), shown);
        QCOMPARE(window.pagePupil(), PupilNames::key(shown));
    }

    // The window's buttons: the chosen pupil's page under a name that says who, every pupil's
    // page, and the class page, each where the teacher said.
    void theWindowsButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QString>("holds");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QTest::newRow("pupil page") << "pupilPageButton" << QStringLiteral("Hannah \u2013 pupil page %1.pdf").arg(today)
                                    << 1 << "Hannah";
        QTest::newRow("all pupils' pages")
            << "allPagesButton" << QStringLiteral("Pupil pages %1.pdf").arg(today) << 2 << "Anna";
        QTest::newRow("class page") << "classPageButton" << QStringLiteral("Class page %1.pdf").arg(today) << 1
                                    << "Class page";
    }
    void theWindowsButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, suggested);
        QFETCH(int, sheets);
        QFETCH(QString, holds);
        QTemporaryDir dir, out;
        writeClass(dir.path(), {"Anna", "Hannah", "Ben"});
        const SeamGuard fixed = Clock::fixSource([] { return QDateTime(QDate::currentDate(), QTime(12, 0)); });
        QString offered;
        const SeamGuard chooser =
            fixSaveFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
                offered = QFileInfo(name).fileName();
                return out.filePath(QStringLiteral("pages"));
            });
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        // "anna" shows Anna and Hannah; Hannah is chosen.
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("pupilFilter")), QStringLiteral("anna"));
        QVERIFY(window.waitUntilShown());
        auto* pupils = window.findChild<QTableView*>(QStringLiteral("pupilsView"));
        QCOMPARE(pupils->model()->rowCount(), 2);
        pupils->setCurrentIndex(pupils->model()->index(1, 0));
        QCOMPARE(pupils->currentIndex().data().toString(), QStringLiteral("Hannah"));
        window.findChild<QAbstractButton*>(button)->click();
        QCOMPARE(offered, suggested);
        const QString pdf = out.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(OverviewFiles::isWholePdf(pdf));
        const QStringList read = sheetsOf(pdf);
        QCOMPARE(read.size(), sheets);
        QVERIFY(read.join(QString()).contains(holds));
        QVERIFY(!holdsName(read.join(QString()), QStringLiteral("Ben"))); // not shown by the filter
        if (button == QLatin1String("pupilPageButton")) {
            QVERIFY(!holdsName(read[0], QStringLiteral("Anna")));
            for (const int score : testScores(QStringLiteral("Anna"), 0))
                QVERIFY(!holdsScore(read[0], score));
        }
    }

    // The command lines write their PDF with no display, and say what is wrong with exit status 2.
    void theCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after --overview FOLDER
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sheets"); // of out.pdf; -1 none written
        QTest::addColumn<QString>("said"); // on standard error
        QTest::addColumn<QString>("onSheet"); // words on the first sheet; empty: not looked at
        QTest::newRow("every pupil") << QStringList{"--pupil-pages", "out.pdf"} << 0 << 28 << "wrote 28 pupil pages"
                                     << "Levels reached in the review";
        QTest::newRow("every pupil, in German")
            << QStringList{"--pupil-pages", "out.pdf", "--language", "de"} << 0 << 28 << "wrote 28 pupil pages"
            << "Erreichte Stufen in der Wiederholung";
        QTest::newRow("the class page, in German")
            << QStringList{"--class-page", "out.pdf", "--language", "de"} << 0 << 2 << "class page of 28"
            << "Klassen";
        QTest::newRow("one pupil, any case") << QStringList{"--pupil-pages", "out.pdf", "--pupil", "ANNA"} << 0 << 1
                                             << "wrote 1 pupil pages" << QString();
        QTest::newRow("accents aside") << QStringList{"--pupil-pages", "out.pdf", "--pupil", "elodie"} << 0 << 1
                                       << "wrote 1" << QString();
        QTest::newRow("a part of names") << QStringList{"--pupil-pages", "out.pdf", "--pupil", "ann"} << 2 << -1
                                         << "--pupil ann: no pupil of that name; near it: Anna, Hannah" << QString();
        QTest::newRow("a slip") << QStringList{"--pupil-pages", "out.pdf", "--pupil", "Loen"} << 2 << -1
                                << "near it: Leon" << QString();
        QTest::newRow("the class page") << QStringList{"--class-page", "out.pdf"} << 0 << 2 << "class page of 28"
                                        << QString();
        QTest::newRow("a file that cannot be written")
            << QStringList{"--class-page", "/proc/out.pdf"} << 2 << -1 << "/proc/out.pdf" << QString();
        QTest::newRow("--pupil alone") << QStringList{"--class-page", "out.pdf", "--pupil", "Anna"} << 2 << -1
                                       << "--pupil goes with --pupil-pages" << QString();
    }
    void theCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(int, sheets);
        QFETCH(QString, said);
        QFETCH(QString, onSheet);
        QTemporaryDir out;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // English unless told
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(out.path());
        program.start(QStringLiteral(RR_PROGRAM_FILE), QStringList{"--overview", folder} + arguments);
        QVERIFY(program.waitForFinished(120000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.contains(said), qPrintable(err));
        QCOMPARE(program.exitCode(), status);
        const QString pdf = out.filePath(QStringLiteral("out.pdf"));
        QCOMPARE(QFile::exists(pdf), sheets >= 0);
        if (sheets >= 0) {
            QVERIFY(OverviewFiles::isWholePdf(pdf));
            QVERIFY(sheetsOf(pdf).size() <= sheets);
            if (arguments.contains(QStringLiteral("--pupil-pages")))
                QCOMPARE(sheetsOf(pdf).size(), sheets);
            if (!onSheet.isEmpty())
                QVERIFY2(sheetsOf(pdf).constFirst().contains(onSheet), qPrintable(sheetsOf(pdf).constFirst()));
        }
        // Nothing else is left in the folder: the work file took its name.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), sheets >= 0 ? 1 : 0);
    }
};

QTEST_MAIN(PrintedPagesTest)
#include "PrintedPages_test.moc"
