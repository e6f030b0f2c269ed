/*
 * Works out the folders the program reads from and saves into: its own folder, its sound files,
 * where results go and where results wait for the school's folder. Each base folder comes from a
 * Seam override when one holds a non-empty path, and otherwise from the program file's folder or a
 * standard user location. isInstalled() decides between the folder-beside-the-program layout and
 * the bin/share layout, and soundsFolder() and resultsFolder() both follow that answer. A results
 * folder set with setResultsFolder() goes before every other choice until it is set to empty
 * again.
 */
#include "kit/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Each of these accessors makes its object on the first call and hands the same object to every
// later caller, so an override set through one fix...() call is seen by every folder query.
Seam<QString>& overridePath()
{
    static Seam<QString> seam;
    return seam;
}

Seam<QString>& overrideFallback()
{
    static Seam<QString> seam;
    return seam;
}

Seam<QString>& overrideOutbox()
{
    static Seam<QString> seam;
    return seam;
}

// Empty means no school folder has been named; setResultsFolder() is the only writer and stores
// the path cleaned and absolute.
QString& chosenResultsFolder()
{
    static QString folder;
    return folder;
}
} // namespace

namespace AppFolder {

QString path()
{
    if (const QString& fixed = overridePath().current(); !fixed.isEmpty())
        return fixed;
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

// The files are checked again only when path() changes, for example when fixPath() points at
// another folder. A folder holding POP.WAV both beside the program and under the share path counts
// as not installed.
bool isInstalled()
{
    // Asked at every sound cue: the answer is kept for as long as the program folder stays.
    static QString askedFor;
    static bool installed = false;
    const QString folder = path();
    if (folder != askedFor) {
        askedFor = folder;
        // The program folder always holds the first sound beside the program file.
        installed = !QFileInfo::exists(folder + QStringLiteral("/POP.WAV"))
            && QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(InstalledSoundsPath)
                                 + QStringLiteral("/POP.WAV"));
    }
    return installed;
}

QString soundsFolder()
{
    if (isInstalled())
        return QDir::cleanPath(path() + QLatin1Char('/') + QLatin1String(InstalledSoundsPath));
    return path();
}

// A school folder wins first, then the installed layout sends results to the documents folder, and
// only then do they go beside the program.
QString resultsFolder()
{
    if (!chosenResultsFolder().isEmpty())
        return chosenResultsFolder();
    if (isInstalled())
        return fallbackResultsFolder();
    return programResultsFolder();
}

QString programResultsFolder()
{
    return path() + QLatin1Char('/') + QLatin1String(ResultsFolderName);
}

// A string match after cleaning is tried first; canonicalFilePath() then catches links and other
// spellings, but it is empty for a folder that does not exist, so a missing folder only ever
// matches by the string test.
bool isProgramResultsFolder(const QString& folder)
{
    const QString ours = programResultsFolder();
    if (QDir::cleanPath(folder) == ours)
        return true;
    const QString real = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(ours).canonicalFilePath();
}

QString fallbackResultsFolder()
{
    if (const QString& fixed = overrideFallback().current(); !fixed.isEmpty())
        return fixed;
    // With no documents location the home folder is used, so the result is never just the bare
    // fallback folder name.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::cleanPath(documents + QLatin1Char('/') + QLatin1String(FallbackFolderName));
}

// An installed program with no school folder already returns the fallback from resultsFolder(), so
// the list then holds one entry; otherwise it holds two.
QStringList resultsFolders()
{
    QStringList folders{resultsFolder()};
    const QString fallback = fallbackResultsFolder();
    if (QDir::cleanPath(folders.first()) != fallback)
        folders << fallback;
    return folders;
}

QString schoolResultsFolder()
{
    return chosenResultsFolder();
}

QString outboxFolder()
{
    if (const QString& fixed = overrideOutbox().current(); !fixed.isEmpty())
        return fixed;
    // With no data location the usual path under the home folder is used instead.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/radezo-ruda/waiting"));
}

// An empty folder clears the override, so the default location applies again; any other folder is
// stored cleaned.
SeamGuard fixOutboxFolder(const QString& folder)
{
    return overrideOutbox().replace(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

void setResultsFolder(const QString& folder)
{
    // A relative name is resolved against the current working folder at the time of this call, so
    // "results" with a working folder of /home/a becomes /home/a/results.
    chosenResultsFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

SeamGuard fixFallbackFolder(const QString& folder)
{
    return overrideFallback().replace(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

SeamGuard fixPath(const QString& folder)
{
    return overridePath().replace(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

} // namespace AppFolder
