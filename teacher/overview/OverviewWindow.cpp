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
#include "teacher/reading/PupilNames.h"

#include <QCheckBox>
#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using ResultsReader::Result;

OverviewWindow::OverviewWindow(const QString& folder, QWidget* parent)
    : OverviewWindow(QStringList{folder}, parent)
{ }

OverviewWindow::OverviewWindow(const QStringList& folders, QWidget* parent)
    : QWidget(parent)
    , m_folders(folders)
    , m_folderNames(folders.join(QStringLiteral(" and ")))
    , m_reader(new ResultsFolderReader(this))
    , m_resultsModel(new ResultsModel(this))
    , m_resultsFilter(new ResultsFilter(this))
    , m_pupilsModel(new PupilsModel(this))
    , m_pupilsSorted(new PupilsSorter(this))
    , m_factsModel(new QStandardItemModel(this))
    , m_slowFactsModel(new QStandardItemModel(this))
    , views(new QTabWidget(this))
    , pupilsView(new OverviewTable(QStringLiteral("pupilsView"), this))
    , resultsView(new OverviewTable(QStringLiteral("resultsView"), this))
    , factsView(new OverviewTable(QStringLiteral("factsView"), this))
    , slowFactsView(new OverviewTable(QStringLiteral("slowFactsView"), this))
    , scoreChart(new ScoreChart(this))
    , statusLine(new QLabel(this))
    , pupilFilter(new QLineEdit(this))
    , fromDate(new DateBox(QStringLiteral("fromDate"), this))
    , toDate(new DateBox(QStringLiteral("toDate"), this))
    , notSince(new QCheckBox(QStringLiteral("Not practised &since"), this))
    , notSinceDate(new DateBox(QStringLiteral("notSinceDate"), this))
    , printButton(new QPushButton(QStringLiteral("&Print"), this))
    , pdfButton(new QPushButton(QStringLiteral("Save As P&DF"), this))
    , csvButton(new QPushButton(QStringLiteral("Save As &CSV"), this))
    , pupilPageButton(new QPushButton(QStringLiteral("Pupil Pa&ge"), this))
    , allPagesButton(new QPushButton(QStringLiteral("&All Pupils' Pages"), this))
    , classPageButton(new QPushButton(QStringLiteral("C&lass Page"), this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    // A screen reader meets this as a window named by its title.
    Accessibility::install();
    setObjectName(QStringLiteral("OverviewWindow"));
    setWindowTitle(QStringLiteral("Class Overview - ") + m_folderNames);
    createControls();
    placeControls();
    connectHandlers();

    // A change in a folder is read once its writer is done: several events come together. Only a
    // results file that is new, changed or gone changes what the window shows.
    m_settle->setSingleShot(true);
    m_settle->setInterval(200);
    connect(m_settle, &QTimer::timeout, this, &OverviewWindow::reload);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_reader, &ResultsFolderReader::listed, this,
            [this](const QStringList& gone) { m_resultsModel->removeResults(gone); });
    connect(m_reader, &ResultsFolderReader::resultsRead, this, &OverviewWindow::takeResults);
    connect(m_reader, &ResultsFolderReader::finished, this, &OverviewWindow::endReading);
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {fromDate, toDate}) {
        const QSignalBlocker blocker(edit);
        edit->setDate(today);
    }
    // While the folder is first read, rows are added at the end, and sorted once when it is read:
    // sorting each batch in would move rows all over the table, at a cost that grows with it.
    m_resultsFilter->setDynamicSortFilter(false);
    m_progress = QStringLiteral("Reading…");
    describeReading();
    reload();
    // The pupils' table comes first, and opens on its first pupil, with the keyboard; the table of
    // every result is ready on its newest result.
    resultsView->setCurrentIndex(m_resultsFilter->index(0, 0));
    pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
    pupilsView->setFocus();
}

