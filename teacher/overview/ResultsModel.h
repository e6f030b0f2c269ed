#pragma once
// Every result read, as the table "Every result" shows it, and the filter of pupils and dates that
// every view of the overview follows.
#include "teacher/reading/ClassSnapshot.h"
#include "teacher/reading/ResultsReader.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>

// The results as a table: pupil, kind, date and time, operations, score, seconds.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Pupil, Kind, When, Operations, Score, Seconds, Columns };
    // The value a column sorts by (a date and time, a fraction of right answers, a number).
    static constexpr int SortRole = Qt::UserRole;
    using QAbstractTableModel::QAbstractTableModel;
    // Results as they are read: added at the end, and taken out by their keys
    // (ResultsFolderReader::keyOf) when their files went or changed.
    void addResults(const QList<ResultsReader::Result>& results);
    void removeResults(const QStringList& keys);
    const ResultsReader::Result& result(int row) const { return m_results[row]; }
    // Every result, in the order taken in (a copy shares them).
    const QList<ResultsReader::Result>& results() const { return m_results; }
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
    QList<ResultsReader::Result> m_results;
    QList<std::pair<QString, QString>> m_keys; // each row's pupilKey() and pupilSearchKey()
};

// Keeps the results of the pupil chosen, or of pupils whose name holds the letters searched for,
// taken between two dates (ClassSnapshot::Filters::accepts).
class ResultsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Letters a name holds, however accented or capitalised.
    void setPupil(const QString& text);
    // One pupil alone, by PupilNames::key; empty for the whole class.
    void setChosenPupil(const QString& key);
    void setDates(QDate from, QDate to);
    const ClassSnapshot::Filters& filters() const { return m_filters; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    // Pupils' names sort in the order of the desktop's language.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ClassSnapshot::Filters m_filters;
};
