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

// Letters to change, add or drop to make one word the other.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] =
                std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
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
        // Near: a name that holds the one typed or is held by it, or one a slip of two letters away.
        for (const QString& pupil : pupils) {
            const QString loose = looseKey(pupil);
            if (loose.contains(wanted) || wanted.contains(loose) || editDistance(loose, wanted) <= 2)
                fitting << pupil;
        }
    }
    std::sort(fitting.begin(), fitting.end(),
              [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
    choice.near = fitting;
    return choice;
}

} // namespace PupilChoice
