// Times the results reader on crafted files of 1 MB and 10 MB (line 1 of many name ends and
// blanks, a line of dashes, many date labels) and on plausible files (a review level of as many
// rows as fit), and prints milliseconds and milliseconds per megabyte: a reading linear in a
// file's size keeps the second figure the same at both sizes. The reader refuses files over 1 MB,
// so the 10 MB files go to readBytes directly.
#include "core/ResultsFormat.h"
#include "teacher/reading/ResultsReader.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

const QString Ends = QStringLiteral("\r\n");

QByteArray repeatedTo(const QString& start, const QString& unit, const QString& end, qsizetype size)
{
    const qsizetype room = size - start.size() - end.size();
    return (start + unit.repeated(std::max<qsizetype>(room / unit.size(), 0)) + end).toLatin1();
}

// A review level's file of as many rows as fit in `size`, as the program writes one.
QByteArray plausible(qsizetype size)
{
    const QString row9 = ResultsFormat::reviewRow(1, QStringLiteral("7  x  8 "), QStringLiteral("56"),
                                                  QStringLiteral("56"), QStringLiteral("3"), QStringLiteral("Correct"));
    const int rows = int(size / (row9.size() + 2));
    QStringList lines{QStringLiteral("Radezo Ruda REVIEW Practice - Anna-Date: Friday December 11 2026"),
                      QStringLiteral("Time Test Was Taken - 12-05 AM"),
                      QStringLiteral("Math Facts Reviewed -  Multiplication "),
                      QStringLiteral("Time To Complete - 612 Seconds."),
                      QStringLiteral("Number Correct: %1 Out Of %1 Questions.").arg(rows),
                      QString(),
                      ResultsFormat::heading(ResultsFormat::Kind::Review)};
    for (int n = 1; n <= rows; ++n)
        lines << ResultsFormat::reviewRow(n, QStringLiteral("7  x  8 "), QStringLiteral("56"), QStringLiteral("56"),
                                          QStringLiteral("3"), QStringLiteral("Correct"));
    return ResultsFormat::joinCrLf(lines);
}

// The fastest of three readings, in milliseconds.
double timeReading(const QByteArray& bytes, bool* ok)
{
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        *ok = ResultsReader::readBytes(bytes, QStringLiteral("bench.txt")).ok;
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    ResultsReader::parseDate(QStringLiteral("Thursday December 10 2026")); // the languages' names, built once
    const QString test = QStringLiteral("Radezo Ruda Test Practice - ");
    const QString review = QStringLiteral("Radezo Ruda REVIEW Practice - ");
    const QString testEnds = Ends.repeated(21), reviewEnds = Ends.repeated(8);
    std::printf("%-34s %8s %10s %10s %s\n", "file", "MB", "ms", "ms per MB", "read");
    for (const qsizetype megabytes : {1, 10}) {
        const qsizetype size = megabytes << 20;
        const QList<std::pair<const char*, QByteArray>> files{
            {"line 1: \"a-b \" over and over",
             repeatedTo(test, QStringLiteral("a-b "), QStringLiteral("1 2026") + testEnds, size)},
            {"line 1: dashes", repeatedTo(test, QStringLiteral("-"), testEnds, size)},
            {"line 1: date labels", repeatedTo(review, QStringLiteral("-Date: "), reviewEnds, size)},
            {"a review of many rows", plausible(size)},
        };
        for (const auto& [what, bytes] : files) {
            bool ok = false;
            const double ms = timeReading(bytes, &ok);
            const double mb = double(bytes.size()) / (1 << 20);
            std::printf("%-34s %8.2f %10.1f %10.1f %s\n", what, mb, ms, ms / mb, ok ? "yes" : "refused");
        }
    }
    return 0;
}
