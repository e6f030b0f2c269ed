#pragma once
// The teacher's class overview: one line per pupil, every saved result of a folder (each opening to
// its questions), the facts each pupil should practise, a pupil's results over time, and a printed
// page, a PDF or a spreadsheet's CSV of it all.
#include "teacher/reading/ClassSnapshot.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsFolderReader.h"

#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>

class DateBox;
class FolderWatch;
class OverviewTable;
class PupilsModel;
class PupilsSorter;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QStringListModel;
class QTabWidget;
class QTableView;
class QTimer;
class ResultsFilter;
class ResultsModel;
class ScoreChart;
namespace OverviewPage {
struct Contents;
}

class OverviewWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString chosenPupil READ chosenPupil NOTIFY chosenPupilChanged)
public:
    // Opens at once and reads `folders` in the background, the rows showing as they are read.
    explicit OverviewWindow(const QStringList& folders, QWidget* parent = nullptr);
    explicit OverviewWindow(const QString& folder, QWidget* parent = nullptr);
    ~OverviewWindow() override;

    // The one pupil whose results the window shows: their PupilNames::key, empty for the whole
    // class. Only this pupil's results are shown while one is chosen (never those of a pupil whose
    // name holds theirs); what a pupil's page is made from.
    QString chosenPupil() const { return m_chosen; }
    // Chooses a pupil as the teacher does in the pupil box: by name, whatever the case, the blanks
    // around it or its accents ("elodie" for \u00C9lodie); empty for the whole class.
    void setChosenPupil(const QString& name);

    // Reads again what changed in the folders, in the background (the window does so by itself
    // when a results file appears, changes or goes). The filters, the sort and the chosen row stay.
    void reload();
    // For tests and benchmarks: lets the window take in what is being read until the reading ends;
    // false when it did not end within `milliseconds`.
    bool waitUntilRead(int milliseconds = 60000);
    // For tests: lets the window take in what it works out after a change of filter; false when it
    // was not done within `milliseconds`.
    bool waitUntilShown(int milliseconds = 60000);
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
    // Another pupil was chosen (chosenPupil()), or the whole class.
    void chosenPupilChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectHandlers();
    // The pupils, the facts, the chart and the status line again, for the results the filters show:
    // worked out away from the window (startRefresh), shown when done (showSnapshot).
    void refreshViews();
    void startRefresh();
    void showSnapshot(ClassSnapshot::Snapshot snapshot, int filtersGeneration);
    void showFacts(const FactsToPractise::Facts& facts);
    void fillFacts(const FactsToPractise::Facts& facts);
    void showClassFacts();
    void showMissedBy(const QModelIndex& at);
    bool refreshPending() const;
    void refreshChart();
    void applyChosenPupil();
    void offerPupils(const QString& typed);
    void takeResults(const QList<ResultsReader::Result>& results, int done, int toRead);
    void endReading(bool changed);
    void readChanges();
    void describeReading();
    void showStatus();
    QList<ResultsReader::Result> shownResults() const;
    void followPupil(const QString& pupil);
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
    QStandardItemModel* m_classReviewModel;
    QStandardItemModel* m_classTimedModel;
    QStandardItemModel* m_missedByModel;
    QStringListModel* m_chooserList;

    QTabWidget* views;
    OverviewTable* pupilsView;
    OverviewTable* resultsView;
    OverviewTable* factsView;
    OverviewTable* slowFactsView;
    OverviewTable* classReviewFactsView;
    OverviewTable* classTimedFactsView;
    OverviewTable* missedByView;
    QComboBox* classOperation;
    QLabel* missedByTitle;
    QLabel* trendRule;
    ScoreChart* scoreChart;
    QLabel* statusLine;
    QLineEdit* pupilChooser;
    QCompleter* m_completer;
    QLabel* chosenNote;
    QLineEdit* pupilFilter;
    QSpinBox* latestBelow;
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

    FolderWatch* m_watcher;
    QTimer* m_settle;
    QHash<QString, QStringList> m_changedEntries; // named by the watch and not read yet, by folder
    bool m_folderChanged = false; // a folder to be listed again
    bool m_datesFollowData = true; // until the teacher chooses dates, they span every result
    bool m_columnsSized = false;
    QString m_progress; // while reading: how far
    QString m_readStatus; // how the folder's reading went
    QString m_chartPupil; // the key of the pupil the chart shows; empty: none chosen
    QList<ResultsFolder::Unreadable> m_unreadable;
    QString m_chosen; // chosenPupil()

    // The snapshot of what the filters show is worked out in a thread of the pool, one at a time;
    // one asked for meanwhile starts when it is done.
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QTimer* m_readRefresh; // while reading: a snapshot every so often, not at every batch
    bool m_refreshing = false;
    bool m_refreshWanted = false;
    int m_filtersGeneration = 0; // counts the changes of filter: a snapshot of older ones is not shown
    QList<ClassSnapshot::Pupil> m_everyPupil;
    QList<FactsToPractise::ClassFact> m_classFacts;
    int m_shownPupils = 0;
    QSet<QTableView*> m_sized; // tables whose columns were fitted to their lines
    bool m_fittedWhenRead = false; // fitted again to every line once the folder was first read
    // What the chart shows: whose results, and which (ResultsFolderReader::keyOf).
    QString m_chartShown;
    qsizetype m_chartResults = -1;
    QStringList m_chartKeys;
};
