#pragma once
// Reading the results files back, as the teacher's overview needs them: both kinds, exactly as
// the program writes them (CR LF lines, Windows-1252). A file that is not one of them, is cut
// short or is not text is reported with the reason, never read as a wrong row.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace ResultsReader {

enum class Kind { Test, Review };

struct Row {
    QString question; // as the file shows it, blanks trimmed ("6  X 9 =", "3  x  2")
    QString answer; // the pupil's answer; "No Answer" or empty when none was given
    QString rightAnswer;
    bool correct = false;
    int seconds = -1; // seconds the answer took (review files only)
};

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
    QString fileName; // the file's name, without its folder
};

struct Reading {
    bool ok = false;
    Result result;
    QString why; // for a file that could not be read
};

// The text of a Windows-1252 file; false when it holds bytes no text file of ours holds.
bool decodeWindows1252(const QByteArray& bytes, QString* text);

// "Thursday December 10 2026" and "03-45 PM", as the files write them.
QDate parseDate(const QString& text);
QTime parseTime(const QString& text);

Reading readBytes(const QByteArray& bytes, const QString& fileName);
Reading readFile(const QString& path);

// One line of comma-separated values for a result, in the columns
// kind,pupil,date,time,operations,score,total,seconds,file (RFC 4180 quoting); and that header.
QString csvHeader();
QString csvLine(const Result& result);

} // namespace ResultsReader
