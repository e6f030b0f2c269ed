// The class overview over a folder of results written by the program's own writer: the table, its
// filters and sorting, a pupil's chart, the hardest facts, files that cannot be read, a file that
// appears while the window is open, the CSV and the printed page.
#include "app/Overview.h"
#include "app/OverviewCsv.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A test of `right` answers right from the first row on, the rest wrong.
void writeTest(const QString& folder, const QString& name, const QString& date, const QString& time, int right)
{
    // The answer callback gets each question's index and its right answer; returning "1000" from
    // index `right` on makes those answers wrong. With right = 12, the tests below expect the
    // score "12 / 15".
    const TimedTest::Results r =
        SampleRecords::timedTest(name, date, time, QStringLiteral("30"), [right](int i, const QString& correct) {
            return i < right ? correct : QStringLiteral("1000");
        });
    // On failure, QVERIFY in this void helper records the failure and returns from the helper
    // only; the calling test goes on, but it is already marked failed.
    QVERIFY(SampleRecords::writeTimedTest(folder, r).saved);
}

// A review of three facts: "7  x  8" wrong and slow, "2  x  2" right and quick, "9  x  9" as told.
void writeReview(const QString& folder, const QString& name, bool nineRight, int nineSeconds)
{
    // Each row gives the question, the pupil's answer, the right answer and the seconds taken. The
    // questions keep a trailing space, but the facts test expects them without it.
    const ReviewResultsFile::Record r = SampleRecords::review(
        name, QStringLiteral("Friday December 11 2026"), QStringLiteral("10-00 AM"), {false, false, true, false},
        QStringLiteral("60"),
        {SampleRecords::reviewRow(QStringLiteral("7  x  8 "), QStringLiteral("54"), QStringLiteral("56"), 9),
         SampleRecords::reviewRow(QStringLiteral("2  x  2 "), QStringLiteral("4"), QStringLiteral("4"), 1),
         SampleRecords::reviewRow(QStringLiteral("9  x  9 "), nineRight ? QStringLiteral("81") : QStringLiteral("80"),
                                  QStringLiteral("81"), nineSeconds)});
    QVERIFY(SampleRecords::writeReview(folder, r).saved);
}

// Writes raw bytes for files the program's writer did not make; the QFile closes when it goes out
// of scope at the end.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// `--csv` of `folders` as the program writes it: the exit status, standard output and error.
struct Csv {
    // Stays at -1 when a temporary file cannot be opened, so a test comparing the status with 0
    // then fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};
// Runs writeOverviewCsv into two temporary files, so a test sees exactly the bytes and status the
// `--csv` path produces.
Csv csvOf(const QStringList& folders)
{
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {};
    // The temporary files are opened again by name as C streams, which writeOverviewCsv takes; the
    // QTemporaryFile objects keep the files alive and read them from the start afterwards.
    std::FILE* outFile = std::fopen(qPrintable(out.fileName()), "w");
    std::FILE* errFile = std::fopen(qPrintable(err.fileName()), "w");
    Csv csv;
    csv.status = writeOverviewCsv(folders, outFile, errFile);
    // fclose flushes the stdio buffers; reading before it could miss output still held in them.
    std::fclose(outFile);
    std::fclose(errFile);
    csv.out = out.readAll();
    csv.err = err.readAll();
    return csv;
}

// Reads through the filter rather than the model, so the list follows the filters and sort order
// the view shows at that moment.
QStringList column(const OverviewWindow& window, int column)
{
    QStringList values;
    for (int row = 0; row < window.filter()->rowCount(); ++row)
        values << window.filter()->index(row, column).data().toString();
    return values;
}

} // namespace

