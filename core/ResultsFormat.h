#pragma once
// The results files, both ways: every word, label and line of the timed test's file and of the
// review's file, the characters they are written in and their line ends, how each line is built
// and how it is read back. The pupil's windows write their files with these definitions and the
// teacher's reader reads them with the same ones, so that the two cannot drift apart. QtCore only.
//
// A timed test's file (CR LF after every line, Windows-1252):
//   Radezo Ruda Test Practice - <name>-<date text>
//   Time Test Was Taken - <time text>
//   Time To Complete - <seconds> Seconds.
//   Number Correct: <score> Out Of <total>
//   <empty line>
//   Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:
//   fifteen rows: question, answer, right answer and verdict, 12 blanks apart
//
// A review's file:
//   Radezo Ruda REVIEW Practice - <name>-Date: <date text>
//   Time Test Was Taken - <time text>          (these two lines change places in a file of
//   Math Facts Reviewed - <operation words>     40 questions)
//   Time To Complete - <seconds> Seconds.
//   Number Correct: <score> Out Of <total> Questions.
//   <empty line>
//   Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:
//   one row per question: question, answer, right answer, seconds and verdict (see reviewRow)
//
// The date text ("Thursday December 10 2026", in the desktop's language) and the time text
// ("03-45 PM") are made by DateTexts; here is how a file's reader takes them apart.
#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

