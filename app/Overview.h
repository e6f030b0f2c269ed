#pragma once
// The teacher's class overview: every saved result of a folder in one table, each pupil's results
// over time, the facts the class finds hardest, and a printed page of it all.
#include "core/ClassOverview.h"
#include "core/ResultsFolderReader.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <cstdio>

class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPrinter;
class QTableView;
class QThread;
class QTimer;

// The results as a table: pupil, kind, date and time, operations, score, seconds.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Pupil, Kind, When, Operations, Score, Seconds, Columns };
    // The value a column sorts by (a date and time, a fraction of right answers, a number).
    static constexpr int SortRole = Qt::UserRole;
    using QAbstractTableModel::QAbstractTableModel;
    void setResults(QList<ResultsReader::Result> results);
    // Results as they are read: added at the end, and taken out by their keys
    // (ResultsFolderReader::keyOf) when their files went or changed.
    void addResults(const QList<ResultsReader::Result>& results);
    void removeResults(const QStringList& keys);
    const QList<ResultsReader::Result>& results() const { return m_results; }
    const ResultsReader::Result& result(int row) const { return m_results[row]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ResultsReader::Result> m_results;
};

// Keeps the results of pupils whose name holds the filter text, taken between two dates.
class ResultsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setPupil(const QString& text);
    void setDates(QDate from, QDate to);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    // Pupils' names sort in the order of the desktop's language.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_pupil;
    QDate m_from;
    QDate m_to;
};

// One pupil's results over time: the share of right answers of each result, oldest on the left.
class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);
    void setResults(const QString& pupil, QList<ResultsReader::Result> results);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_pupil;
    QList<ResultsReader::Result> m_results;
};

class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    // Opens at once and reads `folders` in the background, the rows showing as they are read.
    explicit OverviewWindow(const QStringList& folders, QWidget* parent = nullptr);
    explicit OverviewWindow(const QString& folder, QWidget* parent = nullptr);
    ~OverviewWindow() override;

    // Reads again what changed in the folders, in the background (the window does so by itself
    // when a results file appears, changes or goes). The filters, the sort and the chosen row stay.
    void reload();
    // For tests and benchmarks: lets the window take in what is being read until the reading ends;
    // false when it did not end within `milliseconds`.
    bool waitUntilRead(int milliseconds = 60000);
    // The overview as a document of text and tables, as it prints.
    QString pageHtml() const;
    // Prints the overview on `printer` (a printer, or a PDF file); false when nothing was drawn.
    bool printTo(QPrinter& printer) const;

    ResultsModel* model() const { return m_model; }
    ResultsFilter* filter() const { return m_filter; }
    QTableView* table() const { return m_table; }
    QTableView* factsTable() const { return m_factsView; }
    ScoreChart* chart() const { return m_chart; }
    QLabel* status() const { return m_status; }
    QLineEdit* pupilFilter() const { return m_pupil; }
    const QList<ClassOverview::Fact>& facts() const { return m_facts; }

signals:
    // A reading of the folders ended (the first, or one after a change).
    void readingFinished();

private:
    void takeResults(const QList<ResultsReader::Result>& results, int done, int toRead);
    void endReading(bool changed);
    void countFacts();
    void showFacts(const QList<ClassOverview::Fact>& counted);
    void showStatus();
    void showPupilOf(const QModelIndex& index);
    void printPage();
    void savePdf();

    QStringList m_folders;
    QString m_folder; // the folders' names as the window shows them
    ResultsFolderReader* m_reader;
    bool m_datesFollowData = true; // until the teacher chooses dates, they span every result
    bool m_columnsSized = false;
    QThread* m_factsThread = nullptr;
    bool m_countFactsAgain = false;
    QString m_progress; // while reading: how far
    ResultsModel* m_model;
    ResultsFilter* m_filter;
    QTableView* m_table;
    QTableView* m_factsView;
    ScoreChart* m_chart;
    QLabel* m_status;
    QLineEdit* m_pupil;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    QList<ClassOverview::Fact> m_facts;
    QList<ClassOverview::Unreadable> m_unreadable;
};
