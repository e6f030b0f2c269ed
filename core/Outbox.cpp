#include "core/Outbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder in `outbox` for one school's folder: named by a digest of its path, which a
// destination file inside it gives whole.
QString destinationFolder(const QString& outbox, const QString& destination)
{
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(destination).toUtf8(), QCryptographicHash::Sha1);
    return QDir(outbox).filePath(QString::fromLatin1(key.toHex().left(16)));
}

QString readDestination(const QString& folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(Outbox::DestinationFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// The bytes of the regular file at `path` (a link is not followed), or nothing.
bool readRegularFile(const QString& path, QByteArray* bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    QFile file;
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    if (ok)
        *bytes = file.readAll();
    ::close(fd);
    return ok && bytes->size() == info.st_size;
}

// Whether `wanted`, or a numbered name a save of it would have taken, already holds `bytes`: a
// delivery that stopped after the file was written, or a save given up on a hung server that went
// through after all. The search ends at the first free name, where a delivery would write it.
bool alreadyDelivered(const QString& wanted, const QByteArray& bytes)
{
    for (int n = 1; n <= ResultsFile::MaxNumberedNames; ++n) {
        const QString candidate = ResultsFile::numberedName(wanted, n);
        struct stat info { };
        if (::lstat(QFile::encodeName(candidate).constData(), &info) != 0)
            return false;
        QByteArray there;
        if (S_ISREG(info.st_mode) && info.st_size == bytes.size() && readRegularFile(candidate, &there)
            && there == bytes)
            return true;
    }
    return false;
}

// An exclusive lock on the waiting folder for one delivery; released when the program ends.
class DeliveryLock {
public:
    explicit DeliveryLock(const QString& outbox)
        : m_fd(::open(QFile::encodeName(QDir(outbox).filePath(QStringLiteral(".delivering"))).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~DeliveryLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DeliveryLock(const DeliveryLock&) = delete;
    DeliveryLock& operator=(const DeliveryLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

} // namespace

namespace Outbox {

SaveOutcome keep(const QString& outbox, const QString& destination, const QString& fileName, const QByteArray& bytes,
                 const SaveOutcome& earlier)
{
    const QString folder = destinationFolder(outbox, destination);
    SaveOutcome outcome;
    outcome.path = outcome.wanted = QDir(folder).filePath(fileName);
    if (!ResultsFile::makeFolder(folder, FolderMaking::WithParents, &outcome.error))
        return outcome;
    if (readDestination(folder) != QDir::cleanPath(destination)) {
        QSaveFile named(QDir(folder).filePath(QLatin1String(DestinationFileName)));
        if (!named.open(QIODevice::WriteOnly) || named.write(QDir::cleanPath(destination).toUtf8()) < 0
            || !named.commit()) {
            outcome.error = QStringLiteral("cannot note where the waiting results go");
            return outcome;
        }
    }
    outcome = writeResultsBytes(outcome.wanted, bytes, earlier);
    outcome.waiting = true;
    outcome.destination = QDir::cleanPath(destination);
    return outcome;
}

QList<Waiting> waiting(const QString& outbox)
{
    QList<Waiting> found;
    const QStringList folders = QDir(outbox).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        const QString folder = QDir(outbox).filePath(name);
        const QString destination = readDestination(folder);
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files)
            if (!file.startsWith(QLatin1Char('.')) && file.endsWith(QLatin1String(".txt")))
                found << Waiting{QDir(folder).filePath(file), destination};
    }
    return found;
}

Delivery deliver(const QString& outbox)
{
    Delivery delivery;
    if (!QFileInfo(outbox).isDir())
        return delivery;
    const DeliveryLock lock(outbox);
    if (!lock.held())
        return delivery;
    for (const Waiting& result : waiting(outbox)) {
        const QString wanted = QDir(result.destination).filePath(QFileInfo(result.path).fileName());
        const auto leave = [&](const QString& why) {
            ++delivery.left;
            delivery.problems << QStringLiteral("%1: %2").arg(result.path, why);
        };
        QByteArray bytes;
        if (result.destination.isEmpty() || !QDir::isAbsolutePath(result.destination)) {
            leave(QStringLiteral("it does not say where it goes"));
            continue;
        }
        if (!readRegularFile(result.path, &bytes)) {
            leave(QStringLiteral("cannot be read"));
            continue;
        }
        QString error;
        const FolderMaking making = ResultsFile::schoolFolderMaking(result.destination);
        if (!ResultsFile::makeFolder(result.destination, making, &error)) {
            leave(error);
            continue;
        }
        if (alreadyDelivered(wanted, bytes))
            ++delivery.alreadyThere;
        else {
            const SaveOutcome sent = writeResultsBytes(wanted, bytes, {}, making);
            if (!sent.saved) {
                leave(sent.error);
                continue;
            }
            ++delivery.delivered;
        }
        // Should this fail, the next delivery finds the same bytes there and does not write them again.
        if (::unlink(QFile::encodeName(result.path).constData()) != 0)
            delivery.problems << QStringLiteral("%1: delivered, but cannot be removed").arg(result.path);
    }
    return delivery;
}

} // namespace Outbox
