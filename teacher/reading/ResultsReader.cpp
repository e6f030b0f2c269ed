#include "teacher/reading/ResultsReader.h"

#include "core/ResultsFormat.h"
#include "teacher/reading/ResultsFolder.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ResultsReader {

namespace {

using namespace ResultsFormat;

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
    // The longest date text any language writes: "<weekday> <month> <day> <year>", as the keys
    // above hold the words. A longer text is no date, whatever it holds.
    qsizetype longestDateText = 0;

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
        qsizetype longestWeekday = 0, longestMonth = 0;
        for (auto it = weekdays.cbegin(); it != weekdays.cend(); ++it)
            longestWeekday = std::max(longestWeekday, it.key().size());
        for (auto it = months.cbegin(); it != months.cend(); ++it)
            longestMonth = std::max(longestMonth, it.key().size());
        longestDateText = longestWeekday + 1 + longestMonth + QStringLiteral(" 31 2026").size();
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

// Line 1: the name, and the date that the last name end leaves. Only a text short enough to be a
// date is looked at, so that a line of many dashes is read in one pass.
bool readNameAndDate(Kind kind, const QString& line, const QString& fileName, QString* name, QDate* date)
{
    const qsizetype longest = DateNames::all().longestDateText;
    return readTitle(
        kind, line,
        [&](QStringView text) {
            if (text.size() > longest)
                return false;
            *date = parseDate(text.toString(), fileName);
            return date->isValid();
        },
        name);
}

Row rowFrom(const RowFields& fields)
{
    Row row;
    row.question = fields.question;
    row.answer = fields.answer;
    row.rightAnswer = fields.rightAnswer;
    row.correct = fields.correct;
    row.seconds = fields.seconds;
    return row;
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

bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// How many rows are read between two looks at the stop flag.
constexpr int RowsBetweenLooks = 256;

Reading readTest(const QStringList& lines, const QString& fileName, StringPool* pool)
{
    Result r;
    r.kind = Kind::Test;
    r.fileName = fileName;
    const int lineCount = TestLine::FirstRow + TestRows;
    if (lines.size() != lineCount)
        return fail(fileName,
                    QCoreApplication::translate("ResultsReader", "a timed test has %1 lines, this file %2")
                        .arg(lineCount)
                        .arg(lines.size()));
    if (!readNameAndDate(Kind::Test, lines[TestLine::Title], fileName, &r.pupil, &r.date))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 1 names no pupil and date"));
    r.time = parseTime(readTimeLine(lines[TestLine::Time]).value_or(QString()));
    if (!r.time.isValid())
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 2 gives no time"));
    if (!readSecondsLine(lines[TestLine::Seconds], &r.seconds))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 3 gives no time to complete"));
    if (!readScoreLine(Kind::Test, lines[TestLine::Score], &r.score, &r.total) || r.total != TestRows
        || r.score > r.total)
        return fail(fileName,
                    QCoreApplication::translate("ResultsReader", "line 4 gives no score out of %1").arg(TestRows));
    if (!lines[TestLine::Gap].isEmpty() || lines[TestLine::Heading] != heading(Kind::Test))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "the table's heading is missing"));
    for (int n = 0; n < TestRows; ++n) {
        RowFields row;
        if (!readTestRow(lines[TestLine::FirstRow + n], &row))
            return fail(fileName, QCoreApplication::translate("ResultsReader", "row %1 cannot be read").arg(n + 1));
        r.rows << internRow(pool, rowFrom(row));
    }
    return succeed(finish(pool, r));
}

