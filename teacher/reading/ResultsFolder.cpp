/*
 * Lists a results folder with the POSIX directory calls and sorts out which entries can be read.
 * listNames() keeps the names ending in .txt that do not start with a dot, in sorted order. list()
 * checks each one with passOver(), which gives a stamp for a regular file or the reason it is
 * passed over. Names travel as QString through decodeName(): a byte that is not valid UTF-8
 * becomes a unit from U+DC80 to U+DCFF. encodeName() turns those units back into the same bytes
 * for the system calls, and shownName() makes them printable.
 */
#include "teacher/reading/ResultsFolder.h"

#include "core/ResultsFormat.h"

#include <QCoreApplication>
#include <QDir>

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
    // Common causes get a teacher's words; any other errno falls back to the system's message in
    // the local encoding.
    case ENOENT: return QCoreApplication::translate("ResultsFolder", "it does not exist");
    case ENOTDIR: return QCoreApplication::translate("ResultsFolder", "it is not a folder");
    case EACCES:
    case EPERM: return QCoreApplication::translate("ResultsFolder", "no permission to list it");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why an entry named like a results file is not one to read; empty for a regular file (or a
// link to one), whose stamp is then filled in.
QString passOverAt(int folderFd, const char* name, FileStamp* stamp)
{
    struct stat status { };
    // Not following a link at first tells a link apart from its target; any failure here, whatever
    // the errno, is reported as the entry having gone since the listing.
    if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return QCoreApplication::translate("ResultsFolder", "it was removed while the folder was read");
    const bool link = S_ISLNK(status.st_mode);
    // A link is then followed: ELOOP means a loop, and any other failure is reported as a link to
    // nothing.
    if (link && ::fstatat(folderFd, name, &status, 0) != 0)
        return errno == ELOOP ? QCoreApplication::translate("ResultsFolder", "a link that leads round in a loop")
                              : QCoreApplication::translate("ResultsFolder", "a link to a file that is not there");
    if (S_ISDIR(status.st_mode))
        return link ? QCoreApplication::translate("ResultsFolder", "a link to a folder, not a file")
                    : QCoreApplication::translate("ResultsFolder", "a folder, not a file");
    if (!S_ISREG(status.st_mode))
        return link ? QCoreApplication::translate("ResultsFolder", "a link to something that is not a file")
                    : QCoreApplication::translate("ResultsFolder", "a pipe or a device, not a file");
    // The stamp is written only when the entry is a regular file, or a link to one, and the result
    // is empty.
    stamp->size = status.st_size;
    // The modification time in nanoseconds: 2 seconds and 5 nanoseconds give 2000000005.
    stamp->modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp->inode = status.st_ino;
    return {};
}

bool looksLikeResults(const QString& name)
{
    // Hidden names are left out, and the ending matches in any case, so "A.TXT" counts.
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}
} // namespace

QString decodeName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char lead = byte(i);
        // The length of a well-formed UTF-8 sequence from here, and its code point; 0 when none.
        qsizetype length = 0;
        char32_t c = 0;
        // ASCII bytes pass straight through; a lead byte below 0xC2 or above 0xF4 starts no valid
        // sequence and goes to the escape below.
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xF4) {
            const qsizetype wanted = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            c = lead & (lead < 0xE0 ? 0x1F : lead < 0xF0 ? 0x0F : 0x07);
            qsizetype n = 1;
            // Stops at the first byte that is not a continuation byte, or at the end of the name,
            // leaving n short of wanted.
            for (; n < wanted && i + n < bytes.size() && (byte(i + n) & 0xC0) == 0x80; ++n)
                c = (c << 6) | (byte(i + n) & 0x3F);
            const char32_t least = wanted == 2 ? 0x80 : wanted == 3 ? 0x800 : 0x10000;
            // Overlong forms, values past U+10FFFF and surrogate code points are rejected even
            // when every byte is present.
            if (n == wanted && c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF))
                length = wanted;
        }
        if (length == 0) {
            // Only the lead byte is escaped and decoding resumes at the next byte, so 0xE9
            // followed by 'l' gives U+DCE9 and then 'l'. An escaped byte is always 0x80 or more,
            // so escapes stay within U+DC80…U+DCFF.
            name += QChar(char16_t(0xDC00 + lead));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&c, 1);
        i += length;
    }
    return name;
}

