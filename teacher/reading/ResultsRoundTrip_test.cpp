// Both kinds of results file, both ways: each record the pupil's windows save, written by the
// program's writer, reads back by the teacher's reader as the same record, field by field.
#include "core/DateTexts.h"
#include "core/ResultsFile.h"
#include "core/ResultsFormat.h"
#include "teacher/reading/ResultsReader.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/SampleRecords.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using ResultsReader::Kind;

namespace {

// How the pupil answered: every answer right, none given, or some wrong and some not given.
enum class Answers { Right, Blank, Mixed };

// The answer typed for `row` (0-based) whose right answer is `right`; `none` when nothing was.
QString answerFor(Answers answers, int row, const QString& right, const QString& none)
{
    // Mixed answers follow the row number: row%5==4 gives `none`, otherwise row%3==0 gives a wrong
    // answer made by appending '1' to the right one, and every other row is right. So row 0 is
    // wrong, row 1 is right, row 4 is blank, row 9 is blank, and row 12 is wrong.
    switch (answers) {
    case Answers::Right: return right;
    case Answers::Blank: return none;
    case Answers::Mixed: return row % 5 == 4 ? none : row % 3 == 0 ? right + QLatin1Char('1') : right;
    }
    // Reached only if `answers` holds a value outside the three enumerators.
    return right;
}

// `rows` facts of the practised operations' level-3 banks, taken in turn, each answered in
// 0 … 12 seconds and a few slower.
QList<ReviewResultsFile::Row> reviewRows(const QStringList& operations, int rows, Answers answers)
{
    // One level-3 bank for each practised operation, kept in the order of
    // ResultsFormat::operationNames(), with indices 0 … 3 mapped onto banks::Operation.
    QList<QStringList> pools;
    for (int i = 0; i < 4; ++i)
        if (operations.contains(ResultsFormat::operationNames().at(i)))
            pools << banks::bank(banks::Operation(i), 3);
    QList<ReviewResultsFile::Row> facts;
    // Rows take the pools in turn. Row n uses pool n % pools.size() and the fact at (n /
    // pools.size()) % pool.size(). With two operations, rows 0 and 1 take fact 0 of each pool,
    // rows 2 and 3 take fact 1, and a bank that runs out starts again from its first fact.
    for (int n = 0; n < rows; ++n) {
        const QStringList& pool = pools.at(n % pools.size());
        const banks::FactParts fact = banks::readFact(pool.at((n / pools.size()) % pool.size()));
        const QString answer = answerFor(answers, n, fact.answer, ResultsFormat::NoAnswer);
        // Row n is timed at n % 13 seconds (0 … 12), except when n % 7 == 6, which gives 100 + n.
        // Row 5 takes 5 seconds, row 6 takes 106, and row 13 takes 113.
        facts << SampleRecords::reviewRow(fact.question, answer, fact.answer, n % 7 == 6 ? 100 + n : n % 13);
    }
    return facts;
}

// Only the last path component is kept, because that is what the reader reports as fileName.
QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Each data row writes one results file with the production writer, reads it back with
// ResultsReader::readFile, and compares every field and row.
class ResultsRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    // The `rows` and `operations` columns matter only for reviews. A timed test always builds
    // TimedTest::Rows rows from its own questions.
    void writtenRecordsReadBackTheSame_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locale"); // the desktop's language, for the date line
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("rows"); // a review's; a timed test has its fifteen
        QTest::addColumn<QStringList>("operations"); // a review's
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("seconds"); // time to complete

        const QStringList all = ResultsFormat::operationNames();
        // The seconds of this time never reach the reader's result: the expected time below keeps
        // only hour and minute, so 15:45:31 is expected back as 15:45.
        const QDateTime thursday(QDate(2026, 12, 10), QTime(15, 45, 31));

