#include "teacher/overview/OverviewWindow.h"

#include "teacher/overview/ScoreChart.h"
#include "core/Clock.h"
#include "teacher/reading/FactsToPractise.h"
#include "core/ResultsFile.h"
#include "kit/Accessibility.h"
#include "kit/Forms.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCollator>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using ResultsReader::Kind;
using ResultsReader::Result;

namespace {

QString kindText(Kind kind)
{
    return kind == Kind::Test ? QStringLiteral("Timed test") : QStringLiteral("Review");
}

QString whenText(const Result& r)
{
    return r.date.toString(Qt::ISODate) + QLatin1Char(' ') + r.time.toString(QStringLiteral("HH:mm"));
}

QString scoreText(const Result& r)
{
    return QStringLiteral("%1 / %2").arg(r.score).arg(r.total);
}

double share(const Result& r)
{
    return r.total > 0 ? double(r.score) / r.total : 0.0;
}

} // namespace

// --- the table ---------------------------------------------------------------------------------

void ResultsModel::setResults(QList<Result> results)
{
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

void ResultsModel::addResults(const QList<Result>& results)
{
    if (results.isEmpty())
        return;
    beginInsertRows({}, int(m_results.size()), int(m_results.size() + results.size() - 1));
    m_results << results;
    endInsertRows();
}

void ResultsModel::removeResults(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    const QSet<QString> gone(keys.cbegin(), keys.cend());
    // From the end, a run of rows at a time.
    for (int last = int(m_results.size()) - 1; last >= 0; --last) {
        if (!gone.contains(ResultsFolderReader::keyOf(m_results[last])))
            continue;
        int first = last;
        while (first > 0 && gone.contains(ResultsFolderReader::keyOf(m_results[first - 1])))
            --first;
        beginRemoveRows({}, first, last);
        m_results.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const Result& r = m_results[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case Pupil: return r.pupil;
        case Kind: return kindText(r.kind);
        case When: return whenText(r);
        case Operations: return r.operations.join(QStringLiteral(", "));
        case Score: return scoreText(r);
        case Seconds: return r.seconds;
        }
    }
    if (role == SortRole) {
        switch (index.column()) {
        case Pupil: return r.pupil.toLower();
        case Kind: return int(r.kind);
        // Minutes since day 0: a date and time compared as fast as a number (a QDateTime asks the
        // time zone each time, and thousands of rows are sorted as they come).
        case When: return r.date.toJulianDay() * 1440 + r.time.msecsSinceStartOfDay() / 60000;
        case Operations: return r.operations.join(QLatin1Char(' '));
        case Score: return share(r);
        case Seconds: return r.seconds;
        }
    }
    if (role == Qt::ToolTipRole)
        return r.fileName;
    if (role == Qt::TextAlignmentRole && (index.column() == Score || index.column() == Seconds))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const names[Columns] = {"Pupil", "Kind", "Date and time", "Operations", "Score", "Seconds"};
    return section >= 0 && section < Columns ? QString::fromLatin1(names[section]) : QVariant();
}

void ResultsFilter::setPupil(const QString& text)
{
    m_pupil = text.trimmed();
    invalidateFilter();
}

void ResultsFilter::setDates(QDate from, QDate to)
{
    m_from = from;
    m_to = to;
    invalidateFilter();
}

bool ResultsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compared field by field, as the sort role orders them: rows arrive by the thousand while a
    // folder is read, and each is sorted in as it comes.
    const auto* results = static_cast<const ResultsModel*>(sourceModel());
    const Result& a = results->result(left.row());
    const Result& b = results->result(right.row());
    switch (left.column()) {
    case ResultsModel::Pupil: return ResultsFolder::comparePupils(a.pupil, b.pupil) < 0;
    case ResultsModel::Kind: return a.kind < b.kind;
    case ResultsModel::When: return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    case ResultsModel::Score: return share(a) < share(b);
    case ResultsModel::Seconds: return a.seconds < b.seconds;
    default: return QSortFilterProxyModel::lessThan(left, right);
    }
}

bool PupilsSorter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() != PupilsModel::Pupil)
        return QSortFilterProxyModel::lessThan(left, right);
    const auto* pupils = static_cast<const PupilsModel*>(sourceModel());
    return ResultsFolder::comparePupils(pupils->summary(left.row()).pupil, pupils->summary(right.row()).pupil) < 0;
}

