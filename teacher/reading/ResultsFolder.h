#pragma once
// The entries of a folder of results: the files to read, and those passed over with why, listed
// without opening any of them.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ResultsFolder {

struct Unreadable {
    QString fileName;
    QString why; // in words a teacher understands: "not a results file", "a folder, not a file" …
    QString folder;
};

// What tells a file changed since it was last read.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 inode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct ListedFile {
    QString name;
    FileStamp stamp;
};

// The entries of a folder that are results files by their name ("*.txt", not hidden: the
// program's unfinished saves are hidden files), without reading them: the regular files to read,
// in the order of their names, and the others with why they are passed over. Links are followed
// only to regular files; nothing here opens a file, so nothing in the folder can make it wait.
struct Listing {
    bool readable = false;
    QString error; // why the folder cannot be read ("it does not exist", "no permission to list it")
    QList<ListedFile> files;
    QList<Unreadable> skipped;
};
Listing list(const QString& folder);
// The same in two steps: the names, sorted, at once (`error` empty when the folder was listed);
// then, for each, why it is passed over, or nothing for a file to read, with its stamp. `each`, when
// given, has each name as soon as it is listed, in the folder's own order.
QStringList listNames(const QString& folder, QString* error, const std::function<void(const QString&)>& each = {});
QString passOver(const QString& folder, const QString& name, FileStamp* stamp);
// Whether a name is one a results file may have (and listNames() lists): "*.txt", not hidden.
bool isResultsName(const QString& name);
// Whether the folder holds an entry of that name, of any kind (a link that leads nowhere too).
bool hasEntry(const QString& folder, const QString& name);

// A file's name from the bytes the system gives, and back, the same bytes again: UTF-8 as the
// names are written, and each byte that is not UTF-8 (a Windows share may give Windows-1252's
// "\xEB" for "\u00EB") kept as a stand-in of its own (U+DC80 + byte, a code unit that UTF-8 text
// never holds), so that such a file can still be opened.
QString decodeName(QByteArrayView bytes);
QByteArray encodeName(const QString& name);
// A file's or folder's name as a message or a cell may show it: each stand-in for a byte as the
// Windows-1252 letter it is, and control characters and line breaks as U+FFFD, so that a name can
// neither start a line of its own nor look like another.
QString shownName(const QString& name);

// "The folder … cannot be read: …", the words a teacher (and a script) sees for a folder that
// cannot be listed.
QString folderError(const QString& folder, const QString& why);

} // namespace ResultsFolder