        QTest::newRow("test, every answer right") << false << "Anna"
                                                  << "en_US" << thursday << 15 << QStringList() << Answers::Right << 38;
        QTest::newRow("test, no answer given")
            << false << "Ben"
            << "en_US" << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << 15 << QStringList() << Answers::Blank << 60;
        QTest::newRow("test, some wrong and some blank, a name with blanks and dashes")
            << false << "Mary-Jo  van der Berg - 2"
            << "en_US" << QDateTime(QDate(2026, 7, 4), QTime(12, 0)) << 15 << QStringList() << Answers::Mixed << 59;
        // The Greek and Cyrillic letters check the conversion asserted further down: the file
        // holds the Windows-1252 form of the name, while the file name keeps the original letters.
        QTest::newRow("test, a name outside Windows-1252")
            << false << "\u03A3\u03B1\u03C2 \u0418\u0432\u0430\u043D"
            << "en_US" << QDateTime(QDate(2026, 5, 20), QTime(23, 59)) << 15 << QStringList() << Answers::Mixed << 7;

        // Totals of 38, 39 and 40 exercise ReviewResultsFile::layoutFor, which picks the layout
        // from the record's total. The data labels 40 as the other layout.
        QTest::newRow("review of 38 rows")
            << true << "Cy"
            << "en_US" << thursday << 38 << QStringList{all[0], all[3]} << Answers::Mixed << 412;
        QTest::newRow("review of 39 rows") << true << "Dee"
                                           << "en_US" << thursday << 39 << all << Answers::Mixed << 1234;
        QTest::newRow("review of 40 rows, the other layout")
            << true << "Eve"
            << "en_US" << thursday << 40 << QStringList{all[2]} << Answers::Mixed << 600;
        QTest::newRow("review, no answer given") << true << "Fay"
                                                 << "en_US" << QDateTime(QDate(2026, 2, 28), QTime(0, 5)) << 39
                                                 << QStringList{all[1]} << Answers::Blank << 95;
        QTest::newRow("review, every answer right")
            << true << "Gus"
            << "en_US" << thursday << 40 << QStringList{all[0], all[1]} << Answers::Right << 200;
        QTest::newRow("review, a name outside Windows-1252")
            << true << "\u0410\u043D\u043D\u0430-\u041C\u0430\u0440\u0438\u044F"
            << "en_US" << thursday << 39 << QStringList{all[3]} << Answers::Mixed << 300;

