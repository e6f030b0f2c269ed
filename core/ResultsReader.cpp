/*
 * Reads results files back into Result records and turns those records into lines of
 * comma-separated values. readFile limits the size and passes the bytes to readBytes, which checks
 * the CR LF line ends, decodes Windows-1252, splits the lines and hands them to readTest or
 * readReview according to the first line's prefix. Those two check each line above the rows in
 * order, then read every row from its right end with takeLast. The first check that fails returns
 * a Reading built by fail with ok false and a reason; only a fully read file goes through succeed.
 */
#include "core/ResultsReader.h"

#include "core/ResultsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ResultsReader {

namespace {

// Monday comes first so that an index plus one equals QDate::dayOfWeek, which parseDate compares
// against.
const QStringList Weekdays{QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                           QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                           QStringLiteral("Sunday")};
// An index plus one is the month number, so "December" gives 12.
const QStringList Months{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                         QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                         QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                         QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
// The only words a review's facts line may hold; readReview rejects any other word and any repeat.
const QStringList OperationWords{QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                 QStringLiteral("Multiplication"), QStringLiteral("Division")};

// "<prefix><name>-<date>" with the date at the end: the name may hold blanks and dashes.
bool splitNameAndDate(const QString& line, const QString& prefix, const QString& beforeDate, QString* name, QDate* date)
{
    if (!line.startsWith(prefix))
        return false;
    // The date is found from the line's end because the name may hold blanks and dashes. For
    // "…Practice - Ann-Lee-Thursday December 10 2026" the match is the date, the separator "-"
    // just before it is checked, and the name is "Ann-Lee".
    static const QRegularExpression dateAtEnd(QStringLiteral("([A-Z][a-z]+ [A-Z][a-z]+ \\d{1,2} \\d{4})$"));
    const QRegularExpressionMatch match = dateAtEnd.match(line);
    if (!match.hasMatch())
        return false;
    *date = parseDate(match.captured(1));
    // The separator must lie wholly after the prefix, so a title with no room for it, or with
    // other text there, is refused.
    const int end = int(match.capturedStart(1) - beforeDate.size());
    if (!date->isValid() || end < prefix.size() || line.mid(end, beforeDate.size()) != beforeDate)
        return false;
    *name = line.mid(prefix.size(), end - prefix.size());
    return true;
}

bool readNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    // The round trip through QString::number rejects signs, blanks and leading zeros: "09" reads
    // as 9 but gives back "9", so it fails.
    return ok && *value >= 0 && text == QString::number(*value);
}

// "<before><number><after>"
bool numberBetween(const QString& line, const QString& before, const QString& after, int* value)
{
    // The size check stops a line like "Time To Complete - Seconds." from matching when the before
    // and after texts overlap.
    if (!line.startsWith(before) || !line.endsWith(after) || line.size() < before.size() + after.size())
        return false;
    return readNumber(line.mid(before.size(), line.size() - before.size() - after.size()), value);
}

// Takes the last blank-free word of `rest` and the run of exactly `blanks` blanks before it.
bool takeLast(QString* rest, int blanks, QString* word)
{
    // With no blank, the index is -1, so gapStart is negative and the call fails.
    const int space = int(rest->lastIndexOf(QLatin1Char(' ')));
    *word = rest->mid(space + 1);
    const QString gap(blanks, QLatin1Char(' '));
    const int gapStart = space + 1 - blanks;
    // Only the last `blanks` characters are checked; if the run is longer, the leftover blank
    // makes the next word empty, and the callers reject that empty word.
    if (gapStart < 0 || rest->mid(gapStart, blanks) != gap)
        return false;
    rest->truncate(gapStart);
    return true;
}

bool readVerdict(const QString& word, bool* correct)
{
    if (word == QLatin1String("Correct"))
        *correct = true;
    else if (word == QLatin1String("Incorrect"))
        *correct = false;
    else
        return false;
    return true;
}

// A timed test's row: question, 12 blanks, answer, 12 blanks, right answer, 12 blanks, verdict.
bool readTestRow(const QString& line, Row* row)
{
    QString rest = line;
    QString verdict;
    if (!takeLast(&rest, 12, &verdict) || !readVerdict(verdict, &row->correct))
        return false;
    QString right;
    if (!takeLast(&rest, 12, &right) || right.isEmpty())
        return false;
    row->rightAnswer = right;
    // By now rest is "<question>            <answer>". For an unanswered "6  X 9 =" it is "6  X 9
    // =" followed by 12 blanks, so the answer read is empty. A position below 1 means no such "="
    // was found, or the question would be "=" alone.
    const int equals = int(rest.indexOf(QStringLiteral("=") + QString(12, QLatin1Char(' '))));
    if (equals < 1)
        return false;
    row->question = rest.left(equals + 1);
    // 13 skips the "=" and its 12 blanks.
    row->answer = rest.mid(equals + 13);
    return true;
}

// A review row: question, 14 blanks, answer, then blanks, right answer, seconds and verdict with
// separators one blank shorter from row 10 on.
bool readReviewRow(const QString& line, int number, Row* row)
{
    // Rows 1 to 9 use separators of 13, 17 and 11 blanks; from row 10 each is one shorter. The
    // separators are taken from the right: verdict, then seconds, then right answer.
    const bool firstNine = number <= 9;
    QString rest = line;
    QString verdict, seconds, right;
    if (!takeLast(&rest, firstNine ? 13 : 12, &verdict) || !readVerdict(verdict, &row->correct))
        return false;
    if (!takeLast(&rest, firstNine ? 17 : 16, &seconds) || !readNumber(seconds, &row->seconds))
        return false;
    if (!takeLast(&rest, firstNine ? 11 : 10, &right) || right.isEmpty())
        return false;
    row->rightAnswer = right;
    const QString noAnswer = QStringLiteral("No Answer");
    // "No Answer" holds a blank, so it is matched whole before the last-word rule below would cut
    // it in two.
    if (rest.endsWith(noAnswer)) {
        row->answer = noAnswer;
        rest.chop(noAnswer.size());
    } else {
        // An empty answer leaves rest ending in a blank; the answer is then empty and truncate
        // keeps the whole of rest.
        const int space = int(rest.lastIndexOf(QLatin1Char(' ')));
        row->answer = rest.mid(space + 1);
        rest.truncate(space + 1);
    }
    // The question keeps its own trailing blank before the 14 of the separator.
    const QString gap(14, QLatin1Char(' '));
    // Needing more than 14 characters makes sure some question text lies in front of the
    // separator.
    if (!rest.endsWith(gap) || rest.size() <= gap.size())
        return false;
    rest.chop(gap.size());
    row->question = rest.trimmed();
    return !row->question.isEmpty();
}

// The file's name is kept even on failure, so the caller can say which file was refused.
Reading fail(const QString& fileName, const QString& why)
{
    Reading reading;
    reading.result.fileName = fileName;
    reading.why = why;
    return reading;
}

Reading succeed(const Result& result)
{
    Reading reading;
    reading.ok = true;
    reading.result = result;
    return reading;
}

Reading readTest(const QStringList& lines, const QString& fileName)
{
    Result r;
    r.kind = Kind::Test;
    r.fileName = fileName;
    // Six lines above the rows plus the fifteen rows.
    if (lines.size() != 21)
        return fail(fileName, QStringLiteral("a timed test has 21 lines, this file %1").arg(lines.size()));
    if (!splitNameAndDate(lines[0], QStringLiteral("Radezo Ruda Test Practice - "), QStringLiteral("-"), &r.pupil,
                          &r.date))
        return fail(fileName, QStringLiteral("line 1 names no pupil and date"));
    const QString timePrefix = QStringLiteral("Time Test Was Taken - ");
    // The time is parsed before the prefix is checked, but the check below rejects the result
    // either way.
    r.time = parseTime(lines[1].mid(timePrefix.size()));
    if (!lines[1].startsWith(timePrefix) || !r.time.isValid())
        return fail(fileName, QStringLiteral("line 2 gives no time"));
    if (!numberBetween(lines[2], QStringLiteral("Time To Complete - "), QStringLiteral(" Seconds."), &r.seconds))
        return fail(fileName, QStringLiteral("line 3 gives no time to complete"));
    const int outOf = int(lines[3].indexOf(QStringLiteral(" Out Of ")));
    // 8 is the length of " Out Of ". An empty "after" text makes numberBetween read everything
    // after "Number Correct: ". A timed test must be out of 15 and cannot score more.
    if (outOf < 0 || !numberBetween(lines[3].left(outOf), QStringLiteral("Number Correct: "), QString(), &r.score)
        || !readNumber(lines[3].mid(outOf + 8), &r.total) || r.total != 15 || r.score > r.total)
        return fail(fileName, QStringLiteral("line 4 gives no score out of 15"));
    if (!lines[4].isEmpty()
        || lines[5] != QLatin1String("Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:"))
        return fail(fileName, QStringLiteral("the table's heading is missing"));
    for (int n = 0; n < 15; ++n) {
        Row row;
        if (!readTestRow(lines[6 + n], &row))
            return fail(fileName, QStringLiteral("row %1 cannot be read").arg(n + 1));
        r.rows << row;
    }
    return succeed(r);
}

Reading readReview(const QStringList& lines, const QString& fileName)
{
    Result r;
    r.kind = Kind::Review;
    r.fileName = fileName;
    // Seven lines are the most that are indexed before the row count is known.
    if (lines.size() < 7)
        return fail(fileName, QStringLiteral("the file is cut short"));
    if (!splitNameAndDate(lines[0], QStringLiteral("Radezo Ruda REVIEW Practice - "), QStringLiteral("-Date: "),
                          &r.pupil, &r.date))
        return fail(fileName, QStringLiteral("line 1 names no pupil and date"));
    // The time line and the facts line come in either order (the two layouts).
    const QString timePrefix = QStringLiteral("Time Test Was Taken - ");
    const QString factsPrefix = QStringLiteral("Math Facts Reviewed - ");
    const bool factsFirst = lines[1].startsWith(factsPrefix);
    const QString& timeLine = factsFirst ? lines[2] : lines[1];
    const QString& factsLine = factsFirst ? lines[1] : lines[2];
    r.time = parseTime(timeLine.mid(timePrefix.size()));
    if (!timeLine.startsWith(timePrefix) || !r.time.isValid())
        return fail(fileName, QStringLiteral("no time line"));
    if (!factsLine.startsWith(factsPrefix))
        return fail(fileName, QStringLiteral("no facts line"));
    // SkipEmptyParts drops the blanks each operation word brings with it, so "Addition  Division"
    // gives two words.
    const QStringList words = factsLine.mid(factsPrefix.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!OperationWords.contains(word) || r.operations.contains(word))
            return fail(fileName, QStringLiteral("the facts line names %1").arg(word));
        r.operations << word;
    }
    if (r.operations.isEmpty())
        return fail(fileName, QStringLiteral("the facts line names no operation"));
    if (!numberBetween(lines[3], QStringLiteral("Time To Complete - "), QStringLiteral(" Seconds."), &r.seconds))
        return fail(fileName, QStringLiteral("line 4 gives no time to complete"));
    const QString scoreLine = lines[4];
    const int outOf = int(scoreLine.indexOf(QStringLiteral(" Out Of ")));
    const QString questions = QStringLiteral(" Questions.");
    if (outOf < 0 || !numberBetween(scoreLine.left(outOf), QStringLiteral("Number Correct: "), QString(), &r.score)
        || !numberBetween(scoreLine.mid(outOf), QStringLiteral(" Out Of "), questions, &r.total) || r.score > r.total)
        return fail(fileName, QStringLiteral("line 5 gives no score"));
    if (!lines[5].isEmpty()
        || lines[6]
            != QLatin1String("Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:"))
        return fail(fileName, QStringLiteral("the table's heading is missing"));
    // The row count must equal the stated total exactly, so a total of 0 passes only with the
    // seven lines above the rows.
    if (lines.size() - 7 != r.total)
        return fail(fileName,
                    QStringLiteral("%1 rows for %2 questions: the file is cut short or run on")
                        .arg(lines.size() - 7)
                        .arg(r.total));
    for (int n = 0; n < r.total; ++n) {
        Row row;
        if (!readReviewRow(lines[7 + n], n + 1, &row))
            return fail(fileName, QStringLiteral("row %1 cannot be read").arg(n + 1));
        r.rows << row;
    }
    return succeed(r);
}