Reading readReview(const QStringList& lines, const QString& fileName, StringPool* pool, const std::atomic<bool>* stop)
{
    Result r;
    r.kind = Kind::Review;
    r.fileName = fileName;
    if (lines.size() < ReviewLine::FirstRow)
        return fail(fileName, QCoreApplication::translate("ResultsReader", "the file is cut short"));
    if (!readNameAndDate(Kind::Review, lines[ReviewLine::Title], fileName, &r.pupil, &r.date))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 1 names no pupil and date"));
    // The time line and the facts line come in either order (the two layouts).
    const ReviewLayout layout = reviewLayoutOf(lines[ReviewLine::Title + 1]);
    r.time = parseTime(readTimeLine(lines[reviewTimeLine(layout)]).value_or(QString()));
    if (!r.time.isValid())
        return fail(fileName, QCoreApplication::translate("ResultsReader", "no time line"));
    const std::optional<QStringList> words = readFactsLine(lines[reviewFactsLine(layout)]);
    if (!words)
        return fail(fileName, QCoreApplication::translate("ResultsReader", "no facts line"));
    for (const QString& word : *words) {
        if (!operationNames().contains(word) || r.operations.contains(word))
            return fail(fileName, QCoreApplication::translate("ResultsReader", "the facts line names %1").arg(word));
        r.operations << intern(pool, word);
    }
    if (r.operations.isEmpty())
        return fail(fileName, QCoreApplication::translate("ResultsReader", "the facts line names no operation"));
    if (!readSecondsLine(lines[ReviewLine::Seconds], &r.seconds))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 4 gives no time to complete"));
    if (!readScoreLine(Kind::Review, lines[ReviewLine::Score], &r.score, &r.total) || r.score > r.total)
        return fail(fileName, QCoreApplication::translate("ResultsReader", "line 5 gives no score"));
    if (!lines[ReviewLine::Gap].isEmpty() || lines[ReviewLine::Heading] != heading(Kind::Review))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "the table's heading is missing"));
    if (lines.size() - ReviewLine::FirstRow != r.total)
        return fail(
            fileName,
            QCoreApplication::translate("ResultsReader", "%1 rows for %2 questions: the file is cut short or run on")
                .arg(lines.size() - ReviewLine::FirstRow)
                .arg(r.total));
    r.rows.reserve(r.total);
    for (int n = 0; n < r.total; ++n) {
        if (n % RowsBetweenLooks == 0 && stopped(stop))
            return fail(fileName, Stopped);
        RowFields row;
        if (!readReviewRow(lines[ReviewLine::FirstRow + n], n + 1, &row))
            return fail(fileName, QCoreApplication::translate("ResultsReader", "row %1 cannot be read").arg(n + 1));
        r.rows << internRow(pool, rowFrom(row));
    }
    return succeed(finish(pool, r));
}

// Text that is text in the files but not in their lines: control characters other than line ends,
// and the line and paragraph separators, which some programs take for line ends.
bool holdsControls(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\r' && u != '\n') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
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
    case EPERM: return QCoreApplication::translate("ResultsReader", "no permission to read it");
    case ENOENT: return QCoreApplication::translate("ResultsReader", "it was removed while the folder was read");
    case ELOOP: return QCoreApplication::translate("ResultsReader", "a link that leads round in a loop");
    default:
        return QCoreApplication::translate("ResultsReader", "cannot be opened (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString notAFile(mode_t mode)
{
    return S_ISDIR(mode) ? QCoreApplication::translate("ResultsReader", "a folder, not a file")
                         : QCoreApplication::translate("ResultsReader", "a pipe or a device, not a file");
}

bool fitsWindows1252(char32_t c)
{
    return c != U'?' && toWindows1252(QString::fromUcs4(&c, 1)) != "?";
}

// A letter a pupil may have typed: not a control character, a line or paragraph break, a stand-in
// for a byte that was not UTF-8 (see ResultsFolder::decodeName), or the replacement character.
bool typable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return c != QChar::ReplacementCharacter;
    }
}

} // namespace

QDate parseDate(const QString& text, const QString& fileName)
{
    if (text.size() > DateNames::all().longestDateText)
        return {};
    const std::optional<DateFigures> figures = readDateText(text);
    if (!figures)
        return {};
    const QList<DateReading> found = possibleDates(figures->words, figures->day, figures->year);
    QSet<QDate> dates;
    for (const DateReading& reading : found)
        dates.insert(reading.date);
    if (dates.size() == 1)
        return *dates.begin();
    // Words all "?" that fit several dates: the file's name holds the date in its own letters.
    dates.clear();
    for (const DateReading& reading : found)
        if (fileName.contains(dateText(reading.words, figures->day, figures->year)))
            dates.insert(reading.date);
    return dates.size() == 1 ? *dates.begin() : QDate();
}

QTime parseTime(const QString& text)
{
    return readTimeText(text);
}

QString nameFromFileName(const QString& name, const QString& fileName, Kind kind)
{
    if (!name.contains(QLatin1Char('?')))
        return name;
    const QString prefix = fileNamePrefix(kind);
    if (!fileName.startsWith(prefix))
        return name;
    // Compared letter by letter: the file's name has a stand-in for what a file name cannot hold,
    // and ends the name as line 1 does.
    const std::u32string written = name.toStdU32String();
    const std::u32string saved = fileName.mid(prefix.size()).toStdU32String();
    if (saved.size() <= written.size() || saved[written.size()] != NameEnd.unicode())
        return name;
    std::u32string taken = written;
    bool changed = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char32_t mine = written[i], theirs = saved[i];
        if (mine == theirs || (theirs == FileNameStandIn.unicode() && unsafeInFileName(mine)))
            continue;
        if (mine != U'?' || fitsWindows1252(theirs) || !typable(theirs))
            return name;
        taken[i] = theirs;
        changed = true;
    }
    return changed ? QString::fromStdU32String(taken) : name;
}