bool ResultsFilter::filterAcceptsRow(int row, const QModelIndex&) const
{
    const auto* results = static_cast<const ResultsModel*>(sourceModel());
    const Result& r = results->result(row);
    if (!m_pupil.isEmpty() && !r.pupil.contains(m_pupil, Qt::CaseInsensitive))
        return false;
    if (m_from.isValid() && r.date < m_from)
        return false;
    if (m_to.isValid() && r.date > m_to)
        return false;
    return true;
}

// --- one line per pupil ------------------------------------------------------------------------

namespace {

QString levelText(int level)
{
    return level > 0 ? QString::number(level) : QStringLiteral("\u2013");
}

QString testScoreText(int score, int total)
{
    return score < 0 ? QStringLiteral("\u2013") : QStringLiteral("%1 / %2").arg(score).arg(total);
}

} // namespace

void PupilsModel::setSummaries(QList<PupilSummary::Summary> summaries, QDate notSince)
{
    beginResetModel();
    m_summaries = std::move(summaries);
    m_notSince = notSince;
    endResetModel();
}

int PupilsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_summaries.size());
}

int PupilsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant PupilsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_summaries.size())
        return {};
    const PupilSummary::Summary& s = m_summaries[index.row()];
    const int column = index.column();
    const bool level = column >= AdditionLevel && column <= DivisionLevel;
    const int levelReached = level ? s.levels[std::size_t(column - AdditionLevel)] : 0;
    const bool notSince = m_notSince.isValid() && s.lastPractised < m_notSince;
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Pupil: return s.pupil;
        case LatestTest: return testScoreText(s.latestTest, s.testTotal);
        case BestTest: return testScoreText(s.bestTest, s.testTotal);
        case Trend: return PupilSummary::trendText(s.trend);
        case Sessions: return s.sessions;
        case LastPractised: return s.lastPractised.toString(Qt::ISODate);
        default: return level ? levelText(levelReached) : QVariant();
        }
    }
    if (role == Qt::AccessibleTextRole) {
        switch (column) {
        case LatestTest:
        case BestTest: {
            const int score = column == LatestTest ? s.latestTest : s.bestTest;
            return score < 0 ? QStringLiteral("no timed test")
                             : QStringLiteral("%1 out of %2").arg(score).arg(s.testTotal);
        }
        case Trend: return PupilSummary::trendWords(s.trend);
        case LastPractised:
            return notSince ? QStringLiteral("%1, not practised since %2")
                                  .arg(s.lastPractised.toString(Qt::ISODate), m_notSince.toString(Qt::ISODate))
                            : s.lastPractised.toString(Qt::ISODate);
        default:
            if (level)
                return levelReached > 0 ? QStringLiteral("level %1").arg(levelReached) : QStringLiteral("not reviewed");
            return data(index, Qt::DisplayRole);
        }
    }
    if (role == ResultsModel::SortRole) {
        switch (column) {
        case Pupil: return PupilSummary::pupilKey(s.pupil);
        case LatestTest: return s.latestTest;
        case BestTest: return s.bestTest;
        case Trend: return int(s.trend);
        case Sessions: return s.sessions;
        case LastPractised: return s.lastPractised;
        default: return levelReached;
        }
    }
    if (role == Qt::ToolTipRole && column == LastPractised && notSince)
        return QStringLiteral("Not practised since %1").arg(m_notSince.toString(Qt::ISODate));
    if (role == Qt::BackgroundRole && column == LastPractised && notSince)
        return QColor(0xFF, 0xE0, 0xD6);
    if (role == Qt::TextAlignmentRole && column != Pupil)
        return int(Qt::AlignCenter);
    return {};
}

QVariant PupilsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const names[Columns] = {"Pupil",
                                               "Latest test",
                                               "Best test",
                                               "Trend",
                                               "Addition level",
                                               "Subtraction level",
                                               "Multiplication level",
                                               "Division level",
                                               "Sessions",
                                               "Last practised"};
    return section >= 0 && section < Columns ? QString::fromLatin1(names[section]) : QVariant();
}

// --- the tables' keys --------------------------------------------------------------------------

