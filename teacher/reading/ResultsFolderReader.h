#pragma once
// Reads folders of results in a thread of its own and hands the results over in small batches, so
// that a window over a folder of any size shows its first rows at once and keeps answering. A
// reading again reads only the files that are new or changed (name, size, time and file) since
// the last one, and names those that went.
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

class ResultsFolderReader : public QObject {
    Q_OBJECT
public:
    struct FolderState {
        QString folder;
        bool readable = false;
        QString error; // why not: "it does not exist", "no permission to list it"
    };

    explicit ResultsFolderReader(QObject* parent = nullptr);
    ~ResultsFolderReader() override;

    // Reads `folders` (again): at once, or when the reading under way ends.
    void read(const QStringList& folders);
    // Reads again only these entries of `folder`, one of those read (FolderWatch names them): those
    // that came, changed or went. At once, or when the reading under way ends.
    void readEntries(const QString& folder, const QStringList& names);
    bool reading() const { return m_thread != nullptr; }

    // What the last finished reading found: every entry that could not be read, and each folder.
    QList<ResultsFolder::Unreadable> unreadable() const;
    const QList<FolderState>& folders() const { return m_folders; }

    // The key of a result among those of every folder.
    static QString keyOf(const ResultsReader::Result& result);

signals:
    // The results of `gone` ("folder/name", files removed or changed since) are no longer the
    // folder's (changed files come again in a batch); `toRead` entries are looked at in all.
    void listed(const QStringList& gone, int toRead);
    // A batch of results read, each with its answers and not its rows (ResultsReader::keepAnswersOnly:
    // a window over thousands keeps them so, and reads a result's file again to show its rows);
    // `done` of `toRead` entries looked at so far.
    void resultsRead(const QList<ResultsReader::Result>& results, int done, int toRead);
    // The reading ended; unreadable() and folders() tell what it found.
    void finished(bool changed);

private:
    struct Job;
    void start();
    void run(const std::shared_ptr<Job>& job);
    void forget(const QStringList& keys);
    void ended();

    QThread* m_thread = nullptr;
    std::shared_ptr<Job> m_job;
    QStringList m_wanted;
    bool m_again = false; // every folder is to be read again
    QHash<QString, QStringList> m_entries; // entries to read again, by folder
    bool m_changed = false;
    // Each file's stamp as last read, by folder and name (the name shares its letters with the
    // result's: a hundred thousand of them are kept).
    using Stamps = QHash<QString, QHash<QString, ResultsFolder::FileStamp>>;
    Stamps m_stamps;
    QHash<QString, ResultsFolder::Unreadable> m_failed; // files read that are no results
    QList<ResultsFolder::Unreadable> m_skipped; // entries passed over by the listing
    QList<FolderState> m_folders;
};