void OverviewWindow::createControls()
{
    // Tests find the models as they find the controls, by name.
    m_resultsModel->setObjectName(QStringLiteral("resultsModel"));
    m_resultsFilter->setObjectName(QStringLiteral("resultsFilter"));
    m_pupilsModel->setObjectName(QStringLiteral("pupilsModel"));
    m_resultsFilter->setSourceModel(m_resultsModel);
    m_resultsFilter->setSortRole(ResultsModel::SortRole);
    resultsView->setModel(m_resultsFilter);
    resultsView->setSortingEnabled(true);
    resultsView->sortByColumn(ResultsModel::When, Qt::DescendingOrder);
    resultsView->setAccessibleName(QStringLiteral("Every result"));

    m_pupilsSorted->setSourceModel(m_pupilsModel);
    m_pupilsSorted->setSortRole(ResultsModel::SortRole);
    m_pupilsSorted->setSortLocaleAware(true);
    pupilsView->setModel(m_pupilsSorted);
    pupilsView->setSortingEnabled(true);
    pupilsView->sortByColumn(PupilsModel::Pupil, Qt::AscendingOrder);
    pupilsView->setAccessibleName(QStringLiteral("Pupils"));

    for (QTableView* facts : {factsView, slowFactsView}) {
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(facts == factsView ? m_factsModel : m_slowFactsModel);
        sorted->setSortRole(ResultsModel::SortRole);
        facts->setModel(sorted);
        facts->setSortingEnabled(true);
        facts->sortByColumn(0, Qt::AscendingOrder);
    }
    factsView->setAccessibleName(QStringLiteral("Facts to practise"));
    slowFactsView->setAccessibleName(QStringLiteral("Right but slow"));

    pupilFilter->setObjectName(QStringLiteral("pupilFilter"));
    pupilFilter->setPlaceholderText(QStringLiteral("Letters of a name"));
    pupilFilter->setAccessibleName(QStringLiteral("Show the results of pupils named"));
    pupilFilter->setClearButtonEnabled(true);
    notSince->setObjectName(QStringLiteral("notSince"));
    fromDate->setAccessibleName(QStringLiteral("From the date"));
    toDate->setAccessibleName(QStringLiteral("To the date"));
    notSinceDate->setAccessibleName(QStringLiteral("Not practised since the date"));
    notSinceDate->setDate(QDate::currentDate().addDays(-7));
    notSinceDate->setEnabled(false);
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    csvButton->setObjectName(QStringLiteral("csvButton"));
    pupilPageButton->setObjectName(QStringLiteral("pupilPageButton"));
    allPagesButton->setObjectName(QStringLiteral("allPagesButton"));
    classPageButton->setObjectName(QStringLiteral("classPageButton"));
    pupilPageButton->setToolTip(QStringLiteral("The chosen pupil's page, on one sheet, as a PDF"));
    allPagesButton->setToolTip(QStringLiteral("A page for each pupil shown, one sheet each, in one PDF"));
    classPageButton->setToolTip(
        QStringLiteral("A line for each pupil shown and the class's most-missed facts, as a PDF"));
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : {printButton, pdfButton, csvButton, pupilPageButton, allPagesButton, classPageButton})
        button->setAutoDefault(true);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setWordWrap(true);
    views->setObjectName(QStringLiteral("views"));
}