namespace {

// A table of the overview: Tab leaves it (the arrow keys move inside), and Ctrl+Up / Ctrl+Down sort
// by the column of the current cell, as a click on its heading does.
class OverviewTable : public QTableView {
public:
    OverviewTable(const QString& name, QWidget* parent)
        : QTableView(parent)
    {
        setObjectName(name);
        setTabKeyNavigation(false);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAlternatingRowColors(true);
        verticalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        // Columns fit the first lines, not every line of a large class's table.
        horizontalHeader()->setResizeContentsPrecision(100);
        horizontalHeader()->setToolTip(QStringLiteral("Sort: click a heading, or Ctrl+Up / Ctrl+Down"));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool sortKey = event->modifiers() == Qt::ControlModifier
            && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && isSortingEnabled();
        if (!sortKey) {
            QTableView::keyPressEvent(event);
            return;
        }
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const Qt::SortOrder order = event->key() == Qt::Key_Up ? Qt::AscendingOrder : Qt::DescendingOrder;
        sortByColumn(column, order);
        setAccessibleDescription(
            QStringLiteral("Sorted by %1, %2")
                .arg(model()->headerData(column, Qt::Horizontal).toString(),
                     order == Qt::AscendingOrder ? QStringLiteral("ascending") : QStringLiteral("descending")));
        scrollTo(currentIndex());
    }
};

// A date box that takes a whole date typed in, "2026-12-05", however it was reached. Its own
// editing moves on to the month by itself after four digits of a year, and the "-" typed next
// would then skip the month: such a "-" is passed over, and a whole date typed since the box took
// the keyboard is the date. Reached by Tab, the box starts at the year.
class DateBox : public QDateEdit {
public:
    explicit DateBox(const QString& name, QWidget* parent)
        : QDateEdit(parent)
    {
        setObjectName(name);
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QDateEdit::focusInEvent(event);
        m_typed.clear();
        if (event->reason() != Qt::MouseFocusReason)
            setSelectedSection(QDateTimeEdit::YearSection);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        const bool separator = text == QLatin1String("-");
        if (!separator && !(text.size() == 1 && text.at(0).isDigit())) {
            m_typed.clear();
            QDateEdit::keyPressEvent(event);
            return;
        }
        m_typed += text;
        const QString section = sectionText(currentSection());
        const bool movedOn = separator && !section.isEmpty() && lineEdit()->selectedText() == section;
        if (movedOn)
            event->accept();
        else
            QDateEdit::keyPressEvent(event);
        static const QRegularExpression whole(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
        const QRegularExpressionMatch typed = whole.match(m_typed);
        const QDate date = typed.hasMatch()
            ? QDate(typed.captured(1).toInt(), typed.captured(2).toInt(), typed.captured(3).toInt())
            : QDate();
        if (date.isValid() && date != this->date()) {
            setDate(date);
            setSelectedSection(QDateTimeEdit::DaySection);
        }
    }

private:
    QString m_typed; // the digits and dashes typed since the box took the keyboard
};

Seam<SaveFileChooser>& saveFileChooser()
{
    static Seam<SaveFileChooser> seam(
        [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, title, suggested, filter);
        });
    return seam;
}

// Writes a file by `write` beside `wanted` and gives it the name the teacher confirmed in the save
// dialog, which has asked before a file is replaced: the file there now is the one to replace.
SaveOutcome saveAs(const QString& wanted, const std::function<bool(const QString& workPath)>& write)
{
    SaveOutcome asked;
    asked.path = wanted;
    asked.file = ResultsFile::identifyFile(wanted);
    return ResultsFile::saveThroughWorkFile(wanted, write, asked.file.isFile() ? asked : SaveOutcome{});
}

} // namespace

SeamGuard fixSaveFileChooser(SaveFileChooser chooser)
{
    return saveFileChooser().replace(std::move(chooser));
}

// --- the window --------------------------------------------------------------------------------

OverviewWindow::OverviewWindow(const QString& folder, QWidget* parent)
    : OverviewWindow(QStringList{folder}, parent)
{ }

