/*
 * Turns a review Record into the teacher's results file: the parts of its name, its header and row
 * lines, and the row count and layout that a total calls for. Every wording is ResultsFormat's.
 * This code only picks which record fields go where. The four operation words are joined in fixed
 * order and used for both the file name and the facts line.
 */
#include "core/ReviewResultsFile.h"

#include "core/DateTexts.h"
#include "core/ResultsFormat.h"

#include <QDateTime>

namespace ReviewResultsFile {

namespace {

QString operationWords(const Record& record)
{
    // Unpractised operations are empty texts, so only the practised words remain: addition and
    // division give " Addition  Division ".
    return record.operations[0] + record.operations[1] + record.operations[2] + record.operations[3];
}

} // namespace

QString operationWord(int index, bool practised)
{
    return ResultsFormat::operationWord(index, practised);
}

QString fileNamePrefix()
{
    return ResultsFormat::fileNamePrefix(ResultsFormat::Kind::Review);
}

QString fileNameSuffix(const Record& record)
{
    return ResultsFormat::reviewFileNameSuffix(record.dateText, record.timeText, operationWords(record));
}

QString rowLine(int number, const Row& row)
{
    return ResultsFormat::reviewRow(number, row.question, row.answer, row.rightAnswer, row.seconds, row.verdict);
}

int rowsForTotal(const QString& total)
{
    bool ok = false;
    const int value = total.toInt(&ok);
    // Only the text the report itself writes names a level: no blanks, signs or leading zeros.
    if (!ok || value < 1 || value > MostRows || QString::number(value) != total)
        return 0;
    return value;
}

std::optional<Layout> layoutFor(const QString& total)
{
    const int rows = rowsForTotal(total);
    if (rows == 0)
        return std::nullopt;
    // Forty only for exactly 40 rows; any total from 1 to 39 takes the 39-question layout.
    return rows == MostRows ? Layout::Forty : Layout::ThirtyNine;
}

void setDate(Record& record, const QDateTime& when)
{
    record.dateText = dateText(when.date());
    record.dateLine = ResultsFormat::reviewDateLine(record.dateText);
    record.timeText = timeText(when.time());
}

QStringList lines(const Record& record, Layout layout)
{
    QStringList out = ResultsFormat::headerLines(ResultsFormat::Kind::Review,
                                                 {.name = record.name,
                                                  .date = record.dateLine,
                                                  .time = record.timeText,
                                                  .seconds = record.timeTaken,
                                                  .score = record.score,
                                                  .total = record.total,
                                                  .operations = operationWords(record)},
                                                 layout);
    for (int i = 0; i < record.rows.size(); ++i)
        out << rowLine(i + 1, record.rows[i]);
    return out;
}

} // namespace ReviewResultsFile
