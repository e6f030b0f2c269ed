#include "teacher/overview/OverviewWindow.h"

#include "core/Clock.h"
#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "teacher/overview/DateBox.h"
#include "teacher/overview/OverviewFiles.h"
#include "teacher/overview/OverviewPage.h"
#include "teacher/overview/OverviewTable.h"
#include "teacher/overview/PrintedPages.h"
#include "teacher/overview/PupilsModel.h"
#include "teacher/overview/QuestionsDialog.h"
#include "teacher/overview/ResultsModel.h"
#include "teacher/overview/ScoreChart.h"
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/FolderWatch.h"
#include "teacher/reading/PupilNames.h"
#include "teacher/reading/PupilSummary.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

using ResultsReader::Result;

namespace {

// While tables' models are filled anew, their sorted views look away: one sort at the end, not one
// for each line put in.
class LookAway {
public:
    explicit LookAway(std::initializer_list<QTableView*> views)
    {
        for (QTableView* view : views) {
            auto* sorted = static_cast<QSortFilterProxyModel*>(view->model());
            m_sources.append({sorted, sorted->sourceModel()});
            sorted->setSourceModel(nullptr);
        }
    }
    ~LookAway()
    {
        for (const auto& [sorted, model] : std::as_const(m_sources)) {
            sorted->setSourceModel(model);
            sorted->sort(sorted->sortColumn(), sorted->sortOrder());
        }
    }
    LookAway(const LookAway&) = delete;
    LookAway& operator=(const LookAway&) = delete;

private:
    QList<std::pair<QSortFilterProxyModel*, QAbstractItemModel*>> m_sources;
};

} // namespace

OverviewWindow::OverviewWindow(const QString& folder, QWidget* parent)
    : OverviewWindow(QStringList{folder}, parent)
{ }

OverviewWindow::OverviewWindow(const QStringList& folders, QWidget* parent)
    : QWidget(parent)
    , m_folders(folders)
    , m_folderNames(folders.join(tr(" and ")))
    , m_reader(new ResultsFolderReader(this))
    , m_resultsModel(new ResultsModel(this))
    , m_resultsFilter(new ResultsFilter(this))
    , m_pupilsModel(new PupilsModel(this))
    , m_pupilsSorted(new PupilsSorter(this))
    , m_factsModel(new QStandardItemModel(this))
    , m_slowFactsModel(new QStandardItemModel(this))
    , m_classReviewModel(new QStandardItemModel(this))
    , m_classTimedModel(new QStandardItemModel(this))
    , m_missedByModel(new QStandardItemModel(this))
    , m_chooserList(new QStringListModel(this))
    , views(new QTabWidget(this))
    , pupilsView(new OverviewTable(QStringLiteral("pupilsView"), this))
    , resultsView(new OverviewTable(QStringLiteral("resultsView"), this))
    , factsView(new OverviewTable(QStringLiteral("factsView"), this))
    , slowFactsView(new OverviewTable(QStringLiteral("slowFactsView"), this))
    , classReviewFactsView(new OverviewTable(QStringLiteral("classReviewFactsView"), this))
    , classTimedFactsView(new OverviewTable(QStringLiteral("classTimedFactsView"), this))
    , missedByView(new OverviewTable(QStringLiteral("missedByView"), this))
    , classOperation(new QComboBox(this))
    , missedByTitle(new QLabel(this))
    , trendRule(new QLabel(PupilSummary::trendRule(), this))
    , scoreChart(new ScoreChart(this))
    , statusLine(new QLabel(this))
    , pupilChooser(new QLineEdit(this))
    , m_completer(new QCompleter(m_chooserList, this))
    , chosenNote(new QLabel(this))
    , pupilFilter(new QLineEdit(this))
    , latestBelow(new QSpinBox(this))
    , fromDate(new DateBox(QStringLiteral("fromDate"), this))
    , toDate(new DateBox(QStringLiteral("toDate"), this))
    , notSince(new QCheckBox(tr("Not practised &since"), this))
    , notSinceDate(new DateBox(QStringLiteral("notSinceDate"), this))
    , printButton(new QPushButton(tr("&Print"), this))
    , pdfButton(new QPushButton(tr("Save As P&DF"), this))
    , csvButton(new QPushButton(tr("Save As &CSV"), this))
    , pupilPageButton(new QPushButton(tr("Pupil Pa&ge"), this))
    , allPagesButton(new QPushButton(tr("E&very Pupil's Page"), this))
    , classPageButton(new QPushButton(tr("&Whole Class Page"), this))
    , m_watcher(new FolderWatch(this))
    , m_settle(new QTimer(this))
    , m_cancelled(std::make_shared<std::atomic<bool>>(false))
    , m_readRefresh(new QTimer(this))
{
    m_pool.setMaxThreadCount(1);
    // A screen reader meets this as a window named by its title.
    Accessibility::install();
    setObjectName(QStringLiteral("OverviewWindow"));
    setWindowTitle(tr("Class Overview - %1").arg(m_folderNames));
    createControls();
    placeControls();
    connectHandlers();

    // A change in a folder is read once its writer is done: several events come together. Only the
    // entries named are looked at (a folder is listed again only when the system cannot name them),
    // and only a results file that is new, changed or gone changes what the window shows.
    m_settle->setSingleShot(true);
    m_settle->setInterval(200);
    connect(m_settle, &QTimer::timeout, this, &OverviewWindow::readChanges);
    connect(m_watcher, &FolderWatch::entriesChanged, this, [this](const QString& folder, const QStringList& names) {
        QStringList& wanted = m_changedEntries[folder];
        for (const QString& name : names)
            if (!wanted.contains(name))
                wanted << name;
        m_settle->start();
    });
    connect(m_watcher, &FolderWatch::folderChanged, this, [this] {
        m_folderChanged = true;
        m_settle->start();
    });
    // Watched from the start: what comes while the folders are first read is read after them.
    for (const QString& folder : m_folders)
        m_watcher->watch(folder);
    connect(m_reader, &ResultsFolderReader::listed, this,
            [this](const QStringList& gone) { m_resultsModel->removeResults(gone); });
    connect(m_reader, &ResultsFolderReader::resultsRead, this, &OverviewWindow::takeResults);
    connect(m_reader, &ResultsFolderReader::finished, this, &OverviewWindow::endReading);
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {fromDate, toDate}) {
        const QSignalBlocker blocker(edit);
        edit->setDate(today);
    }
    // While reading, the pupils and facts follow what was read so far, a few times a second.
    m_readRefresh->setSingleShot(true);
    m_readRefresh->setInterval(300);
    connect(m_readRefresh, &QTimer::timeout, this, &OverviewWindow::refreshViews);
    m_progress = tr("Reading…");
    describeReading();
    reload();
    // The pupils' table comes first, and opens on its first pupil, with the keyboard; the table of
    // every result is ready on its newest result.
    resultsView->setCurrentIndex(m_resultsFilter->index(0, 0));
    pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
    pupilsView->setFocus();
}

