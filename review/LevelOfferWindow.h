#pragma once
// The offer of another level, made at the twentieth right or wrong answer of a level: one window
// with two looks, a harder level and an easier one. The pupil stays at this level or goes on; what
// either choice does comes from whoever opened the offer.
#include "core/ReviewChoice.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>
#include <functional>

class LevelOfferWindow : public Form {
    Q_OBJECT
public:
    struct Look {
        const char* kind;
        const char* background; // the picture, which also says the offer
        const char* words; // what the picture says, for screen readers
        const char* goPicture;
        const char* goWords;
        const char* openSound = nullptr; // played as the offer opens
    };

    explicit LevelOfferWindow(const Look& look);

    struct Choices {
        std::function<void()> stay;
        std::function<void()> goOn;
    };
    // Shows the plate of the level left and announces the offer. Without a choice to go on, Go is
    // taken as staying: there is nothing to go on from.
    void offer(const review::ReviewChoice& levelLeft, Choices choices);
    const review::ReviewChoice& levelLeft() const { return m_levelLeft; }

    void onCreated() override;

protected:
    // Closing from the title bar is taken as staying: the practice must not stay frozen.
    void closeEvent(QCloseEvent* event) override;

private:
    const Look& m_look;
    review::ReviewChoice m_levelLeft;
    Choices m_choices;
    PictureButton* stayButton;
    PictureButton* goButton;
    std::array<Picture*, 6> levelPlates{}; // 1..5, all at the same place

    void stay();
    void goOn();
};

namespace levelOffers {
inline constexpr LevelOfferWindow::Look Harder{
    "HarderLevelOffer",
    "review/harder_background",
    QT_TRANSLATE_NOOP("LevelOfferWindow",
                      "Hi There! Would you like to try a more challenging level? What would you like to do?"),
    "review/go_harder_button",
    QT_TRANSLATE_NOOP("LevelOfferWindow", "Go To Next Level"),
    "\\APPLAUSE.WAV"};
inline constexpr LevelOfferWindow::Look Easier{
    "EasierLevelOffer", "review/easier_background",
    QT_TRANSLATE_NOOP("LevelOfferWindow",
                      "Hi There! Would you like to try an easier level? What would you like to do?"),
    "review/go_easier_button", QT_TRANSLATE_NOOP("LevelOfferWindow", "Go To Easier Level")};
} // namespace levelOffers

// After the twentieth right answer of a level.
using HarderLevelOffer = KindOf<LevelOfferWindow, levelOffers::Harder>;
// After the twentieth wrong answer of a level.
using EasierLevelOffer = KindOf<LevelOfferWindow, levelOffers::Easier>;
