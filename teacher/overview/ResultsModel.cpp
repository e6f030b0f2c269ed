/*
 * Holds every result read and presents it filtered and sorted. ResultsModel keeps results in
 * chunks of ChunkRows with each row's pupil keys, worked out once per distinct name. ResultsFilter
 * is a proxy holding m_rows, the source row of each shown row. Filter, sort and source changes all
 * compute the wanted list of source rows and pass it to arrange, which inserts, reorders and
 * removes rows so persistent indexes follow. For a removal, dropRemoved runs while source rows
 * still have their old numbers, and renumberRemoved runs after they shift.
 */
#include "teacher/overview/ResultsModel.h"

#include "teacher/reading/PupilNames.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsFolderReader.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <numeric>

using ResultsReader::Result;

namespace {

// Scores sort by this fraction: 13 of 15 gives about 0.867. A result with no questions counts as 0
// rather than dividing by zero.
double share(const Result& r)
{
    return r.total > 0 ? double(r.score) / r.total : 0.0;
}

// Minutes since day 0: a date and time compared as fast as a number (a QDateTime asks the time
// zone each time, and thousands of rows are sorted as they come).
qint64 minutes(const Result& r)
{
    // For example, 2000-01-01 (Julian day 2451545) at 10:30 gives 2451545 × 1440 + 630 =
    // 3530225430. Seconds are dropped, so two results in the same minute tie.
    return r.date.toJulianDay() * 1440 + r.time.msecsSinceStartOfDay() / 60000;
}

// The files' English names of the operations, as the table says them in the language in force.
QStringList shownOperations(const QStringList& fileWords)
{
    QStringList shown;
    shown.reserve(fileWords.size());
    for (const QString& operation : fileWords)
        shown << PupilSummary::operationText(operation);
    return shown;
}

} // namespace

QString ResultsModel::kindText(ResultsReader::Kind kind)
{
    return kind == ResultsReader::Kind::Test ? tr("Timed test") : tr("Review");
}

QString ResultsModel::whenText(const Result& r)
{
    // The time is cut to minutes, as minutes() compares it.
    return r.date.toString(Qt::ISODate) + QLatin1Char(' ') + r.time.toString(QStringLiteral("HH:mm"));
}

QString ResultsModel::scoreText(const Result& r)
{
    return QStringLiteral("%1 / %2").arg(r.score).arg(r.total);
}

void ResultsModel::addResults(const QList<Result>& results)
{
    // An empty batch returns before beginInsertRows, which would otherwise get a last row before
    // the first.
    if (results.isEmpty())
        return;
    beginInsertRows({}, m_rows, m_rows + int(results.size()) - 1);
    for (const Result& r : results) {
        // The last chunk fills to ChunkRows before a new one starts. With 4095 rows held and 3
        // added, one goes into chunk 0 and two into a new chunk 1, so result(4097) reads chunk 1,
        // place 1. Earlier chunks are left untouched.
        if (m_chunks.isEmpty() || m_chunks.last().size() == ChunkRows) {
            m_chunks.emplace_back();
            m_chunks.last().reserve(ChunkRows);
        }
        m_chunks.last().append(r);
    }
    // Count and keys are both complete before endInsertRows, when views first read the new rows.
    m_rows += int(results.size());
    for (const Result& r : results) {
        // The class's few names come back in every result: their keys are worked out, and kept,
        // once.
        auto known = m_keysOf.constFind(r.pupil);
        if (known == m_keysOf.cend())
            known = m_keysOf.insert(r.pupil, {PupilNames::key(r.pupil), PupilNames::searchKey(r.pupil)});
        // m_keys stays parallel to the rows: one entry per result, in the same order.
        m_keys.push_back(*known);
    }
    endInsertRows();
}

