/*
 * Presents one table row per pupil summary, with columns for name, latest and best test, trend,
 * four operation levels, sessions and last practised date. setSummaries swaps in a new list: it
 * updates rows in place when the same pupils arrive in the same order, and resets the model
 * otherwise. data answers display, spoken, sort, tooltip, background and alignment roles from the
 * same summary. A cutoff date marks pupils who have not practised since then. PupilsSorter orders
 * the pupil column with PupilNames::compare and leaves every other column to the proxy's default
 * comparison.
 */
#include "teacher/overview/PupilsModel.h"

#include "teacher/overview/ResultsModel.h"
#include "teacher/reading/PupilNames.h"

#include <QColor>

#include <algorithm>

namespace {

// A level of zero or below means none is reached and shows an en dash, while 3 shows "3".
QString levelText(int level)
{
    return level > 0 ? QString::number(level) : QStringLiteral("\u2013");
}

// A negative score marks that there is no timed test and shows a dash, while a score of 7 with a
// total of 10 shows "7 / 10".
QString testScoreText(int score, int total)
{
    return score < 0 ? QStringLiteral("\u2013") : QStringLiteral("%1 / %2").arg(score).arg(total);
}

} // namespace

void PupilsModel::setSummaries(QList<PupilSummary::Summary> summaries, QDate notSince)
{
    // The same pupils as before (a snapshot taken as more results were read): their lines change in
    // place, so that the table keeps its current line and where it was scrolled to.
    const bool samePupils = summaries.size() == m_summaries.size()
        && std::equal(summaries.cbegin(), summaries.cend(), m_summaries.cbegin(),
                      [](const PupilSummary::Summary& a, const PupilSummary::Summary& b) {
                          return a.pupil == b.pupil;
                      });
    // The emptiness check keeps an empty-to-empty update from emitting dataChanged with a bottom
    // row of -1.
    if (samePupils && !m_summaries.isEmpty()) {
        m_summaries = std::move(summaries);
        m_notSince = notSince;
        emit dataChanged(index(0, 0), index(int(m_summaries.size()) - 1, Columns - 1));
        return;
    }
    // Different pupils or a different order need a full reset, so views lose their current line
    // and scroll position.
    beginResetModel();
    m_summaries = std::move(summaries);
    m_notSince = notSince;
    endResetModel();
}

int PupilsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_summaries.size());
}

int PupilsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant PupilsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_summaries.size())
        return {};
    const PupilSummary::Summary& s = m_summaries[index.row()];
    const int column = index.column();
    const bool level = column >= AdditionLevel && column <= DivisionLevel;
    // The level columns run in a row from AdditionLevel to DivisionLevel, so the column offset
    // indexes levels: the column after AdditionLevel reads levels[1]. Other columns get 0.
    const int levelReached = level ? s.levels[std::size_t(column - AdditionLevel)] : 0;
    // A pupil counts as stale only when their last practice falls strictly before the cutoff, and
    // an invalid cutoff turns the check off.
    const bool notSince = m_notSince.isValid() && s.lastPractised < m_notSince;
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Pupil: return s.pupil;
        case LatestTest: return testScoreText(s.latestTest, s.testTotal);
        case BestTest: return testScoreText(s.bestTest, s.testTotal);
        case Trend: return PupilSummary::trendText(s.trend);
        case Sessions: return s.sessions;
        case LastPractised: return s.lastPractised.toString(Qt::ISODate);
        default: return level ? levelText(levelReached) : QVariant();
        }
    }
    if (role == Qt::AccessibleTextRole) {
        switch (column) {
        case LatestTest:
        case BestTest: {
            const int score = column == LatestTest ? s.latestTest : s.bestTest;
            return score < 0 ? tr("no timed test") : tr("%1 out of %2").arg(score).arg(s.testTotal);
        }
        case Trend: return PupilSummary::trendWords(s.trend);
        case LastPractised:
            return notSince ? tr("%1, not practised since %2")
                                  .arg(s.lastPractised.toString(Qt::ISODate), m_notSince.toString(Qt::ISODate))
                            : s.lastPractised.toString(Qt::ISODate);
        default:
            if (level)
                return levelReached > 0 ? tr("level %1").arg(levelReached) : tr("not reviewed");
            // Columns without spoken wording fall back to their display text.
            return data(index, Qt::DisplayRole);
        }
    }
    if (role == ResultsModel::SortRole) {
        switch (column) {
        // Names sort by their PupilNames key, not by the shown string.
        case Pupil: return PupilNames::key(s.pupil);
        case LatestTest: return s.latestTest;
        case BestTest: return s.bestTest;
        case Trend: return int(s.trend);
        case Sessions: return s.sessions;
        case LastPractised: return s.lastPractised;
        // Level columns sort by number, so unreviewed pupils (0) come before any reached level.
        default: return levelReached;
        }
    }
    if (role == Qt::ToolTipRole && column == LastPractised && notSince)
        return tr("Not practised since %1").arg(m_notSince.toString(Qt::ISODate));
    // This tint goes with the tooltip above and marks the same stale pupils.
    if (role == Qt::BackgroundRole && column == LastPractised && notSince)
        return QColor(0xFF, 0xE0, 0xD6);
    if (role == Qt::TextAlignmentRole && column != Pupil)
        return int(Qt::AlignCenter);
    return {};
}

QVariant PupilsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Entries must follow the column enum order, because section indexes this array directly.
    // QT_TR_NOOP only marks the strings, and tr translates them on each lookup.
    static const char* const names[Columns] = {QT_TR_NOOP("Pupil"),
                                               QT_TR_NOOP("Latest test"),
                                               QT_TR_NOOP("Best test"),
                                               QT_TR_NOOP("Trend"),
                                               QT_TR_NOOP("Addition level"),
                                               QT_TR_NOOP("Subtraction level"),
                                               QT_TR_NOOP("Multiplication level"),
                                               QT_TR_NOOP("Division level"),
                                               QT_TR_NOOP("Sessions"),
                                               QT_TR_NOOP("Last practised")};
    return section >= 0 && section < Columns ? tr(names[section]) : QVariant();
}

bool PupilsSorter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != PupilsModel::Pupil)
        return QSortFilterProxyModel::lessThan(left, right);
    // The cast assumes the source is a PupilsModel. The indexes passed in are source indexes, so
    // their rows address summaries directly.
    const auto* pupils = static_cast<const PupilsModel*>(sourceModel());
    return PupilNames::compare(pupils->summary(left.row()).pupil, pupils->summary(right.row()).pupil) < 0;
}
