/*
 * Shows a teacher's class overview of results read from one or more folders. ResultsFolderReader
 * reads the results in batches: listed gives the keys of files that are gone, resultsRead adds
 * rows, and finished ends a reading. ResultsModel holds the rows. ResultsFilter sorts them and
 * keeps only those matching the pupil text and dates, and the table shows what it lets through.
 * Choosing a row draws that pupil's results in ScoreChart. After a reading that changed something,
 * a thread counts the hardest facts. A folder watcher with a 200 ms settle timer starts each new
 * reading, and the page can be printed or saved as PDF.
 */
#include "app/Overview.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using ResultsReader::Kind;
using ResultsReader::Result;

namespace {

QString kindText(Kind kind)
{
    // Any kind other than Test is shown as Review.
    return kind == Kind::Test ? QStringLiteral("Timed test") : QStringLiteral("Review");
}

QString whenText(const Result& r)
{
    // The date in ISO form, a space, then hours and minutes, as yyyy-MM-dd HH:mm.
    return r.date.toString(Qt::ISODate) + QLatin1Char(' ') + r.time.toString(QStringLiteral("HH:mm"));
}

QString scoreText(const Result& r)
{
    // For example, 7 right of 10 reads "7 / 10".
    return QStringLiteral("%1 / %2").arg(r.score).arg(r.total);
}

double share(const Result& r)
{
    // A total of zero gives 0.0 instead of dividing by zero; 7 of 10 gives 0.7.
    return r.total > 0 ? double(r.score) / r.total : 0.0;
}

} // namespace

// --- the table ---------------------------------------------------------------------------------

void ResultsModel::setResults(QList<Result> results)
{
    // The whole list is swapped inside a reset, so attached views and the filter fetch every row
    // again.
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

void ResultsModel::addResults(const QList<Result>& results)
{
    // Without this return, an empty list would ask for rows from n to n-1, an invalid range.
    if (results.isEmpty())
        return;
    // The new rows go after the old ones: with 10 rows and 3 new, rows 10 to 12 are announced.
    beginInsertRows({}, int(m_results.size()), int(m_results.size() + results.size() - 1));
    m_results << results;
    endInsertRows();
}

void ResultsModel::removeResults(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    // Held in a set so that each row's key is looked up in constant time.
    const QSet<QString> gone(keys.cbegin(), keys.cend());
    // From the end, a run of rows at a time.
    for (int last = int(m_results.size()) - 1; last >= 0; --last) {
        // Walking down from the end means a removed run never shifts the rows still to be visited.
        if (!gone.contains(ResultsFolderReader::keyOf(m_results[last])))
            continue;
        int first = last;
        // Widens the run downwards while the row before is also gone, so a run is removed with one
        // begin/end pair.
        while (first > 0 && gone.contains(ResultsFolderReader::keyOf(m_results[first - 1])))
            --first;
        beginRemoveRows({}, first, last);
        m_results.remove(first, last - first + 1);
        endRemoveRows();
        // Continues below the run: if rows 2 to 4 went, last becomes 2 and the loop goes on at 1.
        last = first;
    }
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_results.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    // An index past the last row, for example one held while rows are removed, gives nothing.
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const Result& r = m_results[index.row()];
    // A screen reader gets the same text the table shows.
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
        // Lowercased, so names order without regard to case.
        case Pupil: return r.pupil.toLower();
        case Kind: return int(r.kind);
        // Minutes since day 0: a date and time compared as fast as a number (a QDateTime asks the
        // time zone each time, and thousands of rows are sorted as they come).
        case When: return r.date.toJulianDay() * 1440 + r.time.msecsSinceStartOfDay() / 60000;
        // This text is compared by the proxy's default comparison, the only sort-role column that
        // lessThan does not handle itself.
        case Operations: return r.operations.join(QLatin1Char(' '));
        case Score: return share(r);
        case Seconds: return r.seconds;
        }
    }
    // Hovering a row shows the file its result came from.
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
    // Indexed by column, so its order and count must follow the model's column numbers.
    static const char* const names[Columns] = {"Pupil", "Kind", "Date and time", "Operations", "Score", "Seconds"};
    return section >= 0 && section < Columns ? QString::fromLatin1(names[section]) : QVariant();
}

void ResultsFilter::setPupil(const QString& text)
{
    // Trimmed, so spaces typed around a name hide no rows. invalidateFilter runs filterAcceptsRow
    // again over every row.
    m_pupil = text.trimmed();
    invalidateFilter();
}