void OverviewWindow::placeControls()
{
    auto* filters = new QHBoxLayout;
    const auto labelled = [this, filters](const QString& words, QWidget* buddy) {
        auto* label = new QLabel(words, this);
        label->setBuddy(buddy);
        filters->addWidget(label);
        filters->addWidget(buddy);
    };
    labelled(QStringLiteral("Pupil &name:"), pupilFilter);
    labelled(QStringLiteral("Fr&om:"), fromDate);
    labelled(QStringLiteral("&To:"), toDate);
    filters->addSpacing(12);
    filters->addWidget(notSince);
    filters->addWidget(notSinceDate);
    filters->addStretch(1);
    filters->addWidget(printButton);
    filters->addWidget(pdfButton);
    filters->addWidget(csvButton);

    auto* facts = new QWidget(this);
    auto* factsLayout = new QVBoxLayout(facts);
    auto* wrongTitle = new QLabel(QStringLiteral("<b>Facts to practise</b>: most often wrong first, among facts "
                                                 "answered %1 times or more (timed tests and reviews)")
                                      .arg(FactsToPractise::EnoughAnswers),
                                  facts);
    auto* slowTitle = new QLabel(QStringLiteral("<b>Right but slow</b>: answered right, but taking twice the "
                                                "pupil's usual time or more (and at least %1 seconds)")
                                     .arg(FactsToPractise::SlowestUsualSeconds),
                                 facts);
    wrongTitle->setBuddy(factsView);
    slowTitle->setBuddy(slowFactsView);
    factsLayout->addWidget(wrongTitle);
    factsLayout->addWidget(factsView, 3);
    factsLayout->addWidget(slowTitle);
    factsLayout->addWidget(slowFactsView, 2);

    views->addTab(pupilsView, QStringLiteral("P&upils"));
    views->addTab(resultsView, QStringLiteral("Every &result"));
    views->addTab(facts, QStringLiteral("&Facts to practise"));
    // The pages for paper, at the right of the tabs.
    auto* pages = new QWidget(this);
    auto* pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 2);
    for (QPushButton* button : {pupilPageButton, allPagesButton, classPageButton}) {
        button->setParent(pages);
        pagesLayout->addWidget(button);
    }
    views->setCornerWidget(pages, Qt::TopRightCorner);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(views);
    split->addWidget(scoreChart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    // The keys a table takes, always in sight.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine, 1);
    auto* keys = new QLabel(QStringLiteral("In a table: Enter opens the line \u00B7 Ctrl+Up / Ctrl+Down sorts by "
                                           "the current column \u00B7 Tab moves on"),
                            this);
    keys->setObjectName(QStringLiteral("keysHint"));
    bottom->addWidget(keys);
    layout->addLayout(bottom);

    // Tab goes through the filters and buttons from left to right, then on to the tabs and tables
    // (made before them).
    QWidget* previous = pupilFilter;
    for (QWidget* next :
         std::initializer_list<QWidget*>{fromDate, toDate, notSince, notSinceDate, printButton, pdfButton, csvButton,
                                         pupilPageButton, allPagesButton, classPageButton}) {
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
        refreshViews();
    });
    // Dates the teacher chose stay through every reading.
    const auto datesChanged = [this] {
        m_datesFollowData = false;
        m_resultsFilter->setDates(fromDate->date(), toDate->date());
        refreshViews();
    };
    connect(fromDate, &QDateEdit::dateChanged, this, datesChanged);
    connect(toDate, &QDateEdit::dateChanged, this, datesChanged);
    connect(notSince, &QCheckBox::toggled, this, [this](bool on) {
        notSinceDate->setEnabled(on);
        refreshViews();
    });
    connect(notSinceDate, &QDateEdit::dateChanged, this, [this] {
        if (notSince->isChecked())
            refreshViews();
    });
    connect(resultsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& at) {
                if (at.isValid())
                    choosePupil(m_resultsModel->result(m_resultsFilter->mapToSource(at).row()).pupil);
            });
    connect(pupilsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& at) {
        if (at.isValid())
            choosePupil(m_pupilsModel->summary(m_pupilsSorted->mapToSource(at).row()).pupil);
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
        (page == pupilsView || page == resultsView ? page : factsView)->setFocus();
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
    while (m_reader->reading() || m_settle->isActive()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents(); // what the reading's end posted
    return true;
}

void OverviewWindow::reload()
{
    m_reader->read(m_folders);
}

void OverviewWindow::takeResults(const QList<Result>& results, int done, int toRead)
{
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
    if (!m_columnsSized && m_resultsModel->rowCount() > 0) {
        m_columnsSized = true;
        resultsView->resizeColumnsToContents();
    }
    // The first reading shows how far it is; a reading after a change is too short to.
    if (!m_progress.isEmpty()) {
        m_progress = toRead > 0 ? QStringLiteral("Reading %L1 of %L2 files…").arg(done).arg(toRead)
                                : QStringLiteral("Reading… %L1 files read").arg(done);
        describeReading();
    }
}

void OverviewWindow::endReading(bool changed)
{
    if (!m_resultsFilter->dynamicSortFilter())
        m_resultsFilter->setDynamicSortFilter(true); // sorts every row, once
    m_progress.clear();
    m_unreadable = m_reader->unreadable();
    describeReading();
    for (const ResultsFolderReader::FolderState& folder : m_reader->folders())
        if (folder.readable && !m_watcher->directories().contains(folder.folder))
            m_watcher->addPath(folder.folder);
    if (!changed) {
        emit readingFinished();
        return;
    }
    // The pupils, the facts and the chart follow the results as they are now.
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
    QString status = QStringLiteral("%1 results").arg(m_resultsModel->rowCount());
    if (!read.isEmpty())
        status += QStringLiteral(" in ") + read.join(QStringLiteral(" and "));
    if (!m_progress.isEmpty())
        status += QStringLiteral(" - ") + m_progress;
    if (!notRead.isEmpty())
        status += QStringLiteral(". ") + notRead.join(QLatin1Char(' '));
    if (!m_unreadable.isEmpty()) {
        status += QStringLiteral("; %1 files could not be read").arg(m_unreadable.size());
        QStringList lines;
        for (const ResultsFolder::Unreadable& file : m_unreadable)
            lines << file.fileName + QStringLiteral(": ") + file.why;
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
    const QList<Result> shown = shownResults();
    QList<PupilSummary::Summary> summaries = PupilSummary::summarise(shown);
    const QDate notSinceDay = notSince->isChecked() ? notSinceDate->date() : QDate();
    if (notSinceDay.isValid())
        summaries.removeIf([notSinceDay](const PupilSummary::Summary& s) { return s.lastPractised >= notSinceDay; });
    QSet<QString> pupils;
    for (const PupilSummary::Summary& s : summaries)
        pupils.insert(PupilNames::key(s.pupil));
    m_pupilsModel->setSummaries(summaries, notSinceDay);

    m_factsModel->clear();
    m_factsModel->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Fact"), QStringLiteral("Answers"),
                                             QStringLiteral("Wrong"), QStringLiteral("Share wrong")});
    m_slowFactsModel->clear();
    m_slowFactsModel->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Fact"),
                                                 QStringLiteral("Right answers"), QStringLiteral("Median seconds"),
                                                 QStringLiteral("Pupil's usual seconds")});
    // Pupils in the desktop language's order, each pupil's facts in their rank: the pupil's column
    // sorts by that.
    QList<FactsToPractise::PupilFacts> facts = FactsToPractise::forPupils(shown);
    QCollator collator;
    std::stable_sort(facts.begin(), facts.end(),
                     [&collator](const FactsToPractise::PupilFacts& a, const FactsToPractise::PupilFacts& b) {
                         return collator.compare(a.pupil, b.pupil) < 0;
                     });
    int rank = 0;
    for (const FactsToPractise::PupilFacts& p : facts) {
        if (!pupils.contains(PupilNames::key(p.pupil)))
            continue;
        for (const FactsToPractise::Fact& f : p.toPractise) {
            const int percent = qRound(100.0 * f.wrong / f.answers);
            m_factsModel->appendRow({tableCell(p.pupil, rank++, false), tableCell(f.fact, f.fact, false),
                                     tableCell(QString::number(f.answers), f.answers),
                                     tableCell(QString::number(f.wrong), f.wrong),
                                     tableCell(QStringLiteral("%1%").arg(percent), double(f.wrong) / f.answers)});
        }
        for (const FactsToPractise::Fact& f : p.slowButRight)
            m_slowFactsModel->appendRow({tableCell(p.pupil, rank++, false), tableCell(f.fact, f.fact, false),
                                         tableCell(QString::number(f.right), f.right),
                                         tableCell(secondsText(f.medianRightSeconds), f.medianRightSeconds),
                                         tableCell(secondsText(p.usualSeconds), p.usualSeconds)});
    }
    // The pupil the chart shows stays the current line of the pupils' table.
    for (int row = 0; row < m_pupilsSorted->rowCount(); ++row) {
        const QModelIndex at = m_pupilsSorted->index(row, 0);
        if (PupilNames::key(m_pupilsModel->summary(m_pupilsSorted->mapToSource(at).row()).pupil) == m_chartPupil) {
            const QSignalBlocker quiet(pupilsView->selectionModel());
            pupilsView->setCurrentIndex(at);
        }
    }
    refreshChart();
    for (QTableView* view : {pupilsView, factsView, slowFactsView})
        view->resizeColumnsToContents();
    showStatus();
}

