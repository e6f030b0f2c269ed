#include "teacher/reading/ResultsReader.h"

#include "core/ResultsFile.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ResultsReader {

namespace {

const QStringList OperationWords{QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                 QStringLiteral("Multiplication"), QStringLiteral("Division")};

// A results file is a few kilobytes; a large file is not one, and is not read whole.
constexpr qint64 MaxBytes = 1 << 20;

QString intern(StringPool* pool, const QString& text)
{
    if (!pool)
        return text;
    const auto found = pool->constFind(text);
    return found != pool->constEnd() ? *found : *pool->insert(text);
}

// The text a results file holds for `text`: letters outside Windows-1252 became "?".
QString asWritten(const QString& text)
{
    QString written;
    decodeWindows1252(toWindows1252(text), &written);
    return written;
}

// The weekday and month names of every language Qt knows, found by the text a results file holds
// for them. A name that Windows-1252 turned into "?" stands for every name of its length that it
// could be.
class DateNames {
public:
    struct Names {
        QStringList weekdays; // Monday first
        QStringList months; // January first
    };
    QList<Names> languages;
    QHash<QString, QSet<quint32>> weekdays; // language * 8 + day of the week (1 … 7)
    QHash<QString, QList<quint32>> months; // language * 16 + month (1 … 12)

    DateNames()
    {
        QList<QLocale> locales{QLocale::c()};
        locales << QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QSet<QString> seen;
        for (const QLocale& locale : locales) {
            Names names;
            for (int day = 1; day <= 7; ++day)
                names.weekdays << locale.dayName(day, QLocale::LongFormat);
            for (int month = 1; month <= 12; ++month)
                names.months << locale.monthName(month, QLocale::LongFormat);
            const QString all = (names.weekdays + names.months).join(QLatin1Char('\n'));
            if (seen.contains(all))
                continue;
            seen.insert(all);
            const auto language = quint32(languages.size());
            for (int day = 1; day <= 7; ++day)
                weekdays[asWritten(names.weekdays[day - 1])].insert(language * 8 + quint32(day));
            for (int month = 1; month <= 12; ++month)
                months[asWritten(names.months[month - 1])] << language * 16 + quint32(month);
            languages << names;
        }
    }

    // Built once, by whichever thread asks first.
    static const DateNames& all()
    {
        static const DateNames names;
        return names;
    }
};

struct DateReading {
    QDate date;
    QString words; // the weekday and month in their own letters
};

// The dates "<weekday> <month>" of one language can be, on `day` of a month of `year`, with the
// weekday the date's own. A name may hold blanks ("Ch\u1EE7 Nh\u1EADt"), so every split is tried.
QList<DateReading> possibleDates(const QString& words, int day, int year)
{
    const DateNames& names = DateNames::all();
    QList<DateReading> found;
    for (qsizetype blank = words.indexOf(QLatin1Char(' ')); blank > 0;
         blank = words.indexOf(QLatin1Char(' '), blank + 1)) {
        const auto weekdays = names.weekdays.constFind(words.left(blank));
        const auto months = names.months.constFind(words.mid(blank + 1));
        if (weekdays == names.weekdays.constEnd() || months == names.months.constEnd())
            continue;
        for (const quint32 languageMonth : *months) {
            const quint32 language = languageMonth / 16;
            const QDate date(year, int(languageMonth % 16), day);
            if (!date.isValid() || !weekdays->contains(language * 8 + quint32(date.dayOfWeek())))
                continue;
            const DateNames::Names& text = names.languages[qsizetype(language)];
            found << DateReading{
                date, text.weekdays[date.dayOfWeek() - 1] + QLatin1Char(' ') + text.months[date.month() - 1]};
        }
    }
    return found;
}

// "<prefix><name><beforeDate><date>" with the date at the end: the name may hold blanks and
// dashes, so the date starts after the last `beforeDate` that leaves a date.
bool splitNameAndDate(const QString& line, const QString& prefix, const QString& beforeDate, const QString& fileName,
                      QString* name, QDate* date)
{
    if (!line.startsWith(prefix))
        return false;
    for (qsizetype at = line.lastIndexOf(beforeDate); at >= prefix.size();
         at = at > 0 ? line.lastIndexOf(beforeDate, at - 1) : -1) {
        *date = parseDate(line.mid(at + beforeDate.size()), fileName);
        if (date->isValid()) {
            *name = line.mid(prefix.size(), at - prefix.size());
            return true;
        }
    }
    return false;
}

bool readNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= 0 && text == QString::number(*value);
}

