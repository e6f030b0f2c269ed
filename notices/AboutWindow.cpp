#include "notices/AboutWindow.h"

#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/WebPage.h"

namespace {
const layout::Place Layout[] = {
    {"TitleBanner", 1920, 165},
    {"Image2", 270, 5490},
    {"WebsiteLink", 1680, 4680},
    {"OkButton", 7380, 5640},
};
} // namespace

AboutWindow::AboutWindow()
    : Form(Kind, QStringLiteral("About Kelbo Radezo Ruda Brightway"), twips::size(10050, 6900),
           QStringLiteral("notices/about_background"))
{
    useLayout(Layout);
    markAsDialog(QStringLiteral(
        "About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and "
        "does not replace learning in the classroom."));
    TitleBanner = addPicture("TitleBanner", QStringLiteral("notices/about_title_banner"),
                             QStringLiteral("Kelbo Radezo Ruda Brightway"));
    Image2 = addPicture("Image2", QStringLiteral("notices/version_plate"),
                        QStringLiteral("Version %1").arg(programVersion()));
    WebsiteLink = addButton("WebsiteLink", QStringLiteral("notices/website_link"),
                            QStringLiteral("Visit us online! %1").arg(QString::fromLatin1(WebPage::MakerPage)),
                            &AboutWindow::WebsiteLink_Click);
    OkButton =
        addButton("OkButton", QStringLiteral("notices/ok_button"), QStringLiteral("OK"), &AboutWindow::OkButton_Click);
    onEscape([this] { OkButton_Click(); });
}

void AboutWindow::OkButton_Click()
{
    Forms::close(this);
}

void AboutWindow::WebsiteLink_Click()
{
    WebPage::openMakerPage();
}
