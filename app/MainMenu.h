#pragma once
// The main menu: the two activities, About, and the way out of the program.
#include "kit/Form.h"
#include "kit/Pictures.h"

class MainMenu : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "MainMenu";
    MainMenu();

    PictureButton* Start;
    PictureButton* MentalMathPracticeButton;
    PictureButton* AboutButton;
    PictureButton* ExitButton;
    PictureButton* MainMenuSHOT;
    PictureButton* ReviewSHOT;
    PictureButton* AboutSHOT;

    void Start_Click();
    void MentalMathPracticeButton_Click();
    void AboutButton_Click();
    void ExitButton_Click();
};