void OverviewWindow::showStatus()
{
    statusLine->setText(
        QStringLiteral("%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow")
            .arg(m_readStatus)
            .arg(m_pupilsSorted->rowCount())
            .arg(m_resultsFilter->rowCount())
            .arg(m_resultsModel->rowCount())
            .arg(m_factsModel->rowCount())
            .arg(m_slowFactsModel->rowCount()));
}

void OverviewWindow::choosePupil(const QString& pupil)
{
    m_chartPupil = PupilNames::key(pupil);
    refreshChart();
}

QString OverviewWindow::pagePupil() const
{
    QStringList shown;
    for (int row = 0; row < m_pupilsModel->rowCount(); ++row)
        shown << PupilNames::key(m_pupilsModel->summary(row).pupil);
    if (shown.contains(m_chartPupil))
        return m_chartPupil;
    return shown.size() == 1 ? shown.first() : QString();
}

void OverviewWindow::refreshChart()
{
    // A pupil the filters leave out is not drawn; the one pupil they leave is.
    const QString pupil = pagePupil();
    QList<Result> theirs;
    for (int row = 0; row < m_resultsFilter->rowCount() && !pupil.isEmpty(); ++row) {
        const Result& r = m_resultsModel->result(m_resultsFilter->mapToSource(m_resultsFilter->index(row, 0)).row());
        if (PupilNames::key(r.pupil) == pupil)
            theirs << r;
    }
    QString who;
    for (const PupilSummary::Summary& s : PupilSummary::summarise(theirs))
        who = s.pupil;
    scoreChart->setResults(who, theirs);
}