OverviewWindow::OverviewWindow(const QStringList& folders, QWidget* parent)
    : QWidget(parent)
    , m_folders(folders)
    , m_folder(folders.join(QStringLiteral(" and ")))
    , m_reader(new ResultsFolderReader(this))
    , m_model(new ResultsModel(this))
    , m_filter(new ResultsFilter(this))
    , m_pupils(new PupilsModel(this))
    , m_pupilsSorted(new PupilsSorter(this))
    , m_facts(new QStandardItemModel(this))
    , m_slowFacts(new QStandardItemModel(this))
    , m_views(new QTabWidget(this))
    , m_pupilsView(new OverviewTable(QStringLiteral("pupilsView"), this))
    , m_table(new OverviewTable(QStringLiteral("resultsView"), this))
    , m_factsView(new OverviewTable(QStringLiteral("factsView"), this))
    , m_slowView(new OverviewTable(QStringLiteral("slowFactsView"), this))
    , m_chart(new ScoreChart(this))
    , m_chartObject(new ChartTextObject(m_chart, this))
    , m_status(new QLabel(this))
    , m_pupil(new QLineEdit(this))
    , m_from(new DateBox(QStringLiteral("fromDate"), this))
    , m_to(new DateBox(QStringLiteral("toDate"), this))
    , m_notSince(new QCheckBox(QStringLiteral("Not practised &since"), this))
    , m_notSinceDate(new DateBox(QStringLiteral("notSinceDate"), this))
    , m_printButton(new QPushButton(QStringLiteral("&Print"), this))
    , m_pdfButton(new QPushButton(QStringLiteral("Save As P&DF"), this))
    , m_csvButton(new QPushButton(QStringLiteral("Save As &CSV"), this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    // A screen reader meets this as a window named by its title.
    Accessibility::install();
    setObjectName(QStringLiteral("ClassOverview"));
    setWindowTitle(QStringLiteral("Class Overview - ") + m_folder);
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
            [this](const QStringList& gone) { m_model->removeResults(gone); });
    connect(m_reader, &ResultsFolderReader::resultsRead, this, &OverviewWindow::takeResults);
    connect(m_reader, &ResultsFolderReader::finished, this, &OverviewWindow::endReading);
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {m_from, m_to}) {
        const QSignalBlocker blocker(edit);
        edit->setDate(today);
    }
    // While the folder is first read, rows are added at the end, and sorted once when it is read:
    // sorting each batch in would move rows all over the table, at a cost that grows with it.
    m_filter->setDynamicSortFilter(false);
    m_progress = QStringLiteral("Reading…");
    describeReading();
    reload();
    // The pupils' table comes first, and opens on its first pupil, with the keyboard; the table of
    // every result is ready on its newest result.
    m_table->setCurrentIndex(m_filter->index(0, 0));
    m_pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
    m_pupilsView->setFocus();
}

