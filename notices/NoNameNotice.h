#pragma once
// Asks a pupil who gave no name to go back or to play as a class.
#include "kit/Form.h"

class NoNameNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "NoNameNotice";
    NoNameNotice();

private:
    void goBack();
    void playAsClass();

    PictureButton* goBackButton;
    PictureButton* playAsClassButton;
};