QString csvField(const QString& text)
{
    // Fields are quoted only when needed; for Ann "A" the result is "Ann ""A""", with each quote
    // doubled inside the outer pair.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

bool decodeWindows1252(const QByteArray& bytes, QString* text)
{
    text->clear();
    text->reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Tabs and other control bytes are refused; CR and LF get through here and are checked as
        // line ends by readBytes.
        if (b < 0x20 && b != '\r' && b != '\n')
            return false;
        if (b == 0x7F)
            return false;
        const QChar c = fromWindows1252(b);
        // A null character marks a byte fromWindows1252 leaves undefined.
        if (c.isNull())
            return false;
        text->append(c);
    }
    return true;
}

QDate parseDate(const QString& text)
{
    // Splitting on single blanks means a double blank gives an empty part and more than four
    // parts, so the text is refused.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 4 || !Weekdays.contains(parts[0]))
        return {};
    const int month = int(Months.indexOf(parts[1])) + 1;
    int day = 0, year = 0;
    if (month < 1 || !readNumber(parts[2], &day) || !readNumber(parts[3], &year))
        return {};
    // An impossible day such as February 30 gives an invalid date. "Thursday December 10 2026"
    // passes because 2026-12-10 is a Thursday.
    const QDate date(year, month, day);
    // The weekday must be the date's own: a file that says otherwise is not ours.
    if (!date.isValid() || Weekdays.indexOf(parts[0]) + 1 != date.dayOfWeek())
        return {};
    return date;
}

