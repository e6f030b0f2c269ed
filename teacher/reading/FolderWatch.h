#pragma once
// Tells which entries of watched folders were made, written, renamed or removed, by their names as
// the system reports them (Linux's inotify), so that a window over a folder of a hundred thousand
// results reads the one file that came, never the whole folder again. Where the system cannot name
// them (no inotify, its queue overflowed, a folder was moved or removed), it says that anything in
// the folder may have changed.
#include <QHash>
#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QSocketNotifier;

class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches `folder` from now on (once however often asked); false when it cannot be watched.
    bool watch(const QString& folder);
    bool watches(const QString& folder) const;

signals:
    // These entries of `folder` (names as ResultsFolder::decodeName gives them) were made, changed,
    // renamed or removed.
    void entriesChanged(const QString& folder, const QStringList& names);
    // Anything in `folder` may have changed: it must be listed again.
    void folderChanged(const QString& folder);

private:
    void takeEvents();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, QString> m_folderOf; // by watch descriptor
    QFileSystemWatcher* m_fallback = nullptr; // where inotify cannot be had
};
