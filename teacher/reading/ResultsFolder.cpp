#include "teacher/reading/ResultsFolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace ResultsFolder {

namespace {
QString listingError(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("it does not exist");
    case ENOTDIR: return QStringLiteral("it is not a folder");
    case EACCES:
    case EPERM: return QStringLiteral("no permission to list it");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why an entry named like a results file is not one to read; empty for a regular file (or a
// link to one), whose stamp is then filled in.
QString passOverAt(int folderFd, const char* name, FileStamp* stamp)
{
    struct stat status { };
    if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return QStringLiteral("it was removed while the folder was read");
    const bool link = S_ISLNK(status.st_mode);
    if (link && ::fstatat(folderFd, name, &status, 0) != 0)
        return errno == ELOOP ? QStringLiteral("a link that leads round in a loop")
                              : QStringLiteral("a link to a file that is not there");
    if (S_ISDIR(status.st_mode))
        return link ? QStringLiteral("a link to a folder, not a file") : QStringLiteral("a folder, not a file");
    if (!S_ISREG(status.st_mode))
        return link ? QStringLiteral("a link to something that is not a file")
                    : QStringLiteral("a pipe or a device, not a file");
    stamp->size = status.st_size;
    stamp->modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp->inode = status.st_ino;
    return {};
}

bool looksLikeResults(const QString& name)
{
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}
} // namespace

QString folderError(const QString& folder, const QString& why)
{
    return QStringLiteral("The folder %1 cannot be read: %2.").arg(folder, why);
}

QStringList listNames(const QString& folder, QString* error, const std::function<void(const QString&)>& each)
{
    QStringList names;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        *error = listingError(errno);
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    error->clear();
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                *error = listingError(errno);
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (!looksLikeResults(name))
            continue;
        names << name;
        if (each)
            each(name);
    }
    ::closedir(dir);
    // By name without ".txt", so that a name's first save comes before its " (2)".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QStringView baseA = QStringView(a).chopped(4), baseB = QStringView(b).chopped(4);
        return baseA != baseB ? baseA < baseB : a < b;
    });
    return names;
}

QString passOver(const QString& folder, const QString& name, FileStamp* stamp)
{
    return passOverAt(AT_FDCWD, QFile::encodeName(folder + QLatin1Char('/') + name).constData(), stamp);
}

Listing list(const QString& folder)
{
    Listing out;
    const QStringList names = listNames(folder, &out.error);
    out.readable = out.error.isEmpty();
    for (const QString& name : names) {
        ListedFile file{name, {}};
        const QString why = passOver(folder, name, &file.stamp);
        if (why.isEmpty())
            out.files << file;
        else
            out.skipped << Unreadable{name, why, folder};
    }
    return out;
}

} // namespace ResultsFolder
