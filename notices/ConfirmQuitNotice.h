#pragma once
// Asks before leaving the practice for the main menu.
#include "kit/Form.h"

class ConfirmQuitNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "ConfirmQuitNotice";
    ConfirmQuitNotice();
    void onCreated() override;

private:
    void quitToMainMenu();
    void keepPractising();

    PictureButton* yesButton;
    PictureButton* noButton;
};
