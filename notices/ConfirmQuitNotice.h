#pragma once
// Asks before leaving the practice for the main menu.
#include "kit/Form.h"

class ConfirmQuitNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "ConfirmQuitNotice";
    ConfirmQuitNotice();
    PictureButton* YesButton;
    PictureButton* NoButton;
    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();
};
