/*
 * Opens the maker's page through the function a test has put in the seam, or, when none is put
 * there, through the desktop's own handler.
 */
#include "kit/WebPage.h"

#include <QDesktopServices>

namespace {
Seam<std::function<void(const QUrl&)>>& opener()
{
    static Seam<std::function<void(const QUrl&)>> seam;
    return seam;
}
} // namespace

namespace WebPage {
void openMakerPage()
{
    const QUrl page(QString::fromLatin1(MakerPage));
    if (const auto& fixed = opener().current())
        fixed(page);
    else
        QDesktopServices::openUrl(page);
}

SeamGuard fixOpener(std::function<void(const QUrl&)> fn)
{
    return opener().replace(std::move(fn));
}
} // namespace WebPage
