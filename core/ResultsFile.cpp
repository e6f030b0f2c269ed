#include "core/ResultsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file name part on Linux and Windows: 255 bytes at most, less room for a " (999)" that keeps
// another file of the same name.
constexpr int MaxFileNameBytes = 240;
using ResultsFile::MaxNumberedNames;

// The flag that tells the saves on this thread to give up (see ResultsFile::CancelScope).
thread_local const std::atomic_bool* cancelFlag = nullptr;

bool cancelled()
{
    return cancelFlag && cancelFlag->load();
}

QString systemError(const char* what, int error)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error)));
}

QString numbered(const QString& wanted, int n)
{
    return ResultsFile::numberedName(wanted, n);
}

// Makes the name just given to `placed` in `folder` last through a power cut. A folder that may be
// written but not read (a class drop-box) cannot be opened: the file itself is flushed instead,
// which on a journalling file system commits its new name with it.
void syncFolder(const QString& folder, const QString& placed)
{
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(QFile::encodeName(placed).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// A share answers now and then with a passing failure: smbnetfs, when its connection to the
// server fails, makes a new one but answers "input/output error" to everything for three seconds.
// Such a step is tried again for four and a half seconds before the save is given up.
bool passing(int error)
{
    return error == EIO || error == EBUSY || error == EAGAIN || error == EINTR || error == ETIMEDOUT
        || error == ECONNRESET || error == ECONNABORTED || error == ENOTCONN;
}

// Runs `step` (0 or -1 and errno, as a system call) until it succeeds or fails for a lasting reason.
template <class Step> int retried(Step step)
{
    for (int attempt = 0;; ++attempt) {
        if (cancelled()) {
            errno = ECANCELED;
            return -1;
        }
        if (step() == 0)
            return 0;
        const int error = errno;
        if (!passing(error) || attempt == 11)
            return -1;
        ::usleep(useconds_t(20000) << qMin(attempt, 5));
        errno = error;
    }
}

// Work files this program could not remove after a failed save (the share went away as it was
// cleaning up): removed at its next save into that folder, whatever their age, since no save of
// this program is still writing them.
QMutex leftoversLock;
QSet<QString>& leftovers()
{
    static QSet<QString> paths;
    return paths;
}

// Runs `step` as retried() does, also in a save given up: cleaning up is what is left to do then.
template <class Step> int retriedCleanUp(Step step)
{
    const std::atomic_bool* const outer = cancelFlag;
    cancelFlag = nullptr;
    const int result = retried(step);
    const int error = errno;
    cancelFlag = outer;
    errno = error;
    return result;
}

// Removes the work file of a save that failed or was given up.
void discardWorkFile(const QByteArray& work)
{
    if (retriedCleanUp([&] { return ::unlink(work.constData()); }) != 0 && errno != ENOENT) {
        const QMutexLocker locked(&leftoversLock);
        leftovers().insert(QFile::decodeName(work));
    }
}

// Removes this program's own left-over work files in `folder`.
void removeOwnLeftovers(const QString& folder)
{
    const QMutexLocker locked(&leftoversLock);
    for (auto it = leftovers().begin(); it != leftovers().end();) {
        if (QFileInfo(*it).path() == folder && (::unlink(QFile::encodeName(*it).constData()) == 0 || errno == ENOENT))
            it = leftovers().erase(it);
        else
            ++it;
    }
}

bool isWorkFileName(const QString& name)
{
    return name.startsWith(QLatin1String(ResultsFile::WorkFilePrefix))
        && (name.endsWith(QLatin1String(ResultsFile::WorkFileSuffix))
            || name.endsWith(QLatin1String(ResultsFile::ClaimSuffix)));
}

// Removes the work files and claims that a program stopped mid-save left in `folder`. Their age is
// measured against `now` as the folder's own file system tells it (the time of the work file just
// created there), so that a machine whose clock is ahead of the school's server never takes another
// machine's save under way for a left-over. A folder that cannot be listed is left as it is.
void removeStaleWorkFiles(const QString& folder, qint64 nowNs)
{
    const qint64 staleBefore = nowNs - qint64(ResultsFile::StaleWorkFileSeconds) * 1000000000;
    const QStringList found =
        QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : found) {
        if (!isWorkFileName(name))
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat info { };
        if (::lstat(path.constData(), &info) != 0 || nanoseconds(info.st_mtim) >= staleBefore)
            continue;
        if (S_ISREG(info.st_mode))
            ::unlink(path.constData());
        else if (S_ISDIR(info.st_mode))
            ::rmdir(path.constData());
    }
}

// A claim on a results name, held while one save checks that the name is free (or still holds this
// window's own file) and gives it: a hidden empty folder named after it, which every save of this
// program honours. It is what keeps two saves apart on a file system that has neither an exclusive
// rename nor hard links (a Samba share mounted through FUSE), where the name itself can only be
// given by a plain rename. A folder, because making one is a single exclusive step on every file
// system and share (an exclusively created file is two steps through FUSE, create and open, and
// removing it while its closing is still on the way leaves a renamed copy behind). A claim left by
// a program stopped mid-save only makes later saves of that name take the next number, until it is
// cleared with the work files.
class NameClaim {
public:
    enum class State { Held, Taken, Failed };

    explicit NameClaim(const QString& target)
        : m_path(QFile::encodeName(ResultsFile::claimPath(target)))
    {
        if (retried([this] { return ::mkdir(m_path.constData(), 0700); }) == 0) {
            m_state = State::Held;
            m_made = true;
        } else if (errno == ENOSYS || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EPERM) {
            // A file system that makes no folders here: the save goes on with the exclusive rename
            // or the link alone.
            m_state = State::Held;
        } else {
            m_state = errno == EEXIST ? State::Taken : State::Failed;
            m_error = errno;
        }
    }
    ~NameClaim()
    {
        if (m_made)
            retriedCleanUp([this] { return ::rmdir(m_path.constData()); });
    }
    NameClaim(const NameClaim&) = delete;
    NameClaim& operator=(const NameClaim&) = delete;

    State state() const { return m_state; }
    int error() const { return m_error; }

private:
    QByteArray m_path;
    State m_state = State::Failed;
    bool m_made = false;
    int m_error = 0;
};

enum class Move { Done, NameTaken, Failed };

// rename(), tried again after a passing failure of a share. A rename that was done although its
// answer was lost shows as the work file gone and the target holding its bytes.
int renameRetried(const QByteArray& work, const QByteArray& target)
{
    const FileIdentity moving = ResultsFile::identifyFile(QFile::decodeName(work));
    int attempts = 0;
    const int result = retried([&] {
        ++attempts;
        return ::rename(work.constData(), target.constData());
    });
    if (result != 0 && errno == ENOENT && attempts > 1) {
        const FileIdentity there = ResultsFile::identifyFile(QFile::decodeName(target));
        if (there.isFile() && there.device == moving.device && there.inode == moving.inode && there.size == moving.size
            && there.digest == moving.digest)
            return 0;
        errno = ENOENT;
    }
    return result;
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM
        || error == EXDEV || error == EMLINK;
}

// Gives the whole file `work` the free name `target` while the name is claimed: with the file
// system's exclusive rename, else a hard link, else (a share with neither) a plain rename, which
// the claim and the check before it keep from replacing another save's file.
Move moveToFreeName(const QByteArray& work, const QByteArray& target, int* error)
{
    if (::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Move::Done;
    *error = errno;
    if (*error == EEXIST)
        return Move::NameTaken;
    if (!unsupported(*error))
        return Move::Failed;
    if (::link(work.constData(), target.constData()) == 0) {
        ::unlink(work.constData());
        return Move::Done;
    }
    *error = errno;
    if (*error == EEXIST)
        return Move::NameTaken;
    if (!unsupported(*error))
        return Move::Failed;
    if (renameRetried(work, target) == 0)
        return Move::Done;
    *error = errno;
    return Move::Failed;
}

} // namespace

QString safeNamePart(const QString& name, int maxBytes)
{
    QString safe;
    for (QChar c : name)
        safe.append(ResultsFormat::unsafeInFileName(c.unicode()) ? ResultsFormat::FileNameStandIn : c);
    while (!safe.isEmpty() && safe.toUtf8().size() > maxBytes) {
        safe.chop(1);
        if (!safe.isEmpty() && safe.back().isHighSurrogate())
            safe.chop(1);
    }
    return safe;
}

namespace ResultsFile {

QString claimPath(const QString& target)
{
    const QFileInfo info(target);
    const QByteArray key = QCryptographicHash::hash(info.fileName().toUtf8(), QCryptographicHash::Sha1);
    return info.path() + QLatin1Char('/') + QLatin1String(WorkFilePrefix) + QString::fromLatin1(key.toHex().left(24))
        + QLatin1String(ClaimSuffix);
}

FileIdentity identifyFile(const QString& path)
{
    FileIdentity identity;
    const QByteArray name = QFile::encodeName(path);
    struct stat info { };
    // Opened without following a link and without waiting on a pipe, so that the bytes read are
    // those of the file described.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 ? ::fstat(fd, &info) != 0 : ::lstat(name.constData(), &info) != 0)
        info.st_mode = 0;
    if (S_ISREG(info.st_mode)) {
        identity.device = info.st_dev;
        identity.inode = info.st_ino;
        identity.size = info.st_size;
        identity.modifiedNs = nanoseconds(info.st_mtim);
        identity.changedNs = nanoseconds(info.st_ctim);
        if (fd >= 0) {
            QFile file;
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) && hash.addData(&file))
                identity.digest = hash.result();
        }
    }
    if (fd >= 0)
        ::close(fd);
    return identity;
}