OverviewWindow::~OverviewWindow()
{
    // A snapshot under way stops at its next step; none is handed to a window that went.
    *m_cancelled = true;
    m_pool.waitForDone();
}

void OverviewWindow::createControls()
{
    // Tests find the models as they find the controls, by name.
    m_resultsModel->setObjectName(QStringLiteral("resultsModel"));
    m_resultsFilter->setObjectName(QStringLiteral("resultsFilter"));
    m_pupilsModel->setObjectName(QStringLiteral("pupilsModel"));
    m_resultsFilter->setSourceModel(m_resultsModel);
    resultsView->setModel(m_resultsFilter);
    resultsView->setSortingEnabled(true);
    resultsView->sortByColumn(ResultsModel::When, Qt::DescendingOrder);
    resultsView->setAccessibleName(tr("Every result"));

    m_pupilsSorted->setSourceModel(m_pupilsModel);
    m_pupilsSorted->setSortRole(ResultsModel::SortRole);
    m_pupilsSorted->setSortLocaleAware(true);
    pupilsView->setModel(m_pupilsSorted);
    pupilsView->setSortingEnabled(true);
    pupilsView->sortByColumn(PupilsModel::Pupil, Qt::AscendingOrder);
    pupilsView->setAccessibleName(tr("Pupils"));

    for (QTableView* facts : {factsView, slowFactsView}) {
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(facts == factsView ? m_factsModel : m_slowFactsModel);
        sorted->setSortRole(ResultsModel::SortRole);
        facts->setModel(sorted);
        facts->setSortingEnabled(true);
        facts->sortByColumn(0, Qt::AscendingOrder);
    }
    factsView->setAccessibleName(tr("Facts to practise"));
    slowFactsView->setAccessibleName(tr("Right but slow"));
    // The class's facts: in their rank (the larger share wrong first) until sorted otherwise.
    for (QTableView* facts : {classReviewFactsView, classTimedFactsView, missedByView}) {
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(facts == classReviewFactsView      ? m_classReviewModel
                                   : facts == classTimedFactsView ? m_classTimedModel
                                                                  : m_missedByModel);
        sorted->setSortRole(ResultsModel::SortRole);
        facts->setModel(sorted);
        facts->setSortingEnabled(true);
        facts->sortByColumn(0, Qt::AscendingOrder);
    }
    classReviewFactsView->setAccessibleName(tr("Review facts the class gets wrong most"));
    classTimedFactsView->setAccessibleName(tr("Timed-test facts the class gets wrong most"));
    missedByView->setAccessibleName(tr("Pupils who miss the fact"));
    classOperation->setObjectName(QStringLiteral("classOperation"));
    classOperation->addItem(tr("Every operation"));
    for (int op = 0; op < int(PupilSummary::operationNames().size()); ++op)
        classOperation->addItem(PupilSummary::operationText(op));
    missedByTitle->setObjectName(QStringLiteral("missedByTitle"));
    trendRule->setObjectName(QStringLiteral("trendRule"));
    trendRule->setWordWrap(true);

    // One pupil, exactly: typed with completion, chosen from the class's pupils.
    pupilChooser->setObjectName(QStringLiteral("pupilChooser"));
    pupilChooser->setPlaceholderText(tr("Whole class"));
    pupilChooser->setAccessibleName(tr("Show one pupil alone"));
    pupilChooser->setClearButtonEnabled(true);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    pupilChooser->setCompleter(m_completer);
    chosenNote->setObjectName(QStringLiteral("chosenNote"));
    chosenNote->setTextFormat(Qt::PlainText);
    chosenNote->setText(tr("the whole class"));
    pupilFilter->setObjectName(QStringLiteral("pupilFilter"));
    pupilFilter->setPlaceholderText(tr("Letters of any name"));
    pupilFilter->setAccessibleName(tr("Search: show the pupils whose names hold"));
    pupilFilter->setClearButtonEnabled(true);
    latestBelow->setObjectName(QStringLiteral("latestBelow"));
    latestBelow->setRange(0, 99);
    latestBelow->setSpecialValueText(tr("any score"));
    latestBelow->setAccessibleName(tr("Only pupils whose latest timed test scored below"));
    notSince->setObjectName(QStringLiteral("notSince"));
    fromDate->setAccessibleName(tr("From the date"));
    toDate->setAccessibleName(tr("To the date"));
    notSinceDate->setAccessibleName(tr("Not practised since the date"));
    notSinceDate->setDate(QDate::currentDate().addDays(-7));
    notSinceDate->setEnabled(false);
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    csvButton->setObjectName(QStringLiteral("csvButton"));
    pupilPageButton->setObjectName(QStringLiteral("pupilPageButton"));
    allPagesButton->setObjectName(QStringLiteral("allPagesButton"));
    classPageButton->setObjectName(QStringLiteral("classPageButton"));
    pupilPageButton->setToolTip(tr("The chosen pupil's page, on one sheet, as a PDF"));
    allPagesButton->setToolTip(tr("A page for each pupil shown, one sheet each, in one PDF"));
    classPageButton->setToolTip(tr("A line for each pupil shown and the class's most-missed facts, as a PDF"));
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : {printButton, pdfButton, csvButton, pupilPageButton, allPagesButton, classPageButton})
        button->setAutoDefault(true);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setWordWrap(true);
    views->setObjectName(QStringLiteral("views"));
}

