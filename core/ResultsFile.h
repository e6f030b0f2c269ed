#pragma once
// Writing a results file for the teacher: CR LF lines in Windows-1252, into the results folder
// only. A save is whole on disk before it is reported, and never replaces another result.
#include "core/ResultsFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The pupil's name made fit for a file name: characters no file name may hold
// (ResultsFormat::unsafeInFileName) become ResultsFormat::FileNameStandIn, and the name is
// shortened so that it takes at most `maxBytes` bytes in UTF-8.
QString safeNamePart(const QString& name, int maxBytes);

// What tells one file from another and a file from itself changed: which file it is (device and
// inode), its size, the times it was last written and last changed, and a digest of its bytes (file
// times may be a few milliseconds coarse).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1; // -1: no regular file
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    QByteArray digest; // empty when the file could not be read

    bool isFile() const { return size >= 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct SaveOutcome {
    bool saved = false;
    QString path; // the file written (or that could not be written)
    QString wanted; // the name asked for, before a " (2)" was added to keep another file
    QString error; // why not, for the log
    FileIdentity file; // the file as it was just written, to know it again at the next save
    bool waiting = false; // kept on this computer until the school's folder can take it
    QString destination; // for a waiting file: the school's folder it goes to
    QString missingFolder; // a folder above the results folder that is not there and is not made
};

// How a save makes a missing results folder: with every missing folder above it (the program's
// own folder, the user's documents), or alone (a school's folder, whose parents a technician makes
// with the modes the school wants: a pupil who made them would own them).
enum class FolderMaking { WithParents, FolderOnly };

// Writes <folder>/<prefix><safe name><suffix> with `lines`; the folder is created when missing.
// An existing file of that name is kept: the new file takes the first free name with " (2)",
// " (3)" … before the extension. Only `earlier`, the outcome of this same results window's last
// save, is replaced, and only while it was asked for under the same name and the file there is
// still the very one it wrote, unchanged.
SaveOutcome writeResultsFile(const QString& folder, const QString& prefix, const QString& name, const QString& suffix,
                             const QStringList& lines, const SaveOutcome& earlier = {},
                             FolderMaking making = FolderMaking::WithParents);
// The same for bytes already laid out, under the file name `wanted`.
SaveOutcome writeResultsBytes(const QString& wanted, const QByteArray& bytes, const SaveOutcome& earlier = {},
                              FolderMaking making = FolderMaking::WithParents);

namespace ResultsFile {

// The name of a results file: the pupil's name made safe and short enough between `prefix` and
// `suffix`.
QString resultsFileName(const QString& prefix, const QString& name, const QString& suffix);

// "a.txt" with n = 2 is "a (2).txt": the name a save takes when `wanted` holds another file.
QString numberedName(const QString& wanted, int n);
// More numbered names than this in one folder for one name is a folder gone wrong.
inline constexpr int MaxNumberedNames = 9999;

// How a save makes the school's results folder `folder`: a folder per pupil (named after the user
// who is logged in, as `$USER` gives it) is made alone, since the folders above it are shared by
// every pupil and a pupil who made them would own them; any other school's folder with its parents.
FolderMaking schoolFolderMaking(const QString& folder);

// The mode of every folder the program makes, whatever the user's umask: the owner's, and the
// group may look in (in a set-group-ID class folder, the teachers; the bit is kept).
inline constexpr unsigned FolderMode = 0750;
// Makes `folder` when it is missing, mode FolderMode. A passing failure of a share is tried again
// as every other step of a save. With FolderOnly, a missing folder above it is not made:
// `missing` names it. False with `error` when there is no folder there at the end.
bool makeFolder(const QString& folder, FolderMaking making, QString* error, QString* missing = nullptr);

// While a CancelScope is alive, the saves on this thread give up at their next step once `flag`
// is set, and never give a results name after that: a save that waited too long on a hung server
// is taken over by another, which must not end with two files.
class CancelScope {
public:
    explicit CancelScope(const std::atomic_bool* flag);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    const std::atomic_bool* m_outer;
};

// The mode of every file a save writes, whatever the user's umask: the owner reads and writes it,
// the folder's group reads it (in a set-group-ID class folder, the teachers), nobody else.
inline constexpr unsigned ResultsFileMode = 0640;

// The identity of the file at `path` itself (a link is not followed); not a file when there is
// none, or something else stands there.
FileIdentity identifyFile(const QString& path);

// Opens a new file beside the results in `folder` (created when missing) for a save under way: its
// name starts with a dot and says it is not a result. Work files left behind are removed here: by
// their age for any program's (older than StaleWorkFileSeconds by the folder's own clock: another
// machine may be saving into the folder right now), at once for those this program could not
// remove itself (a share that went away mid-save). In a folder that may be written but not
// listed, others' are left. Returns the open file's descriptor and its path, or -1.
int openWorkFile(const QString& folder, QString* workPath, QString* error,
                 FolderMaking making = FolderMaking::WithParents, QString* missing = nullptr);

// Flushes `fd` to the disk and closes it; false when any byte did not reach it.
bool finishWorkFile(int fd, QString* error);

// Moves a finished work file to `wanted`, or to the first free numbered name beside it, so that two
// programs saving the same name at once both keep their file. A name is only ever given to a whole
// file: a program stopped at any moment leaves no empty or partial file under a results name, on
// any file system (with or without hard links). `earlier`, this window's last save, is replaced
// when it was saved under `wanted` and its file is still there unchanged. Never follows a link at
// the target name.
SaveOutcome placeWorkFile(const QString& workPath, const QString& wanted, const SaveOutcome& earlier = {});

// Saves a file that another writer makes by its path (a PDF printer, a spreadsheet's CSV): `write`
// fills a work file beside `wanted` and says whether it wrote it whole; the file is then flushed to
// the disk and only then given its name, as placeWorkFile does.
SaveOutcome saveThroughWorkFile(const QString& wanted, const std::function<bool(const QString& workPath)>& write,
                                const SaveOutcome& earlier = {});

// The hidden folder that claims the name `target` for one save while it is being given.
QString claimPath(const QString& target);

// The markers in the names of the work files, and of the claims that keep a name for one save
// while it is being given (see ResultsFile.cpp).
inline constexpr const char* WorkFilePrefix = ".saving-";
inline constexpr const char* WorkFileSuffix = ".unfinished";
inline constexpr const char* ClaimSuffix = ".claim";
// Work files and claims older than this are left over from a program that stopped mid-save.
inline constexpr int StaleWorkFileSeconds = 600;

} // namespace ResultsFile
