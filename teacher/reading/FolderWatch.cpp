#include "teacher/reading/FolderWatch.h"

#include "teacher/reading/ResultsFolder.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent)
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::takeEvents);
    } else {
        m_fallback = new QFileSystemWatcher(this);
        connect(m_fallback, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::folderChanged);
    }
}

FolderWatch::~FolderWatch()
{
    if (m_fd >= 0) {
        delete m_notifier;
        ::close(m_fd);
    }
}

bool FolderWatch::watches(const QString& folder) const
{
    return m_fallback ? m_fallback->directories().contains(folder)
                      : std::find(m_folderOf.cbegin(), m_folderOf.cend(), folder) != m_folderOf.cend();
}

bool FolderWatch::watch(const QString& folder)
{
    if (watches(folder))
        return true;
    if (m_fallback)
        return m_fallback->addPath(folder);
    // A results file is written under a hidden name and then renamed, or written in place (an
    // editor, a copy): both are seen, and so is a file removed, renamed away or given other rights.
    const int descriptor = ::inotify_add_watch(m_fd, ResultsFolder::encodeName(folder).constData(),
                                               IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE
                                                   | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    if (descriptor < 0)
        return false;
    m_folderOf.insert(descriptor, folder);
    return true;
}

void FolderWatch::takeEvents()
{
    QHash<QString, QStringList> names;
    QStringList whole; // folders to list again
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
        if (got <= 0)
            break; // EAGAIN: every event taken
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                // Events were lost: every folder may have changed.
                for (const QString& folder : std::as_const(m_folderOf))
                    if (!whole.contains(folder))
                        whole << folder;
                continue;
            }
            const auto folder = m_folderOf.constFind(event.wd);
            if (folder == m_folderOf.cend())
                continue;
            if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                // The folder itself went or moved: its watch ends, and it is listed again (and
                // watched again once it is there).
                if (!whole.contains(*folder))
                    whole << *folder;
                // A folder moved away keeps its watch under its new name: it ends here, and the
                // folder is watched again when one is found at the name.
                if (event.mask & IN_MOVE_SELF)
                    ::inotify_rm_watch(m_fd, event.wd);
                m_folderOf.erase(folder);
                continue;
            }
            if (event.len == 0)
                continue;
            const QString entry = ResultsFolder::decodeName(QByteArrayView(name, qsizetype(std::strlen(name))));
            QStringList& changed = names[*folder];
            if (!changed.contains(entry))
                changed << entry;
        }
    }
    for (const QString& folder : std::as_const(whole)) {
        names.remove(folder);
        emit folderChanged(folder);
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        emit entriesChanged(it.key(), it.value());
}
