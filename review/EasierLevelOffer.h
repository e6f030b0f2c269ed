#pragma once
// The offer of an easier level, after the twentieth wrong answer of a level.
#include "review/LevelOfferWindow.h"

class EasierLevelOffer : public LevelOfferWindow {
    Q_OBJECT
public:
    static constexpr const char* Kind = "EasierLevelOffer";
    EasierLevelOffer();

    PictureButton* GoEasy;
    void GoEasy_Click();
};
