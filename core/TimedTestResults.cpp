/*
 * Holds the fixed question and answer lists of the timed test, marks one answer against its right
 * answer, and turns a finished Results record into the lines and file-name parts of the results
 * file. Every layout and verdict word comes from ResultsFormat, while this code supplies the
 * test's data and its order. The two lists are paired by index.
 */
#include "core/TimedTestResults.h"

#include "core/ResultsFormat.h"

namespace TimedTest {

const QStringList& questions()
{
    // Built once, on the first call, and then shared. It has fifteen items, the same count as
    // Rows, so markRows can index both lists with at(i) for every row.
    static const QStringList texts = {
        QStringLiteral("5  X 4 ="),      QStringLiteral("28 \u00F7 4 ="), QStringLiteral("6  X 9 ="),
        QStringLiteral("49 \u00F7 7 ="), QStringLiteral("36 \u00F7 6 ="), QStringLiteral("6  X 0 ="),
        QStringLiteral("45 \u00F7 9 ="), QStringLiteral("8  X 6 ="),      QStringLiteral("32 \u00F7 8 ="),
        QStringLiteral("3 X 12 ="),      QStringLiteral("9 \u00F7 1 ="),  QStringLiteral("3 X 18 ="),
        QStringLiteral("7 \u00F7 7 ="),  QStringLiteral("9 X 9 ="),       QStringLiteral("63 \u00F7 9 ="),
    };
    return texts;
}

const QStringList& correctAnswers()
{
    static const QStringList answers = {
        QStringLiteral("20"), QStringLiteral("7"),  QStringLiteral("54"), QStringLiteral("7"),  QStringLiteral("6"),
        QStringLiteral("0"),  QStringLiteral("5"),  QStringLiteral("48"), QStringLiteral("4"),  QStringLiteral("36"),
        QStringLiteral("9"),  QStringLiteral("54"), QStringLiteral("1"),  QStringLiteral("81"), QStringLiteral("7"),
    };
    return answers;
}

static_assert(Rows == ResultsFormat::TestRows);

// Plain QString equality, case-sensitive and untrimmed. The boolean becomes the verdict word
// through ResultsFormat, and countCorrect later compares each row's verdict with
// ResultsFormat::Correct.
QString verdict(const QString& answer, const QString& correct)
{
    return ResultsFormat::verdict(answer == correct);
}

QStringList resultsLines(const Results& r)
{
    QStringList lines = ResultsFormat::headerLines(ResultsFormat::Kind::Test,
                                                   {.name = r.name,
                                                    .date = r.date,
                                                    .time = r.time,
                                                    .seconds = r.timeTaken,
                                                    .score = r.score,
                                                    .total = r.total,
                                                    .operations = {}});
    // The question rows follow the header lines in the order of r.rows, row 1 first.
    for (const Row& row : r.rows)
        lines << ResultsFormat::testRow(row.question, row.answer, row.correct, row.verdict);
    return lines;
}

QString resultsFilePrefix()
{
    return ResultsFormat::fileNamePrefix(ResultsFormat::Kind::Test);
}

QString resultsFileSuffix(const QString& date, const QString& time)
{
    return ResultsFormat::testFileNameSuffix(date, time);
}

} // namespace TimedTest
