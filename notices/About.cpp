/*
 * Builds a notice with a background, two pictures and two picture buttons: OK closes the notice,
 * and the link button asks the desktop to open the maker's page.
 */
#include "notices/About.h"

#include "kit/Forms.h"
#include "kit/WebPage.h"

// {670, 460} is the same pixel size that AboutWindow gets from twips::size(10050, 6900), since
// 10050 / 15 = 670 and 6900 / 15 = 460.
About::About()
    : Form(Kind, QStringLiteral("About Kelbo Radezo Ruda Brightway"), {670, 460}, QStringLiteral("notices/about_background"))
{
    setAccessibleDescription(QStringLiteral(
        "About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and "
        "does not replace learning in the classroom."));
    // The last two numbers of each addPicture and addButton call are the same left and top that
    // AboutWindow's layout table gives the matching control.
    TitleBanner = addPicture("TitleBanner", QStringLiteral("notices/about_title_banner"), {427, 74},
                             QStringLiteral("Kelbo Radezo Ruda Brightway"), 1920, 100);
    Image2 = addPicture("Image2", QStringLiteral("notices/version_plate"), {94, 76}, QStringLiteral("Version 1.0"), 120, 5640);
    // The button's text names the same address that openMakerPage opens, since both read
    // WebPage::MakerPage.
    WebsiteLink = addButton("WebsiteLink", QStringLiteral("notices/website_link"), {427, 52},
                            QStringLiteral("Visit us online! %1").arg(QString::fromLatin1(WebPage::MakerPage)),
                            1680, 4680, [this] { WebsiteLink_Click(); });
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), {155, 60}, QStringLiteral("OK"),
                         7560, 5760, [this] { OkButton_Click(); });
}

void About::OkButton_Click()
{
    Forms::close(this);
}

void About::WebsiteLink_Click()
{
    WebPage::openMakerPage();
}
