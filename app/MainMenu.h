#pragma once
// The main menu: the two activities, About, and the way out of the program.
#include "kit/Form.h"
#include "kit/Pictures.h"

class MainMenu : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "MainMenu";
    MainMenu();

private:
    void openTimedTest();
    void openReview();
    void openAbout();
    // Closes every window: the program ends.
    void exitProgram();

    PictureButton* startTestButton;
    PictureButton* reviewButton;
    PictureButton* aboutButton;
    PictureButton* exitButton;
    PictureButton* testThumbnail;
    PictureButton* reviewThumbnail;
    PictureButton* aboutThumbnail;
};