void OverviewWindow::createControls()
{
    m_filter->setSourceModel(m_model);
    m_filter->setSortRole(ResultsModel::SortRole);
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ResultsModel::When, Qt::DescendingOrder);
    m_table->setAccessibleName(QStringLiteral("Every result"));

    m_pupilsSorted->setSourceModel(m_pupils);
    m_pupilsSorted->setSortRole(ResultsModel::SortRole);
    m_pupilsSorted->setSortLocaleAware(true);
    m_pupilsView->setModel(m_pupilsSorted);
    m_pupilsView->setSortingEnabled(true);
    m_pupilsView->sortByColumn(PupilsModel::Pupil, Qt::AscendingOrder);
    m_pupilsView->setAccessibleName(QStringLiteral("Pupils"));

    for (QTableView* facts : {m_factsView, m_slowView}) {
        auto* sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(facts == m_factsView ? m_facts : m_slowFacts);
        sorted->setSortRole(ResultsModel::SortRole);
        facts->setModel(sorted);
        facts->setSortingEnabled(true);
        facts->sortByColumn(0, Qt::AscendingOrder);
    }
    m_factsView->setAccessibleName(QStringLiteral("Facts to practise"));
    m_slowView->setAccessibleName(QStringLiteral("Right but slow"));

    m_pupil->setObjectName(QStringLiteral("pupilFilter"));
    m_pupil->setPlaceholderText(QStringLiteral("Letters of a name"));
    m_pupil->setAccessibleName(QStringLiteral("Show the results of pupils named"));
    m_pupil->setClearButtonEnabled(true);
    m_notSince->setObjectName(QStringLiteral("notSince"));
    m_from->setAccessibleName(QStringLiteral("From the date"));
    m_to->setAccessibleName(QStringLiteral("To the date"));
    m_notSinceDate->setAccessibleName(QStringLiteral("Not practised since the date"));
    m_notSinceDate->setDate(QDate::currentDate().addDays(-7));
    m_notSinceDate->setEnabled(false);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_pdfButton->setObjectName(QStringLiteral("pdfButton"));
    m_csvButton->setObjectName(QStringLiteral("csvButton"));
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : {m_printButton, m_pdfButton, m_csvButton})
        button->setAutoDefault(true);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_views->setObjectName(QStringLiteral("views"));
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
    labelled(QStringLiteral("Pupil &name:"), m_pupil);
    labelled(QStringLiteral("Fr&om:"), m_from);
    labelled(QStringLiteral("&To:"), m_to);
    filters->addSpacing(12);
    filters->addWidget(m_notSince);
    filters->addWidget(m_notSinceDate);
    filters->addStretch(1);
    filters->addWidget(m_printButton);
    filters->addWidget(m_pdfButton);
    filters->addWidget(m_csvButton);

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
    wrongTitle->setBuddy(m_factsView);
    slowTitle->setBuddy(m_slowView);
    factsLayout->addWidget(wrongTitle);
    factsLayout->addWidget(m_factsView, 3);
    factsLayout->addWidget(slowTitle);
    factsLayout->addWidget(m_slowView, 2);

    m_views->addTab(m_pupilsView, QStringLiteral("P&upils"));
    m_views->addTab(m_table, QStringLiteral("Every &result"));
    m_views->addTab(facts, QStringLiteral("&Facts to practise"));

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_views);
    split->addWidget(m_chart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    // The keys a table takes, always in sight.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    auto* keys = new QLabel(QStringLiteral("In a table: Enter opens the line \u00B7 Ctrl+Up / Ctrl+Down sorts by "
                                           "the current column \u00B7 Tab moves on"),
                            this);
    keys->setObjectName(QStringLiteral("keysHint"));
    bottom->addWidget(keys);
    layout->addLayout(bottom);

    // Tab goes through the filters and buttons from left to right, then on to the tabs and tables
    // (made before them).
    QWidget* previous = m_pupil;
    for (QWidget* next : std::initializer_list<QWidget*>{m_from, m_to, m_notSince, m_notSinceDate, m_printButton,
                                                         m_pdfButton, m_csvButton}) {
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
    connect(m_pupil, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filter->setPupil(text);
        refreshViews();
    });
    // Dates the teacher chose stay through every reading.
    const auto datesChanged = [this] {
        m_datesFollowData = false;
        m_filter->setDates(m_from->date(), m_to->date());
        refreshViews();
    };
    connect(m_from, &QDateEdit::dateChanged, this, datesChanged);
    connect(m_to, &QDateEdit::dateChanged, this, datesChanged);
    connect(m_notSince, &QCheckBox::toggled, this, [this](bool on) {
        m_notSinceDate->setEnabled(on);
        refreshViews();
    });
    connect(m_notSinceDate, &QDateEdit::dateChanged, this, [this] {
        if (m_notSince->isChecked())
            refreshViews();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& at) {
        if (at.isValid())
            choosePupil(m_model->result(m_filter->mapToSource(at).row()).pupil);
    });
    connect(m_pupilsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& at) {
                if (at.isValid())
                    choosePupil(m_pupils->summary(m_pupilsSorted->mapToSource(at).row()).pupil);
            });
    // The status line counts the results shown whatever changed the filter.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filter, signal, this, &OverviewWindow::showStatus);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &OverviewWindow::showStatus);
    // A tab chosen by its letter (or a click) hands the keyboard to its table; the tab bar keeps it
    // while the arrow keys go from tab to tab.
    connect(m_views, &QTabWidget::currentChanged, this, [this] {
        if (m_views->tabBar()->hasFocus())
            return;
        QWidget* page = m_views->currentWidget();
        (page == m_pupilsView || page == m_table ? page : m_factsView)->setFocus();
    });
    connect(m_table, &QTableView::activated, this, &OverviewWindow::showQuestions);
    connect(m_pupilsView, &QTableView::activated, this, &OverviewWindow::showPupilsResults);
    connect(m_printButton, &QPushButton::clicked, this, &OverviewWindow::printPage);
    connect(m_pdfButton, &QPushButton::clicked, this, &OverviewWindow::savePdf);
    connect(m_csvButton, &QPushButton::clicked, this, &OverviewWindow::saveCsv);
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
    m_model->addResults(results);
    if (m_datesFollowData && !results.isEmpty()) {
        // The date boxes span every result until the teacher chooses dates.
        QDate first = m_model->rowCount() > qsizetype(results.size()) ? m_from->date() : results.first().date;
        QDate last = m_model->rowCount() > qsizetype(results.size()) ? m_to->date() : results.first().date;
        for (const Result& r : results) {
            first = qMin(first, r.date);
            last = qMax(last, r.date);
        }
        const QSignalBlocker blockFrom(m_from), blockTo(m_to);
        m_from->setDate(first);
        m_to->setDate(last);
    }
    if (!m_columnsSized && m_model->rowCount() > 0) {
        m_columnsSized = true;
        m_table->resizeColumnsToContents();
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
    if (!m_filter->dynamicSortFilter())
        m_filter->setDynamicSortFilter(true); // sorts every row, once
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
    if (!m_table->currentIndex().isValid())
        m_table->setCurrentIndex(m_filter->index(0, 0));
    if (!m_pupilsView->currentIndex().isValid())
        m_pupilsView->setCurrentIndex(m_pupilsSorted->index(0, 0));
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
    QString status = QStringLiteral("%1 results").arg(m_model->rowCount());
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
        m_status->setToolTip(lines.join(QLatin1Char('\n')));
    } else {
        m_status->setToolTip({});
    }
    m_readStatus = status;
    showStatus();
}