namespace ResultsFormat {

enum class Kind { Test, Review };

// ---- Characters and line ends

// Windows-1252 bytes; a character the set cannot hold becomes "?", and so does every control
// character (line breaks and tabs included), so that no text can start a line of its own.
QByteArray toWindows1252(const QString& text);
// The character a Windows-1252 byte stands for; a null character for the five bytes the set
// leaves undefined.
QChar fromWindows1252(unsigned char byte);
// The text of Windows-1252 bytes; false when they hold a byte no results file holds (a control
// character other than a line end, or one the set leaves undefined).
bool decodeWindows1252(const QByteArray& bytes, QString* text);
// Every line ended by CR LF, the last one too.
QByteArray joinCrLf(const QStringList& lines);
inline constexpr QLatin1String LineEnd("\r\n");

// ---- The fixed words

inline constexpr QLatin1String Correct("Correct");
inline constexpr QLatin1String Incorrect("Incorrect");
// A review question left unanswered.
inline constexpr QLatin1String NoAnswer("No Answer");

// "Correct" or "Incorrect".
QString verdict(bool correct);
// False when `word` is neither verdict.
bool readVerdict(const QString& word, bool* correct);

// The four operations of a review, in the order the files list them.
const QStringList& operationNames();
// The word an operation stands as in a review's facts line and file name, blanks around it
// (" Addition "); the empty text when it was not practised. Index order as operationNames().
QString operationWord(int index, bool practised);

// A count as the files write it: digits only, without a sign or a leading zero.
bool readCount(const QString& text, int* value);

// ---- File names: <prefix><name><suffix>

// "Radezo Ruda Test " / "Radezo Ruda REVIEW Test "
QString fileNamePrefix(Kind kind);
// "- <date text>- <time text>.txt"
QString testFileNameSuffix(const QString& dateText, const QString& timeText);
// "- <date text><time text><operation words>.txt": date and time run together and the words
// bring their own blanks.
QString reviewFileNameSuffix(const QString& dateText, const QString& timeText, const QString& operationWords);
// What ends the pupil's name, in line 1 and in the file's name.
inline constexpr QChar NameEnd = u'-';
// Characters a file name cannot hold on Windows or Linux (\ / : * ? " < > | and control
// characters); the name in the file's name has FileNameStandIn in their place.
bool unsafeInFileName(char32_t c);
inline constexpr QChar FileNameStandIn = u'_';

// ---- The lines above the rows

// The first line's text after the name's end for a review: "Date: " + date text.
QString reviewDateLine(const QString& dateText);

// The two layouts of a review's file differ only in the order of the time line and the facts line.
enum class ReviewLayout { ThirtyNine, Forty };

// What the lines above the rows say, as the writer keeps it.
struct Header {
    QString name; // as typed
    QString date; // the date text; for a review its date line (reviewDateLine)
    QString time; // the time text
    QString seconds; // the time to complete
    QString score;
    QString total;
    QString operations; // a review's operation words run together; unused for a timed test
};

// The lines above the rows, the table's heading last.
QStringList headerLines(Kind kind, const Header& header, ReviewLayout layout = ReviewLayout::ThirtyNine);

// Where each of those lines stands, from 0. A review's time and facts lines depend on its layout.
namespace TestLine {
inline constexpr int Title = 0, Time = 1, Seconds = 2, Score = 3, Gap = 4, Heading = 5, FirstRow = 6;
} // namespace TestLine
namespace ReviewLine {
inline constexpr int Title = 0, Seconds = 3, Score = 4, Gap = 5, Heading = 6, FirstRow = 7;
} // namespace ReviewLine
int reviewTimeLine(ReviewLayout layout);
int reviewFactsLine(ReviewLayout layout);
// The rows of a timed test's file.
inline constexpr int TestRows = 15;

// The kind of file whose first line is `line`; none when it starts as neither.
std::optional<Kind> kindOf(const QString& line);
// Splits line 1 into the name and the date text. The name may hold blanks and dashes, so the date
// text starts after the last name end that leaves a text `isDate` takes; false when none does.
// `isDate` sees a view into `line`, so that a line of many name ends costs no copies: an `isDate`
// that turns down long texts at once makes reading the line linear in its length.
bool readTitle(Kind kind, const QString& line, const std::function<bool(QStringView dateText)>& isDate, QString* name);
// The time text of a time line; none when `line` is not one.
std::optional<QString> readTimeLine(const QString& line);
// Which layout a review's file has, from its second line.
ReviewLayout reviewLayoutOf(const QString& secondLine);
// The operation words of a facts line, blanks dropped; none when `line` is not one.
std::optional<QStringList> readFactsLine(const QString& line);
bool readSecondsLine(const QString& line, int* seconds);
bool readScoreLine(Kind kind, const QString& line, int* score, int* total);
// The table's heading.
QString heading(Kind kind);

// ---- The rows

// A timed test's row: question, answer, right answer and verdict, 12 blanks apart.
QString testRow(const QString& question, const QString& answer, const QString& rightAnswer, const QString& verdict);
// The row of review question `number` (1-based): question (which keeps its own trailing blank),
// 14 blanks, answer, 11 blanks, right answer, 17 blanks, seconds, 13 blanks, verdict. From row 10
// on, the last three separators are one blank shorter; files teachers already keep have this
// shape, so it stays.
QString reviewRow(int number, const QString& question, const QString& answer, const QString& rightAnswer,
                  const QString& seconds, const QString& verdict);

// A row as read back.
struct RowFields {
    QString question; // a test's as the file shows it ("6  X 9 ="); a review's with blanks trimmed
    QString answer; // empty or NoAnswer when none was given
    QString rightAnswer;
    bool correct = false;
    int seconds = -1; // a review's only
};
bool readTestRow(const QString& line, RowFields* row);
bool readReviewRow(const QString& line, int number, RowFields* row);

// ---- Date and time texts as the files hold them

// "<weekday> <month> <day> <year>": the words (weekday and month, which may hold blanks), the day
// and the year; none when `text` has not that shape.
struct DateFigures {
    QString words;
    int day = 0;
    int year = 0;
};
std::optional<DateFigures> readDateText(const QString& text);
// The date text of `words` ("<weekday> <month>") on `day` of `year`.
QString dateText(const QString& words, int day, int year);
// "03-45 PM"; an invalid time when `text` is not one.
QTime readTimeText(const QString& text);

} // namespace ResultsFormat
