#include "review/ReviewFlow.h"

#include "core/LevelOffer.h"
#include "kit/Forms.h"
#include "review/LevelOfferWindow.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "review/ReviewSetupWindow.h"

#include <QPointer>

namespace ReviewFlow {

namespace {

void offerLevel(PracticeWindow* window, review::LevelOffer offer, const review::ReviewChoice& levelLeft)
{
    const bool harder = offer == review::LevelOffer::Harder;
    LevelOfferWindow* offerWindow = harder ? static_cast<LevelOfferWindow*>(Forms::show<HarderLevelOffer>())
                                           : static_cast<LevelOfferWindow*>(Forms::show<EasierLevelOffer>());
    LevelOfferWindow::Choices choices;
    // Staying resumes the level the offer was made in, and only while it is still open.
    choices.stay = [level = QPointer<PracticeWindow>(window)] {
        if (level && Forms::isOpen(level.data()))
            level->resumeAfterOffer();
    };
    // The whole choice of the next level comes from the level left: a set-up window opened
    // meanwhile plays no part, and closes.
    if (levelLeft.anyOperation()) {
        const int left = levelLeft.levelPractised();
        const review::ReviewChoice next =
            review::nextChoice(levelLeft, harder ? review::harderLevel(left) : review::easierLevel(left));
        choices.goOn = [next] {
            Forms::close<ReviewSetupWindow>();
            startLevel(next);
        };
    }
    offerWindow->offer(levelLeft, std::move(choices));
}

} // namespace

ReviewSetupWindow* openSetup()
{
    ReviewSetupWindow* setup = Forms::show<ReviewSetupWindow>();
    setup->setOnStart([](const review::ReviewChoice& choice) { startLevel(choice); });
    return setup;
}

PracticeWindow* startLevel(const review::ReviewChoice& choice)
{
    return startLevel(review::ReviewSession(choice));
}

PracticeWindow* startLevel(review::ReviewSession session)
{
    // An offer over the level that ends goes with it: its Stay would resume the wrong level.
    Forms::close<EasierLevelOffer>();
    Forms::close<HarderLevelOffer>();
    Forms::close<PracticeWindow>();
    PracticeWindow* window = Forms::show<PracticeWindow>();
    PracticeWindow::Callbacks callbacks;
    callbacks.levelOver = [window] { endLevel(window); };
    callbacks.offer = [window](review::LevelOffer offer, const review::ReviewChoice& levelLeft) {
        offerLevel(window, offer, levelLeft);
    };
    window->setCallbacks(std::move(callbacks));
    window->begin(std::move(session));
    return window;
}

void endLevel(PracticeWindow* window)
{
    if (!window->session().levelOver())
        return;
    // A report still open from an earlier level would otherwise be filled again, keeping its old
    // date and time and so saving over that level's file.
    Forms::close<LevelReportWindow>();
    Forms::show<LevelReportWindow>()->showLevel(window->session().datedRecord());
    Forms::close(window);
}

} // namespace ReviewFlow