// "<before><number><after>"
bool numberBetween(const QString& line, const QString& before, const QString& after, int* value)
{
    if (!line.startsWith(before) || !line.endsWith(after) || line.size() < before.size() + after.size())
        return false;
    return readNumber(line.mid(before.size(), line.size() - before.size() - after.size()), value);
}

// Takes the last blank-free word of `rest` and the run of exactly `blanks` blanks before it.
bool takeLast(QString* rest, int blanks, QString* word)
{
    const int space = int(rest->lastIndexOf(QLatin1Char(' ')));
    *word = rest->mid(space + 1);
    const QString gap(blanks, QLatin1Char(' '));
    const int gapStart = space + 1 - blanks;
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
    const int equals = int(rest.indexOf(QStringLiteral("=") + QString(12, QLatin1Char(' '))));
    if (equals < 1)
        return false;
    row->question = rest.left(equals + 1);
    row->answer = rest.mid(equals + 13);
    return true;
}

// A review row: question, 14 blanks, answer, then blanks, right answer, seconds and verdict with
// separators one blank shorter from row 10 on.
bool readReviewRow(const QString& line, int number, Row* row)
{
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
    if (rest.endsWith(noAnswer)) {
        row->answer = noAnswer;
        rest.chop(noAnswer.size());
    } else {
        const int space = int(rest.lastIndexOf(QLatin1Char(' ')));
        row->answer = rest.mid(space + 1);
        rest.truncate(space + 1);
    }
    // The question keeps its own trailing blank before the 14 of the separator.
    const QString gap(14, QLatin1Char(' '));
    if (!rest.endsWith(gap) || rest.size() <= gap.size())
        return false;
    rest.chop(gap.size());
    row->question = rest.trimmed();
    return !row->question.isEmpty();
}

Reading fail(const QString& fileName, const QString& why)
{
    Reading reading;
    reading.result.fileName = fileName;
    reading.why = why;
    return reading;
}

Row internRow(StringPool* pool, Row row)
{
    row.question = intern(pool, row.question);
    row.answer = intern(pool, row.answer);
    row.rightAnswer = intern(pool, row.rightAnswer);
    return row;
}

// The name as the pupil typed it, letters outside Windows-1252 taken from the file's name.
Result finish(StringPool* pool, Result result)
{
    result.pupil = intern(pool, nameFromFileName(result.pupil, result.fileName, result.kind));
    result.rows.squeeze();
    return result;
}

Reading succeed(const Result& result)
{
    Reading reading;
    reading.ok = true;
    reading.result = result;
    return reading;
}

Reading readTest(const QStringList& lines, const QString& fileName, StringPool* pool)
{
    Result r;
    r.kind = Kind::Test;
    r.fileName = fileName;
    if (lines.size() != 21)
        return fail(fileName, QStringLiteral("a timed test has 21 lines, this file %1").arg(lines.size()));
    if (!splitNameAndDate(lines[0], QStringLiteral("Radezo Ruda Test Practice - "), QStringLiteral("-"), fileName,
                          &r.pupil, &r.date))
        return fail(fileName, QStringLiteral("line 1 names no pupil and date"));
    const QString timePrefix = QStringLiteral("Time Test Was Taken - ");
    r.time = parseTime(lines[1].mid(timePrefix.size()));
    if (!lines[1].startsWith(timePrefix) || !r.time.isValid())
        return fail(fileName, QStringLiteral("line 2 gives no time"));
    if (!numberBetween(lines[2], QStringLiteral("Time To Complete - "), QStringLiteral(" Seconds."), &r.seconds))
        return fail(fileName, QStringLiteral("line 3 gives no time to complete"));
    const int outOf = int(lines[3].indexOf(QStringLiteral(" Out Of ")));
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
        r.rows << internRow(pool, row);
    }
    return succeed(finish(pool, r));
}

