#pragma once
// What the two level-change windows share: the level being left, its plate, the Stay button, and
// going on to a fresh level of the same pupil and operations.
#include "core/ReviewChoice.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class LevelOfferWindow : public Form {
    Q_OBJECT
public:
    // `words` are what the background picture says, for screen readers.
    LevelOfferWindow(const char* kind, const QString& background, const QString& words);

    PictureButton* StayButton;
    std::array<Picture*, 6> LvlBanner{}; // 1..5, all at the same place

    void Form_Load() override;
    void StayButton_Click();

    // The practice window hands over the choice of the level it holds for this offer.
    void offerFrom(const practice::ReviewChoice& levelLeft);
    const practice::ReviewChoice& levelLeft() const { return m_levelLeft; }

protected:
    virtual void playOpeningSound() { }
    PictureButton* addGoButton(const char* name, const QString& picture, const QString& words);
    // Starts a fresh level of the same name and operations at the level `mapping` gives for the
    // one left. The whole choice comes from the level left: a set-up window open meanwhile
    // plays no part, and closes.
    void goToLevel(int (*mapping)(int));
    // Closing from the title bar is taken as staying: the practice must not stay frozen.
    void closeEvent(QCloseEvent* event) override;

private:
    practice::ReviewChoice m_levelLeft;
};