void ResultsModel::removeResults(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    const QSet<QString> gone(keys.cbegin(), keys.cend());
    // From the end, a run of rows at a time; the lists of rows are made again once, after.
    QList<Result> all;
    bool removed = false;
    // Walking down from the last row, each run of removed rows is found whole and removed in one
    // step. Lower rows keep their numbers, so rows still to be tested are read right. With rows 3,
    // 4 and 8 of 10 gone, row 8 goes first, then rows 3 to 4.
    for (int last = m_rows - 1; last >= 0; --last) {
        if (!gone.contains(ResultsFolderReader::keyOf(result(last))))
            continue;
        int first = last;
        while (first > 0 && gone.contains(ResultsFolderReader::keyOf(result(first - 1))))
            --first;
        // The flat copy is made only when a removed row is found, so keys that match nothing cost
        // one pass and no copying.
        if (!removed) {
            all.reserve(m_rows);
            for (const QList<Result>& chunk : std::as_const(m_chunks))
                all << chunk;
            removed = true;
        }
        beginRemoveRows({}, first, last);
        all.remove(first, last - first + 1);
        m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
        // Rows are read through the lists while the views take the removal in: they hold the rows
        // that stay.
        m_rows = int(all.size());
        // Chunks are cut again from the flat list in pieces of ChunkRows, so result()'s row /
        // ChunkRows arithmetic holds after rows in the middle are gone.
        m_chunks.clear();
        for (qsizetype from = 0; from < all.size(); from += ChunkRows)
            m_chunks << all.mid(from, ChunkRows);
        endRemoveRows();
        // The loop's decrement then moves to first - 1, which the while above already found is not
        // removed.
        last = first;
    }
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const Result& r = result(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case Pupil: return r.pupil;
        case Kind: return kindText(r.kind);
        case When: return whenText(r);
        // The file's words are shown translated, joined by commas.
        case Operations: return shownOperations(r.operations).join(QStringLiteral(", "));
        case Score: return scoreText(r);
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
    // A section outside the six columns gets an empty value instead of reading past names.
    return section >= 0 && section < Columns ? tr(names[section]) : QVariant();
}

ResultsFilter::ResultsFilter(QObject* parent)
    : QAbstractProxyModel(parent)
{ }

const ResultsModel* ResultsFilter::results() const
{
    return static_cast<const ResultsModel*>(sourceModel());
}

void ResultsFilter::setSourceModel(QAbstractItemModel* model)
{
    // The reset spans the whole swap, so views never see old rows mapped through the new model.
    beginResetModel();
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(model);
    m_nameRank.clear();
    m_rows.clear();
    m_rowOfStale = true;
    if (model) {
        // Names are ranked before any sort, since the Pupil column sorts by m_nameRank.
        rankNames(0, model->rowCount() - 1);
        // The results model only ever adds rows at its end and takes runs of rows out.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { takeInserted(first, last); });
        // A removal takes two steps. Before it, shown rows in the range are dropped while source
        // numbers still match m_rows. After it, higher numbers are lowered by the count removed.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { dropRemoved(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { renumberRemoved(first, last); });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        // A source reset rebuilds ranks and rows from scratch, between the begin and end the
        // source's reset sets off.
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            m_nameRank.clear();
            rankNames(0, sourceModel()->rowCount() - 1);
            m_rows = everyRowKept();
            m_rowOfStale = true;
            endResetModel();
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    // Each changed source row is forwarded alone, since neighbouring source rows
                    // can be far apart, or hidden, here.
                    for (int row = from.row(); row <= to.row(); ++row) {
                        const QModelIndex at = mapFromSource(sourceModel()->index(row, 0));
                        if (at.isValid())
                            emit dataChanged(at.siblingAtColumn(from.column()), at.siblingAtColumn(to.column()), roles);
                    }
                });
        m_rows = everyRowKept();
    }
    endResetModel();
}

void ResultsFilter::setPupil(const QString& text)
{
    m_filters.search = PupilNames::searchKey(text);
    // Each filter change recomputes the kept rows in order, and arrange moves the table to them so
    // selection follows the rows that stay.
    arrange(everyRowKept());
}

void ResultsFilter::setChosenPupil(const QString& key)
{
    m_filters.pupil = key;
    arrange(everyRowKept());
}

void ResultsFilter::setDates(QDate from, QDate to)
{
    m_filters.from = from;
    m_filters.to = to;
    arrange(everyRowKept());
}

void ResultsFilter::sort(int column, Qt::SortOrder order)
{
    m_column = column;
    m_order = order;
    // Only the rows already shown are sorted again: the filters did not change, so none come or
    // go.
    std::vector<int> wanted = m_rows;
    sortRows(wanted);
    arrange(std::move(wanted));
}

