/*
 * Writes and parses the plain-text result files of timed tests and review sessions, held in
 * Windows-1252 with LineEnd after every line. Writing builds the header with headerLines and the
 * rows with testRow or reviewRow, then encodes them with joinCrLf; reading decodes with
 * decodeWindows1252, tells the kind from the title with kindOf, and takes each header line and row
 * apart with its read function. Row columns are split by fixed runs of blanks, and the readers
 * peel columns off the end by those exact widths, so writer and reader widths must match.
 */
#include "core/ResultsFormat.h"

#include <QRegularExpression>

namespace ResultsFormat {

namespace {

// The 0x80..0x9F row of Windows-1252; 0 marks the five bytes the set leaves undefined.
constexpr char16_t HighRow[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Control characters and DEL become '?'; ASCII and 0xA0..0xFF keep their code as the byte;
// anything else becomes a 0x80..0x9F byte only if the table holds it. The zero entries are skipped
// so they never match.
char encodeOne(char32_t c)
{
    if (c < 0x20 || c == 0x7F)
        return '?';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (HighRow[i] != 0 && HighRow[i] == c)
            return char(0x80 + i);
    return '?';
}

constexpr QLatin1String TestTitle("Radezo Ruda Test Practice - ");
constexpr QLatin1String ReviewTitle("Radezo Ruda REVIEW Practice - ");
constexpr QLatin1String DateLabel("Date: ");
constexpr QLatin1String TimeLabel("Time Test Was Taken - ");
constexpr QLatin1String FactsLabel("Math Facts Reviewed - ");
constexpr QLatin1String SecondsLabel("Time To Complete - ");
constexpr QLatin1String SecondsEnd(" Seconds.");
constexpr QLatin1String ScoreLabel("Number Correct: ");
constexpr QLatin1String OutOf(" Out Of ");
constexpr QLatin1String ReviewScoreEnd(" Questions.");
constexpr QLatin1String FileNameEnd(".txt");
constexpr QLatin1String Am("AM");
constexpr QLatin1String Pm("PM");

// The blanks between a timed test's columns.
constexpr int TestGap = 12;

// The blanks after a review row's question, answer, right answer and seconds.
struct ReviewGaps {
    int afterQuestion, afterAnswer, afterRight, afterSeconds;
};
// Rows numbered 10 and up use one blank fewer after the answer, right answer and seconds, so a row
// must be read with the same number it was written with.
ReviewGaps reviewGaps(int number)
{
    return number <= 9 ? ReviewGaps{14, 11, 17, 13} : ReviewGaps{14, 10, 16, 12};
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

QLatin1String titleStart(Kind kind)
{
    return kind == Kind::Test ? TestTitle : ReviewTitle;
}

// What stands between the name's end and the date text in line 1.
QString dateStart(Kind kind)
{
    return kind == Kind::Test ? QString() : QString(DateLabel);
}

// "<before><count><after>"
bool countBetween(const QString& line, QLatin1String before, QLatin1String after, int* value)
{
    // The size check keeps before and after from overlapping; "Time To Complete - 42 Seconds."
    // with SecondsLabel and SecondsEnd yields 42.
    if (!line.startsWith(before) || !line.endsWith(after) || line.size() < before.size() + after.size())
        return false;
    return readCount(line.mid(before.size(), line.size() - before.size() - after.size()), value);
}

// Takes the last blank-free word of `rest` and the run of exactly `count` blanks before it.
bool takeLast(QString* rest, int count, QString* word)
{
    // With no blank in rest, space is -1, the whole text becomes the word and gapStart is
    // negative, so the call fails. Rest ending in twelve blanks and "Correct" gives the word
    // "Correct" and is cut back to before those blanks.
    const int space = int(rest->lastIndexOf(QLatin1Char(' ')));
    *word = rest->mid(space + 1);
    const int gapStart = space + 1 - count;
    if (gapStart < 0 || rest->mid(gapStart, count) != blanks(count))
        return false;
    rest->truncate(gapStart);
    return true;
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4())
        bytes.append(encodeOne(c));
    return bytes;
}

QChar fromWindows1252(unsigned char byte)
{
    // An undefined byte of this row gives a null QChar, which decodeWindows1252 treats as
    // unreadable.
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(HighRow[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool decodeWindows1252(const QByteArray& bytes, QString* text)
{
    text->clear();
    text->reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Tab and other control bytes, DEL and undefined high-row bytes make the whole text
        // unreadable; only CR and LF pass.
        if (b < 0x20 && b != '\r' && b != '\n')
            return false;
        if (b == 0x7F)
            return false;
        const QChar c = fromWindows1252(b);
        if (c.isNull())
            return false;
        text->append(c);
    }
    return true;
}

QByteArray joinCrLf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toWindows1252(line);
        bytes += LineEnd.latin1();
    }
    return bytes;
}

QString verdict(bool correct)
{
    return correct ? Correct : Incorrect;
}

bool readVerdict(const QString& word, bool* correct)
{
    if (word == Correct)
        *correct = true;
    else if (word == Incorrect)
        *correct = false;
    else
        return false;
    return true;
}

const QStringList& operationNames()
{
    static const QStringList names{QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                   QStringLiteral("Multiplication"), QStringLiteral("Division")};
    return names;
}

QString operationWord(int index, bool practised)
{
    // The name comes with a blank on each side so it can be spliced between words; an unpractised
    // or out-of-range index gives an empty string.
    if (!practised || index < 0 || index > 3)
        return {};
    return QLatin1Char(' ') + operationNames().at(index) + QLatin1Char(' ');
}

bool readCount(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    // Only the canonical form of a non-negative int passes: "7" is read, while "07", "+7" and "-1"
    // fail because they differ from QString::number of the value.
    return ok && *value >= 0 && text == QString::number(*value);
}

QString fileNamePrefix(Kind kind)
{
    return kind == Kind::Test ? QStringLiteral("Radezo Ruda Test ") : QStringLiteral("Radezo Ruda REVIEW Test ");
}

// Test names put "- " between date and time; review names set the time straight after the date and
// add the operation words.
QString testFileNameSuffix(const QString& dateText, const QString& timeText)
{
    return NameEnd + QStringLiteral(" ") + dateText + QStringLiteral("- ") + timeText + FileNameEnd;
}

QString reviewFileNameSuffix(const QString& dateText, const QString& timeText, const QString& operationWords)
{
    return NameEnd + QStringLiteral(" ") + dateText + timeText + operationWords + FileNameEnd;
}

bool unsafeInFileName(char32_t c)
{
    static const std::u32string_view unsafe = U"\\/:*?\"<>|";
    return c < 0x20 || c == 0x7F || unsafe.find(c) != std::u32string_view::npos;
}

QString reviewDateLine(const QString& dateText)
{
    return DateLabel + dateText;
}

// The two review layouts swap the time and facts lines; reviewLayoutOf tells them apart by whether
// the second line starts with the facts label.
int reviewTimeLine(ReviewLayout layout)
{
    return layout == ReviewLayout::Forty ? 2 : 1;
}

int reviewFactsLine(ReviewLayout layout)
{
    return layout == ReviewLayout::Forty ? 1 : 2;
}

QStringList headerLines(Kind kind, const Header& h, ReviewLayout layout)
{
    const bool test = kind == Kind::Test;
    // Starts as FirstRow empty strings, so any index not filled below stays an empty line; only
    // review headers fill a facts line.
    QStringList lines(test ? TestLine::FirstRow : ReviewLine::FirstRow);
    lines[test ? TestLine::Title : ReviewLine::Title] = titleStart(kind) + h.name + NameEnd + h.date;
    lines[test ? TestLine::Time : reviewTimeLine(layout)] = TimeLabel + h.time;
    if (!test)
        lines[reviewFactsLine(layout)] = FactsLabel + h.operations;
    lines[test ? TestLine::Seconds : ReviewLine::Seconds] = SecondsLabel + h.seconds + SecondsEnd;
    lines[test ? TestLine::Score : ReviewLine::Score] =
        ScoreLabel + h.score + OutOf + h.total + (test ? QString() : QString(ReviewScoreEnd));
    lines[test ? TestLine::Heading : ReviewLine::Heading] = heading(kind);
    return lines;
}

std::optional<Kind> kindOf(const QString& line)
{
    for (const Kind kind : {Kind::Test, Kind::Review})
        if (line.startsWith(titleStart(kind)))
            return kind;
    return std::nullopt;
}

bool readTitle(Kind kind, const QString& line, const std::function<bool(QStringView dateText)>& isDate, QString* name)
{
    const QLatin1String start = titleStart(kind);
    const QString beforeDate = NameEnd + dateStart(kind);
    if (!line.startsWith(start))
        return false;
    // The name may itself contain NameEnd, so occurrences are tried from the last back, and the
    // first whose remainder isDate accepts fixes the name's end; an occurrence inside the title
    // start is never tried.
    for (qsizetype at = line.lastIndexOf(beforeDate); at >= start.size();
         at = at > 0 ? line.lastIndexOf(beforeDate, at - 1) : -1) {
        if (isDate(QStringView(line).sliced(at + beforeDate.size()))) {
            *name = line.mid(start.size(), at - start.size());
            return true;
        }
    }
    return false;
}

std::optional<QString> readTimeLine(const QString& line)
{
    if (!line.startsWith(TimeLabel))
        return std::nullopt;
    return line.mid(TimeLabel.size());
}

ReviewLayout reviewLayoutOf(const QString& secondLine)
{
    return secondLine.startsWith(FactsLabel) ? ReviewLayout::Forty : ReviewLayout::ThirtyNine;
}

std::optional<QStringList> readFactsLine(const QString& line)
{
    if (!line.startsWith(FactsLabel))
        return std::nullopt;
    // Runs of blanks of any length separate the words, and an empty remainder gives an empty list
    // rather than failing.
    return line.mid(FactsLabel.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool readSecondsLine(const QString& line, int* seconds)
{
    return countBetween(line, SecondsLabel, SecondsEnd, seconds);
}

bool readScoreLine(Kind kind, const QString& line, int* score, int* total)
{
    const int outOf = int(line.indexOf(OutOf));
    // The line is cut at the first " Out Of ": "Number Correct: 18 Out Of 20 Questions." in a
    // review gives score 18 and total 20; an empty after-text matches any ending.
    return outOf >= 0 && countBetween(line.left(outOf), ScoreLabel, QLatin1String(), score)
        && countBetween(line.mid(outOf), OutOf, kind == Kind::Test ? QLatin1String() : ReviewScoreEnd, total);
}

QString heading(Kind kind)
{
    return kind == Kind::Test
        ? QStringLiteral("Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:")
        : QStringLiteral("Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:");
}

QString testRow(const QString& question, const QString& answer, const QString& rightAnswer, const QString& verdict)
{
    const QString gap = blanks(TestGap);
    return question + gap + answer + gap + rightAnswer + gap + verdict;
}

QString reviewRow(int number, const QString& question, const QString& answer, const QString& rightAnswer,
                  const QString& seconds, const QString& verdict)
{
    const ReviewGaps gaps = reviewGaps(number);
    return question + blanks(gaps.afterQuestion) + answer + blanks(gaps.afterAnswer) + rightAnswer
        + blanks(gaps.afterRight) + seconds + blanks(gaps.afterSeconds) + verdict;
}

bool readTestRow(const QString& line, RowFields* row)
{
    QString rest = line;
    QString verdict;
    // Columns are peeled off from the right, where the gaps are exact; question and answer are
    // split last because the answer may be empty.
    if (!takeLast(&rest, TestGap, &verdict) || !readVerdict(verdict, &row->correct))
        return false;
    QString right;
    if (!takeLast(&rest, TestGap, &right) || right.isEmpty())
        return false;
    row->rightAnswer = right;
    // The question ends with "=", the answer (which may be empty) follows the gap after it.
    const int equals = int(rest.indexOf(QLatin1Char('=') + blanks(TestGap)));
    // A result below 1 covers both no match and a question that is only "=".
    if (equals < 1)
        return false;
    row->question = rest.left(equals + 1);
    row->answer = rest.mid(equals + 1 + TestGap);
    return true;
}

bool readReviewRow(const QString& line, int number, RowFields* row)
{
    const ReviewGaps gaps = reviewGaps(number);
    QString rest = line;
    QString verdict, seconds, right;
    if (!takeLast(&rest, gaps.afterSeconds, &verdict) || !readVerdict(verdict, &row->correct))
        return false;
    if (!takeLast(&rest, gaps.afterRight, &seconds) || !readCount(seconds, &row->seconds))
        return false;
    if (!takeLast(&rest, gaps.afterAnswer, &right) || right.isEmpty())
        return false;
    row->rightAnswer = right;
    // NoAnswer is matched as a whole suffix first, so it is taken entire rather than by the
    // last-word rule below.
    if (rest.endsWith(NoAnswer)) {
        row->answer = NoAnswer;
        rest.chop(NoAnswer.size());
    } else {
        // With no blank left, space is -1, the whole rest becomes the answer and rest is emptied,
        // which then fails the gap check.
        const int space = int(rest.lastIndexOf(QLatin1Char(' ')));
        row->answer = rest.mid(space + 1);
        rest.truncate(space + 1);
    }
    // The question keeps its own trailing blank before the separator's.
    const QString gap = blanks(gaps.afterQuestion);
    if (!rest.endsWith(gap) || rest.size() <= gap.size())
        return false;
    rest.chop(gap.size());
    row->question = rest.trimmed();
    return !row->question.isEmpty();
}

std::optional<DateFigures> readDateText(const QString& text)
{
    // The words part is greedy, so the last two fields are day and year; readCount then rejects a
    // zero-padded day such as "05".
    static const QRegularExpression shape(QStringLiteral("^(.+) (\\d{1,2}) (\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(text);
    DateFigures figures;
    if (!match.hasMatch() || !readCount(match.captured(2), &figures.day)
        || !readCount(match.captured(3), &figures.year))
        return std::nullopt;
    figures.words = match.captured(1);
    return figures;
}

QString dateText(const QString& words, int day, int year)
{
    // The day is written without padding and the year padded to four digits.
    return QStringLiteral("%1 %2 %3").arg(words).arg(day).arg(year, 4, 10, QLatin1Char('0'));
}

QTime readTimeText(const QString& text)
{
    // Hours run 1..12 with two digits: "07-30 PM" gives 19:30, "12-05 AM" gives 00:05 and "12-05
    // PM" gives 12:05. A mismatch or out-of-range value gives a null QTime.
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d)-(\\d\\d) (%1|%2)$").arg(Am, Pm));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return {};
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour < 1 || hour > 12 || minute > 59)
        return {};
    const bool pm = match.captured(3) == Pm;
    return QTime((hour % 12) + (pm ? 12 : 0), minute);
}

} // namespace ResultsFormat