void OverviewWindow::showQuestions(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const Result& r = m_resultsModel->result(m_resultsFilter->mapToSource(index).row());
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
        ? QStringLiteral("every pupil")
        : QStringLiteral("pupils whose name holds \u201C%1\u201D").arg(pupilFilter->text().trimmed());
    if (notSince->isChecked())
        text += QStringLiteral(", only those not practised since %1").arg(notSinceDate->date().toString(Qt::ISODate));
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
    QString csv = ResultsReader::csvHeader() + QStringLiteral("\r\n");
    for (const Result& r : shownResults())
        csv += ResultsReader::csvLine(r) + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

namespace {

// Why a print drew nothing, in words a teacher can act on.
QString whyNotPrinted(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("The file %1 could not be written.").arg(printer.outputFileName());
    const QString name = printer.printerName().isEmpty()
        ? QStringLiteral("The printer")
        : QStringLiteral("The printer \u201C%1\u201D").arg(printer.printerName());
    return name + QStringLiteral(" did not take the page: check that it is switched on and ready, or choose another.");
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
    const QString path = OverviewFiles::askWhereToSave(this, QStringLiteral("Save As PDF"), QStringLiteral("pdf"),
                                                       QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = OverviewFiles::saveAs(path, [this](const QString& workPath) {
        bool drawn = false;
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workPath);
            printer.setDocName(QStringLiteral("Class Overview"));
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
        auto* box =
            new QMessageBox(QMessageBox::Information, QStringLiteral("Pupil Page"),
                            QStringLiteral("Choose a pupil in the table of pupils first."), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("choosePupilNotice"));
        box->open();
        return;
    }
    const PrintedPages::Source source =
        pagesSource(shownResults(), {pupil}, fromDate->date(), toDate->date(), m_folderNames);
    const QString path = OverviewFiles::askWhereToSave(
        this, QStringLiteral("Save Pupil Page"), QStringLiteral("pdf"), QStringLiteral("PDF files (*.pdf)"),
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
    const QString path = OverviewFiles::askWhereToSave(this, QStringLiteral("Save All Pupils' Pages"),
                                                       QStringLiteral("pdf"), QStringLiteral("PDF files (*.pdf)"),
                                                       PrintedPages::pupilPagesFile(Clock::now().date()));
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
    const QString path = OverviewFiles::askWhereToSave(this, QStringLiteral("Save Class Page"), QStringLiteral("pdf"),
                                                       QStringLiteral("PDF files (*.pdf)"),
                                                       PrintedPages::classPageFile(Clock::now().date()));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = savePages(path, PrintedPages::Pages::ClassPage, source);
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

void OverviewWindow::saveCsv()
{
    const QString path = OverviewFiles::askWhereToSave(this, QStringLiteral("Save As CSV"), QStringLiteral("csv"),
                                                       QStringLiteral("CSV files (*.csv)"));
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
        box->setWindowTitle(QStringLiteral("Saved"));
        box->setText(QStringLiteral("The class overview was saved as %1 in the file:\n%2").arg(what, path));
    } else {
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(QStringLiteral("Not saved"));
        box->setText(QStringLiteral("The class overview could not be %1.\n%2")
                         .arg(what == QLatin1String("printed") ? what : QStringLiteral("saved as ") + what, error));
    }
    box->open();
}