void ResultsFilter::setDates(QDate from, QDate to)
{
    // An invalid date leaves that side open: filterAcceptsRow checks each bound only when it is
    // valid.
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
    // Pupils order by ClassOverview's own comparison, not by the lowercased sort-role text.
    case ResultsModel::Pupil: return ClassOverview::comparePupils(a.pupil, b.pupil) < 0;
    case ResultsModel::Kind: return a.kind < b.kind;
    // Date first, then time for results on the same day.
    case ResultsModel::When: return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    case ResultsModel::Score: return share(a) < share(b);
    case ResultsModel::Seconds: return a.seconds < b.seconds;
    // Only Operations falls here, so it compares the sort-role values.
    default: return QSortFilterProxyModel::lessThan(left, right);
    }
}

bool ResultsFilter::filterAcceptsRow(int row, const QModelIndex&) const
{
    const auto* results = static_cast<const ResultsModel*>(sourceModel());
    const Result& r = results->result(row);
    // A case-insensitive substring: "ann" keeps both "Anna" and "Joanne".
    if (!m_pupil.isEmpty() && !r.pupil.contains(m_pupil, Qt::CaseInsensitive))
        return false;
    // Both bounds are inclusive: a result on the from or the to date stays in.
    if (m_from.isValid() && r.date < m_from)
        return false;
    if (m_to.isValid() && r.date > m_to)
        return false;
    return true;
}

// --- one pupil's chart -------------------------------------------------------------------------

ScoreChart::ScoreChart(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Results over time"));
    setMinimumSize(320, 200);
}

QSize ScoreChart::sizeHint() const
{
    return {420, 240};
}