QString resultsFileName(const QString& prefix, const QString& name, const QString& suffix)
{
    const int budget = MaxFileNameBytes - int(prefix.toUtf8().size() + suffix.toUtf8().size());
    return prefix + safeNamePart(name, qMax(0, budget)) + suffix;
}

QString numberedName(const QString& wanted, int n)
{
    if (n < 2)
        return wanted;
    const int slash = int(wanted.lastIndexOf(QLatin1Char('/')));
    int dot = int(wanted.lastIndexOf(QLatin1Char('.')));
    if (dot <= slash + 1)
        dot = int(wanted.size());
    return wanted.left(dot) + QStringLiteral(" (%1)").arg(n) + wanted.mid(dot);
}

CancelScope::CancelScope(const std::atomic_bool* flag)
    : m_outer(cancelFlag)
{
    cancelFlag = flag;
}

CancelScope::~CancelScope()
{
    cancelFlag = m_outer;
}

FolderMaking schoolFolderMaking(const QString& folder)
{
    const passwd* account = ::getpwuid(::geteuid());
    const QString user = account && account->pw_name ? QString::fromLocal8Bit(account->pw_name) : QString();
    return !user.isEmpty() && QFileInfo(QDir::cleanPath(folder)).fileName() == user ? FolderMaking::FolderOnly
                                                                                    : FolderMaking::WithParents;
}