QModelIndex ResultsFilter::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ResultsFilter::sibling(int row, int column, const QModelIndex&) const
{
    return index(row, column);
}

QVariant ResultsFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The headings are the results model's, whether or not a row is shown.
    if (orientation == Qt::Horizontal && sourceModel())
        return sourceModel()->headerData(section, orientation, role);
    return QAbstractProxyModel::headerData(section, orientation, role);
}

QModelIndex ResultsFilter::parent(const QModelIndex&) const
{
    return {};
}

int ResultsFilter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultsFilter::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool ResultsFilter::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_rows.empty();
}

QModelIndex ResultsFilter::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.row() >= int(m_rows.size()))
        return {};
    // m_rows gives a shown row's source row directly.
    return sourceModel()->index(m_rows[std::size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex ResultsFilter::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || !sourceModel())
        return {};
    // The inverse is rebuilt in one pass only when asked after a change marked it stale; source
    // rows not shown stay -1. For example, m_rows [4, 7, 2] sets m_rowOf[4] = 0, [7] = 1 and [2] =
    // 2.
    if (m_rowOfStale) {
        m_rowOf.assign(std::size_t(sourceModel()->rowCount()), -1);
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            if (std::size_t(m_rows[row]) < m_rowOf.size())
                m_rowOf[std::size_t(m_rows[row])] = int(row);
        m_rowOfStale = false;
    }
    const std::size_t source = std::size_t(sourceIndex.row());
    return source < m_rowOf.size() && m_rowOf[source] >= 0 ? createIndex(m_rowOf[source], sourceIndex.column())
                                                           : QModelIndex();
}

bool ResultsFilter::accepts(int sourceRow) const
{
    // Filtering uses the keys ResultsModel keeps per row rather than working them out from the
    // name again.
    return m_filters.accepts(results()->result(sourceRow), results()->pupilKey(sourceRow),
                             results()->pupilSearchKey(sourceRow));
}

bool ResultsFilter::before(int left, int right) const
{
    const Result& a = results()->result(left);
    const Result& b = results()->result(right);
    // Ties fall back to the source row number, which is the order read, since rows are only added
    // at the end.
    const auto ordered = [this, left, right](auto x, auto y) {
        if (x == y)
            return left < right; // a tie keeps the order read
        return m_order == Qt::AscendingOrder ? x < y : y < x;
    };
    switch (m_column) {
    // A name not in m_nameRank reads as rank 0.
    case ResultsModel::Pupil: return ordered(m_nameRank.value(a.pupil), m_nameRank.value(b.pupil));
    case ResultsModel::Kind: return ordered(int(a.kind), int(b.kind));
    case ResultsModel::When: return ordered(minutes(a), minutes(b));
    case ResultsModel::Operations: {
        // As the words shown compare: word by word.
        const QStringList& x = operationsShown(a.operations);
        const QStringList& y = operationsShown(b.operations);
        // The word lists are compared into -1, 0 or 1, and that is compared with 0, so equal lists
        // still tie and go by read order.
        return ordered(x < y ? -1 : x == y ? 0 : 1, 0);
    }
    case ResultsModel::Score: return ordered(share(a), share(b));
    case ResultsModel::Seconds: return ordered(a.seconds, b.seconds);
    default: return left < right;
    }
}

const QStringList& ResultsFilter::operationsShown(const QStringList& fileWords) const
{
    auto it = m_operationsShown.constFind(fileWords);
    if (it == m_operationsShown.constEnd())
        it = m_operationsShown.insert(fileWords, shownOperations(fileWords));
    return *it;
}

