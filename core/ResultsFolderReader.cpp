/*
 * Reads the result files of a list of folders on a low-priority worker thread and hands what it
 * finds back to the owning object's thread in timed batches. Each pass compares file stamps with a
 * snapshot of the stamps as last read, so only new or changed files are parsed. The worker changes
 * members only through queued calls, which arrive in order: listed, then the resultsRead batches,
 * then finished.
 */
#include "core/ResultsFolderReader.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {
// A batch goes to the window this often: often enough for the progress to show, seldom enough
// that taking the batch in is a short turn of its event loop.
constexpr int BatchMilliseconds = 40;
} // namespace

// Shared by the reader and the running worker, so the worker keeps its folders, stamp snapshot and
// cancel flag even after start replaces m_job for the next pass.
struct ResultsFolderReader::Job {
    QStringList folders;
    QHash<QString, ClassOverview::FileStamp> stamps; // as last read
    std::atomic<bool> cancelled{false};
};

ResultsFolderReader::ResultsFolderReader(QObject* parent)
    : QObject(parent)
{ }

ResultsFolderReader::~ResultsFolderReader()
{
    if (m_thread) {
        // The worker checks this flag before each file and returns, so wait does not sit through
        // the rest of the list.
        m_job->cancelled = true;
        m_thread->wait();
        delete m_thread;
    }
}

QString ResultsFolderReader::keyOf(const ResultsReader::Result& result)
{
    // Same folder/name form as the keys run builds, so a result can be matched against m_stamps
    // and m_failed.
    return result.folder + QLatin1Char('/') + result.fileName;
}

QList<ClassOverview::Unreadable> ResultsFolderReader::unreadable() const
{
    QList<ClassOverview::Unreadable> all = m_skipped;
    all << m_failed.values();
    std::sort(all.begin(), all.end(), [](const ClassOverview::Unreadable& a, const ClassOverview::Unreadable& b) {
        return std::tie(a.folder, a.fileName) < std::tie(b.folder, b.fileName);
    });
    return all;
}

void ResultsFolderReader::read(const QStringList& folders)
{
    m_wanted = folders;
    // While a pass runs, only the latest folders are kept, and one more pass follows it however
    // many calls come in meanwhile.
    if (m_thread)
        m_again = true;
    else
        start();
}

void ResultsFolderReader::start()
{
    m_again = false;
    m_job = std::make_shared<Job>();
    m_job->folders = m_wanted;
    m_job->stamps = m_stamps;
    const std::shared_ptr<Job> job = m_job;
    m_thread = QThread::create([this, job] { run(job); });
    m_thread->start(QThread::LowPriority);
}

// In the reading's own thread: everything it finds goes to the reader's thread as a queued call.
void ResultsFolderReader::run(const std::shared_ptr<Job>& job)
{
    struct ToRead {
        QString folder;
        ClassOverview::ListedFile file;
    };
    QList<ToRead> toRead;
    QList<ClassOverview::Unreadable> skipped;
    QList<FolderState> states;
    QHash<QString, ClassOverview::FileStamp> seen;
    for (const QString& folder : job->folders) {
        const ClassOverview::Listing listing = ClassOverview::list(folder);
        states << FolderState{folder, listing.readable, listing.error};
        skipped << listing.skipped;
        for (const ClassOverview::ListedFile& file : listing.files) {
            const QString key = folder + QLatin1Char('/') + file.name;
            seen.insert(key, file.stamp);
            // value() gives a default stamp for a key missing from the snapshot, so new files are
            // read as well as changed ones.
            if (job->stamps.value(key) != file.stamp)
                toRead << ToRead{folder, file};
        }
    }
    QStringList gone;
    // A key counts as gone when it is missing now or its stamp changed, so a changed file is
    // dropped here and also re-read below, which clears any old failure for it.
    for (auto it = job->stamps.cbegin(); it != job->stamps.cend(); ++it)
        if (seen.value(it.key()) != it.value())
            gone << it.key();
    const int total = int(toRead.size());
    QMetaObject::invokeMethod(
        this,
        [this, gone, total, skipped, states] {
            for (const QString& key : gone) {
                m_stamps.remove(key);
                m_failed.remove(key);
            }
            m_skipped = skipped;
            m_folders = states;
            emit listed(gone, total);
        },
        Qt::QueuedConnection);

    ResultsReader::StringPool pool;
    QList<ResultsReader::Result> batch;
    QHash<QString, ClassOverview::FileStamp> stamps;
    QHash<QString, ClassOverview::Unreadable> failed;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    int done = 0;
    const auto hand = [&] {
        QMetaObject::invokeMethod(
            this,
            [this, batch, stamps, failed, done, total] {
                m_stamps.insert(stamps);
                m_failed.insert(failed);
                emit resultsRead(batch, done, total);
            },
            Qt::QueuedConnection);
        batch.clear();
        stamps.clear();
        failed.clear();
        sinceBatch.restart();
    };
    for (const ToRead& entry : toRead) {
        // On cancel no finished call is queued; the destructor joins the thread instead.
        if (job->cancelled)
            return;
        ResultsReader::Reading reading =
            ResultsReader::readFile(entry.folder + QLatin1Char('/') + entry.file.name, &pool);
        const QString key = entry.folder + QLatin1Char('/') + entry.file.name;
        stamps.insert(key, entry.file.stamp);
        if (reading.ok) {
            reading.result.folder = entry.folder;
            batch << reading.result;
        } else {
            failed.insert(key, ClassOverview::Unreadable{entry.file.name, reading.why, entry.folder});
        }
        ++done;
        // Batches are cut by time, not count: fast files share one call, while a slow file may go
        // alone.
        if (sinceBatch.elapsed() >= BatchMilliseconds)
            hand();
    }
    // stamps gets an entry for every file handled, failures included, so the tail is sent even
    // when no file read cleanly.
    if (!batch.isEmpty() || !stamps.isEmpty())
        hand();
    const bool changed = total > 0 || !gone.isEmpty();
    QMetaObject::invokeMethod(
        this,
        [this, changed] {
            // This call can run before run has returned, so the thread is joined before deletion.
            // A pending rerun starts before finished is emitted.
            m_thread->wait();
            delete m_thread;
            m_thread = nullptr;
            if (m_again)
                start();
            emit finished(changed);
        },
        Qt::QueuedConnection);
}
