#pragma once
// The offer of a harder level, after the twentieth right answer of a level.
#include "review/LevelOfferWindow.h"

class HarderLevelOffer : public LevelOfferWindow {
    Q_OBJECT
public:
    static constexpr const char* Kind = "HarderLevelOffer";
    HarderLevelOffer();

    PictureButton* GoHarder;
    void GoHarder_Click();

protected:
    void playOpeningSound() override;
};
