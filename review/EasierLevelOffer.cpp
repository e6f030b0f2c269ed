/*
 * Builds the easier-level offer on LevelOfferWindow with its background and spoken words, and adds
 * a go button whose click passes practice::easierLevel to goToLevel.
 */
#include "review/EasierLevelOffer.h"

EasierLevelOffer::EasierLevelOffer()
    : LevelOfferWindow(Kind, QStringLiteral("review/easier_background"),
                       QStringLiteral("Hi There! Would you like to try an easier level? What would you like to do?"))
{
    GoEasy = addGoButton("GoEasy", QStringLiteral("review/go_easier_button"), QStringLiteral("Go To Easier Level"));
    connect(GoEasy, &QAbstractButton::clicked, this, &EasierLevelOffer::GoEasy_Click);
}

void EasierLevelOffer::GoEasy_Click()
{
    goToLevel(&practice::easierLevel);
}