QByteArray encodeName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0; // the start of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        const bool pairsWithLast = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
        // A lone escape unit stands for one raw byte; a low surrogate right after a high one is
        // half of a real pair and is encoded as UTF-8 with the text around it.
        if (u >= 0xDC80 && u <= 0xDCFF && !pairsWithLast) {
            bytes += QStringView(name).sliced(from, i - from).toUtf8();
            bytes += char(u - 0xDC00);
            from = i + 1;
        }
    }
    bytes += QStringView(name).sliced(from).toUtf8();
    return bytes;
}

QString shownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        const bool pairsWithLast = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
        const bool pairsWithNext = i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode());
        QChar c = name.at(i);
        if (u >= 0xDC80 && u <= 0xDCFF && !pairsWithLast) {
            // An escaped byte is shown as its Windows-1252 character, or as the replacement
            // character when that table has none for it.
            const QChar letter = ResultsFormat::fromWindows1252(static_cast<unsigned char>(u - 0xDC00));
            c = letter.isNull() ? QChar(QChar::ReplacementCharacter) : letter;
        } else if ((QChar::isHighSurrogate(u) && !pairsWithNext) || (QChar::isLowSurrogate(u) && !pairsWithLast)) {
            c = QChar::ReplacementCharacter;
        }
        const char16_t shownCode = c.unicode();
        // This check runs after the mapping above: control characters and line or paragraph
        // separators are replaced, so a name stays on one line of a message.
        if (shownCode < 0x20 || (shownCode >= 0x7F && shownCode <= 0x9F) || shownCode == 0x2028 || shownCode == 0x2029)
            c = QChar::ReplacementCharacter;
        shown += c;
    }
    return shown;
}

QString folderError(const QString& folder, const QString& why)
{
    return QCoreApplication::translate("ResultsFolder", "The folder %1 cannot be read: %2.")
        .arg(shownName(folder), why);
}

QStringList listNames(const QString& folder, QString* error, const std::function<void(const QString&)>& each)
{
    QStringList names;
    // O_DIRECTORY makes a path that is not a folder fail with ENOTDIR, and O_NONBLOCK keeps the
    // open from waiting on a pipe given as the folder.
    const int fd = ::open(encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        *error = listingError(errno);
        // fdopendir() failed without taking over the descriptor, so it is closed here; after a
        // success, closedir() closes it.
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    error->clear();
    for (;;) {
        // readdir() returns null both at the end and on an error; clearing errno first lets only a
        // real error be reported, and the names read until then are kept.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                *error = listingError(errno);
            break;
        }
        const QString name = decodeName(entry->d_name);
        if (!looksLikeResults(name))
            continue;
        names << name;
        if (each)
            each(name);
    }
    ::closedir(dir);
    // By name without ".txt", so that a name's first save comes before its " (2)".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // chopped(4) always has ".txt" to remove, since every kept name ends with it. "Mia.txt"
        // against "Mia (2).txt" compares "Mia" with "Mia (2)" and puts the first save first; whole
        // names would put " (2)" first, as a blank sorts before a dot. Equal bases fall back to
        // the whole name.
        const QStringView baseA = QStringView(a).chopped(4), baseB = QStringView(b).chopped(4);
        return baseA != baseB ? baseA < baseB : a < b;
    });
    return names;
}

QString passOver(const QString& folder, const QString& name, FileStamp* stamp)
{
    // A relative folder is resolved from the working directory, which AT_FDCWD stands for.
    return passOverAt(AT_FDCWD, encodeName(folder + QLatin1Char('/') + name).constData(), stamp);
}

bool isResultsName(const QString& name)
{
    return looksLikeResults(name);
}

bool hasEntry(const QString& folder, const QString& name)
{
    struct stat status { };
    // The link itself is examined, not its target, so a link to nothing still counts as an entry.
    return ::fstatat(AT_FDCWD, encodeName(folder + QLatin1Char('/') + name).constData(), &status, AT_SYMLINK_NOFOLLOW)
        == 0;
}

Listing list(const QString& folder)
{
    Listing out;
    const QStringList names = listNames(folder, &out.error);
    // An error part-way through the listing marks the folder unreadable, yet the names read before
    // it are still checked.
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