QTime parseTime(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d)-(\\d\\d) (AM|PM)$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return {};
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour < 1 || hour > 12 || minute > 59)
        return {};
    const bool pm = match.captured(3) == QLatin1String("PM");
    // hour % 12 sends 12 to 0: "12-05 AM" gives 00:05, "12-05 PM" gives 12:05 and "03-45 PM" gives
    // 15:45.
    return QTime((hour % 12) + (pm ? 12 : 0), minute);
}

Reading readBytes(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty())
        return fail(fileName, QStringLiteral("the file is empty"));
    // These checks run in order, so a file with bare LF ends is reported as such, not as cut
    // short.
    if (bytes.endsWith("\n") && !bytes.endsWith("\r\n"))
        return fail(fileName, QStringLiteral("its lines are not ended by CR LF"));
    if (!bytes.endsWith("\r\n"))
        return fail(fileName, QStringLiteral("the last line is not ended: the file is cut short"));
    QString text;
    if (!decodeWindows1252(bytes, &text))
        return fail(fileName, QStringLiteral("the file is not text"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Because the bytes end in CR LF, the split always leaves one empty text last, and at least
    // one line stays before it.
    lines.removeLast(); // after the last line end
    // A lone CR or LF inside a line would otherwise end up in a field.
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return fail(fileName, QStringLiteral("a line is not ended by CR LF"));
    if (lines.first().startsWith(QStringLiteral("Radezo Ruda Test Practice - ")))
        return readTest(lines, fileName);
    if (lines.first().startsWith(QStringLiteral("Radezo Ruda REVIEW Practice - ")))
        return readReview(lines, fileName);
    return fail(fileName, QStringLiteral("not a results file"));
}

Reading readFile(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    // A results file is a few kilobytes; a large file is not one, and is not read whole.
    constexpr qint64 MaxBytes = 1 << 20;
    if (!file.open(QIODevice::ReadOnly))
        return fail(fileName, file.errorString());
    if (file.size() > MaxBytes)
        return fail(fileName, QStringLiteral("too large for a results file"));
    // The read is capped as well as checked, so at most MaxBytes + 1 bytes are taken, and an
    // oversized file reaching readBytes is refused there as malformed.
    return readBytes(file.read(MaxBytes + 1), fileName);
}

QString csvHeader()
{
    return QStringLiteral("kind,pupil,date,time,operations,score,total,seconds,file");
}

QString csvLine(const Result& r)
{
    // Kind, date, time and the numbers never hold a comma or quote, so only the pupil, operations
    // and file name go through csvField. Dates come out as 2026-12-10, times on a 24-hour clock
    // such as 15:45, and operations as "Addition+Division", empty for a timed test.
    const QStringList fields{
        r.kind == Kind::Test ? QStringLiteral("test") : QStringLiteral("review"),
        csvField(r.pupil),
        r.date.toString(Qt::ISODate),
        r.time.toString(QStringLiteral("HH:mm")),
        csvField(r.operations.join(QLatin1Char('+'))),
        QString::number(r.score),
        QString::number(r.total),
        QString::number(r.seconds),
        csvField(r.fileName),
    };
    return fields.join(QLatin1Char(','));
}

} // namespace ResultsReader