Reading readReview(const QStringList& lines, const QString& fileName, StringPool* pool)
{
    Result r;
    r.kind = Kind::Review;
    r.fileName = fileName;
    if (lines.size() < 7)
        return fail(fileName, QStringLiteral("the file is cut short"));
    if (!splitNameAndDate(lines[0], QStringLiteral("Radezo Ruda REVIEW Practice - "), QStringLiteral("-Date: "),
                          fileName, &r.pupil, &r.date))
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
    const QStringList words = factsLine.mid(factsPrefix.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!OperationWords.contains(word) || r.operations.contains(word))
            return fail(fileName, QStringLiteral("the facts line names %1").arg(word));
        r.operations << intern(pool, word);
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
    if (lines.size() - 7 != r.total)
        return fail(fileName,
                    QStringLiteral("%1 rows for %2 questions: the file is cut short or run on")
                        .arg(lines.size() - 7)
                        .arg(r.total));
    r.rows.reserve(r.total);
    for (int n = 0; n < r.total; ++n) {
        Row row;
        if (!readReviewRow(lines[7 + n], n + 1, &row))
            return fail(fileName, QStringLiteral("row %1 cannot be read").arg(n + 1));
        r.rows << internRow(pool, row);
    }
    return succeed(finish(pool, r));
}

// Text that is text in the files but not in their lines: control characters other than line ends.
bool holdsControls(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\r' && u != '\n') || (u >= 0x7F && u <= 0x9F))
            return true;
    }
    return false;
}

// The file's text: Windows-1252 as the program writes it, or UTF-8 as an editor may save it again
// (with its byte-order mark, or without one when every byte above 127 is UTF-8).
bool decodeText(const QByteArray& bytes, QString* text)
{
    const QByteArray mark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(mark);
    const bool high =
        std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    if (marked || high) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8(QByteArrayView(bytes).sliced(marked ? mark.size() : 0));
        if (!utf8.hasError()) {
            *text = decoded;
            return !holdsControls(*text);
        }
        if (marked)
            return false;
    }
    return decodeWindows1252(bytes, text);
}

QString openError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("no permission to read it");
    case ENOENT: return QStringLiteral("it was removed while the folder was read");
    case ELOOP: return QStringLiteral("a link that leads round in a loop");
    default: return QStringLiteral("cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString notAFile(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("a folder, not a file") : QStringLiteral("a pipe or a device, not a file");
}

bool fitsWindows1252(char32_t c)
{
    return c != U'?' && toWindows1252(QString::fromUcs4(&c, 1)) != "?";
}

} // namespace

