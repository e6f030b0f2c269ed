// Offers of a harder or an easier level at the twentieth right or wrong answer.
#include "review/PracticeWindow.h"

#include "kit/Forms.h"
#include "review/EasierLevelOffer.h"
#include "review/HarderLevelOffer.h"

void PracticeWindow::MonitorProgress()
{
    // The level's last answer has already ended the level: the report is open and this window is
    // closed, so there is nothing left to offer a change of.
    if (!Forms::isOpen(this))
        return;

    LevelOfferWindow* offer = nullptr;
    switch (m_session.offer()) {
    case practice::LevelOffer::None: return;
    case practice::LevelOffer::Easier: offer = Forms::show<EasierLevelOffer>(); break;
    case practice::LevelOffer::Harder: offer = Forms::show<HarderLevelOffer>(); break;
    }
    holdForOffer();
    offer->offerFrom(m_session.choice());
}