void ScoreChart::setResults(const QString& pupil, QList<Result> results)
{
    m_pupil = pupil;
    m_results = std::move(results);
    QStringList said;
    for (const Result& r : m_results)
        said << QStringLiteral("%1 %2").arg(whenText(r), scoreText(r));
    // A screen reader gets the chart's data as "time score" pairs joined by semicolons.
    setAccessibleDescription(pupil + QStringLiteral(": ") + said.join(QStringLiteral("; ")));
    update();
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0xFF, 0xF8, 0xE7));
    const QColor navy(0x1B, 0x3A, 0x6B);
    painter.setPen(navy);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const int margin = 36;
    // The plot leaves 36 pixels at the left for the percent labels, 28 at the top for the title,
    // 16 at the right and 56 at the bottom for the two text rows.
    const QRect plot = rect().adjusted(margin, 28, -16, -margin - 20);
    painter.drawText(QRect(0, 4, width(), 22), Qt::AlignCenter,
                     m_pupil.isEmpty() ? QStringLiteral("Choose a result to see its pupil's results over time")
                                       : m_pupil + QStringLiteral(": share of right answers"));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QPen(QColor(0xBF, 0xC8, 0xD6), 1));
    for (int percent = 0; percent <= 100; percent += 25) {
        // With a plot 200 pixels high, 50% lies 100 pixels above the bottom.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.drawLine(plot.left(), y, plot.right(), y);
        // Navy for the label, then back to grey for the next line.
        painter.setPen(navy);
        painter.drawText(QRect(0, y - 8, margin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(percent));
        painter.setPen(QPen(QColor(0xBF, 0xC8, 0xD6), 1));
    }
    // With no results, only the title and the grid are drawn.
    if (m_results.isEmpty())
        return;
    const qsizetype n = m_results.size();
    QPolygonF line;
    for (qsizetype i = 0; i < n; ++i) {
        // Points are spread by their order, not by the time between them: three results sit left,
        // middle and right, and a single one sits in the middle.
        const double x = n == 1 ? plot.center().x() : plot.left() + plot.width() * double(i) / double(n - 1);
        // A share of 0.7 places the point 70% of the plot's height above the bottom.
        line << QPointF(x, plot.bottom() - plot.height() * share(m_results[i]));
    }
    painter.setPen(QPen(QColor(0x2F, 0x80, 0xD1), 3));
    painter.drawPolyline(line);
    for (qsizetype i = 0; i < n; ++i) {
        const bool test = m_results[i].kind == Kind::Test;
        // Orange for a timed test, green for a review, as the legend below says.
        painter.setBrush(test ? QColor(0xF7, 0x93, 0x1E) : QColor(0x3D, 0xBE, 0x6C));
        painter.setPen(QPen(navy, 2));
        painter.drawEllipse(line[i], 6, 6);
    }
    painter.setPen(navy);
    painter.drawText(QRect(plot.left(), plot.bottom() + 6, plot.width(), 20), Qt::AlignLeft,
                     whenText(m_results.first()));
    // The time of the last result is written only when it is not also the first.
    if (n > 1)
        painter.drawText(QRect(plot.left(), plot.bottom() + 6, plot.width(), 20), Qt::AlignRight,
                         whenText(m_results.last()));
    painter.drawText(QRect(plot.left(), plot.bottom() + 28, plot.width(), 20), Qt::AlignCenter,
                     QStringLiteral("orange: timed test, green: review"));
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
    , m_table(new QTableView(this))
    , m_factsView(new QTableView(this))
    , m_chart(new ScoreChart(this))
    , m_status(new QLabel(this))
    , m_pupil(new QLineEdit(this))
    , m_from(new QDateEdit(this))
    , m_to(new QDateEdit(this))
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    setObjectName(QStringLiteral("ClassOverview"));
    // m_folder, the folders joined by " and ", also heads the printed page and starts the PDF's
    // file name.
    setWindowTitle(QStringLiteral("Class Overview - ") + m_folder);
    resize(1100, 700);

    m_filter->setSourceModel(m_model);
    m_filter->setSortRole(ResultsModel::SortRole);
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // The newest results come first.
    m_table->sortByColumn(ResultsModel::When, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(QStringLiteral("Every result"));
    // The facts model is parented to the window; showFacts reaches it again through the view.
    m_factsView->setModel(new QStandardItemModel(this));
    m_factsView->verticalHeader()->hide();
    m_factsView->horizontalHeader()->setStretchLastSection(true);
    m_factsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_factsView->setAccessibleName(QStringLiteral("Hardest facts"));

    m_pupil->setPlaceholderText(QStringLiteral("Pupil's name"));
    m_pupil->setAccessibleName(QStringLiteral("Show the results of pupils named"));
    m_pupil->setClearButtonEnabled(true);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    m_from->setAccessibleName(QStringLiteral("From the date"));
    m_to->setAccessibleName(QStringLiteral("To the date"));
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    auto* pdf = new QPushButton(QStringLiteral("Save As P&DF"), this);

    auto* filters = new QHBoxLayout;
    auto* pupilLabel = new QLabel(QStringLiteral("&Pupil:"), this);
    pupilLabel->setBuddy(m_pupil);
    auto* fromLabel = new QLabel(QStringLiteral("&From:"), this);
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("&To:"), this);
    toLabel->setBuddy(m_to);
    filters->addWidget(pupilLabel);
    filters->addWidget(m_pupil, 2);
    filters->addWidget(fromLabel);
    filters->addWidget(m_from);
    filters->addWidget(toLabel);
    filters->addWidget(m_to);
    filters->addStretch(1);
    filters->addWidget(print);
    filters->addWidget(pdf);

    auto* right = new QVBoxLayout;
    right->addWidget(m_chart, 1);
    auto* factsTitle =
        new QLabel(QStringLiteral("<b>Facts to practise next</b> (most often wrong, then slowest)"), this);
    right->addWidget(factsTitle);
    right->addWidget(m_factsView, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(middle, 1);
    layout->addWidget(m_status);

    connect(m_pupil, &QLineEdit::textChanged, m_filter, &ResultsFilter::setPupil);
    // Dates the teacher chose stay through every reading.
    const auto datesChanged = [this] {
        m_datesFollowData = false;
        m_filter->setDates(m_from->date(), m_to->date());
    };
    connect(m_from, &QDateEdit::dateChanged, this, datesChanged);
    connect(m_to, &QDateEdit::dateChanged, this, datesChanged);
    // Moving to another row draws that row's pupil in the chart.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showPupilOf(current); });
    connect(print, &QPushButton::clicked, this, &OverviewWindow::printPage);
    connect(pdf, &QPushButton::clicked, this, &OverviewWindow::savePdf);

    // A change in a folder is read once its writer is done: several events come together. Only a
    // results file that is new, changed or gone changes what the window shows.
    m_settle->setSingleShot(true);
    // Each folder event restarts the timer, so reload runs once, 200 ms after the last event.
    m_settle->setInterval(200);
    connect(m_settle, &QTimer::timeout, this, &OverviewWindow::reload);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_reader, &ResultsFolderReader::listed, this,
            [this](const QStringList& gone) { m_model->removeResults(gone); });
    connect(m_reader, &ResultsFolderReader::resultsRead, this, &OverviewWindow::takeResults);
    connect(m_reader, &ResultsFolderReader::finished, this, &OverviewWindow::endReading);
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {m_from, m_to}) {
        // Blocked so that setting today's date does not count as the teacher's choice:
        // datesChanged would stop the boxes from following the data and filter everything down to
        // today.
        const QSignalBlocker blocker(edit);
        edit->setDate(today);
    }
    // While the folder is first read, rows are added at the end, and sorted once when it is read:
    // sorting each batch in would move rows all over the table, at a cost that grows with it.
    m_filter->setDynamicSortFilter(false);
    // A non-empty m_progress marks the first reading; takeResults only reports progress while it
    // is set.
    m_progress = QStringLiteral("Reading…");
    showStatus();
    reload();
}

