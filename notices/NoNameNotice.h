#pragma once
// Asks a pupil who gave no name to go back or to play as a class.
#include "kit/Form.h"

#include <functional>

class NoNameNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "NoNameNotice";
    NoNameNotice();
    // What Play As A Class does, given by the window that asked for a name.
    void setPlayAsClass(std::function<void()> playAsClass);

private:
    void goBack();
    void playAsClass();

    PictureButton* goBackButton;
    PictureButton* playAsClassButton;
    std::function<void()> m_playAsClass;
};
