/*
 * Builds the text that --check-settings prints about a school's results folder and about the
 * results waiting on this computer. The folder is stat'ed once, and the outcome picks one branch.
 * It is either an existing folder, with its owner, mode and writers and whether this user may save
 * there, or it is missing and the branch says whether a first save could make it. Each problem
 * line also clears `fine`. The outbox part is added after that in every case, even when no folder
 * is named.
 */
#include "app/ResultsFolderCheck.h"

#include "core/Outbox.h"
#include "core/ResultsFile.h"
#include "kit/AppFolder.h"
#include "notices/SavingNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

QString ownerName(uid_t uid)
{
    // When the account can't be found, the bare number stands in, so a uid unknown to this
    // computer still shows up in the report.
    const passwd* account = ::getpwuid(uid);
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(uid);
}

// What the check says to a technician, in the language in force.
class Words {
    // Exists only to lend tr() the ResultsFolderCheck context, so every string here translates
    // under that one context.
    Q_DECLARE_TR_FUNCTIONS(ResultsFolderCheck)
};

QString groupName(gid_t gid)
{
    const group* found = ::getgrgid(gid);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

// "owner root, group teachers, mode 3753; written by the owner, the group and everyone".
QString describe(const struct stat& info)
{
    QStringList writers;
    if (info.st_mode & S_IWUSR)
        writers << Words::tr("its owner");
    if (info.st_mode & S_IWGRP)
        writers << Words::tr("its group");
    if (info.st_mode & S_IWOTH)
        writers << Words::tr("everyone");
    // The permission bits print as four octal digits with zeros in front. A mode whose low bits
    // are 0750 prints as "0750", and since only S_IWUSR is set it reads "may be written by its
    // owner".
    return Words::tr("owner %1, group %2, mode %3; may be written by %4")
        .arg(ownerName(info.st_uid), groupName(info.st_gid),
             QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')),
             writers.isEmpty() ? Words::tr("nobody") : writers.join(QStringLiteral(", ")));
}

// /proc, /sys and their kind hold no files of ours, whatever their modes say.
bool onSystemFileSystem(const QString& path)
{
    struct statfs info { };
    // If statfs fails, the path is not counted as a system file system, and the caller's own
    // checks decide.
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    constexpr long Proc = 0x9fa0, Sys = 0x62656572, Cgroup = 0x27e0eb, Cgroup2 = 0x63677270, Debug = 0x64626720;
    // Compares the file system type that statfs reports against the listed kinds.
    const long type = long(info.f_type);
    return type == Proc || type == Sys || type == Cgroup || type == Cgroup2 || type == Debug;
}

// `folder`, or the nearest folder above it that is there.
QString nearestFolderThere(QString folder)
{
    struct stat info { };
    // Climbs one folder at a time until stat succeeds, or until the path is its own parent ("/" or
    // "."), so the loop always ends. For a missing /a/b/c under an existing /a, it returns /a.
    while (::stat(QFile::encodeName(folder).constData(), &info) != 0 && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    return folder;
}

QString thisUser()
{
    return ownerName(::geteuid());
}

} // namespace

// An empty `folder` skips every folder check and gives only the outbox lines, so `fine` stays
// true.
ResultsFolderCheck checkResultsFolder(const QString& folder)
{
    ResultsFolderCheck check;
    QString& text = check.report;
    // Only lines written through this lambda make the check fail. The lines that describe what is
    // there are added directly and leave `fine` alone.
    const auto problem = [&](const QString& line) {
        text += QStringLiteral("  ") + Words::tr("problem: %1").arg(line) + QLatin1Char('\n');
        check.fine = false;
    };
    if (!folder.isEmpty()) {
        text += Words::tr("Results folder: %1").arg(folder) + QLatin1Char('\n');
        const QByteArray path = QFile::encodeName(folder);
        const QString parent = QFileInfo(folder).path();
        struct stat info { };
        // errno is read only in the failure branches, and no call comes between stat and that
        // read, so it still holds stat's reason.
        if (::stat(path.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                problem(Words::tr("it is not a folder"));
            else if (onSystemFileSystem(folder))
                problem(Words::tr("it is on a system file system (/proc, /sys), where no file can be saved"));
            else {
                text += QStringLiteral("  ") + Words::tr("there, a folder: %1").arg(describe(info)) + QLatin1Char('\n');
                text += QStringLiteral("  ")
                    + (::access(path.constData(), W_OK | X_OK) == 0 ? Words::tr("%1 may save into it")
                                                                    : Words::tr("%1 may not save into it"))
                          .arg(thisUser())
                    + QLatin1Char('\n');
            }
        } else if (errno != ENOENT)
            problem(Words::tr("it cannot be reached: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        else if (onSystemFileSystem(nearestFolderThere(parent)))
            problem(Words::tr("it is on a system file system (/proc, /sys), where no file can be saved"));
        else if (ResultsFile::schoolFolderMaking(folder) == FolderMaking::WithParents)
            text += QStringLiteral("  ")
                + Words::tr("not there yet: a user's first save makes it and the folders above it (mode 0750, that "
                            "user's)")
                + QLatin1Char('\n');
        else if (::stat(QFile::encodeName(parent).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            // Saves make the results folder alone, never a folder above it: a pupil would own it.
            problem(Words::tr("it is not there, and neither is the folder above it, %1: a technician makes "
                              "that one (mode %2, group the teachers'), since each pupil's first save makes "
                              "only their own folder in it; until then results wait on each computer")
                        .arg(parent, QLatin1String(MissingFolderMode)));
        } else {
            // The parent is there, so its owner and mode are shown, followed by whether this user
            // may create entries in it.
            text += QStringLiteral("  ")
                + Words::tr("not there yet: a user's first save makes it (mode 0750) in %1: %2")
                      .arg(parent, describe(info))
                + QLatin1Char('\n');
            text += QStringLiteral("  ")
                + (::access(QFile::encodeName(parent).constData(), W_OK | X_OK) == 0 ? Words::tr("%1 may make it")
                                                                                     : Words::tr("%1 may not make it"))
                      .arg(thisUser())
                + QLatin1Char('\n');
        }
    }
    // Listed whatever the folder check found, since waiting results are reported apart from the
    // folder.
    const QList<Outbox::Waiting> waiting = Outbox::waiting(AppFolder::outboxFolder());
    text += Words::tr("Results waiting on this computer for a school's folder (%1's, in %2): %3")
                .arg(thisUser(), AppFolder::outboxFolder(),
                     waiting.isEmpty() ? Words::tr("none") : QString::number(waiting.size()))
        + QLatin1Char('\n');
    // One line per waiting result, giving its file name and the folder it is meant for.
    for (const Outbox::Waiting& result : waiting)
        text += QStringLiteral("  ") + Words::tr("%1 for %2").arg(QFileInfo(result.path).fileName(), result.destination)
            + QLatin1Char('\n');
    return check;
}