bool decodeWindows1252(const QByteArray& bytes, QString* text)
{
    text->clear();
    text->reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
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

QDate parseDate(const QString& text, const QString& fileName)
{
    static const QRegularExpression shape(QStringLiteral("^(.+) (\\d{1,2}) (\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(text);
    int day = 0, year = 0;
    if (!match.hasMatch() || !readNumber(match.captured(2), &day) || !readNumber(match.captured(3), &year))
        return {};
    const QList<DateReading> found = possibleDates(match.captured(1), day, year);
    QSet<QDate> dates;
    for (const DateReading& reading : found)
        dates.insert(reading.date);
    if (dates.size() == 1)
        return *dates.begin();
    // Words all "?" that fit several dates: the file's name holds the date in its own letters.
    dates.clear();
    const QString figures = QStringLiteral(" %1 %2").arg(day).arg(match.captured(3));
    for (const DateReading& reading : found)
        if (fileName.contains(reading.words + figures))
            dates.insert(reading.date);
    return dates.size() == 1 ? *dates.begin() : QDate();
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
    return QTime((hour % 12) + (pm ? 12 : 0), minute);
}

QString nameFromFileName(const QString& name, const QString& fileName, Kind kind)
{
    if (!name.contains(QLatin1Char('?')))
        return name;
    const QString prefix =
        kind == Kind::Test ? QStringLiteral("Radezo Ruda Test ") : QStringLiteral("Radezo Ruda REVIEW Test ");
    if (!fileName.startsWith(prefix))
        return name;
    // Compared letter by letter: the file's name has "_" for what a file name cannot hold, and
    // ends the name with "-".
    const std::u32string written = name.toStdU32String();
    const std::u32string saved = fileName.mid(prefix.size()).toStdU32String();
    if (saved.size() <= written.size() || saved[written.size()] != U'-')
        return name;
    static const QString unsafe = QStringLiteral("\\/:*?\"<>|");
    std::u32string taken = written;
    bool changed = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char32_t mine = written[i], theirs = saved[i];
        if (mine == theirs || (theirs == U'_' && unsafe.contains(QChar(char16_t(mine)))))
            continue;
        if (mine != U'?' || fitsWindows1252(theirs))
            return name;
        taken[i] = theirs;
        changed = true;
    }
    return changed ? QString::fromStdU32String(taken) : name;
}

Reading readBytes(const QByteArray& bytes, const QString& fileName, StringPool* pool)
{
    if (bytes.isEmpty())
        return fail(fileName, QStringLiteral("the file is empty"));
    QString text;
    if (!decodeText(bytes, &text))
        return fail(fileName, QStringLiteral("not text"));
    if (!text.endsWith(QLatin1Char('\n')))
        return fail(fileName, QStringLiteral("the last line is not ended: the file is cut short"));
    // CR LF as written, or LF alone as an editor may save it again; never both.
    const QString lineEnd = text.endsWith(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = text.split(lineEnd);
    lines.removeLast(); // after the last line end
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return fail(fileName, QStringLiteral("its lines are ended in two ways"));
    if (lines.first().startsWith(QStringLiteral("Radezo Ruda Test Practice - ")))
        return readTest(lines, fileName, pool);
    if (lines.first().startsWith(QStringLiteral("Radezo Ruda REVIEW Practice - ")))
        return readReview(lines, fileName, pool);
    return fail(fileName, QStringLiteral("not a results file"));
}

Reading readFile(const QString& path, StringPool* pool)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QByteArray native = QFile::encodeName(path);
    // Only a regular file is opened: opening a device may do something, and a pipe waits for a
    // writer. Opening without blocking covers a file that became a pipe in between.
    struct stat status { };
    if (::stat(native.constData(), &status) != 0)
        return fail(fileName, openError(errno));
    if (!S_ISREG(status.st_mode))
        return fail(fileName, notAFile(status.st_mode));
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(fileName, openError(errno));
    QByteArray bytes;
    QString why;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        why = notAFile(status.st_mode);
    else if (status.st_size > MaxBytes)
        why = QStringLiteral("too large for a results file");
    else {
        bytes.resize(qsizetype(status.st_size) + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                why = QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            if (n <= 0)
                break;
            got += n;
            if (got == bytes.size() && got <= MaxBytes)
                bytes.resize(qMin<qsizetype>(got * 2, MaxBytes + 1)); // it grew while being read
        }
        bytes.truncate(got);
    }
    ::close(fd);
    if (!why.isEmpty())
        return fail(fileName, why);
    if (bytes.size() > MaxBytes)
        return fail(fileName, QStringLiteral("too large for a results file"));
    return readBytes(bytes, fileName, pool);
}

QString csvHeader()
{
    return QStringLiteral("kind,pupil,date,time,operations,score,total,seconds,file");
}

QString csvCell(const QString& text)
{
    QString cell = text;
    // A spreadsheet takes a cell starting with one of these for a formula: an apostrophe keeps it
    // text, and a reader still sees the name.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')))
        return cell;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

QString csvLine(const Result& r)
{
    const QStringList fields{
        r.kind == Kind::Test ? QStringLiteral("test") : QStringLiteral("review"),
        csvCell(r.pupil),
        r.date.toString(Qt::ISODate),
        r.time.toString(QStringLiteral("HH:mm")),
        csvCell(r.operations.join(QLatin1Char('+'))),
        QString::number(r.score),
        QString::number(r.total),
        QString::number(r.seconds),
        csvCell(r.fileName),
    };
    return fields.join(QLatin1Char(','));
}

} // namespace ResultsReader
