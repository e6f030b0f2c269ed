#include "teacher/overview/ResultsModel.h"

#include "teacher/reading/PupilNames.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsFolderReader.h"

#include <QSet>

using ResultsReader::Result;

namespace {

double share(const Result& r)
{
    return r.total > 0 ? double(r.score) / r.total : 0.0;
}

} // namespace

QString ResultsModel::kindText(ResultsReader::Kind kind)
{
    return kind == ResultsReader::Kind::Test ? tr("Timed test") : tr("Review");
}

QString ResultsModel::whenText(const Result& r)
{
    return r.date.toString(Qt::ISODate) + QLatin1Char(' ') + r.time.toString(QStringLiteral("HH:mm"));
}

QString ResultsModel::scoreText(const Result& r)
{
    return QStringLiteral("%1 / %2").arg(r.score).arg(r.total);
}

void ResultsModel::addResults(const QList<Result>& results)
{
    if (results.isEmpty())
        return;
    beginInsertRows({}, int(m_results.size()), int(m_results.size() + results.size() - 1));
    m_results << results;
    for (const Result& r : results)
        m_keys.emplace_back(PupilNames::key(r.pupil), PupilNames::searchKey(r.pupil));
    endInsertRows();
}

void ResultsModel::removeResults(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    const QSet<QString> gone(keys.cbegin(), keys.cend());
    // From the end, a run of rows at a time.
    for (int last = int(m_results.size()) - 1; last >= 0; --last) {
        if (!gone.contains(ResultsFolderReader::keyOf(m_results[last])))
            continue;
        int first = last;
        while (first > 0 && gone.contains(ResultsFolderReader::keyOf(m_results[first - 1])))
            --first;
        beginRemoveRows({}, first, last);
        m_results.remove(first, last - first + 1);
        m_keys.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const Result& r = m_results[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case Pupil: return r.pupil;
        case Kind: return kindText(r.kind);
        case When: return whenText(r);
        case Operations: {
            // The files' English names, said in the language in force.
            QStringList shown;
            for (const QString& operation : r.operations)
                shown << PupilSummary::operationText(operation);
            return shown.join(QStringLiteral(", "));
        }
        case Score: return scoreText(r);
        case Seconds: return r.seconds;
        }
    }
    if (role == SortRole) {
        switch (index.column()) {
        case Pupil: return r.pupil.toLower();
        case Kind: return int(r.kind);
        // Minutes since day 0: a date and time compared as fast as a number (a QDateTime asks the
        // time zone each time, and thousands of rows are sorted as they come).
        case When: return r.date.toJulianDay() * 1440 + r.time.msecsSinceStartOfDay() / 60000;
        case Operations: return r.operations.join(QLatin1Char(' '));
        case Score: return share(r);
        case Seconds: return r.seconds;
        }
    }
    if (role == Qt::ToolTipRole)
        return ResultsFolder::shownName(r.fileName); // a name from the folder is never trusted
    if (role == Qt::TextAlignmentRole && (index.column() == Score || index.column() == Seconds))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const names[Columns] = {QT_TR_NOOP("Pupil"),         QT_TR_NOOP("Kind"),
                                               QT_TR_NOOP("Date and time"), QT_TR_NOOP("Operations"),
                                               QT_TR_NOOP("Score"),         QT_TR_NOOP("Seconds")};
    return section >= 0 && section < Columns ? tr(names[section]) : QVariant();
}

void ResultsFilter::setPupil(const QString& text)
{
    m_filters.search = PupilNames::searchKey(text);
    invalidateFilter();
}

void ResultsFilter::setChosenPupil(const QString& key)
{
    m_filters.pupil = key;
    invalidateFilter();
}

void ResultsFilter::setDates(QDate from, QDate to)
{
    m_filters.from = from;
    m_filters.to = to;
    invalidateFilter();
}

bool ResultsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compared field by field, as the sort role orders them: rows arrive by the thousand while a
    // folder is read, and each is sorted in as it comes.
    const auto* results = static_cast<const ResultsModel*>(sourceModel());
    const Result& a = results->result(left.row());
    const Result& b = results->result(right.row());
    switch (left.column()) {
    case ResultsModel::Pupil: return PupilNames::compare(a.pupil, b.pupil) < 0;
    case ResultsModel::Kind: return a.kind < b.kind;
    case ResultsModel::When: return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    case ResultsModel::Score: return share(a) < share(b);
    case ResultsModel::Seconds: return a.seconds < b.seconds;
    default: return QSortFilterProxyModel::lessThan(left, right);
    }
}

bool ResultsFilter::filterAcceptsRow(int row, const QModelIndex&) const
{
    const auto* results = static_cast<const ResultsModel*>(sourceModel());
    return m_filters.accepts(results->result(row), results->pupilKey(row), results->pupilSearchKey(row));
}
