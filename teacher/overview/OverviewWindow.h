#pragma once
// The teacher's class overview: one line per pupil, every saved result of a folder (each opening to
// its questions), the facts each pupil should practise, a pupil's results over time, and a printed
// page, a PDF or a spreadsheet's CSV of it all.
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/reading/ResultsFolderReader.h"
#include "core/Seam.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <cstdio>
#include <functional>

class QCheckBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;
class ScoreChart;
class ChartTextObject;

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

// Asks where to save a file (the desktop's save dialog): the path, or empty when the teacher
// cancels. Tests answer instead for as long as they hold the guard.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>;
SeamGuard fixSaveFileChooser(SaveFileChooser chooser);

class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    // Opens at once and reads `folders` in the background, the rows showing as they are read.
    explicit OverviewWindow(const QStringList& folders, QWidget* parent = nullptr);
    explicit OverviewWindow(const QString& folder, QWidget* parent = nullptr);

    // Reads again what changed in the folders, in the background (the window does so by itself
    // when a results file appears, changes or goes). The filters, the sort and the chosen row stay.
    void reload();
    // For tests and benchmarks: lets the window take in what is being read until the reading ends;
    // false when it did not end within `milliseconds`.
    bool waitUntilRead(int milliseconds = 60000);
    // The overview as a document of text and tables, as it prints; the chart stands at the anchor
    // named ChartPlace.
    QString pageHtml() const;
    static constexpr const char* ChartPlace = "score-chart";
    // Prints the overview on `printer` (a printer, or a PDF file); false when nothing was drawn.
    bool printTo(QPrinter& printer) const;
    // The results the filter shows, oldest first, as a spreadsheet's CSV: UTF-8 with its byte-order
    // mark, then the columns and cells of `--csv`.
    QByteArray csvBytes() const;

    ResultsModel* model() const { return m_model; }
    ResultsFilter* filter() const { return m_filter; }
    QTabWidget* views() const { return m_views; }
    QTableView* pupilsTable() const { return m_pupilsView; }
    QTableView* table() const { return m_table; }
    QTableView* factsTable() const { return m_factsView; }
    QTableView* slowFactsTable() const { return m_slowView; }
    ScoreChart* chart() const { return m_chart; }
    QLabel* status() const { return m_status; }
    QLineEdit* pupilFilter() const { return m_pupil; }

signals:
    // A reading of the folders ended (the first, or one after a change).
    void readingFinished();

private:
    void createControls();
    void placeControls();
    void connectHandlers();
    // The pupils, the facts, the chart and the status line again, for the results the filters show.
    void refreshViews();
    void refreshChart();
    void takeResults(const QList<ResultsReader::Result>& results, int done, int toRead);
    void endReading(bool changed);
    void describeReading();
    void showStatus();
    QList<ResultsReader::Result> shownResults() const;
    void choosePupil(const QString& pupil);
    void showQuestions(const QModelIndex& index);
    void showPupilsResults(const QModelIndex& index);
    QString filterText() const;
    void printPage();
    void savePdf();
    void saveCsv();
    void tellSaved(const QString& what, const QString& path, const QString& error);

    QStringList m_folders;
    QString m_folder; // the folders' names as the window shows them
    ResultsFolderReader* m_reader;
    bool m_datesFollowData = true; // until the teacher chooses dates, they span every result
    bool m_columnsSized = false;
    QString m_progress; // while reading: how far
    ResultsModel* m_model;
    ResultsFilter* m_filter;
    PupilsModel* m_pupils;
    PupilsSorter* m_pupilsSorted;
    QStandardItemModel* m_facts;
    QStandardItemModel* m_slowFacts;
    QTabWidget* m_views;
    QTableView* m_pupilsView;
    QTableView* m_table;
    QTableView* m_factsView;
    QTableView* m_slowView;
    ScoreChart* m_chart;
    ChartTextObject* m_chartObject;
    QLabel* m_status;
    QLineEdit* m_pupil;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QCheckBox* m_notSince;
    QDateEdit* m_notSinceDate;
    QPushButton* m_printButton;
    QPushButton* m_pdfButton;
    QPushButton* m_csvButton;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    QString m_readStatus; // how the folder's reading went
    QString m_chartPupil; // the key of the pupil the chart shows; empty: none chosen
    QList<ResultsFolder::Unreadable> m_unreadable;
};