bool makeFolder(const QString& folder, FolderMaking making, QString* error, QString* missing)
{
    const QString clean = QDir::cleanPath(folder);
    const QByteArray path = QFile::encodeName(clean);
    struct stat there { };
    if (retried([&] { return ::stat(path.constData(), &there); }) == 0) {
        if (S_ISDIR(there.st_mode))
            return true;
        *error = QStringLiteral("the results folder is not a folder");
        return false;
    }
    if (errno != ENOENT) {
        *error = systemError("cannot reach the results folder", errno);
        return false;
    }
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        if (making == FolderMaking::WithParents) {
            if (!makeFolder(parent, making, error, missing))
                return false;
        } else {
            struct stat above { };
            if (retried([&] { return ::stat(QFile::encodeName(parent).constData(), &above); }) != 0) {
                if (errno == ENOENT) {
                    if (missing)
                        *missing = parent;
                    *error = QStringLiteral("the folder above the results folder is missing: %1").arg(parent);
                } else
                    *error = systemError("cannot reach the folder above the results folder", errno);
                return false;
            }
        }
    }
    if (retried([&] { return ::mkdir(path.constData(), FolderMode); }) != 0) {
        // A folder made although the answer was lost, or by another save at the same moment.
        if (errno == EEXIST && ::stat(path.constData(), &there) == 0 && S_ISDIR(there.st_mode))
            return true;
        *error = systemError("cannot create the results folder", errno);
        return false;
    }
    // The umask would make the mode the pupil's choice; a set-group-ID parent passes its group and
    // the bit on, and the bit stays.
    if (::stat(path.constData(), &there) == 0)
        ::chmod(path.constData(), FolderMode | (there.st_mode & S_ISGID));
    return true;
}

int openWorkFile(const QString& folder, QString* workPath, QString* error, FolderMaking making, QString* missing)
{
    if (!makeFolder(folder, making, error, missing))
        return -1;
    const QString pattern = folder + QLatin1Char('/') + QLatin1String(WorkFilePrefix) + QStringLiteral("XXXXXX")
        + QLatin1String(WorkFileSuffix);
    QByteArray path;
    int fd = -1;
    retried([&] {
        path = QFile::encodeName(pattern);
        fd = ::mkostemps(path.data(), int(std::strlen(WorkFileSuffix)), O_CLOEXEC);
        return fd < 0 ? -1 : 0;
    });
    if (fd < 0) {
        *error = systemError("cannot create a file in the results folder", errno);
        return -1;
    }
    // The group comes from the folder (a set-group-ID folder gives its own); the mode is set here
    // because the umask would make it the pupil's choice.
    ::fchmod(fd, ResultsFileMode);
    *workPath = QFile::decodeName(path);
    removeOwnLeftovers(QDir::cleanPath(folder));
    struct stat created { };
    if (::fstat(fd, &created) == 0)
        removeStaleWorkFiles(folder, nanoseconds(created.st_mtim));
    return fd;
}

