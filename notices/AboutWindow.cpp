/*
 * Builds the About notice from a twips layout table: pictures that show the program's name and
 * version, a button that asks the desktop to open the maker's page, and an OK button that closes
 * the notice. Escape also closes it, and keyboard focus starts on OK.
 */
#include "notices/AboutWindow.h"

#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/WebPage.h"

namespace {
// Each place pairs a control's name, as given to addPicture or addButton below, with its left and
// top in twips.
const layout::Place Layout[] = {
    {"titleBanner", 1920, 100},
    {"versionPlate", 120, 5640},
    {"websiteLink", 1680, 4680},
    {"okButton", 7560, 5760},
};
} // namespace

// twips::size(10050, 6900) rounds each side to the nearest pixel and gives 670 by 460.
AboutWindow::AboutWindow()
    : Form(Kind, tr("About %1").arg(programName()), twips::size(10050, 6900),
           QStringLiteral("notices/about_background"))
{
    useLayout(Layout);
    markAsDialog(
        tr("About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and "
           "does not replace learning in the classroom. %1 is not responsible for any use of this program.")
            .arg(QStringLiteral("Brightway Learning")));
    titleBanner = addPicture("titleBanner", QStringLiteral("notices/about_title_banner"), programName());
    versionPlate =
        addPicture("versionPlate", QStringLiteral("notices/version_plate"), tr("Version %1").arg(programVersion()));
    websiteLink =
        addButton("websiteLink", QStringLiteral("notices/website_link"),
                  tr("Visit us online! %1").arg(QString::fromLatin1(WebPage::MakerPage)), &AboutWindow::openMakerPage);
    okButton = addButton("okButton", QStringLiteral("notices/ok_button"), tr("OK"), &AboutWindow::closeAbout);
    onEscape([this] { closeAbout(); });
    // About opens on OK: an Enter that only meant to close it never opens a web browser.
    setTabOrder(okButton, websiteLink);
    // OK holds the focus when the notice opens, so the tab order set above starts from it.
    okButton->setFocus(Qt::TabFocusReason);
}

void AboutWindow::closeAbout()
{
    Forms::close(this);
}

void AboutWindow::openMakerPage()
{
    WebPage::openMakerPage();
}
