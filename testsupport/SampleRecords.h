#pragma once
// Records of timed tests and review levels for tests, tools and benchmarks, marked as the program
// marks them and written by the program's own writer. QtCore only, so the core's tests use it too.
#include "core/ResultsFile.h"
#include "core/ResultsFormat.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace SampleRecords {

// The answer typed in a row of the test (0 … 14), given that row's right answer.
using Answering = std::function<QString(int row, const QString& right)>;

// A timed test of the program's fifteen questions, every row and the score marked by the test's
// own rule.
inline TimedTest::Results timedTest(const QString& name, const QString& date, const QString& time,
                                    const QString& timeTaken, const Answering& answering)
{
    TimedTest::Results r;
    r.name = name;
    r.date = date;
    r.time = time;
    r.timeTaken = timeTaken;
    int score = 0;
    for (int i = 0; i < TimedTest::Rows; ++i) {
        const QString right = TimedTest::correctAnswers().at(i);
        const QString answer = answering(i, right);
        const QString verdict = TimedTest::verdict(answer, right);
        score += verdict == ResultsFormat::Correct;
        r.rows[std::size_t(i)] = {TimedTest::questions().at(i), answer, right, verdict};
    }
    r.score = QString::number(score);
    r.total = QString::number(TimedTest::Rows);
    return r;
}

// One fact of a review level; the answer is right only when it is the right answer exactly.
inline ReviewResultsFile::Row reviewRow(const QString& question, const QString& answer, const QString& right,
                                        int seconds)
{
    return {question, answer, right, QString::number(seconds), ResultsFormat::verdict(answer == right)};
}

// `rows` facts of a review level, halves and ones alternately (spaced as the level writes them);
// every fourth answer wrong, every seventh not answered; the first takes `firstSeconds`, the others
// 0 … 12 seconds.
inline QList<ReviewResultsFile::Row> mixedReviewRows(int rows, int firstSeconds = 0)
{
    QList<ReviewResultsFile::Row> list;
    for (int n = 0; n < rows; ++n) {
        const QString right = QString::number(n + 2);
        const QString question =
            n % 2 ? QStringLiteral("%1 \u00F7  2 ").arg(2 * (n + 2)) : QStringLiteral("1  x  %1 ").arg(n + 2);
        const QString answer = n % 7 == 3 ? QString(ResultsFormat::NoAnswer)
            : n % 4 == 1                  ? QString::number(n + 3)
                                          : right;
        list << reviewRow(question, answer, right, n == 0 ? firstSeconds : n % 13);
    }
    return list;
}

// A review level of `rows` in the order asked, its score counted from their verdicts. Operations
// in the file's order: addition, subtraction, multiplication, division.
inline ReviewResultsFile::Record review(const QString& name, const QString& dateText, const QString& timeText,
                                        std::array<bool, 4> operations, const QString& timeTaken,
                                        const QList<ReviewResultsFile::Row>& rows)
{
    ReviewResultsFile::Record r;
    r.name = name;
    r.dateText = dateText;
    r.dateLine = ResultsFormat::reviewDateLine(dateText);
    r.timeText = timeText;
    for (int i = 0; i < 4; ++i)
        r.operations[std::size_t(i)] = ReviewResultsFile::operationWord(i, operations[std::size_t(i)]);
    r.timeTaken = timeTaken;
    r.rows = rows;
    int score = 0;
    for (const ReviewResultsFile::Row& row : rows)
        score += row.verdict == ResultsFormat::Correct;
    r.score = QString::number(score);
    r.total = QString::number(rows.size());
    return r;
}

// The results file of a timed test, under its own name in `folder`, as Save Results writes it.
inline SaveOutcome writeTimedTest(const QString& folder, const TimedTest::Results& results)
{
    return writeResultsFile(folder, TimedTest::resultsFilePrefix(), results.name,
                            TimedTest::resultsFileSuffix(results.date, results.time), TimedTest::resultsLines(results));
}

// The results file of a review level in the 39-question layout, as the marks report writes it.
inline SaveOutcome writeReview(const QString& folder, const ReviewResultsFile::Record& record)
{
    return writeResultsFile(folder, ReviewResultsFile::fileNamePrefix(), record.name,
                            ReviewResultsFile::fileNameSuffix(record),
                            ReviewResultsFile::lines(record, ReviewResultsFile::Layout::ThirtyNine));
}

} // namespace SampleRecords
