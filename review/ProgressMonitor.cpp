// Offers of a harder or an easier level at the twentieth right or wrong answer.
#include "review/MentalReview2.h"

#include "kit/Forms.h"
#include "review/LVLEasier.h"
#include "review/LVLHarder.h"

void MentalReview2::MonitorProgress()
{
    // The level's last answer has already ended the level: the report is open and this window is
    // closed, so there is nothing left to offer a change of.
    if (!Forms::isOpen(this))
        return;

    LevelChange* offer = nullptr;
    switch (m_session.offer()) {
    case practice::LevelOffer::None: return;
    case practice::LevelOffer::Easier: offer = Forms::show<LVLEasier>(); break;
    case practice::LevelOffer::Harder: offer = Forms::show<LVLHarder>(); break;
    }
    holdForOffer();
    offer->offerFrom(m_session.choice());
}