QList<Result> OverviewWindow::shownResults() const
{
    // In the order read (by date and time, a second save of a minute after the first).
    QList<Result> shown;
    shown.reserve(m_filter->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_filter->mapFromSource(m_model->index(row, 0)).isValid())
            shown << m_model->result(row);
    std::stable_sort(shown.begin(), shown.end(), [](const Result& a, const Result& b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
    return shown;
}

namespace {

// A cell of a table: the words shown, what it sorts by; figures stand in the middle of their column.
QStandardItem* item(const QString& shown, const QVariant& sortBy, bool figure = true)
{
    auto* cell = new QStandardItem(shown);
    cell->setData(sortBy, ResultsModel::SortRole);
    if (figure)
        cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

QString secondsText(double seconds)
{
    return seconds < 0 ? QStringLiteral("\u2013") : QString::number(seconds, 'g', 3);
}

} // namespace

void OverviewWindow::refreshViews()
{
    const QList<Result> shown = shownResults();
    QList<PupilSummary::Summary> summaries = PupilSummary::summarise(shown);
    const QDate notSince = m_notSince->isChecked() ? m_notSinceDate->date() : QDate();
    if (notSince.isValid())
        summaries.removeIf([notSince](const PupilSummary::Summary& s) { return s.lastPractised >= notSince; });
    QSet<QString> pupils;
    for (const PupilSummary::Summary& s : summaries)
        pupils.insert(PupilSummary::pupilKey(s.pupil));
    m_pupils->setSummaries(summaries, notSince);

    m_facts->clear();
    m_facts->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Fact"), QStringLiteral("Answers"),
                                        QStringLiteral("Wrong"), QStringLiteral("Share wrong")});
    m_slowFacts->clear();
    m_slowFacts->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Fact"),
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
        if (!pupils.contains(PupilSummary::pupilKey(p.pupil)))
            continue;
        for (const FactsToPractise::Fact& f : p.toPractise) {
            const int percent = qRound(100.0 * f.wrong / f.answers);
            m_facts->appendRow({item(p.pupil, rank++, false), item(f.fact, f.fact, false),
                                item(QString::number(f.answers), f.answers), item(QString::number(f.wrong), f.wrong),
                                item(QStringLiteral("%1%").arg(percent), double(f.wrong) / f.answers)});
        }
        for (const FactsToPractise::Fact& f : p.slowButRight)
            m_slowFacts->appendRow({item(p.pupil, rank++, false), item(f.fact, f.fact, false),
                                    item(QString::number(f.right), f.right),
                                    item(secondsText(f.medianRightSeconds), f.medianRightSeconds),
                                    item(secondsText(p.usualSeconds), p.usualSeconds)});
    }
    // The pupil the chart shows stays the current line of the pupils' table.
    for (int row = 0; row < m_pupilsSorted->rowCount(); ++row) {
        const QModelIndex at = m_pupilsSorted->index(row, 0);
        if (PupilSummary::pupilKey(m_pupils->summary(m_pupilsSorted->mapToSource(at).row()).pupil) == m_chartPupil) {
            const QSignalBlocker quiet(m_pupilsView->selectionModel());
            m_pupilsView->setCurrentIndex(at);
        }
    }
    refreshChart();
    for (QTableView* view : {m_pupilsView, m_factsView, m_slowView})
        view->resizeColumnsToContents();
    showStatus();
}