bool finishWorkFile(int fd, QString* error)
{
    // A full disk may only show at fsync (or close, on network file systems): both are checked.
    bool ok = true;
    if (::fsync(fd) != 0) {
        *error = systemError("cannot flush the results to the disk", errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        *error = systemError("cannot close the results file", errno);
        ok = false;
    }
    return ok;
}

SaveOutcome placeWorkFile(const QString& workPath, const QString& wanted, const SaveOutcome& earlier)
{
    SaveOutcome outcome;
    outcome.wanted = wanted;
    outcome.path = wanted;
    const QByteArray work = QFile::encodeName(workPath);
    const QString folder = QFileInfo(wanted).path();
    const auto failed = [&](const char* what, int error) {
        outcome.error = systemError(what, error);
        discardWorkFile(work);
        return outcome;
    };
    const auto placed = [&]() {
        outcome.file = identifyFile(outcome.path);
        syncFolder(folder, outcome.path);
        outcome.saved = true;
        return outcome;
    };

    if (cancelled())
        return failed("the save was given up", ECANCELED);
    if (earlier.saved && earlier.wanted == wanted && earlier.file.isFile()) {
        NameClaim claim(earlier.path);
        if (claim.state() == NameClaim::State::Failed)
            return failed("cannot claim the name of the results file", claim.error());
        if (claim.state() == NameClaim::State::Held && identifyFile(earlier.path) == earlier.file) {
            // Still the file this window wrote. rename() swaps the directory entry, so the name
            // holds the earlier file or the new one at every moment.
            outcome.path = earlier.path;
            if (renameRetried(work, QFile::encodeName(earlier.path)) != 0)
                return failed("cannot replace the earlier results file", errno);
            return placed();
        }
        // Deleted, changed or replaced since: whatever is there now is kept.
    }

    for (int n = 1; n <= MaxNumberedNames; ++n) {
        outcome.path = numbered(wanted, n);
        const QByteArray target = QFile::encodeName(outcome.path);
        NameClaim claim(outcome.path);
        if (claim.state() == NameClaim::State::Taken)
            continue;
        if (claim.state() == NameClaim::State::Failed)
            return failed("cannot claim the name of the results file", claim.error());
        // Anything at the name, a link to nowhere too, keeps it.
        struct stat existing { };
        if (retried([&] { return ::lstat(target.constData(), &existing); }) == 0)
            continue;
        if (errno != ENOENT)
            return failed("cannot name the results file", errno);
        if (cancelled())
            return failed("the save was given up", ECANCELED);
        int error = 0;
        switch (moveToFreeName(work, target, &error)) {
        case Move::Done: return placed();
        case Move::NameTaken: continue;
        case Move::Failed: return failed("cannot name the results file", error);
        }
    }
    outcome.error = QStringLiteral("every numbered name for this results file is taken");
    discardWorkFile(work);
    return outcome;
}

SaveOutcome saveThroughWorkFile(const QString& wanted, const std::function<bool(const QString& workPath)>& write,
                                const SaveOutcome& earlier)
{
    SaveOutcome outcome;
    outcome.path = outcome.wanted = wanted;
    QString workPath;
    const int fd = openWorkFile(QFileInfo(wanted).path(), &workPath, &outcome.error);
    if (fd < 0)
        return outcome;
    ::close(fd);
    const bool written = write(workPath);
    // The writer has closed the file; open it again to flush it to the disk before it is named.
    const int again = ::open(QFile::encodeName(workPath).constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = again >= 0 && finishWorkFile(again, &outcome.error);
    if (!written || !flushed) {
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("the file was not written whole");
        ::unlink(QFile::encodeName(workPath).constData());
        return outcome;
    }
    return placeWorkFile(workPath, wanted, earlier);
}

} // namespace ResultsFile

SaveOutcome writeResultsFile(const QString& folder, const QString& prefix, const QString& name, const QString& suffix,
                             const QStringList& lines, const SaveOutcome& earlier, FolderMaking making)
{
    return writeResultsBytes(QDir(folder).filePath(ResultsFile::resultsFileName(prefix, name, suffix)),
                             ResultsFormat::joinCrLf(lines), earlier, making);
}

SaveOutcome writeResultsBytes(const QString& wanted, const QByteArray& bytes, const SaveOutcome& earlier,
                              FolderMaking making)
{
    SaveOutcome outcome;
    outcome.wanted = wanted;
    outcome.path = outcome.wanted;

    QString workPath;
    const int fd =
        ResultsFile::openWorkFile(QFileInfo(wanted).path(), &workPath, &outcome.error, making, &outcome.missingFolder);
    if (fd < 0)
        return outcome;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            outcome.error = systemError("cannot write the results", n < 0 ? errno : ENOSPC);
            ::close(fd);
            discardWorkFile(QFile::encodeName(workPath));
            return outcome;
        }
        written += n;
    }
    if (!ResultsFile::finishWorkFile(fd, &outcome.error)) {
        discardWorkFile(QFile::encodeName(workPath));
        return outcome;
    }
    return ResultsFile::placeWorkFile(workPath, outcome.wanted, earlier);
}