// The shared folder `dir` outlives each test, so init rebuilds it before every test function and a
// file written by one test never reaches the next.
class OverviewTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    void init()
    {
        // removeRecursively deletes the folder itself too, hence mkpath right after.
        QVERIFY(QDir(dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(dir.path()));
        // Three tests and two reviews give the five readable results the tests count on.
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("03-45 PM"), 12);
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Thursday December 10 2026"),
                  QStringLiteral("03-45 PM"), 14); // the same minute: " (2)"
        writeTest(dir.path(), QStringLiteral("Ben, \"B\""), QStringLiteral("Tuesday December 1 2026"),
                  QStringLiteral("09-05 AM"), 7);
        writeReview(dir.path(), QStringLiteral("Anna"), true, 2);
        writeReview(dir.path(), QStringLiteral("Cy"), false, 4);
        // The status is expected to name two unreadable files, notes.txt and cut.txt, so the .png
        // is passed over without being counted.
        writeBytes(dir.filePath(QStringLiteral("notes.txt")), "buy milk\r\n");
        writeBytes(dir.filePath(QStringLiteral("cut.txt")), "Radezo Ruda Test Practice - Anna-Thu");
        writeBytes(dir.filePath(QStringLiteral("picture.png")), "\x89PNG");
    }

    // The status text and its tooltip carry the counts and the per-file reasons, while the table
    // carries only the results.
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
        QStringList newestFirst = column(window, ResultsModel::When);
        std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
        QCOMPARE(column(window, ResultsModel::When), newestFirst);
        // Sorted by score, the share of right answers counts, not the text.
        window.table()->sortByColumn(ResultsModel::Score, Qt::AscendingOrder);
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"1 / 3", "7 / 15", "2 / 3", "12 / 15", "14 / 15"}));
    }

    // Empty text and invalid dates filter nothing. A `from` equal to `to` keeps that whole day.
    // "Zed" leaves an empty list.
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
        // Sorting by pupil fixes the order of the expected lists; the three "Anna" rows look
        // alike, so their order among themselves does not matter.
        window.table()->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        // Typed as a user would, so the filter is driven through the line edit's signals, not set
        // directly.
        QTest::keyClicks(window.pupilFilter(), pupil);
        // Invalid dates on both ends clear any date limit for the rows that give none.
        if (from.isValid())
            window.filter()->setDates(from, to);
        else
            window.filter()->setDates({}, {});
        QCOMPARE(column(window, ResultsModel::Pupil), pupils);
    }

    // Choosing a result shows its pupil's results over time, oldest first.
    void aPupilsChart()
    {
        // After sorting by pupil, row 0 is one of Anna's rows, so choosing it selects her chart.
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        window.table()->sortByColumn(ResultsModel::Pupil, Qt::AscendingOrder);
        window.table()->setCurrentIndex(window.filter()->index(0, 0));
        // The two tests from the same minute both appear, in the order they were written, before
        // the later review.
        QCOMPARE(window.chart()->accessibleDescription(),
                 QStringLiteral("Anna: 2026-12-10 15:45 12 / 15; 2026-12-10 15:45 14 / 15; 2026-12-11 10:00 2 / 3"));
    }

    // Each fact was asked twice, once in each review. 7 x 8 is wrong in both at 9 seconds each, 9
    // x 9 is wrong only in Cy's review, and 2 x 2 is never wrong. The median of two values is
    // their mean: 2 and 4 seconds give 3.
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
        // No reload is called. QTRY_COMPARE_WITH_TIMEOUT keeps the event loop running for up to
        // 5000 ms, which is where the window's watching of the folder can act.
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
        // The quotes in Ben's name must come out as &quot;, so the page's HTML escapes names.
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
        // "%PDF" shows a PDF was written. A /Font entry with no /Subtype /Image shows the page
        // went out as text, not as a picture.
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Font"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
    }

    // Entries a pupil with write access to a class share can plant: none makes the CSV or the
    // window wait (a wait ends this test by its time limit), and each is named with why.
    void hostileEntriesArePassedOver()
    {
        // Opening a FIFO for reading with no writer blocks. Any read that opens it would hang
        // until the test's time limit.
        const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The link targets are relative, so they resolve within `dir`: "pipe link.txt" points to
        // the FIFO, "gone" does not exist, and loop.txt names itself.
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
        // Six lines: a header and the five results, so no planted entry adds a row.
        QCOMPARE(csv.out.count('\n'), 6);
        for (const QString& reason : reasons)
            QVERIFY2(csv.err.contains(reason.toUtf8() + '\n'), csv.err.constData());

        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(window.model()->rowCount(), 5);
        // Seven: the two unreadable files from init plus the five planted here.
        QVERIFY(window.status()->text().contains(QStringLiteral("7 files could not be read")));
        for (const QString& reason : reasons)
            QVERIFY2(window.status()->toolTip().contains(reason), qPrintable(window.status()->toolTip()));

        // Planted while the window is open: it reads on and still takes a new result.
        QVERIFY(QFile::link(QStringLiteral("pipe.txt"), dir.filePath(QStringLiteral("later.txt"))));
        writeReview(dir.path(), QStringLiteral("Dee"), true, 3);
        QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 6, 5000);
        QTRY_VERIFY(window.status()->text().contains(QStringLiteral("8 files could not be read")));
    }

    // A class drop-box a pupil may write but not list: said so, and the CSV ends with status 2.
    void aFolderThatCannotBeListed()
    {
        // Only root can run the program as "nobody" through runuser; elsewhere the test is
        // skipped.
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
            QSKIP("needs root and runuser, to be a user who may not list the folder");
        QTemporaryDir outer;
        // Group and others may only pass through `outer`, not list it. With 0733, "nobody" may
        // write into and pass through drop-box but not list it.
        QVERIFY(QFile::setPermissions(outer.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QString dropBox = outer.filePath(QStringLiteral("drop-box"));
        QVERIFY(QDir().mkdir(dropBox));
        QCOMPARE(::chmod(QFile::encodeName(dropBox).constData(), 0733), 0);
        // Written as the test's own user, so the folder holds a result the program cannot reach by
        // listing.
        writeReview(dropBox, QStringLiteral("Cy"), true, 2);
        QProcess program;
        program.setProgram(QStringLiteral("runuser"));
        // The program comes from the RR_PROGRAM_FILE macro, run with `--overview` on the folder
        // and `--csv`.
        program.setArguments({QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                              QStringLiteral(RR_PROGRAM_FILE), QStringLiteral("--overview"), dropBox,
                              QStringLiteral("--csv")});
        program.start();
        // waitForFinished returns false if the program has not ended within 30000 ms.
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
        // Names beginning with =, +, - and @; the last also holds quotes and a comma, so its cell
        // needs CSV quoting as well.
        const QStringList names{"=1+1", "+cmd", "-2+3", "@SUM(A1)", "=HYPERLINK(\"http://x.example\",\"go\")"};
        QTemporaryDir folder;
        for (const QString& name : names)
            writeReview(folder.path(), name, true, 2);
        const Csv csv = csvOf({folder.path()});
        QCOMPARE(csv.status, 0);
        QProcess python;
        // Python prints the pupil cell of each row on its own line; SkipEmptyParts drops the empty
        // piece after the last newline.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, sys\nfor row in csv.DictReader(sys.stdin): print(row['pupil'])")});
        QVERIFY(python.waitForStarted());
        python.write(csv.out);
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished());
        QStringList pupils =
            QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Both lists are sorted, because only which names come out is checked, not their order.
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
        // Two date edits are expected. The first is used as the start and the second as the end;
        // from just after Ben's day, they leave out his test.
        const QList<QDateEdit*> dates = window.findChildren<QDateEdit*>();
        QCOMPARE(dates.size(), 2);
        dates[0]->setDate(QDate(2026, 12, 2));
        dates[1]->setDate(QDate(2026, 12, 31));
        QTest::keyClicks(window.pupilFilter(), QStringLiteral("ann"));
        window.table()->sortByColumn(ResultsModel::Score, Qt::AscendingOrder);
        window.table()->setCurrentIndex(window.filter()->index(0, 0));
        // The chosen row's tooltip is kept to check afterwards that the same result is still
        // current.
        const QString chosen = window.filter()->index(0, 0).data(Qt::ToolTipRole).toString();
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"2 / 3", "12 / 15", "14 / 15"}));

        // "anna " falls within the dates and scores 13. The second test is dated before the range,
        // so it adds a model row but no visible one: the model goes from 5 to 7 rows.
        writeTest(dir.path(), QStringLiteral("anna "), QStringLiteral("Friday December 11 2026"),
                  QStringLiteral("11-00 AM"), 13);
        writeTest(dir.path(), QStringLiteral("Anna"), QStringLiteral("Tuesday December 1 2026"),
                  QStringLiteral("11-00 AM"), 1); // before the chosen dates
        QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 7, 5000);
        // The row count can change before the reading has finished, so this wait comes before the
        // filters and current row are checked.
        QVERIFY(window.waitUntilRead());
        QCOMPARE(window.pupilFilter()->text(), QStringLiteral("ann"));
        QCOMPARE(dates[0]->date(), QDate(2026, 12, 2));
        QCOMPARE(dates[1]->date(), QDate(2026, 12, 31));
        QCOMPARE(window.table()->horizontalHeader()->sortIndicatorSection(), int(ResultsModel::Score));
        QCOMPARE(window.table()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // 13 / 15 lands between 12 / 15 and 14 / 15, showing the Score sort still holds after the
        // reload.
        QCOMPARE(column(window, ResultsModel::Score), (QStringList{"2 / 3", "12 / 15", "13 / 15", "14 / 15"}));
        QCOMPARE(window.table()->currentIndex().data(Qt::ToolTipRole).toString(), chosen);
        // "anna " is Anna: her chart takes the new result.
        QVERIFY2(window.chart()->accessibleDescription().contains(QStringLiteral("2026-12-11 11:00 13 / 15")),
                 qPrintable(window.chart()->accessibleDescription()));
    }

    // Saving the PDF of the overview into the folder it shows changes nothing in the window.
    void aPdfInTheFolderIsNoChange()
    {
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        // The spies start after the first reading, so they count only what printing the PDF sets
        // off.
        QSignalSpy inserted(window.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(window.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(window.model(), &QAbstractItemModel::modelReset);
        QSignalSpy read(&window, &OverviewWindow::readingFinished);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("Class Overview.pdf")));
        QVERIFY(window.printTo(printer));
        // A finished reading shows the watcher saw the new PDF. The zero count of model changes
        // then shows the PDF added, removed and reset nothing.
        QVERIFY(read.wait(5000)); // the folder changed, and was looked at
        QVERIFY(window.waitUntilRead());
        QCOMPARE(inserted.size() + removed.size() + reset.size(), 0);
        QCOMPARE(window.model()->rowCount(), 5);
    }

    // With no folder named, the overview reads the results folder and the documents folder, says
    // which, and creates neither.
    void bothResultsFoldersAreRead()
    {
        // One test in a second folder, plus a path inside it that is never created.
        QTemporaryDir documents;
        writeTest(documents.path(), QStringLiteral("Eve"), QStringLiteral("Friday December 11 2026"),
                  QStringLiteral("08-00 AM"), 9);
        const QString missing = documents.filePath(QStringLiteral("not yet"));
        OverviewWindow window(QStringList{dir.path(), documents.path(), missing});
        QVERIFY(window.waitUntilRead());
        // Six: five from `dir` and Eve's one.
        QCOMPARE(window.model()->rowCount(), 6);
        QVERIFY(window.status()->text().contains(dir.path() + QStringLiteral(" and ") + documents.path()));
        QVERIFY(window.status()->text().contains(missing + QStringLiteral(" cannot be read: it does not exist")));
        // The window reports the missing folder but must not make it.
        QVERIFY(!QFileInfo::exists(missing));
        const Csv csv = csvOf({dir.path(), documents.path()});
        // Seven lines: a header and six results from both folders. Each folder gets its own count
        // line on the error stream.
        QCOMPARE(csv.out.count('\n'), 7);
        QVERIFY(csv.err.contains("read 5 results from " + QFile::encodeName(dir.path())));
        QVERIFY(csv.err.contains("read 1 results from " + QFile::encodeName(documents.path())));
    }

    void csvOfTheFolder()
    {
        QTemporaryFile out, err;
        QVERIFY(out.open() && err.open());
        std::FILE* outFile = std::fopen(qPrintable(out.fileName()), "w");
        std::FILE* errFile = std::fopen(qPrintable(err.fileName()), "w");
        // Status 0 even though two files cannot be read; those only go to the error stream.
        QCOMPARE(writeOverviewCsv(dir.path(), outFile, errFile), 0);
        std::fclose(outFile);
        std::fclose(errFile);
        const QList<QByteArray> lines = out.readAll().split('\n');
        // Lines end in CRLF, so splitting on '\n' leaves a '\r' on each.
        QCOMPARE(lines.first(), QByteArray("kind,pupil,date,time,operations,score,total,seconds,file\r"));
        QCOMPARE(lines.size(), 7); // a header, five results, and the empty end
        // Ben's name holds a comma and a quote, so the cell is quoted with the inner quotes
        // doubled. The operations cell is empty for a test. The file cell is quoted because the
        // file name also has a comma.
        QVERIFY(lines.contains("test,\"Ben, \"\"B\"\"\",2026-12-01,09:05,,7,15,30,"
                               "\"Radezo Ruda Test Ben, _B_- Tuesday December 1 2026- 09-05 AM.txt\"\r"));
        const QByteArray errors = err.readAll();
        // Three lines: notes.txt, cut.txt, and the folder's summary line.
        QCOMPARE(errors.count('\n'), 3); // two files, and what the folder gave
        QVERIFY(errors.contains("notes.txt: not a results file\n"));
        QVERIFY(errors.contains("read 5 results from " + QFile::encodeName(dir.path())));

        QTemporaryFile none;
        QVERIFY(none.open());
        std::FILE* sink = std::fopen(qPrintable(none.fileName()), "w");
        // A missing folder gives status 2. Both streams go to one sink, since their text is not
        // checked here.
        QCOMPARE(writeOverviewCsv(dir.filePath(QStringLiteral("missing")), sink, sink), 2);
        std::fclose(sink);
    }
};

// Builds the application and runs each private slot in turn, with init before every one.
QTEST_MAIN(OverviewTest)
#include "overview_test.moc"
