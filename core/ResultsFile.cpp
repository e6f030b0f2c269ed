#include "core/ResultsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The 0x80..0x9F row of Windows-1252; 0 marks the five bytes the set leaves undefined.
constexpr char16_t HighRow[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeOne(char32_t c)
{
    if (c < 0x20 || c == 0x7F)
        return '?';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (HighRow[i] != 0 && HighRow[i] == c)
            return char(0x80 + i);
    return '?';
}

// A file name part on Linux and Windows: 255 bytes at most, less room for a " (999)" that keeps
// another file of the same name.
constexpr int MaxFileNameBytes = 240;
// More numbered names than this in one folder for one name is a folder gone wrong.
constexpr int MaxNumberedNames = 9999;

QString systemError(const char* what, int error)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error)));
}

// "a.txt" with n = 2 is "a (2).txt".
QString numbered(const QString& wanted, int n)
{
    if (n < 2)
        return wanted;
    const int slash = int(wanted.lastIndexOf(QLatin1Char('/')));
    int dot = int(wanted.lastIndexOf(QLatin1Char('.')));
    if (dot <= slash + 1)
        dot = int(wanted.size());
    return wanted.left(dot) + QStringLiteral(" (%1)").arg(n) + wanted.mid(dot);
}

// Makes a rename or a new link in `folder` last through a power cut.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void removeStaleWorkFiles(const QString& folder)
{
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-ResultsFile::StaleWorkFileSeconds);
    const QStringList pattern{QLatin1String(ResultsFile::WorkFilePrefix) + QLatin1Char('*')
                              + QLatin1String(ResultsFile::WorkFileSuffix)};
    const QFileInfoList found = QDir(folder).entryInfoList(pattern, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : found)
        if (!info.isSymLink() && info.lastModified().toUTC() < staleBefore)
            QFile::remove(info.filePath());
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4())
        bytes.append(encodeOne(c));
    return bytes;
}

QChar fromWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(HighRow[byte - 0x80]);
    return QChar(char16_t(byte));
}

QByteArray joinCrLf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString safeNamePart(const QString& name, int maxBytes)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString safe;
    for (QChar c : name)
        safe.append(c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c) ? QChar(u'_') : c);
    while (!safe.isEmpty() && safe.toUtf8().size() > maxBytes) {
        safe.chop(1);
        if (!safe.isEmpty() && safe.back().isHighSurrogate())
            safe.chop(1);
    }
    return safe;
}

namespace ResultsFile {

int openWorkFile(const QString& folder, QString* workPath, QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the results folder");
        return -1;
    }
    removeStaleWorkFiles(folder);
    const QString pattern = folder + QLatin1Char('/') + QLatin1String(WorkFilePrefix) + QStringLiteral("XXXXXX")
        + QLatin1String(WorkFileSuffix);
    QByteArray path = QFile::encodeName(pattern);
    const int fd = ::mkostemps(path.data(), int(std::strlen(WorkFileSuffix)), O_CLOEXEC);
    if (fd < 0) {
        *error = systemError("cannot create a file in the results folder", errno);
        return -1;
    }
    ::fchmod(fd, newFileMode());
    *workPath = QFile::decodeName(path);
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

SaveOutcome placeWorkFile(const QString& workPath, const QString& wanted, const QString& replacing)
{
    SaveOutcome outcome;
    outcome.wanted = wanted;
    const QByteArray work = QFile::encodeName(workPath);
    const QString folder = QFileInfo(wanted).path();

    if (!replacing.isEmpty()) {
        // rename() swaps the directory entry, so a link planted at this name is replaced, not
        // written through.
        outcome.path = replacing;
        if (::rename(work.constData(), QFile::encodeName(replacing).constData()) != 0) {
            outcome.error = systemError("cannot replace the earlier results file", errno);
            ::unlink(work.constData());
            return outcome;
        }
        syncFolder(folder);
        outcome.saved = true;
        return outcome;
    }

    for (int n = 1; n <= MaxNumberedNames; ++n) {
        const QString candidate = numbered(wanted, n);
        const QByteArray target = QFile::encodeName(candidate);
        outcome.path = candidate;
        // A hard link claims the name only if nothing (not even a dangling link) holds it, and
        // the file it names is already whole.
        if (::link(work.constData(), target.constData()) == 0) {
            ::unlink(work.constData());
            syncFolder(folder);
            outcome.saved = true;
            return outcome;
        }
        const int linkError = errno;
        if (linkError == EEXIST)
            continue;
        if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP && linkError != ENOSYS
            && linkError != EXDEV && linkError != EMLINK) {
            outcome.error = systemError("cannot name the results file", linkError);
            ::unlink(work.constData());
            return outcome;
        }
        // A file system without hard links (some shares): claim the name with an exclusively
        // created empty file, then rename the whole file over it.
        const int claim = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (claim < 0) {
            if (errno == EEXIST)
                continue;
            outcome.error = systemError("cannot name the results file", errno);
            ::unlink(work.constData());
            return outcome;
        }
        ::close(claim);
        if (::rename(work.constData(), target.constData()) != 0) {
            outcome.error = systemError("cannot name the results file", errno);
            ::unlink(target.constData());
            ::unlink(work.constData());
            return outcome;
        }
        syncFolder(folder);
        outcome.saved = true;
        return outcome;
    }
    outcome.error = QStringLiteral("every numbered name for this results file is taken");
    ::unlink(work.constData());
    return outcome;
}

} // namespace ResultsFile

SaveOutcome writeResultsFile(const QString& folder, const QString& prefix, const QString& name, const QString& suffix,
                             const QStringList& lines, const SaveOutcome& earlier)
{
    SaveOutcome outcome;
    const int budget = MaxFileNameBytes - int(prefix.toUtf8().size() + suffix.toUtf8().size());
    const QString fileName = prefix + safeNamePart(name, qMax(0, budget)) + suffix;
    outcome.wanted = QDir(folder).filePath(fileName);
    outcome.path = outcome.wanted;

    QString workPath;
    const int fd = ResultsFile::openWorkFile(folder, &workPath, &outcome.error);
    if (fd < 0)
        return outcome;
    const QByteArray bytes = joinCrLf(lines);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            outcome.error = systemError("cannot write the results", n < 0 ? errno : ENOSPC);
            ::close(fd);
            ::unlink(QFile::encodeName(workPath).constData());
            return outcome;
        }
        written += n;
    }
    if (!ResultsFile::finishWorkFile(fd, &outcome.error)) {
        ::unlink(QFile::encodeName(workPath).constData());
        return outcome;
    }
    const bool ownFile = earlier.saved && earlier.wanted == outcome.wanted;
    return ResultsFile::placeWorkFile(workPath, outcome.wanted, ownFile ? earlier.path : QString());
}
