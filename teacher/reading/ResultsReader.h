#pragma once
// Reading the results files back, as the teacher's overview needs them: both kinds, as the
// program writes them (CR LF lines, Windows-1252, the date in the desktop's language), and as an
// editor saves them again (LF lines, UTF-8). A file that is not one of them, is cut short or is not
// text is reported with the reason, never read as a wrong row.
#include "core/ResultsFormat.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include <atomic>
#include <optional>

namespace ResultsReader {

using Kind = ResultsFormat::Kind;

struct Row {
    QString question; // as the file shows it, blanks trimmed ("6  X 9 =", "3  x  2")
    QString answer; // the pupil's answer; "No Answer" or empty when none was given
    QString rightAnswer;
    bool correct = false;
    int seconds = -1; // seconds the answer took (review files only)
};

// A row as a window over thousands of results keeps it: the question and how it went. The answers
// themselves are read again from the file when a result is opened.
// Twelve bytes: a class's hundred thousand results hold millions of answers, to a few hundred
// questions, each written out once for the whole program (see questionText()).
struct Answer {
    quint32 questionId = 0; // questionId() of the question as the file shows it
    int seconds = -1;
    bool correct = false;
    QString question() const;
};

// The one number of a question's text in this program, and the text of a number: equal texts have
// equal numbers. Safe in any thread; a number is never given to another text.
quint32 questionId(const QString& question);
QString questionText(quint32 id);

struct Result {
    Kind kind = Kind::Test;
    QString pupil; // as typed
    QDate date;
    QTime time; // to the minute
    QStringList operations; // "Addition" … in the file's order; empty for a timed test
    int score = 0;
    int total = 0;
    int seconds = 0; // time to complete
    QList<Row> rows;
    QList<Answer> answers; // in place of the rows, once keepAnswersOnly() took them
    QString fileName; // the file's name, without its folder
    QString folder; // the folder it was read from
};

struct Reading {
    bool ok = false;
    Result result;
    QString why; // for a file that could not be read
};

// "Thursday December 10 2026", "jeudi d\u00E9cembre 10 2026", "03-45 PM", as the files write them:
// the weekday and month in the words of any language, as Windows-1252 kept them. A date whose
// words were letters outside Windows-1252 (all "?") may fit several languages' dates: then it is
// the one of those that `fileName` (which keeps the letters) names, or none.
QDate parseDate(const QString& text, const QString& fileName = {});
QTime parseTime(const QString& text);

// Equal texts share one copy: the same questions and answers come back in thousands of files.
using StringPool = QSet<QString>;

// Leaves `result` with its answers in place of its rows: a fraction of the memory.
void keepAnswersOnly(Result& result);

// Reading takes time linear in the file's size. `stop`, when given, is looked at as the reading
// goes: once it is set the reading gives up at once, with the reason Stopped.
Reading readBytes(const QByteArray& bytes, const QString& fileName, StringPool* pool = nullptr,
                  const std::atomic<bool>* stop = nullptr);
// Reads a regular file; never waits on a pipe or a device, and never opens one. `path` as
// ResultsFolder::decodeName gives it: a name that is not UTF-8 is read too.
Reading readFile(const QString& path, StringPool* pool = nullptr, const std::atomic<bool>* stop = nullptr);
inline constexpr QLatin1String Stopped("the reading was stopped");

// The pupil's name as the file's first line gives it, with each "?" that stands for a letter
// Windows-1252 could not hold put back from the file's name, which keeps it; `name` unchanged when
// the file's name does not spell the same name.
QString nameFromFileName(const QString& name, const QString& fileName, Kind kind);

// One line of comma-separated values for a result, in the columns
// kind,pupil,date,time,operations,score,total,seconds,file,pupil_grouped (RFC 4180 quoting; a cell
// a spreadsheet would take for a formula starts with an apostrophe); and that header. The pupil is
// the name as typed; pupil_grouped the pupil as the overview groups them (`grouped`, the first
// spelling met of PupilNames::key), so that a spreadsheet's pivot table counts "anna" with "Anna ".
QString csvHeader();
QString csvLine(const Result& result, const QString& grouped);
QString csvCell(const QString& text);

} // namespace ResultsReader
