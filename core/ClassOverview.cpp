#include "core/ClassOverview.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace ClassOverview {

namespace {
// "… (3).txt" is the third save of a name in its minute, "….txt" the first.
int copyNumber(const QString& fileName)
{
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
    std::stable_sort(out.results.begin(), out.results.end(),
                     [](const ResultsReader::Result& a, const ResultsReader::Result& b) {
                         const int copyA = copyNumber(a.fileName), copyB = copyNumber(b.fileName);
                         return std::tie(a.date, a.time, copyA) < std::tie(b.date, b.time, copyB);
                     });
    return out;
}

QList<Fact> hardestFacts(const QList<ResultsReader::Result>& results)
{
    QHash<QString, Fact> facts;
    QHash<QString, QList<int>> seconds;
    for (const ResultsReader::Result& result : results) {
        if (result.kind != ResultsReader::Kind::Review)
            continue;
        for (const ResultsReader::Row& row : result.rows) {
            Fact& fact = facts[row.question];
            fact.question = row.question;
            ++fact.asked;
            fact.wrong += row.correct ? 0 : 1;
            seconds[row.question] << row.seconds;
        }
    }
    QList<Fact> ranked;
    ranked.reserve(facts.size());
    for (auto it = facts.begin(); it != facts.end(); ++it) {
        QList<int>& times = seconds[it.key()];
        std::sort(times.begin(), times.end());
        const qsizetype n = times.size();
        it->medianSeconds = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
        ranked << *it;
    }
    std::sort(ranked.begin(), ranked.end(), [](const Fact& a, const Fact& b) {
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        if (a.medianSeconds != b.medianSeconds)
            return a.medianSeconds > b.medianSeconds;
        return a.question < b.question;
    });
    return ranked;
}

} // namespace ClassOverview