        // The date line in the words of each desktop language, both kinds of file.
        const QStringList languages{"de_DE", "fr_FR", "pl_PL", "ru_RU", "el_GR", "ja_JP", "vi_VN"};
        // Language i is dated month 1+i, day 3+3i, at hour 9+i and minute 7i; for i = 6 that gives
        // month 7, day 21, 15:42. Its review is dated 40 days later and practises operation i % 4,
        // so the fifth language goes back to the first operation.
        for (int i = 0; i < languages.size(); ++i) {
            const QDateTime when(QDate(2026, 1 + i, 3 + 3 * i), QTime(9 + i, 7 * i));
            QTest::addRow("test, dated in %s", qPrintable(languages[i]))
                << false << "Hal" << languages[i] << when << 15 << QStringList() << Answers::Mixed << 45;
            QTest::addRow("review, dated in %s", qPrintable(languages[i]))
                << true << "Ida" << languages[i] << when.addDays(40) << 39 << QStringList{all[i % 4]} << Answers::Mixed
                << 321;
        }
    }

    void writtenRecordsReadBackTheSame()
    {
        QFETCH(bool, review);
        QFETCH(QString, name);
        QFETCH(QString, locale);
        QFETCH(QDateTime, when);
        QFETCH(int, rows);
        QFETCH(QStringList, operations);
        QFETCH(Answers, answers);
        QFETCH(int, seconds);

        // The date is written in the desktop locale's words, which is what the reader must parse
        // back to a QDate.
        const QString date = dateText(when.date(), QLocale(locale));
        const QString time = timeText(when.time());
        // The files are written in a temporary folder that is removed when `dir` goes out of scope
        // at the end of the test.
        QTemporaryDir dir;

        // What the reader must give back: every field the file carries.
        ResultsReader::Result expected;
        expected.pupil = name;
        expected.date = when.date();
        expected.time = QTime(when.time().hour(), when.time().minute());
        expected.seconds = seconds;
        SaveOutcome saved;
        if (review) {
            // The flags follow operationNames() order, matching the order in which reviewRows
            // built its pools.
            std::array<bool, 4> practised{};
            for (int i = 0; i < 4; ++i)
                practised[std::size_t(i)] = operations.contains(ResultsFormat::operationNames().at(i));
            const ReviewResultsFile::Record record = SampleRecords::review(
                name, date, time, practised, QString::number(seconds), reviewRows(operations, rows, answers));
            // The layout depends on the record's total. A total with no layout fails this data row
            // here, before anything is written.
            const std::optional<ReviewResultsFile::Layout> layout = ReviewResultsFile::layoutFor(record.total);
            QVERIFY(layout);
            saved =
                writeResultsFile(dir.path(), ReviewResultsFile::fileNamePrefix(), record.name,
                                 ReviewResultsFile::fileNameSuffix(record), ReviewResultsFile::lines(record, *layout));
            expected.kind = Kind::Review;
            expected.operations = operations;
            expected.score = record.score.toInt();
            expected.total = rows;
            for (const ReviewResultsFile::Row& row : record.rows)
                expected.rows << ResultsReader::Row{row.question.trimmed(), row.answer, row.rightAnswer,
                                                    row.verdict == ResultsFormat::Correct, row.seconds.toInt()};
        } else {
            // A timed test's blank answer is an empty string, unlike a review's NoAnswer. The
            // callback receives the 0-based row and that row's right answer.
            const TimedTest::Results results =
                SampleRecords::timedTest(name, date, time, QString::number(seconds), [&](int n, const QString& right) {
                    return answerFor(answers, n, right, QString());
                });
            saved = SampleRecords::writeTimedTest(dir.path(), results);
            expected.kind = Kind::Test;
            expected.score = results.score.toInt();
            expected.total = TimedTest::Rows;
            for (const TimedTest::Row& row : results.rows)
                expected.rows << ResultsReader::Row{row.question, row.answer, row.correct,
                                                    row.verdict == ResultsFormat::Correct, -1};
        }
        // A failed save stops the row and prints the writer's own error text.
        QVERIFY2(saved.saved, qPrintable(saved.error));
        expected.fileName = fileNameOf(saved.path);

        // The file holds "?" for each letter outside Windows-1252; its name keeps the letters.
        QFile file(saved.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the first line is checked for the name. safeNamePart with a limit of 240 gives the
        // part of the file name that must carry the unconverted name.
        QVERIFY(file.readLine().contains(ResultsFormat::toWindows1252(name)));
        QVERIFY(expected.fileName.contains(safeNamePart(name, 240)));

        const ResultsReader::Reading reading = ResultsReader::readFile(saved.path);
        QVERIFY2(reading.ok, qPrintable(reading.why));
        const ResultsReader::Result& got = reading.result;
        QCOMPARE(got.kind, expected.kind);
        QCOMPARE(got.pupil, expected.pupil);
        QCOMPARE(got.date, expected.date);
        QCOMPARE(got.time, expected.time);
        QCOMPARE(got.operations, expected.operations);
        QCOMPARE(got.score, expected.score);
        QCOMPARE(got.total, expected.total);
        QCOMPARE(got.seconds, expected.seconds);
        QCOMPARE(got.fileName, expected.fileName);
        QCOMPARE(got.rows.size(), expected.rows.size());
        // Rows are compared one by one so that a failure message names the row number (1-based)
        // and the text the reader produced.
        for (qsizetype n = 0; n < expected.rows.size(); ++n) {
            const QByteArray where = "row " + QByteArray::number(n + 1);
            const ResultsReader::Row& row = got.rows[n];
            const ResultsReader::Row& want = expected.rows[n];
            QVERIFY2(row.question == want.question, where + ": " + row.question.toUtf8());
            QVERIFY2(row.answer == want.answer, where + ": " + row.answer.toUtf8());
            QVERIFY2(row.rightAnswer == want.rightAnswer, where + ": " + row.rightAnswer.toUtf8());
            QVERIFY2(row.correct == want.correct, where.constData());
            QVERIFY2(row.seconds == want.seconds, where + ": " + QByteArray::number(row.seconds));
        }
    }
};

// No GUI is needed: the test only writes and reads files and formats dates through QLocale.
QTEST_GUILESS_MAIN(ResultsRoundTripTest)
#include "ResultsRoundTrip_test.moc"
