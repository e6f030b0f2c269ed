#include "teacher/reading/PupilChoice.h"

#include "teacher/reading/PupilNames.h"

#include <algorithm>
#include <vector>

namespace PupilChoice {

QString looseKey(const QString& name)
{
    QString out;
    for (const QChar c : name.trimmed().normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_SpacingCombining)
            out += c;
    return out.toCaseFolded();
}

namespace {

// Letters to change, add or drop, or neighbours to swap, to make one word the other.
int editDistance(const QString& a, const QString& b)
{
    const auto n = std::size_t(b.size()) + 1;
    std::vector<int> before(n), previous(n), row(n);
    for (std::size_t j = 0; j < n; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = std::size_t(j);
            row[at] =
                std::min({previous[at] + 1, row[at - 1] + 1, previous[at - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                row[at] = std::min(row[at], before[at - 2] + 1);
        }
        before.swap(previous);
        previous.swap(row);
    }
    return previous.back();
}

} // namespace

Choice choose(const QString& typed, const QStringList& pupils)
{
    const QString wanted = looseKey(typed);
    Choice choice;
    QStringList fitting;
    for (const QString& pupil : pupils)
        if (looseKey(pupil) == wanted)
            fitting << pupil;
    if (fitting.size() == 1) {
        choice.pupil = fitting.first();
        return choice;
    }
    choice.several = fitting.size() > 1;
    if (fitting.isEmpty() && !wanted.isEmpty()) {
        // Near: a name that holds the one typed or is held by it, or one a slip away (a letter
        // wrong, missing, added, or two swapped; two such slips in a longer name).
        const int slips = wanted.size() > 5 ? 2 : 1;
        for (const QString& pupil : pupils) {
            const QString loose = looseKey(pupil);
            if (loose.contains(wanted) || wanted.contains(loose) || editDistance(loose, wanted) <= slips)
                fitting << pupil;
        }
    }
    std::sort(fitting.begin(), fitting.end(),
              [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
    choice.near = fitting;
    return choice;
}

} // namespace PupilChoice
