#pragma once
// What the fuzzing targets share: how an input is cut into its parts, the checks that stop a run
// with the input kept, and a reader of CSV lines to read the table's lines back with.
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/ResultsReader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace FuzzChecks {

// Stops the run when a property does not hold: libFuzzer keeps the input as a crash.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// "<first>\0<rest>": a file's name and its bytes, say. No NUL: all is the rest.
inline std::pair<QByteArray, QByteArray> cutAtNul(const QByteArray& input)
{
    const qsizetype nul = input.indexOf('\0');
    if (nul < 0)
        return {QByteArray(), input};
    return {input.left(nul), input.mid(nul + 1)};
}

// A control character, or a line break of any kind: never in a name a teacher sees, nor a CSV line.
inline bool isControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}
inline bool holdsControls(const QString& text)
{
    for (const QChar c : text)
        if (isControl(c.unicode()))
            return true;
    return false;
}

// A cell a spreadsheet takes for a formula.
inline bool startsFormula(const QString& cell)
{
    return !cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front());
}

// The cells of one CSV line (RFC 4180: quoted cells may hold commas, quotes doubled, line breaks);
// none when the line is not well formed.
inline std::optional<QStringList> readCsvLine(const QString& line)
{
    QStringList cells;
    QString cell;
    qsizetype i = 0;
    for (;;) {
        cell.clear();
        if (i < line.size() && line[i] == QLatin1Char('"')) {
            for (++i;; ++i) {
                if (i >= line.size())
                    return std::nullopt; // a quote left open
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i];
            }
            if (i < line.size() && line[i] != QLatin1Char(','))
                return std::nullopt; // text after a closing quote
        } else {
            for (; i < line.size() && line[i] != QLatin1Char(','); ++i) {
                if (line[i] == QLatin1Char('"') || line[i] == QLatin1Char('\r') || line[i] == QLatin1Char('\n'))
                    return std::nullopt;
                cell += line[i];
            }
        }
        cells << cell;
        if (i >= line.size())
            return cells;
        ++i; // the comma
    }
}

// The cell csvCell gives for `text`, as a spreadsheet reads it back: the text, after an
// apostrophe when it would start a formula.
inline QString guarded(const QString& text)
{
    return startsFormula(text) ? QLatin1Char('\'') + text : text;
}

// A result's CSV line reads back as its cells, none a formula.
inline void checkCsvLine(const ResultsReader::Result& r, const QString& shownFileName)
{
    // The pupil as grouped, for the last cell, is the name itself here: a name may come from the file.
    const QString line = ResultsReader::csvLine(r, r.pupil);
    const std::optional<QStringList> cells = readCsvLine(line);
    require(cells.has_value(), "the CSV line reads back");
    require(cells->size() == ResultsReader::csvHeader().count(QLatin1Char(',')) + 1, "a cell for every column");
    require(cells->at(1) == guarded(r.pupil), "the pupil's cell reads back");
    require(cells->at(4) == guarded(r.operations.join(QLatin1Char('+'))), "the operations' cell reads back");
    require(cells->at(5) == QString::number(r.score) && cells->at(6) == QString::number(r.total)
                && cells->at(7) == QString::number(r.seconds),
            "the figures read back");
    require(cells->at(8) == guarded(shownFileName), "the file's cell reads back");
    require(!holdsControls(cells->at(8)), "no control character in the file's cell");
    require(cells->at(9) == guarded(r.pupil), "the grouped pupil's cell reads back");
    for (const QString& cell : *cells)
        require(!startsFormula(cell), "no cell starts a formula");
}

inline bool sameRows(const QList<ResultsReader::Row>& a, const QList<ResultsReader::Row>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].question != b[i].question || a[i].answer != b[i].answer || a[i].rightAnswer != b[i].rightAnswer
            || a[i].correct != b[i].correct || a[i].seconds != b[i].seconds)
            return false;
    return true;
}

inline bool sameReading(const ResultsReader::Reading& a, const ResultsReader::Reading& b)
{
    const ResultsReader::Result &x = a.result, &y = b.result;
    return a.ok == b.ok && a.why == b.why && x.kind == y.kind && x.pupil == y.pupil && x.date == y.date
        && x.time == y.time && x.operations == y.operations && x.score == y.score && x.total == y.total
        && x.seconds == y.seconds && x.fileName == y.fileName && sameRows(x.rows, y.rows);
}

// What every reading that succeeds holds.
inline void checkResult(const ResultsReader::Result& r)
{
    require(r.score >= 0 && r.score <= r.total, "a score never above its total");
    require(r.seconds >= 0, "a time to complete of no fewer than 0 seconds");
    require(r.rows.size() == r.total, "a row for every question");
    require(r.date.isValid() && r.time.isValid(), "a date and a time");
    require(!holdsControls(r.pupil), "no control character in the pupil's name");
    for (const ResultsReader::Row& row : r.rows) {
        require(r.kind == ResultsReader::Kind::Test ? row.seconds == -1 : row.seconds >= 0, "a row's seconds");
        // One fact, one name: the name of a fact is its own name.
        const QString fact = FactsToPractise::normalFact(row.question);
        require(FactsToPractise::normalFact(fact) == fact, "a fact's name names it");
    }
}

} // namespace FuzzChecks
