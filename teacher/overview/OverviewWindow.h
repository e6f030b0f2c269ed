#pragma once
// The teacher's class overview: one line per pupil, every saved result of a folder (each opening to
// its questions), the facts each pupil should practise, a pupil's results over time, and a printed
// page, a PDF or a spreadsheet's CSV of it all.
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsFolderReader.h"

#include <QWidget>

class DateBox;
class OverviewTable;
class PupilsModel;
class PupilsSorter;
class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTimer;
class ResultsFilter;
class ResultsModel;
class ScoreChart;
namespace OverviewPage {
struct Contents;
}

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
    // The overview as a document of text and tables, as it prints (see OverviewPage).
    QString pageHtml() const;
    // Prints the overview on `printer` (a printer, or a PDF file); false when nothing was drawn.
    bool printTo(QPrinter& printer) const;
    // The results the filter shows, oldest first, as a spreadsheet's CSV: UTF-8 with its byte-order
    // mark, then the columns and cells of `--csv`.
    QByteArray csvBytes() const;
    // The pupil the chart shows and whose page Pupil Page prints (a PupilNames key): the pupil
    // chosen in the pupils' table while the filters show them, else the one pupil the filters
    // leave; empty when there is none.
    QString pagePupil() const;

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
    OverviewPage::Contents page() const;
    void printPage();
    void savePdf();
    void saveCsv();
    void savePupilPage();
    void saveAllPupilPages();
    void saveClassPage();
    void tellSaved(const QString& what, const QString& path, const QString& error);

    QStringList m_folders;
    QString m_folderNames; // the folders' names as the window shows them
    ResultsFolderReader* m_reader;
    ResultsModel* m_resultsModel;
    ResultsFilter* m_resultsFilter;
    PupilsModel* m_pupilsModel;
    PupilsSorter* m_pupilsSorted;
    QStandardItemModel* m_factsModel;
    QStandardItemModel* m_slowFactsModel;

    QTabWidget* views;
    OverviewTable* pupilsView;
    OverviewTable* resultsView;
    OverviewTable* factsView;
    OverviewTable* slowFactsView;
    ScoreChart* scoreChart;
    QLabel* statusLine;
    QLineEdit* pupilFilter;
    DateBox* fromDate;
    DateBox* toDate;
    QCheckBox* notSince;
    DateBox* notSinceDate;
    QPushButton* printButton;
    QPushButton* pdfButton;
    QPushButton* csvButton;
    QPushButton* pupilPageButton;
    QPushButton* allPagesButton;
    QPushButton* classPageButton;

    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    bool m_datesFollowData = true; // until the teacher chooses dates, they span every result
    bool m_columnsSized = false;
    QString m_progress; // while reading: how far
    QString m_readStatus; // how the folder's reading went
    QString m_chartPupil; // the key of the pupil the chart shows; empty: none chosen
    QList<ResultsFolder::Unreadable> m_unreadable;
};
