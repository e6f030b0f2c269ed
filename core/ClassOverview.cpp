/*
 * Lists a folder's .txt files by name, reads each with ResultsReader::readFile, and gathers the
 * readable results and, with the reader's reason, the names of the others. The results are then
 * ordered by date, time and save number.
 */
#include "core/ClassOverview.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace ClassOverview {

namespace {
// "… (3).txt" is the third save of a name in its minute, "….txt" the first.
int copyNumber(const QString& fileName)
{
    // Matches " (N)" just before the last extension, so "x (3).txt" gives 3; a name without it,
    // such as "x.txt", counts as 1.
    static const QRegularExpression numbered(QStringLiteral(" \\((\\d+)\\)\\.[^.]*$"));
    const QRegularExpressionMatch match = numbered.match(fileName);
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}
} // namespace

Folder read(const QString& folder)
{
    Folder out;
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return out;
    out.readable = true;
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const ResultsReader::Reading reading = ResultsReader::readFile(dir.filePath(file));
        if (reading.ok)
            out.results << reading.result;
        else
            out.unreadable << Unreadable{file, reading.why};
    }
    // Comparing copy numbers as numbers puts "(10)" after "(9)", which name order would not. The
    // stable sort leaves equal keys in listing order.
    std::stable_sort(out.results.begin(), out.results.end(),
                     [](const ResultsReader::Result& a, const ResultsReader::Result& b) {
                         const int copyA = copyNumber(a.fileName), copyB = copyNumber(b.fileName);
                         return std::tie(a.date, a.time, copyA) < std::tie(b.date, b.time, copyB);
                     });
    return out;
}

} // namespace ClassOverview
