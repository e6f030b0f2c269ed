#pragma once
// The table "Pupils": one line per pupil, and its order.
#include "teacher/reading/PupilSummary.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>

// One line per pupil: timed-test scores and trend, review levels per operation, sessions, the last
// day practised.
class PupilsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Pupil,
        LatestTest,
        BestTest,
        Trend,
        AdditionLevel,
        SubtractionLevel,
        MultiplicationLevel,
        DivisionLevel,
        Sessions,
        LastPractised,
        Columns
    };

    using QAbstractTableModel::QAbstractTableModel;
    // `notSince`, when valid, is the day before which the last practice is marked.
    void setSummaries(QList<PupilSummary::Summary> summaries, QDate notSince);
    const PupilSummary::Summary& summary(int row) const { return m_summaries[row]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<PupilSummary::Summary> m_summaries;
    QDate m_notSince;
};

// The pupils in the order the table's column asks for; names in the order of the desktop's
// language, as in the table of every result.
class PupilsSorter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