void OverviewWindow::showStatus()
{
    m_status->setText(QStringLiteral("%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow")
                          .arg(m_readStatus)
                          .arg(m_pupilsSorted->rowCount())
                          .arg(m_filter->rowCount())
                          .arg(m_model->rowCount())
                          .arg(m_facts->rowCount())
                          .arg(m_slowFacts->rowCount()));
}

void OverviewWindow::choosePupil(const QString& pupil)
{
    m_chartPupil = PupilSummary::pupilKey(pupil);
    refreshChart();
}

void OverviewWindow::refreshChart()
{
    QList<Result> theirs;
    for (int row = 0; row < m_filter->rowCount() && !m_chartPupil.isEmpty(); ++row) {
        const Result& r = m_model->result(m_filter->mapToSource(m_filter->index(row, 0)).row());
        if (PupilSummary::pupilKey(r.pupil) == m_chartPupil)
            theirs << r;
    }
    QString who;
    for (const PupilSummary::Summary& s : PupilSummary::summarise(theirs))
        who = s.pupil;
    m_chart->setResults(who, theirs);
}

void OverviewWindow::showQuestions(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const Result& r = m_model->result(m_filter->mapToSource(index).row());
    // One result's questions at a time.
    for (QDialog* earlier : findChildren<QDialog*>(QStringLiteral("resultQuestions"), Qt::FindDirectChildrenOnly))
        earlier->close();
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("resultQuestions"));
    dialog->setWindowTitle(
        QStringLiteral("%1 - %2 %3: %4").arg(r.pupil.trimmed(), kindText(r.kind), whenText(r), scoreText(r)));
    auto* questions = new QStandardItemModel(dialog);
    questions->setHorizontalHeaderLabels({QStringLiteral("Question"), QStringLiteral("Answer"),
                                          QStringLiteral("Right answer"), QStringLiteral("Verdict"),
                                          QStringLiteral("Seconds")});
    for (qsizetype n = 0; n < r.rows.size(); ++n) {
        const ResultsReader::Row& row = r.rows[n];
        const QString answer = row.answer.isEmpty() ? QStringLiteral("(none)") : row.answer;
        questions->appendRow(
            {item(FactsToPractise::normalFact(row.question), int(n), false), item(answer, answer),
             item(row.rightAnswer, row.rightAnswer),
             item(row.correct ? QStringLiteral("Right") : QStringLiteral("Wrong"), row.correct),
             item(row.seconds < 0 ? QStringLiteral("\u2013") : QString::number(row.seconds), row.seconds)});
        // A wrong answer stands out, in words and in dark red.
        if (!row.correct)
            for (int c = 0; c < questions->columnCount(); ++c)
                questions->item(questions->rowCount() - 1, c)->setForeground(QColor(0xA0, 0x10, 0x20));
    }
    auto* view = new OverviewTable(QStringLiteral("questionsView"), dialog);
    view->setModel(questions);
    view->setAccessibleName(QStringLiteral("Questions"));
    view->verticalHeader()->show();
    view->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    auto* heading = new QLabel(dialog->windowTitle().toHtmlEscaped(), dialog);
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(heading);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    dialog->resize(620, 640);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    view->setFocus();
}

void OverviewWindow::showPupilsResults(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString key = PupilSummary::pupilKey(m_pupils->summary(m_pupilsSorted->mapToSource(index).row()).pupil);
    m_views->setCurrentWidget(m_table);
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex at = m_filter->index(row, 0);
        if (PupilSummary::pupilKey(m_model->result(m_filter->mapToSource(at).row()).pupil) == key) {
            m_table->setCurrentIndex(at);
            m_table->scrollTo(at);
            break;
        }
    }
    m_table->setFocus();
}

QString OverviewWindow::filterText() const
{
    QString text = m_pupil->text().trimmed().isEmpty()
        ? QStringLiteral("every pupil")
        : QStringLiteral("pupils whose name holds \u201C%1\u201D").arg(m_pupil->text().trimmed());
    if (m_notSince->isChecked())
        text += QStringLiteral(", only those not practised since %1").arg(m_notSinceDate->date().toString(Qt::ISODate));
    return text;
}