void OverviewWindow::placeControls()
{
    auto* who = new QHBoxLayout;
    auto* filters = new QHBoxLayout;
    const auto labelled = [this](QHBoxLayout* row, const QString& words, QWidget* buddy) {
        auto* label = new QLabel(words, this);
        label->setBuddy(buddy);
        row->addWidget(label);
        row->addWidget(buddy);
    };
    labelled(who, tr("Pupi&l:"), pupilChooser);
    pupilChooser->setMinimumWidth(180);
    who->addWidget(chosenNote);
    who->addSpacing(12);
    labelled(who, tr("Search &names:"), pupilFilter);
    who->addStretch(1);
    who->addWidget(printButton);
    who->addWidget(pdfButton);
    who->addWidget(csvButton);
    labelled(filters, tr("Fr&om:"), fromDate);
    labelled(filters, tr("&To:"), toDate);
    filters->addSpacing(12);
    labelled(filters, tr("Latest test &below:"), latestBelow);
    filters->addSpacing(12);
    filters->addWidget(notSince);
    filters->addWidget(notSinceDate);
    filters->addStretch(1);

    auto* facts = new QWidget(this);
    auto* factsLayout = new QVBoxLayout(facts);
    auto* wrongTitle = new QLabel(tr("<b>Facts to practise</b>: each pupil's review facts, then their "
                                     "timed-test facts, most often wrong first, among facts answered %1 "
                                     "times or more in reviews or in timed tests")
                                      .arg(FactsToPractise::EnoughAnswers),
                                  facts);
    auto* slowTitle = new QLabel(tr("<b>Right but slow</b>: answered right, but taking twice the "
                                    "pupil's usual time or more (and at least %1 seconds)")
                                     .arg(FactsToPractise::SlowestUsualSeconds),
                                 facts);
    wrongTitle->setBuddy(factsView);
    slowTitle->setBuddy(slowFactsView);
    factsLayout->addWidget(wrongTitle);
    factsLayout->addWidget(factsView, 3);
    factsLayout->addWidget(slowTitle);
    factsLayout->addWidget(slowFactsView, 2);

    views->addTab(pupilsView, tr("P&upils"));
    views->addTab(resultsView, tr("Every &result"));
    views->addTab(facts, tr("&Facts to practise"));
    // The pages for paper, at the right of the tabs.
    auto* pages = new QWidget(this);
    auto* pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 2);
    for (QPushButton* button : {pupilPageButton, allPagesButton, classPageButton}) {
        button->setParent(pages);
        pagesLayout->addWidget(button);
    }
    views->setCornerWidget(pages, Qt::TopRightCorner);

    auto* classFacts = new QWidget(this);
    auto* classLayout = new QVBoxLayout(classFacts);
    auto* operationRow = new QHBoxLayout;
    auto* operationLabel = new QLabel(tr("Op&eration:"), classFacts);
    operationLabel->setBuddy(classOperation);
    operationRow->addWidget(operationLabel);
    operationRow->addWidget(classOperation);
    auto* operationNote = new QLabel(tr("Every pupil shown together: the larger share of wrong answers "
                                        "first, among facts the class answered %1 times or more")
                                         .arg(FactsToPractise::EnoughAnswers),
                                     classFacts);
    operationRow->addWidget(operationNote, 1);
    classLayout->addLayout(operationRow);
    auto* reviewTitle = new QLabel(tr("<b>Review facts</b> the class gets wrong most"), classFacts);
    auto* timedTitle = new QLabel(tr("<b>Timed-test facts</b> the class gets wrong most (asked at every "
                                     "timed test, so counted apart)"),
                                  classFacts);
    reviewTitle->setBuddy(classReviewFactsView);
    timedTitle->setBuddy(classTimedFactsView);
    missedByTitle->setBuddy(missedByView);
    // The lines that explain break where a language needs more room than the window has.
    for (QLabel* words : {wrongTitle, slowTitle, operationNote, reviewTitle, timedTitle, missedByTitle})
        words->setWordWrap(true);
    classLayout->addWidget(reviewTitle);
    classLayout->addWidget(classReviewFactsView, 3);
    classLayout->addWidget(timedTitle);
    classLayout->addWidget(classTimedFactsView, 2);
    classLayout->addWidget(missedByTitle);
    classLayout->addWidget(missedByView, 2);
    views->addTab(classFacts, tr("Cl&ass's facts"));
    // A tab's letter hands the keyboard to its table, also when the tab is shown already.
    views->tabBar()->installEventFilter(this);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(views);
    split->addWidget(scoreChart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(who);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    // The keys a table takes, always in sight.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine, 1);
    auto* keys = new QLabel(tr("In a table: Enter opens the line \u00B7 Ctrl+Up / Ctrl+Down sorts by "
                               "the current column \u00B7 Tab moves on"),
                            this);
    keys->setObjectName(QStringLiteral("keysHint"));
    keys->setWordWrap(true);
    bottom->addWidget(keys);
    layout->addWidget(trendRule);
    layout->addLayout(bottom);

    // Tab goes through the filters and buttons from left to right, then on to the tabs and tables
    // (made before them).
    QWidget* previous = pupilChooser;
    for (QWidget* next : std::initializer_list<QWidget*>{pupilFilter, printButton, pdfButton, csvButton,
                                                         pupilPageButton, allPagesButton, classPageButton, fromDate,
                                                         toDate, latestBelow, notSince, notSinceDate}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The window opens centred on the screen's free area, and never larger than it.
    const QRect free = screen()->availableGeometry();
    resize(std::min(1180, free.width() - 40), std::min(820, free.height() - 60));
    move(Forms::placement(size(), QRect(), free).topLeft());
}

void OverviewWindow::connectHandlers()
{
    connect(pupilFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_resultsFilter->setPupil(text);
        ++m_filtersGeneration;
        refreshViews();
    });
    // The list offers the pupils whose names hold what is typed, accents or not; the pupil is chosen
    // when picked from it, or by Enter or leaving the box.
    connect(pupilChooser, &QLineEdit::textEdited, this, &OverviewWindow::offerPupils);
    connect(pupilChooser, &QLineEdit::editingFinished, this, &OverviewWindow::applyChosenPupil);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& name) {
        pupilChooser->setText(name);
        applyChosenPupil();
    });
    connect(pupilChooser, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) // the clear button: the whole class again
            applyChosenPupil();
    });
    connect(latestBelow, &QSpinBox::valueChanged, this, [this] {
        ++m_filtersGeneration;
        refreshViews();
    });
    connect(classOperation, &QComboBox::currentIndexChanged, this, &OverviewWindow::showClassFacts);
    for (QTableView* facts : {classReviewFactsView, classTimedFactsView})
        connect(facts->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &OverviewWindow::showMissedBy);
    // Dates the teacher chose stay through every reading.
    const auto datesChanged = [this] {
        m_datesFollowData = false;
        m_resultsFilter->setDates(fromDate->date(), toDate->date());
        ++m_filtersGeneration;
        refreshViews();
    };
    connect(fromDate, &QDateEdit::dateChanged, this, datesChanged);
    connect(toDate, &QDateEdit::dateChanged, this, datesChanged);
    connect(notSince, &QCheckBox::toggled, this, [this](bool on) {
        notSinceDate->setEnabled(on);
        ++m_filtersGeneration;
        refreshViews();
    });
    connect(notSinceDate, &QDateEdit::dateChanged, this, [this] {
        if (!notSince->isChecked())
            return;
        ++m_filtersGeneration;
        refreshViews();
    });
    connect(resultsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& at) {
                if (at.isValid())
                    followPupil(m_resultsModel->result(m_resultsFilter->mapToSource(at).row()).pupil);
            });
    connect(pupilsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& at) {
        if (at.isValid())
            followPupil(m_pupilsModel->summary(m_pupilsSorted->mapToSource(at).row()).pupil);
    });
    // The status line counts the results shown whatever changed the filter.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_resultsFilter, signal, this, &OverviewWindow::showStatus);
    connect(m_resultsFilter, &QAbstractItemModel::modelReset, this, &OverviewWindow::showStatus);
    // A tab chosen by its letter (or a click) hands the keyboard to its table; the tab bar keeps it
    // while the arrow keys go from tab to tab.
    connect(views, &QTabWidget::currentChanged, this, [this] {
        if (views->tabBar()->hasFocus())
            return;
        QWidget* page = views->currentWidget();
        (page == pupilsView || page == resultsView ? page
             : page == factsView->parentWidget()   ? factsView
                                                   : classReviewFactsView)
            ->setFocus();
    });
    connect(resultsView, &QTableView::activated, this, &OverviewWindow::showQuestions);
    connect(pupilsView, &QTableView::activated, this, &OverviewWindow::showPupilsResults);
    connect(printButton, &QPushButton::clicked, this, &OverviewWindow::printPage);
    connect(pdfButton, &QPushButton::clicked, this, &OverviewWindow::savePdf);
    connect(csvButton, &QPushButton::clicked, this, &OverviewWindow::saveCsv);
    connect(pupilPageButton, &QPushButton::clicked, this, &OverviewWindow::savePupilPage);
    connect(allPagesButton, &QPushButton::clicked, this, &OverviewWindow::saveAllPupilPages);
    connect(classPageButton, &QPushButton::clicked, this, &OverviewWindow::saveClassPage);
}