// Ranks the names of rows `first` to `last` among those read before. The names ranked before keep
// their order, so that rows in order stay in order.
void ResultsFilter::rankNames(int first, int last)
{
    // The names already ranked are gathered first, so a batch of known names returns without
    // sorting.
    QSet<QString> names(m_nameRank.keyBegin(), m_nameRank.keyEnd());
    const qsizetype known = names.size();
    for (int row = first; row <= last; ++row)
        names.insert(results()->result(row).pupil);
    if (names.size() == known)
        return;
    // A new name sorts and renumbers every name. Ranks come from one collation, so names already
    // ranked keep their relative order, and m_rows, sorted by name, stays in order for the merge
    // in takeInserted.
    QStringList ordered(names.cbegin(), names.cend());
    std::sort(ordered.begin(), ordered.end(),
              [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
    m_nameRank.clear();
    for (int i = 0; i < ordered.size(); ++i)
        m_nameRank.insert(ordered[i], i);
}

std::vector<int> ResultsFilter::everyRowKept() const
{
    std::vector<int> rows;
    if (!sourceModel())
        return rows;
    const int count = sourceModel()->rowCount();
    for (int row = 0; row < count; ++row)
        if (accepts(row))
            rows.push_back(row);
    sortRows(rows);
    return rows;
}

void ResultsFilter::sortRows(std::vector<int>& rows) const
{
    // With no column chosen (-1), rows keep the order given.
    if (m_column < 0 || !sourceModel())
        return;
    // Each row's key worked out once, as a number, and the rows sorted by those: comparing results
    // themselves (a name's rank looked up, a date turned into minutes) at each of the two million
    // comparisons of a hundred thousand rows kept the window from answering for a quarter second.
    // Operations: the few lists a class's files hold, ranked; each row's list found among them.
    std::vector<int> operationsRank;
    if (m_column == ResultsModel::Operations) {
        QList<QStringList> lists;
        QHash<QStringList, int> listOf; // once there are more than a few lists
        std::vector<int> listOfRow;
        listOfRow.reserve(rows.size());
        for (int row : rows) {
            const QStringList& operations = results()->result(row).operations;
            // While there are up to 16 distinct lists, a list is found by linear search; past
            // that, through the hash.
            qsizetype at = lists.size() <= 16 ? lists.indexOf(operations) : listOf.value(operations, -1);
            if (at < 0) {
                at = lists.size();
                lists << operations;
                listOf.insert(operations, int(at));
                if (lists.size() == 17)
                    for (int i = 0; i < lists.size(); ++i)
                        listOf.insert(lists[i], i);
            }
            listOfRow.push_back(int(at));
        }
        std::vector<int> ranked(std::size_t(lists.size()));
        std::iota(ranked.begin(), ranked.end(), 0);
        // Lists are ranked by their shown words, then each row's list index is replaced by that
        // rank. For lists [A, B] where B's words sort first, A gets rank 1 and B rank 0.
        std::sort(ranked.begin(), ranked.end(),
                  [&](int a, int b) { return operationsShown(lists[a]) < operationsShown(lists[b]); });
        std::vector<int> rankOfList(ranked.size());
        for (std::size_t i = 0; i < ranked.size(); ++i)
            rankOfList[std::size_t(ranked[i])] = int(i);
        for (int& list : listOfRow)
            list = rankOfList[std::size_t(list)];
        operationsRank = std::move(listOfRow); // by the rows' places in `rows`
    }
    // Every column's key fits a double: a rank, a kind, minutes since day 0 (about 3.5 billion,
    // held exactly), a share or seconds.
    const auto key = [&](std::size_t place) -> double {
        const int row = rows[place];
        const Result& r = results()->result(row);
        switch (m_column) {
        case ResultsModel::Pupil: return m_nameRank.value(r.pupil);
        case ResultsModel::Kind: return int(r.kind);
        case ResultsModel::When: return double(minutes(r));
        case ResultsModel::Operations: return operationsRank[place];
        case ResultsModel::Score: return share(r);
        case ResultsModel::Seconds: return r.seconds;
        default: return 0;
        }
    };
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(rows.size());
    for (std::size_t place = 0; place < rows.size(); ++place)
        keyed.emplace_back(key(place), rows[place]);
    // A tie keeps the order read, whichever way the column sorts.
    if (m_order == Qt::AscendingOrder)
        std::sort(keyed.begin(), keyed.end());
    else
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? b.first < a.first : a.second < b.second;
        });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        rows[i] = keyed[i].second;
}