namespace {

// A table of the page: its heading row repeats at the top of every printed page.
QString tableHtml(const QAbstractItemModel* model)
{
    if (model->rowCount() == 0)
        return QStringLiteral("<p>None.</p>");
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (int c = 0; c < model->columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(model->headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < model->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < model->columnCount(); ++c)
            html += QStringLiteral("<td>%1</td>").arg(model->index(row, c).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table>");
}

} // namespace

QString OverviewWindow::pageHtml() const
{
    QString html =
        QStringLiteral("<h2>Class Overview</h2><p>Folder: %1<br/>Filter: %2<br/>Dates: %3 to %4<br/>"
                       "Printed: %5</p>")
            .arg(m_folder.toHtmlEscaped(), filterText().toHtmlEscaped(), m_from->date().toString(Qt::ISODate),
                 m_to->date().toString(Qt::ISODate), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    html += QStringLiteral("<h3>Pupils</h3>") + tableHtml(m_pupilsView->model());
    if (!m_chart->isEmpty())
        html += QStringLiteral("<h3>%1 over time</h3><p><a name=\"%2\">%2</a></p>")
                    .arg(m_chart->who().toHtmlEscaped(), QString::fromLatin1(ChartPlace));
    html += QStringLiteral("<h3>Facts to practise</h3>") + tableHtml(m_factsView->model());
    html += QStringLiteral("<h3>Right but slow</h3>") + tableHtml(m_slowView->model());
    html += QStringLiteral("<h3>Every result</h3>") + tableHtml(m_filter);
    return html;
}

bool OverviewWindow::printTo(QPrinter& printer) const
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 9));
    document.documentLayout()->registerHandler(ChartTextObject::Type, m_chartObject);
    document.setHtml(pageHtml());
    // The chart's place is known by its anchor, which no name or filter text (escaped) can make.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment text = it.fragment();
            if (!text.charFormat().anchorNames().contains(QString::fromLatin1(ChartPlace)))
                continue;
            QTextCursor place(&document);
            place.setPosition(text.position());
            place.setPosition(text.position() + text.length(), QTextCursor::KeepAnchor);
            QTextCharFormat chart;
            chart.setObjectType(ChartTextObject::Type);
            place.insertText(QString(QChar::ObjectReplacementCharacter), chart);
            break;
        }
    }
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

QByteArray OverviewWindow::csvBytes() const
{
    QString csv = ResultsReader::csvHeader() + QStringLiteral("\r\n");
    for (const Result& r : shownResults())
        csv += ResultsReader::csvLine(r) + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

void OverviewWindow::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printTo(printer))
        tellSaved(QStringLiteral("printed"), {}, printer.outputFileName());
    else if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        tellSaved(QStringLiteral("PDF"), printer.outputFileName(), {}); // "Print to file" in the dialog
}

namespace {

QString suggestedFile(const QString& extension)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(
        QStringLiteral("Class Overview %1.%2").arg(Clock::now().date().toString(Qt::ISODate), extension));
}

// The name the teacher chose, with its extension added when they left it off.
QString withExtension(QString path, const QString& extension)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        path += QLatin1Char('.') + extension;
    return path;
}

bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64 || !file.read(5).startsWith("%PDF-"))
        return false;
    file.seek(file.size() - 64);
    return file.readAll().contains("%%EOF");
}

} // namespace

void OverviewWindow::savePdf()
{
    const QString path = withExtension(saveFileChooser().current()(this, QStringLiteral("Save As PDF"),
                                                                   suggestedFile(QStringLiteral("pdf")),
                                                                   QStringLiteral("PDF files (*.pdf)")),
                                       QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const SaveOutcome saved = saveAs(path, [this](const QString& workPath) {
        bool drawn = false;
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workPath);
            printer.setDocName(QStringLiteral("Class Overview"));
            drawn = printTo(printer);
        }
        return drawn && isWholePdf(workPath);
    });
    tellSaved(QStringLiteral("PDF"), saved.saved ? saved.path : QString(), saved.error);
}

void OverviewWindow::saveCsv()
{
    const QString path = withExtension(saveFileChooser().current()(this, QStringLiteral("Save As CSV"),
                                                                   suggestedFile(QStringLiteral("csv")),
                                                                   QStringLiteral("CSV files (*.csv)")),
                                       QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = csvBytes();
    const SaveOutcome saved = saveAs(path, [&bytes](const QString& workPath) {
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