OverviewWindow::~OverviewWindow()
{
    if (m_factsThread) {
        // Disconnected first, so the finished handler cannot run on a window being destroyed; then
        // the thread is waited for and deleted.
        m_factsThread->disconnect(this);
        m_factsThread->wait();
        delete m_factsThread;
    }
}

bool OverviewWindow::waitUntilRead(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Busy while the reader reads, a folder change waits to settle, or the facts are still being
    // counted. Events are processed in 20 ms slices, and false is returned once `milliseconds`
    // have passed.
    while (m_reader->reading() || m_settle->isActive() || m_factsThread) {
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
        // Blocked so that these dates do not count as the teacher's choice.
        const QSignalBlocker blockFrom(m_from), blockTo(m_to);
        m_from->setDate(first);
        m_to->setDate(last);
    }
    // Column widths are fitted once, from the first rows read, not after every batch.
    if (!m_columnsSized && m_model->rowCount() > 0) {
        m_columnsSized = true;
        m_table->resizeColumnsToContents();
    }
    // The first reading shows how far it is; a reading after a change is too short to.
    if (!m_progress.isEmpty()) {
        // With 500 files to read and 120 done, it reads "Reading 120 of 500 files…"; without a
        // known total, only the count.
        m_progress = toRead > 0 ? QStringLiteral("Reading %L1 of %L2 files…").arg(done).arg(toRead)
                                : QStringLiteral("Reading… %L1 files read").arg(done);
        showStatus();
    }
}

void OverviewWindow::endReading(bool changed)
{
    // Only the first end of a reading turns dynamic sorting on; from then on, rows are sorted in
    // as they arrive.
    if (!m_filter->dynamicSortFilter())
        m_filter->setDynamicSortFilter(true); // sorts every row, once
    // Cleared, so readings after a folder change show no progress.
    m_progress.clear();
    m_unreadable = m_reader->unreadable();
    showStatus();
    // Each readable folder is added to the watcher once; a folder that could not be read is not
    // watched.
    for (const ResultsFolderReader::FolderState& folder : m_reader->folders())
        if (folder.readable && !m_watcher->directories().contains(folder.folder))
            m_watcher->addPath(folder.folder);
    // Nothing changed: the chart and the facts stay, and the reading is finished at once.
    // Otherwise readingFinished comes when the count of the facts ends.
    if (!changed) {
        emit readingFinished();
        return;
    }
    // The chart follows the chosen row's pupil, whose results may have changed.
    showPupilOf(m_table->currentIndex());
    countFacts();
}

// Counting the facts of every result takes long in a large folder: it is done in a thread of its
// own, over the results as they are now.
void OverviewWindow::countFacts()
{
    // A count already running is not doubled: one more count runs after it, over the results as
    // they are then.
    if (m_factsThread) {
        m_countFactsAgain = true;
        return;
    }
    m_countFactsAgain = false;
    // Captured by value, so the thread works on its own list while the model goes on changing.
    const QList<Result> results = m_model->results();
    m_factsThread = QThread::create([this, results] {
        const QList<ClassOverview::Fact> counted = ClassOverview::hardestFacts(results);
        // Queued, so showFacts runs in the window's thread, not in the counting thread.
        QMetaObject::invokeMethod(
            this, [this, counted] { showFacts(counted); }, Qt::QueuedConnection);
    });
    m_factsThread->setParent(this);
    // Once it has handed its count over; the window never waits for the thread to end.
    connect(m_factsThread, &QThread::finished, this, [this] {
        // Nulled at once, so waitUntilRead and the next countFacts see that no count is running.
        m_factsThread->deleteLater();
        m_factsThread = nullptr;
        // readingFinished is emitted only when no further count is waiting.
        if (m_countFactsAgain)
            countFacts();
        else
            emit readingFinished();
    });
    m_factsThread->start();
}