void ResultsFilter::takeInserted(int first, int last)
{
    rankNames(first, last);
    // New rows are at the end when first equals the row count before them. With 10 rows and 3
    // added, first is 10, and 10 < 13 - 3 is false.
    if (first < results()->rowCount() - (last - first + 1)) {
        // Not at the end: every row again (the results model never does this).
        arrange(everyRowKept());
        return;
    }
    std::vector<int> added;
    for (int row = first; row <= last; ++row)
        if (accepts(row))
            added.push_back(row);
    if (added.empty())
        return;
    // The added rows are sorted among themselves, then merged with m_rows, which is already in
    // order. That costs one pass over the shown rows, not a sort of them all.
    const auto order = [this](int a, int b) { return before(a, b); };
    if (m_column >= 0)
        std::sort(added.begin(), added.end(), order);
    std::vector<int> wanted;
    wanted.reserve(m_rows.size() + added.size());
    if (m_column >= 0)
        std::merge(m_rows.cbegin(), m_rows.cend(), added.cbegin(), added.cend(), std::back_inserter(wanted), order);
    else {
        // With no sort column, new rows follow those shown.
        wanted = m_rows;
        wanted.insert(wanted.end(), added.cbegin(), added.cend());
    }
    arrange(std::move(wanted));
}

void ResultsFilter::dropRemoved(int first, int last)
{
    std::vector<int> wanted;
    wanted.reserve(m_rows.size());
    // Source rows still carry their old numbers here, so the range first to last matches m_rows
    // directly.
    for (int row : m_rows)
        if (row < first || row > last)
            wanted.push_back(row);
    if (wanted.size() != m_rows.size())
        arrange(std::move(wanted));
}

void ResultsFilter::renumberRemoved(int first, int last)
{
    const int gone = last - first + 1;
    // Rows above the removed range slide down: with rows 2 to 4 removed, source row 9 becomes 6.
    for (int& row : m_rows)
        if (row > last)
            row -= gone;
    m_rowOfStale = true;
}

void ResultsFilter::arrange(std::vector<int> wanted)
{
    if (!sourceModel())
        return;
    const std::size_t sourceRows = std::size_t(sourceModel()->rowCount());
    // Flags per source row keep comparing the shown and wanted lists linear.
    std::vector<char> isWanted(sourceRows, 0), isShown(sourceRows, 0);
    for (int row : wanted)
        isWanted[std::size_t(row)] = 1;
    std::vector<int> dropped;
    for (int row : m_rows) {
        isShown[std::size_t(row)] = 1;
        if (!isWanted[std::size_t(row)])
            dropped.push_back(row);
    }
    std::vector<int> added;
    for (int row : wanted)
        if (!isShown[std::size_t(row)])
            added.push_back(row);
    // The rows new to the table come in at its end...
    if (!added.empty()) {
        // Inserting first leaves every index in use valid. The new rows sit at the end until the
        // layout change places them.
        const int count = int(m_rows.size());
        beginInsertRows({}, count, count + int(added.size()) - 1);
        m_rows.insert(m_rows.end(), added.cbegin(), added.cend());
        m_rowOfStale = true;
        endInsertRows();
    }
    // ... every row moves to its place, those that go after the others ...
    std::vector<int> arranged = wanted;
    // This gives a permutation of m_rows. m_rows [4, 7, 9] and wanted [9, 2, 4] make [4, 7, 9, 2]
    // after the insertion and arranged [9, 2, 4, 7]; row 7 is then removed from the tail.
    arranged.insert(arranged.end(), dropped.cbegin(), dropped.cend());
    if (arranged != m_rows) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> placeOf(sourceRows, -1);
        for (std::size_t row = 0; row < arranged.size(); ++row)
            placeOf[std::size_t(arranged[row])] = int(row);
        // Persistent indexes, such as the current row and the selection, move to each source row's
        // new place so they follow their results.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& at : before)
            after << createIndex(placeOf[std::size_t(m_rows[std::size_t(at.row())])], at.column());
        m_rows = std::move(arranged);
        m_rowOfStale = true;
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // ... and those go.
    if (!dropped.empty()) {
        // The dropped rows are now exactly the tail after wanted.size(), so one range removal
        // takes them all.
        beginRemoveRows({}, int(wanted.size()), int(m_rows.size()) - 1);
        m_rows.resize(wanted.size());
        m_rowOfStale = true;
        endRemoveRows();
    }
}
