#pragma once
// What the program is for, its version and the way to the maker's web page.
#include "kit/Form.h"

class AboutWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "AboutWindow";
    AboutWindow();

private:
    void closeAbout();
    void openMakerPage();

    Picture* titleBanner;
    Picture* versionPlate;
    PictureButton* okButton;
    PictureButton* websiteLink;
};