bool OverviewWindow::waitUntilRead(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (m_reader->reading() || m_settle->isActive() || refreshPending()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents(); // what the reading's end posted
    return true;
}

bool OverviewWindow::waitUntilShown(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (refreshPending()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

bool OverviewWindow::refreshPending() const
{
    return m_refreshing || m_refreshWanted || m_readRefresh->isActive();
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A tab's letter: the tab bar shows its tab (nothing changes when it is shown already), then
    // its table takes the keyboard.
    if (watched == views->tabBar() && event->type() == QEvent::Shortcut) {
        static_cast<QObject*>(views->tabBar())->event(event);
        QWidget* page = views->currentWidget();
        (page == pupilsView || page == resultsView ? page
             : page == factsView->parentWidget()   ? factsView
                                                   : classReviewFactsView)
            ->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OverviewWindow::reload()
{
    m_reader->read(m_folders);
}

void OverviewWindow::readChanges()
{
    if (m_folderChanged) {
        m_changedEntries.clear();
        m_folderChanged = false;
        reload();
        return;
    }
    for (auto it = m_changedEntries.cbegin(); it != m_changedEntries.cend(); ++it)
        m_reader->readEntries(it.key(), it.value());
    m_changedEntries.clear();
}

void OverviewWindow::takeResults(const QList<Result>& read, int done, int toRead)
{
    // Each result comes with its answers, not its rows (a result opened is read again).
    const QList<Result>& results = read;
    m_resultsModel->addResults(results);
    if (m_datesFollowData && !results.isEmpty()) {
        // The date boxes span every result until the teacher chooses dates.
        QDate first = m_resultsModel->rowCount() > qsizetype(results.size()) ? fromDate->date() : results.first().date;
        QDate last = m_resultsModel->rowCount() > qsizetype(results.size()) ? toDate->date() : results.first().date;
        for (const Result& r : results) {
            first = qMin(first, r.date);
            last = qMax(last, r.date);
        }
        const QSignalBlocker blockFrom(fromDate), blockTo(toDate);
        fromDate->setDate(first);
        toDate->setDate(last);
    }
    if (!results.isEmpty() && !m_readRefresh->isActive())
        m_readRefresh->start();
    if (!m_columnsSized && m_resultsModel->rowCount() > 0) {
        m_columnsSized = true;
        resultsView->resizeColumnsToContents();
    }
    // The first reading shows how far it is; a reading after a change is too short to.
    if (!m_progress.isEmpty()) {
        m_progress = toRead > 0 ? tr("Reading %L1 of %L2 files…").arg(done).arg(toRead)
                                : tr("Reading… %L1 files read").arg(done);
        describeReading();
    }
}

void OverviewWindow::endReading(bool changed)
{
    m_progress.clear();
    m_unreadable = m_reader->unreadable();
    describeReading();
    for (const ResultsFolderReader::FolderState& folder : m_reader->folders())
        if (folder.readable && !m_watcher->watches(folder.folder) && m_watcher->watch(folder.folder)) {
            // Watched only now (it came, or came back): what changed before is read now.
            m_folderChanged = true;
            m_settle->start();
        }
    if (!changed) {
        emit readingFinished();
        return;
    }
    // The pupils, the facts and the chart follow the results as they are now; the columns fit
    // them when they come.
    if (!m_fittedWhenRead)
        m_sized.clear();
    m_fittedWhenRead = true;
    refreshViews();
    // The chart follows the pupils' table, the first view: its row is chosen last.
    if (!resultsView->currentIndex().isValid())
        resultsView->setCurrentIndex(m_resultsFilter->index(0, 0));
    if (!pupilsView->currentIndex().isValid())
        pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
    emit readingFinished();
}

// What was read from which folder, how far the reading is, and what could not be read.
void OverviewWindow::describeReading()
{
    QStringList read, notRead;
    for (const ResultsFolderReader::FolderState& folder : m_reader->folders()) {
        if (folder.readable)
            read << folder.folder;
        else
            notRead << ResultsFolder::folderError(folder.folder, folder.error);
    }
    QString status = read.isEmpty()
        ? tr("%1 results").arg(m_resultsModel->rowCount())
        : tr("%1 results in %2").arg(m_resultsModel->rowCount()).arg(read.join(tr(" and ")));
    if (!m_progress.isEmpty())
        status += QStringLiteral(" - ") + m_progress;
    if (!notRead.isEmpty())
        status += QStringLiteral(". ") + notRead.join(QLatin1Char(' '));
    if (!m_unreadable.isEmpty()) {
        status += QStringLiteral("; ") + tr("%1 files could not be read").arg(m_unreadable.size());
        QStringList lines;
        for (const ResultsFolder::Unreadable& file : m_unreadable)
            lines << ResultsFolder::shownName(file.fileName) + QStringLiteral(": ") + file.why;
        statusLine->setToolTip(lines.join(QLatin1Char('\n')));
    } else {
        statusLine->setToolTip({});
    }
    m_readStatus = status;
    showStatus();
}

QList<Result> OverviewWindow::shownResults() const
{
    // In the order read (by date and time, a second save of a minute after the first).
    QList<Result> shown;
    shown.reserve(m_resultsFilter->rowCount());
    for (int row = 0; row < m_resultsModel->rowCount(); ++row)
        if (m_resultsFilter->mapFromSource(m_resultsModel->index(row, 0)).isValid())
            shown << m_resultsModel->result(row);
    std::stable_sort(shown.begin(), shown.end(), [](const Result& a, const Result& b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
    return shown;
}

void OverviewWindow::refreshViews()
{
    m_readRefresh->stop();
    m_refreshWanted = true;
    if (!m_refreshing)
        startRefresh();
}

void OverviewWindow::startRefresh()
{
    m_refreshWanted = false;
    m_refreshing = true;
    ClassSnapshot::Filters filters = m_resultsFilter->filters();
    if (notSince->isChecked())
        filters.notSince = notSinceDate->date();
    filters.latestBelow = latestBelow->value();
    // The results are shared, not copied: the thread keeps them as they are now, and puts them in
    // one list itself.
    const ResultsModel::Chunks chunks = m_resultsModel->chunks();
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    const int generation = m_filtersGeneration;
    m_pool.start([this, chunks, filters, cancelled, generation] {
        QList<Result> results;
        for (const QList<Result>& chunk : chunks)
            results << chunk;
        ClassSnapshot::Snapshot snapshot = ClassSnapshot::take(results, filters, cancelled.get());
        if (*cancelled)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, snapshot = std::move(snapshot), generation]() mutable {
                showSnapshot(std::move(snapshot), generation);
            },
            Qt::QueuedConnection);
    });
}

void OverviewWindow::showSnapshot(ClassSnapshot::Snapshot snapshot, int filtersGeneration)
{
    m_refreshing = false;
    // A snapshot of filters changed since would show what they no longer ask for: the next one
    // comes at once. One of fewer results read is shown: it is right for those.
    if (filtersGeneration != m_filtersGeneration) {
        startRefresh();
        return;
    }
    if (m_refreshWanted)
        startRefresh();
    m_everyPupil = snapshot.everyPupil;
    const QDate notSinceDay = notSince->isChecked() ? notSinceDate->date() : QDate();
    m_shownPupils = int(snapshot.pupils.size());
    m_pupilsModel->setSummaries(snapshot.pupils, notSinceDay);
    showFacts(snapshot.facts);
    m_classFacts = snapshot.facts.classFacts;
    showClassFacts();
    // The pupil the chart shows stays the current line of the pupils' table.
    for (int row = 0; row < m_pupilsSorted->rowCount(); ++row) {
        const QModelIndex at = m_pupilsSorted->index(row, 0);
        if (PupilNames::key(m_pupilsModel->summary(m_pupilsSorted->mapToSource(at).row()).pupil) == m_chartPupil
            && pupilsView->currentIndex().row() != row) {
            const QSignalBlocker quiet(pupilsView->selectionModel());
            pupilsView->setCurrentIndex(at);
        }
    }
    if (!pupilsView->currentIndex().isValid() && m_pupilsSorted->rowCount() > 0)
        pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
    refreshChart();
    // Columns fit a table's first lines, and every line once the folder is read: fitting them at
    // each snapshot would cost the window a turn that grows with the class. An empty table fits
    // its headings, whose words may be longer in another language.
    for (QTableView* view : {pupilsView, factsView, slowFactsView, classReviewFactsView, classTimedFactsView}) {
        if (m_sized.contains(view))
            continue;
        view->resizeColumnsToContents();
        if (view->model()->rowCount() > 0)
            m_sized.insert(view);
    }
    applyChosenPupil(); // a pupil typed before their results were read
    showStatus();
}

// Each pupil's facts: pupils in the desktop language's order, each pupil's facts in their rank
// (review facts first, then timed-test facts): the pupil's column sorts by that.
void OverviewWindow::showFacts(const FactsToPractise::Facts& all)
{
    const LookAway away{factsView, slowFactsView};
    fillFacts(all);
}

void OverviewWindow::fillFacts(const FactsToPractise::Facts& all)
{
    m_factsModel->clear();
    m_factsModel->setHorizontalHeaderLabels(
        {tr("Pupil"), tr("Fact"), tr("Asked in"), tr("Answers"), tr("Wrong"), tr("Share wrong")});
    m_slowFactsModel->clear();
    m_slowFactsModel->setHorizontalHeaderLabels(
        {tr("Pupil"), tr("Fact"), tr("Right answers"), tr("Median seconds"), tr("Pupil's usual seconds")});
    QList<FactsToPractise::PupilFacts> facts = all.pupils;
    std::stable_sort(facts.begin(), facts.end(),
                     [](const FactsToPractise::PupilFacts& a, const FactsToPractise::PupilFacts& b) {
                         return PupilNames::compare(a.pupil, b.pupil) < 0;
                     });
    int rank = 0;
    for (const FactsToPractise::PupilFacts& p : facts) {
        for (const FactsToPractise::Fact& f : p.toPractise) {
            const int percent = qRound(100.0 * f.wrong / f.answers);
            m_factsModel->appendRow({tableCell(p.pupil, rank++, false), tableCell(f.fact, f.fact, false),
                                     tableCell(FactsToPractise::sourceText(f.source), int(f.source), false),
                                     tableCell(QString::number(f.answers), f.answers),
                                     tableCell(QString::number(f.wrong), f.wrong),
                                     tableCell(tr("%1%").arg(percent), double(f.wrong) / f.answers)});
        }
        for (const FactsToPractise::Fact& f : p.slowButRight)
            m_slowFactsModel->appendRow({tableCell(p.pupil, rank++, false), tableCell(f.fact, f.fact, false),
                                         tableCell(QString::number(f.right), f.right),
                                         tableCell(secondsText(f.medianRightSeconds), f.medianRightSeconds),
                                         tableCell(secondsText(p.usualSeconds), p.usualSeconds)});
    }
}

// The class's facts of the operation chosen, reviews and timed tests apart, in their rank.
void OverviewWindow::showClassFacts()
{
    std::optional<LookAway> away{std::in_place,
                                 std::initializer_list<QTableView*>{classReviewFactsView, classTimedFactsView}};
    const int operation = classOperation->currentIndex() - 1; // -1: every operation
    for (QStandardItemModel* model : {m_classReviewModel, m_classTimedModel}) {
        model->clear();
        model->setHorizontalHeaderLabels({tr("Rank"), tr("Fact"), tr("Operation"), tr("Share wrong"), tr("Wrong"),
                                          tr("Answers"), tr("Pupils who miss it")});
    }
    std::array<int, 2> ranks{};
    for (int i = 0; i < int(m_classFacts.size()); ++i) {
        const FactsToPractise::ClassFact& f = m_classFacts[i];
        if (operation >= 0 && f.operation != operation)
            continue;
        const bool timed = f.source == FactsToPractise::Source::TimedTest;
        const int rank = ++ranks[timed ? 1 : 0];
        const int percent = qRound(100.0 * f.wrong / f.answers);
        QStandardItem* first = tableCell(QString::number(rank), rank);
        first->setData(i, ResultsModel::SortRole + 1); // which fact, for its pupils
        (timed ? m_classTimedModel : m_classReviewModel)
            ->appendRow(
                {first, tableCell(f.fact, f.fact, false),
                 tableCell(f.operation >= 0 ? PupilSummary::operationText(f.operation) : QString(), f.operation, false),
                 tableCell(tr("%1%").arg(percent), double(f.wrong) / f.answers),
                 tableCell(QString::number(f.wrong), f.wrong), tableCell(QString::number(f.answers), f.answers),
                 tableCell(QString::number(f.missedBy.size()), int(f.missedBy.size()))});
    }
    away.reset();
    QTableView* shown = classTimedFactsView->hasFocus() ? classTimedFactsView : classReviewFactsView;
    if (!shown->currentIndex().isValid())
        shown->setCurrentIndex(shown->model()->index(0, 0));
    showMissedBy(shown->currentIndex());
}

// The pupils who miss the class's fact at `at` (a line of either table), worst first.
void OverviewWindow::showMissedBy(const QModelIndex& at)
{
    m_missedByModel->clear();
    m_missedByModel->setHorizontalHeaderLabels({tr("Pupil"), tr("Share wrong"), tr("Wrong"), tr("Answers")});
    const int i = at.isValid() ? at.siblingAtColumn(0).data(ResultsModel::SortRole + 1).toInt() : -1;
    if (i < 0 || i >= m_classFacts.size() || !at.isValid()) {
        missedByTitle->setText(tr("<b>Pupils who miss a fact</b>: choose a fact above"));
        return;
    }
    const FactsToPractise::ClassFact& f = m_classFacts[i];
    missedByTitle->setText((f.source == FactsToPractise::Source::TimedTest
                                ? tr("<b>Pupils who miss %1</b> (timed test), the larger share wrong first")
                                : tr("<b>Pupils who miss %1</b> (review), the larger share wrong first"))
                               .arg(f.fact.toHtmlEscaped()));
    int rank = 0;
    for (const FactsToPractise::Miss& m : f.missedBy)
        m_missedByModel->appendRow(
            {tableCell(m.pupil, rank++, false),
             tableCell(tr("%1%").arg(qRound(100.0 * m.wrong / m.answers)), double(m.wrong) / m.answers),
             tableCell(QString::number(m.wrong), m.wrong), tableCell(QString::number(m.answers), m.answers)});
    missedByView->resizeColumnsToContents();
}

void OverviewWindow::showStatus()
{
    // In one pass: a folder's name may hold "%2" itself.
    statusLine->setText(tr("%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow")
                            .arg(m_readStatus, QString::number(m_shownPupils),
                                 QString::number(m_resultsFilter->rowCount()),
                                 QString::number(m_resultsModel->rowCount()), QString::number(m_factsModel->rowCount()),
                                 QString::number(m_slowFactsModel->rowCount())));
}

void OverviewWindow::followPupil(const QString& pupil)
{
    m_chartPupil = PupilNames::key(pupil);
    refreshChart();
}

QString OverviewWindow::pagePupil() const
{
    // The pupil chosen; else the one in the pupils' table while the filters show them, or the only
    // pupil they leave.
    if (!m_chosen.isEmpty())
        return m_chosen;
    QStringList shown;
    for (int row = 0; row < m_pupilsModel->rowCount(); ++row)
        shown << PupilNames::key(m_pupilsModel->summary(row).pupil);
    if (shown.contains(m_chartPupil))
        return m_chartPupil;
    return shown.size() == 1 ? shown.first() : QString();
}

void OverviewWindow::setChosenPupil(const QString& name)
{
    pupilChooser->setText(name);
    applyChosenPupil();
}

// The pupils whose names hold the letters typed, accents or not, in the list under the box.
void OverviewWindow::offerPupils(const QString& typed)
{
    const QString letters = PupilNames::searchKey(typed);
    QStringList names;
    for (const ClassSnapshot::Pupil& p : std::as_const(m_everyPupil))
        if (PupilNames::searchKey(p.name).contains(letters))
            names << p.name;
    m_chooserList->setStringList(names);
    if (!letters.isEmpty())
        m_completer->complete();
}

// The pupil typed in the box, found by their key, else by their name without accents when that
// names one pupil alone. A name of no pupil read yet is kept as typed: their results show when
// they are read, and never another pupil's.
void OverviewWindow::applyChosenPupil()
{
    const QString typed = pupilChooser->text().trimmed();
    QString key = PupilNames::key(typed), name = typed;
    bool known = false;
    for (const ClassSnapshot::Pupil& p : std::as_const(m_everyPupil)) {
        if (p.key == key) {
            name = p.name;
            known = true;
        }
    }
    if (!known && !typed.isEmpty()) {
        QList<ClassSnapshot::Pupil> alike;
        for (const ClassSnapshot::Pupil& p : std::as_const(m_everyPupil))
            if (PupilNames::searchKey(p.name) == PupilNames::searchKey(typed))
                alike << p;
        if (alike.size() == 1) {
            key = alike.first().key;
            name = alike.first().name;
            known = true;
        }
    }
    if (typed.isEmpty())
        chosenNote->setText(tr("the whole class"));
    else if (known)
        chosenNote->setText(tr("%1 alone").arg(name));
    else
        chosenNote->setText(tr("no results of \u201C%1\u201D yet").arg(typed));
    if (known && pupilChooser->text() != name && !pupilChooser->hasFocus()) {
        const QSignalBlocker quiet(pupilChooser);
        pupilChooser->setText(name);
    }
    if (key == m_chosen)
        return;
    m_chosen = key;
    m_resultsFilter->setChosenPupil(key);
    ++m_filtersGeneration;
    if (!key.isEmpty())
        m_chartPupil = key;
    refreshViews();
    emit chosenPupilChanged(key);
}

void OverviewWindow::refreshChart()
{
    // The pupil's results the filters show, in the order read: their key is compared first, as
    // most results are another pupil's.
    QList<Result> theirs;
    // A pupil the filters leave out is not drawn; the one pupil they leave is.
    const QString key = pagePupil();
    const ClassSnapshot::Filters& filters = m_resultsFilter->filters();
    for (int row = 0; row < m_resultsModel->rowCount() && !key.isEmpty(); ++row) {
        if (m_resultsModel->pupilKey(row) == key
            && filters.accepts(m_resultsModel->result(row), key, m_resultsModel->pupilSearchKey(row)))
            theirs << m_resultsModel->result(row);
    }
    // The same results as the chart shows already: nothing to draw again.
    if (key == m_chartShown && theirs.size() == m_chartResults) {
        bool same = true;
        for (qsizetype i = 0; i < theirs.size() && same; ++i)
            same = ResultsFolderReader::keyOf(theirs[i]) == m_chartKeys.value(i);
        if (same)
            return;
    }
    m_chartShown = key;
    m_chartResults = theirs.size();
    m_chartKeys.clear();
    for (const Result& r : std::as_const(theirs))
        m_chartKeys << ResultsFolderReader::keyOf(r);
    // Their first spelling, as the pupils' table shows it.
    const Result* oldest = nullptr;
    for (const Result& r : std::as_const(theirs))
        if (!oldest || std::tie(r.date, r.time) < std::tie(oldest->date, oldest->time))
            oldest = &r;
    scoreChart->setResults(oldest ? oldest->pupil.trimmed() : QString(), theirs);
}

void OverviewWindow::showQuestions(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Its rows as the file holds them now; what the window kept, when it can no longer be read.
    Result r = m_resultsModel->result(m_resultsFilter->mapToSource(index).row());
    ResultsReader::Reading again = ResultsReader::readFile(r.folder + QLatin1Char('/') + r.fileName);
    if (again.ok && again.result.kind == r.kind && again.result.pupil == r.pupil) {
        r.rows = again.result.rows;
    } else {
        for (const ResultsReader::Answer& answer : std::as_const(r.answers))
            r.rows << ResultsReader::Row{answer.question(), {}, {}, answer.correct, answer.seconds};
    }
    // One result's questions at a time.
    for (QDialog* earlier : findChildren<QDialog*>(QStringLiteral("resultQuestions"), Qt::FindDirectChildrenOnly))
        earlier->close();
    auto* dialog = new QuestionsDialog(r, this);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->findChild<QWidget*>(QStringLiteral("questionsView"))->setFocus();
}

void OverviewWindow::showPupilsResults(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString key = PupilNames::key(m_pupilsModel->summary(m_pupilsSorted->mapToSource(index).row()).pupil);
    views->setCurrentWidget(resultsView);
    for (int row = 0; row < m_resultsFilter->rowCount(); ++row) {
        const QModelIndex at = m_resultsFilter->index(row, 0);
        if (PupilNames::key(m_resultsModel->result(m_resultsFilter->mapToSource(at).row()).pupil) == key) {
            resultsView->setCurrentIndex(at);
            resultsView->scrollTo(at);
            break;
        }
    }
    resultsView->setFocus();
}

QString OverviewWindow::filterText() const
{
    QString text = pupilFilter->text().trimmed().isEmpty()
        ? tr("every pupil")
        : tr("pupils whose name holds \u201C%1\u201D").arg(pupilFilter->text().trimmed());
    if (!m_chosen.isEmpty())
        text = pupilFilter->text().trimmed().isEmpty()
            ? tr("%1 alone").arg(pupilChooser->text().trimmed())
            : tr("%1 alone, among %2").arg(pupilChooser->text().trimmed(), text);
    if (latestBelow->value() > 0)
        text += tr(", only those whose latest timed test is below %1").arg(latestBelow->value());
    if (notSince->isChecked())
        text += tr(", only those not practised since %1").arg(notSinceDate->date().toString(Qt::ISODate));
    return text;
}

OverviewPage::Contents OverviewWindow::page() const
{
    return {m_folderNames,      filterText(),           fromDate->date(), toDate->date(), pupilsView->model(),
            factsView->model(), slowFactsView->model(), m_resultsFilter,  scoreChart};
}

QString OverviewWindow::pageHtml() const
{
    return OverviewPage::html(page());
}

bool OverviewWindow::printTo(QPrinter& printer) const
{
    return OverviewPage::print(page(), printer);
}

QByteArray OverviewWindow::csvBytes() const
{
    // Each pupil as grouped: the first spelling of every result read, as --csv writes it.
    QHash<QString, QString> grouped;
    for (const ClassSnapshot::Pupil& p : m_everyPupil)
        grouped.insert(p.key, p.name);
    QString csv = ResultsReader::csvHeader() + QStringLiteral("\r\n");
    for (const Result& r : shownResults()) {
        const QString key = PupilNames::key(r.pupil);
        csv += ResultsReader::csvLine(r, grouped.value(key, r.pupil.trimmed())) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

namespace {

// Why a print drew nothing, in words a teacher can act on.
QString whyNotPrinted(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return OverviewWindow::tr("The file %1 could not be written.").arg(printer.outputFileName());
    return printer.printerName().isEmpty()
        ? OverviewWindow::tr("The printer did not take the page: check that it is switched on and ready, or choose "
                             "another.")
        : OverviewWindow::tr("The printer \u201C%1\u201D did not take the page: check that it is switched on and "
                             "ready, or choose another.")
              .arg(printer.printerName());
}

} // namespace

void OverviewWindow::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!OverviewFiles::askWhereToPrint(this, printer))
        return;
    if (!printTo(printer))
        tellSaved(QStringLiteral("printed"), {}, whyNotPrinted(printer));
    else if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        tellSaved(QStringLiteral("PDF"), printer.outputFileName(), {}); // "Print to file" in the dialog
}

void OverviewWindow::savePdf()
{
    const QString path =
        OverviewFiles::askWhereToSave(this, tr("Save As PDF"), QStringLiteral("pdf"), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = OverviewFiles::saveAs(path, [this](const QString& workPath) {
        bool drawn = false;
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workPath);
            printer.setDocName(tr("Class Overview"));
            drawn = printTo(printer);
        }
        return drawn && OverviewFiles::isWholePdf(workPath);
    });
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

namespace {

// The pages' PDF at `path`, or why not.
SaveOutcome savePages(const QString& path, PrintedPages::Pages pages, const PrintedPages::Source& source,
                      const QStringList& keys = {})
{
    SaveOutcome outcome;
    outcome.path = path;
    outcome.error = PrintedPages::writePdf(path, pages, source, keys);
    outcome.saved = outcome.error.isEmpty();
    return outcome;
}

// The results the pages are drawn from: those the filters show, of the pupils the pupils' table
// shows.
PrintedPages::Source pagesSource(const QList<Result>& shown, const QStringList& pupils, QDate from, QDate to,
                                 const QString& folders)
{
    PrintedPages::Source source{{}, from, to, folders};
    for (const Result& r : shown)
        if (pupils.contains(PupilNames::key(r.pupil)))
            source.results << r;
    return source;
}

} // namespace

void OverviewWindow::savePupilPage()
{
    const QString pupil = pagePupil();
    if (pupil.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Information, tr("Pupil Page"),
                                    tr("Choose a pupil in the table of pupils first."), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("choosePupilNotice"));
        box->open();
        return;
    }
    const PrintedPages::Source source =
        pagesSource(shownResults(), {pupil}, fromDate->date(), toDate->date(), m_folderNames);
    const QString path = OverviewFiles::askWhereToSave(
        this, tr("Save Pupil Page"), QStringLiteral("pdf"), tr("PDF files (*.pdf)"),
        PrintedPages::pupilPageFile(PrintedPages::nameOf(source.results, pupil), Clock::now().date()));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = savePages(path, PrintedPages::Pages::PupilPages, source, {pupil});
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

void OverviewWindow::saveAllPupilPages()
{
    QStringList pupils;
    for (int row = 0; row < m_pupilsModel->rowCount(); ++row)
        pupils << PupilNames::key(m_pupilsModel->summary(row).pupil);
    const PrintedPages::Source source =
        pagesSource(shownResults(), pupils, fromDate->date(), toDate->date(), m_folderNames);
    const QString path =
        OverviewFiles::askWhereToSave(this, tr("Save Every Pupil's Page"), QStringLiteral("pdf"),
                                      tr("PDF files (*.pdf)"), PrintedPages::pupilPagesFile(Clock::now().date()));
    if (path.isEmpty())
        return;
    const SaveOutcome saved =
        savePages(path, PrintedPages::Pages::PupilPages, source, PrintedPages::pupilKeys(source.results));
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

void OverviewWindow::saveClassPage()
{
    QStringList pupils;
    for (int row = 0; row < m_pupilsModel->rowCount(); ++row)
        pupils << PupilNames::key(m_pupilsModel->summary(row).pupil);
    const PrintedPages::Source source =
        pagesSource(shownResults(), pupils, fromDate->date(), toDate->date(), m_folderNames);
    const QString path =
        OverviewFiles::askWhereToSave(this, tr("Save Class Page"), QStringLiteral("pdf"), tr("PDF files (*.pdf)"),
                                      PrintedPages::classPageFile(Clock::now().date()));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = savePages(path, PrintedPages::Pages::ClassPage, source);
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

void OverviewWindow::saveCsv()
{
    const QString path =
        OverviewFiles::askWhereToSave(this, tr("Save As CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = csvBytes();
    const SaveOutcome saved = OverviewFiles::saveAs(path, [&bytes](const QString& workPath) {
        QFile file(workPath);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
            && file.flush();
    });
    tellSaved(QStringLiteral("CSV"), saved.saved ? saved.path : QString(), saved.error);
}

// Says where the file went, or that it could not be written and why.
void OverviewWindow::tellSaved(const QString& what, const QString& path, const QString& error)
{
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("savedNotice"));
    if (!path.isEmpty()) {
        box->setIcon(QMessageBox::Information);
        box->setWindowTitle(tr("Saved"));
        box->setText(tr("The class overview was saved as %1 in the file:\n%2").arg(what, path));
    } else {
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(tr("Not saved"));
        box->setText(what == QLatin1String("printed")
                         ? tr("The class overview could not be printed.\n%1").arg(error)
                         : tr("The class overview could not be saved as %1.\n%2").arg(what, error));
    }
    box->open();
}
