/*
 * Builds the harder-level offer on LevelOfferWindow with its background and spoken words,
 * overrides playOpeningSound to play applause, and sends the go button's click to goToLevel with
 * practice::harderLevel.
 */
#include "review/HarderLevelOffer.h"

#include "kit/SoundCue.h"

HarderLevelOffer::HarderLevelOffer()
    : LevelOfferWindow(
        Kind, QStringLiteral("review/harder_background"),
        QStringLiteral("Hi There! Would you like to try a more challenging level? What would you like to do?"))
{
    GoHarder = addGoButton("GoHarder", QStringLiteral("review/go_harder_button"), QStringLiteral("Go To Next Level"));
    connect(GoHarder, &QAbstractButton::clicked, this, &HarderLevelOffer::GoHarder_Click);
}

void HarderLevelOffer::playOpeningSound()
{
    SoundCue(QStringLiteral("\\APPLAUSE.WAV"));
}

void HarderLevelOffer::GoHarder_Click()
{
    goToLevel(&practice::harderLevel);
}
