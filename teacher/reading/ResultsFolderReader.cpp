#include "teacher/reading/ResultsFolderReader.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace {
const ResultsFolder::FileStamp* stampOf(const QHash<QString, QHash<QString, ResultsFolder::FileStamp>>& stamps,
                                        const QString& folder, const QString& name)
{
    const auto inFolder = stamps.constFind(folder);
    if (inFolder == stamps.cend())
        return nullptr;
    const auto stamp = inFolder->constFind(name);
    return stamp == inFolder->cend() ? nullptr : &*stamp;
}

// A batch goes to the window this often: often enough for the progress to show, seldom enough
// that taking the batch in is a short turn of its event loop.
constexpr int BatchMilliseconds = 40;
} // namespace

struct ResultsFolderReader::Job {
    QStringList folders;
    QHash<QString, QStringList> entries; // when not empty: only these entries, by folder
    Stamps stamps; // as last read
    std::atomic<bool> cancelled{false};
    std::atomic<int> unclaimed{0}; // batches handed over and not yet taken in
};

ResultsFolderReader::ResultsFolderReader(QObject* parent)
    : QObject(parent)
{ }

ResultsFolderReader::~ResultsFolderReader()
{
    if (m_thread) {
        m_job->cancelled = true;
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

QString ResultsFolderReader::keyOf(const ResultsReader::Result& result)
{
    return result.folder + QLatin1Char('/') + result.fileName;
}

QList<ResultsFolder::Unreadable> ResultsFolderReader::unreadable() const
{
    QList<ResultsFolder::Unreadable> all = m_skipped;
    all << m_failed.values();
    std::sort(all.begin(), all.end(), [](const ResultsFolder::Unreadable& a, const ResultsFolder::Unreadable& b) {
        return std::tie(a.folder, a.fileName) < std::tie(b.folder, b.fileName);
    });
    return all;
}

void ResultsFolderReader::read(const QStringList& folders)
{
    m_wanted = folders;
    m_again = true;
    if (!m_thread)
        start();
}

void ResultsFolderReader::readEntries(const QString& folder, const QStringList& names)
{
    QStringList& wanted = m_entries[folder];
    for (const QString& name : names)
        if (!wanted.contains(name))
            wanted << name;
    if (!m_thread)
        start();
}

void ResultsFolderReader::start()
{
    m_job = std::make_shared<Job>();
    m_job->folders = m_wanted;
    // A reading of every folder takes in every entry named meanwhile.
    if (!m_again)
        m_job->entries = m_entries;
    m_entries.clear();
    m_again = false;
    m_job->stamps = m_stamps;
    const std::shared_ptr<Job> job = m_job;
    m_thread = QThread::create([this, job] { run(job); });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &ResultsFolderReader::ended);
    m_thread->start();
}

// In the reading's own thread: everything it finds goes to the reader's thread as a queued call.
// A first reading reads each file as its name is listed, so that the first rows show at once in a
// folder of any size; a reading again lists the names first, to know which files went, then looks
// at each entry and reads those that are new or changed.
void ResultsFolderReader::run(const std::shared_ptr<Job>& job)
{
    const bool first = job->stamps.isEmpty();
    ResultsReader::StringPool pool;
    QList<ResultsReader::Result> batch;
    QStringList replaced; // files read before that changed, or are no longer files
    Stamps stamps;
    QHash<QString, ResultsFolder::Unreadable> failed;
    QList<ResultsFolder::Unreadable> skipped;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    int done = 0;
    int total = 0; // not known yet in a first reading
    bool changed = false;
    const auto hand = [&] {
        ++job->unclaimed;
        QMetaObject::invokeMethod(
            this,
            [this, job, batch, replaced, stamps, failed, done, total] {
                --job->unclaimed;
                forget(replaced);
                emit listed(replaced, total);
                for (auto it = stamps.cbegin(); it != stamps.cend(); ++it)
                    m_stamps[it.key()].insert(it.value());
                m_failed.insert(failed);
                emit resultsRead(batch, done, total);
            },
            Qt::QueuedConnection);
        batch.clear();
        replaced.clear();
        stamps.clear();
        failed.clear();
        sinceBatch.restart();
    };
    const auto look = [&](const QString& folder, const QString& name) {
        ++done;
        const QString key = folder + QLatin1Char('/') + name;
        ResultsFolder::FileStamp stamp;
        const QString why = ResultsFolder::passOver(folder, name, &stamp);
        const ResultsFolder::FileStamp* before = stampOf(job->stamps, folder, name);
        const bool known = before != nullptr;
        if (known && why.isEmpty() && *before == stamp)
            return;
        if (known)
            replaced << key;
        if (!why.isEmpty()) {
            skipped << ResultsFolder::Unreadable{name, why, folder};
            return;
        }
        changed = true;
        ResultsReader::Reading reading = ResultsReader::readFile(key, &pool, &job->cancelled);
        if (job->cancelled)
            return; // closing: what was read no longer matters
        stamps[folder].insert(name, stamp);
        if (reading.ok) {
            reading.result.folder = folder;
            if (reading.result.fileName == name)
                reading.result.fileName = name; // one copy of the letters
            ResultsReader::keepAnswersOnly(reading.result);
            batch << reading.result;
        } else {
            failed.insert(key, ResultsFolder::Unreadable{name, reading.why, folder});
        }
        // A window busy with the last batch gets the next when it is done: batches waiting in its
        // queue would be taken in one after another, in one long turn.
        if (sinceBatch.elapsed() >= BatchMilliseconds && job->unclaimed == 0)
            hand();
    };

    if (!job->entries.isEmpty() && !first) {
        // The entries named alone: each read again when it is new or changed, forgotten when it
        // went; the others of its folder are not looked at.
        QStringList gone;
        QSet<QString> looked;
        for (auto it = job->entries.cbegin(); it != job->entries.cend(); ++it) {
            for (const QString& name : it.value()) {
                if (job->cancelled)
                    return;
                if (!ResultsFolder::isResultsName(name))
                    continue;
                const QString key = it.key() + QLatin1Char('/') + name;
                looked.insert(key);
                if (ResultsFolder::hasEntry(it.key(), name))
                    look(it.key(), name);
                else if (stampOf(job->stamps, it.key(), name))
                    gone << key;
            }
        }
        changed = changed || !gone.isEmpty();
        replaced << gone;
        hand();
        QMetaObject::invokeMethod(
            this,
            [this, changed, skipped, looked] {
                // Entries passed over before that were looked at again are passed over as they are now.
                m_skipped.removeIf([&looked](const ResultsFolder::Unreadable& entry) {
                    return looked.contains(entry.folder + QLatin1Char('/') + entry.fileName);
                });
                m_skipped << skipped;
                m_changed = changed;
            },
            Qt::QueuedConnection);
        return;
    }
    QList<FolderState> states;
    QList<std::pair<QString, QStringList>> names;
    QSet<QString> seen;
    for (const QString& folder : job->folders) {
        QString error;
        QStringList listed;
        if (first) {
            listed = ResultsFolder::listNames(folder, &error, [&](const QString& name) {
                if (!job->cancelled)
                    look(folder, name);
            });
        } else {
            listed = ResultsFolder::listNames(folder, &error);
            for (const QString& name : listed)
                seen.insert(folder + QLatin1Char('/') + name);
        }
        states << FolderState{folder, error.isEmpty(), error};
        names << std::pair{folder, listed};
        total += int(listed.size());
    }
    if (job->cancelled)
        return;
    if (!first) {
        QStringList gone;
        for (auto folder = job->stamps.cbegin(); folder != job->stamps.cend(); ++folder) {
            for (auto it = folder->cbegin(); it != folder->cend(); ++it) {
                const QString key = folder.key() + QLatin1Char('/') + it.key();
                if (!seen.contains(key))
                    gone << key;
            }
        }
        changed = !gone.isEmpty();
        QMetaObject::invokeMethod(
            this,
            [this, gone, total] {
                forget(gone);
                emit listed(gone, total);
            },
            Qt::QueuedConnection);
        for (const auto& [folder, listed] : names) {
            for (const QString& name : listed) {
                if (job->cancelled)
                    return;
                look(folder, name);
            }
        }
    }
    hand();
    QMetaObject::invokeMethod(
        this,
        [this, changed, skipped, states] {
            m_skipped = skipped;
            m_folders = states;
            m_changed = changed;
        },
        Qt::QueuedConnection);
}

// The reading's thread ended (after all it handed over): the next reading may start. The window
// never waits here for the thread to end.
void ResultsFolderReader::ended()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    if (m_again || !m_entries.isEmpty())
        start();
    emit finished(m_changed);
}

void ResultsFolderReader::forget(const QStringList& keys)
{
    for (const QString& key : keys) {
        // A name holds no "/": the folder is all before the last one.
        const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
        const auto folder = m_stamps.find(key.left(slash));
        if (folder != m_stamps.end()) {
            folder->remove(key.mid(slash + 1));
            if (folder->isEmpty())
                m_stamps.erase(folder);
        }
        m_failed.remove(key);
    }
}