void OverviewWindow::showFacts(const QList<ClassOverview::Fact>& counted)
{
    // Kept for the printed page, which lists the first 20 of them.
    m_facts = counted;
    auto* facts = static_cast<QStandardItemModel*>(m_factsView->model());
    // clear removes the headers as well, so they are set again.
    facts->clear();
    facts->setHorizontalHeaderLabels(
        {QStringLiteral("Fact"), QStringLiteral("Asked"), QStringLiteral("Wrong"), QStringLiteral("Median seconds")});
    for (const ClassOverview::Fact& fact : m_facts)
        facts->appendRow({new QStandardItem(fact.question), new QStandardItem(QString::number(fact.asked)),
                          new QStandardItem(QString::number(fact.wrong)),
                          new QStandardItem(QString::number(fact.medianSeconds))});
    m_factsView->resizeColumnsToContents();
}

void OverviewWindow::showStatus()
{
    QStringList read, notRead;
    for (const ResultsFolderReader::FolderState& folder : m_reader->folders()) {
        if (folder.readable)
            read << folder.folder;
        else
            notRead << ClassOverview::folderError(folder.folder, folder.error);
    }
    // It reads, for example, "120 results in Class1 and Class2 - Reading 3 of 9 files…", followed
    // by any folder errors and the count of unreadable files.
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
        // The tooltip lists each unreadable file with its reason, one per line; it is emptied when
        // every file was read.
        for (const ClassOverview::Unreadable& file : m_unreadable)
            lines << file.fileName + QStringLiteral(": ") + file.why;
        m_status->setToolTip(lines.join(QLatin1Char('\n')));
    } else {
        m_status->setToolTip({});
    }
    m_status->setText(status);
}

void OverviewWindow::showPupilOf(const QModelIndex& index)
{
    // With no row chosen, the chart keeps what it showed.
    if (!index.isValid())
        return;
    // The table's row is the filter's, so it is mapped back to the model's row.
    const QString pupil = m_model->result(m_filter->mapToSource(index).row()).pupil;
    const QString key = ClassOverview::pupilKey(pupil);
    QList<Result> theirs;
    // Every result whose pupil has the same key is gathered from the whole model, including rows
    // the filter hides.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (ClassOverview::pupilKey(m_model->result(row).pupil) == key)
            theirs << m_model->result(row);
    // Oldest first, so the line runs left to right in time; results at the same time keep the
    // model's order.
    std::stable_sort(theirs.begin(), theirs.end(), [](const Result& a, const Result& b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
    m_chart->setResults(pupil, theirs);
}

QString OverviewWindow::pageHtml() const
{
    // Folder names are escaped, so characters such as < or & print as text.
    QString html = QStringLiteral("<h2>Class Overview</h2><p>%1</p>").arg(m_folder.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (int c = 0; c < ResultsModel::Columns; ++c)
        html += QStringLiteral("<th>%1</th>").arg(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    html += QStringLiteral("</tr>");
    // The rows come from the filter: the page holds what the table shows, in its order.
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < ResultsModel::Columns; ++c)
            html += QStringLiteral("<td>%1</td>").arg(m_filter->index(row, c).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><h3>Facts to practise next</h3><table border=\"1\" cellspacing=\"0\" "
                           "cellpadding=\"3\"><tr><th>Fact</th><th>Asked</th><th>Wrong</th><th>Median "
                           "seconds</th></tr>");
    for (qsizetype i = 0; i < qMin<qsizetype>(m_facts.size(), 20); ++i) {
        const ClassOverview::Fact& f = m_facts[i];
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(f.question.toHtmlEscaped())
                    .arg(f.asked)
                    .arg(f.wrong)
                    .arg(f.medianSeconds);
    }
    html += QStringLiteral("</table>");
    return html;
}

bool OverviewWindow::printTo(QPrinter& printer) const
{
    QTextDocument document;
    document.setHtml(pageHtml());
    document.print(&printer);
    // Reports whether the printer ended without an error.
    return printer.printerState() != QPrinter::Error;
}

void OverviewWindow::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void OverviewWindow::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As PDF"),
                                                      m_folder + QStringLiteral("/Class Overview.pdf"),
                                                      QStringLiteral("PDF files (*.pdf)"));
    // A cancelled dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printTo(printer);
}
