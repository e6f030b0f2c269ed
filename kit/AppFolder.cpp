#include "kit/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
Seam<QString>& overridePath()
{
    static Seam<QString> seam;
    return seam;
}
} // namespace

namespace AppFolder {

QString path()
{
    if (const QString& fixed = overridePath().current(); !fixed.isEmpty())
        return fixed;
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString resultsFolder()
{
    return path() + QLatin1Char('/') + QLatin1String(ResultsFolderName);
}

SeamGuard fixPath(const QString& folder)
{
    return overridePath().replace(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

} // namespace AppFolder