Reading readBytes(const QByteArray& bytes, const QString& fileName, StringPool* pool, const std::atomic<bool>* stop)
{
    if (bytes.isEmpty())
        return fail(fileName, QCoreApplication::translate("ResultsReader", "the file is empty"));
    QString text;
    if (!decodeText(bytes, &text))
        return fail(fileName, QCoreApplication::translate("ResultsReader", "not text"));
    if (stopped(stop))
        return fail(fileName, Stopped);
    if (!text.endsWith(QLatin1Char('\n')))
        return fail(fileName,
                    QCoreApplication::translate("ResultsReader", "the last line is not ended: the file is cut short"));
    // CR LF as written, or LF alone as an editor may save it again; never both.
    const QString lineEnd = text.endsWith(LineEnd) ? QString(LineEnd) : QStringLiteral("\n");
    QStringList lines = text.split(lineEnd);
    lines.removeLast(); // after the last line end
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return fail(fileName, QCoreApplication::translate("ResultsReader", "its lines are ended in two ways"));
    const std::optional<Kind> kind = kindOf(lines.first());
    if (!kind)
        return fail(fileName, QCoreApplication::translate("ResultsReader", "not a results file"));
    if (stopped(stop))
        return fail(fileName, Stopped);
    return *kind == Kind::Test ? readTest(lines, fileName, pool) : readReview(lines, fileName, pool, stop);
}

Reading readFile(const QString& path, StringPool* pool, const std::atomic<bool>* stop)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QByteArray native = ResultsFolder::encodeName(path);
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
        why = QCoreApplication::translate("ResultsReader", "too large for a results file");
    else {
        bytes.resize(qsizetype(status.st_size) + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                why = QCoreApplication::translate("ResultsReader", "cannot be read (%1)")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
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
        return fail(fileName, QCoreApplication::translate("ResultsReader", "too large for a results file"));
    return readBytes(bytes, fileName, pool, stop);
}

namespace {

// Every question text met, by number. The texts are kept in blocks that never move, so that a
// text is read without a lock: a number reaches another thread only inside an answer, handed over
// after the text was stored.
class QuestionTexts {
public:
    static constexpr quint32 BlockTexts = 4096;
    static constexpr quint32 Blocks = 4096;

    quint32 idOf(const QString& question)
    {
        const std::lock_guard lock(m_mutex);
        const auto known = m_ids.constFind(question);
        if (known != m_ids.cend())
            return *known;
        const quint32 id = m_count;
        if (id >= BlockTexts * Blocks)
            return 0; // beyond any class: the first text stands in (see the caller)
        auto& block = m_blocks[id / BlockTexts];
        if (!block)
            block = std::make_unique<std::array<QString, BlockTexts>>();
        (*block)[id % BlockTexts] = question;
        m_ids.insert(question, id);
        m_count = id + 1;
        return id;
    }
    QString text(quint32 id) const
    {
        const auto& block = m_blocks[id / BlockTexts % Blocks];
        return block ? (*block)[id % BlockTexts] : QString();
    }

private:
    std::mutex m_mutex;
    QHash<QString, quint32> m_ids;
    quint32 m_count = 0;
    std::array<std::unique_ptr<std::array<QString, BlockTexts>>, Blocks> m_blocks;
};

QuestionTexts& questionTexts()
{
    static QuestionTexts texts;
    return texts;
}

} // namespace

quint32 questionId(const QString& question)
{
    return questionTexts().idOf(question);
}

QString questionText(quint32 id)
{
    return questionTexts().text(id);
}

QString Answer::question() const
{
    return questionText(questionId);
}

void keepAnswersOnly(Result& result)
{
    // Sixteen million different questions are more than any folder of results files holds: past
    // them, a result keeps its rows.
    QList<Answer> answers;
    answers.reserve(result.rows.size());
    for (const Row& row : std::as_const(result.rows)) {
        const quint32 id = questionId(row.question);
        if (questionText(id) != row.question)
            return;
        answers.append(Answer{id, row.seconds, row.correct});
    }
    result.answers = std::move(answers);
    result.rows = {};
}

QString csvHeader()
{
    return QStringLiteral("kind,pupil,date,time,operations,score,total,seconds,file,pupil_grouped");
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

QString csvLine(const Result& r, const QString& grouped)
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
        csvCell(ResultsFolder::shownName(r.fileName)),
        csvCell(grouped),
    };
    return fields.join(QLatin1Char(','));
}

} // namespace ResultsReader
