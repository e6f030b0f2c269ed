#pragma once
// Every result read, as the table "Every result" shows it, and the filter of pupils and dates that
// every view of the overview follows.
#include "teacher/reading/ClassSnapshot.h"
#include "teacher/reading/ResultsReader.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QAbstractProxyModel>
#include <QHash>

#include <vector>

// The results as a table: pupil, kind, date and time, operations, score, seconds.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Pupil, Kind, When, Operations, Score, Seconds, Columns };
    // The role the overview's other tables give the value a column sorts by (a date and time, a
    // fraction of right answers, a number); this table is sorted by ResultsFilter's own keys.
    static constexpr int SortRole = Qt::UserRole;
    using QAbstractTableModel::QAbstractTableModel;
    // Results as they are read: added at the end, and taken out by their keys
    // (ResultsFolderReader::keyOf) when their files went or changed.
    void addResults(const QList<ResultsReader::Result>& results);
    void removeResults(const QStringList& keys);
    const ResultsReader::Result& result(int row) const { return m_chunks[row / ChunkRows][row % ChunkRows]; }
    // Every result, in the order taken in, in lists of ChunkRows (the last one shorter). A copy
    // shares them: rows added meanwhile copy the last list alone, however many were read.
    using Chunks = QList<QList<ResultsReader::Result>>;
    const Chunks& chunks() const { return m_chunks; }
    static constexpr int ChunkRows = 4096;
    // The row's pupil as the overview groups them (PupilNames::key) and finds them (searchKey).
    const QString& pupilKey(int row) const { return m_keys[row].first; }
    const QString& pupilSearchKey(int row) const { return m_keys[row].second; }
    // The words of a result's cells: "Timed test" or "Review"; "2026-12-11 10:00"; "13 / 15".
    static QString kindText(ResultsReader::Kind kind);
    static QString whenText(const ResultsReader::Result& result);
    static QString scoreText(const ResultsReader::Result& result);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Chunks m_chunks;
    int m_rows = 0;
    QList<std::pair<QString, QString>> m_keys; // each row's pupilKey() and pupilSearchKey()
    QHash<QString, std::pair<QString, QString>> m_keysOf; // by the name as typed
};

// Keeps the results of the pupil chosen, or of pupils whose name holds the letters searched for,
// taken between two dates (ClassSnapshot::Filters::accepts), in the order of a column. Rows read
// are sorted in as they come, by batch: each batch costs the window one pass over the rows shown,
// never a sort of them all, so that the table is in its order at every moment of a long reading.
class ResultsFilter : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit ResultsFilter(QObject* parent = nullptr);
    // A ResultsModel; nothing else.
    void setSourceModel(QAbstractItemModel* model) override;
    // Letters a name holds, however accented or capitalised.
    void setPupil(const QString& text);
    // One pupil alone, by PupilNames::key; empty for the whole class.
    void setChosenPupil(const QString& key);
    void setDates(QDate from, QDate to);
    const ClassSnapshot::Filters& filters() const { return m_filters; }

    // Pupils' names sort in the order of the desktop's language; a date and time, the share of
    // right answers, a number as such. Rows that tie keep the order they were read in.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_column; }
    Qt::SortOrder sortOrder() const { return m_order; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

private:
    const ResultsModel* results() const;
    bool accepts(int sourceRow) const;
    // Whether source row `a` comes before `b` in the current order.
    bool before(int a, int b) const;
    void rankNames(int first, int last);
    // The operations as the table shows them, which is the order they sort in (a class's files hold
    // few lists of operations, each translated once).
    const QStringList& operationsShown(const QStringList& fileWords) const;
    // Sorts source rows in the current order (as `before` does, by keys worked out once a row).
    void sortRows(std::vector<int>& rows) const;
    // Every row the filters keep, in order.
    std::vector<int> everyRowKept() const;
    // Moves the table to `wanted` (source rows, in order): rows new to it added, rows no longer in
    // it removed, the others moved, each kept as current or selected wherever it goes.
    void arrange(std::vector<int> wanted);
    void takeInserted(int first, int last);
    void dropRemoved(int first, int last);
    void renumberRemoved(int first, int last);

    ClassSnapshot::Filters m_filters;
    int m_column = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    std::vector<int> m_rows; // the source row of each row shown
    mutable std::vector<int> m_rowOf; // the row shown of each source row, -1 none; made when asked
    mutable bool m_rowOfStale = true;
    // Pupils' names in the order of the desktop's language, as ranks: a collator is far too slow for
    // the comparisons of a sort of a hundred thousand rows, but the class has few names.
    QHash<QString, int> m_nameRank;
    mutable QHash<QStringList, QStringList> m_operationsShown;
};
