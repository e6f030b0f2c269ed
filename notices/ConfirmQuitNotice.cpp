/*
 * Asks before leaving the practice. Its buttons sit at twips places from the layout table, a pop
 * sounds once the notice is created, No and Escape only close it, and Yes clears the windows and
 * goes home.
 */
#include "notices/ConfirmQuitNotice.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

namespace {
const layout::Place Layout[] = {
    {"noButton", 1080, 2640},
    {"yesButton", 4200, 2640},
};
} // namespace

ConfirmQuitNotice::ConfirmQuitNotice()
    : Form(Kind, tr("Are You Sure You Want To Quit?"), twips::size(7200, 4260),
           QStringLiteral("notices/areyousure_background"))
{
    useLayout(Layout);
    markAsDialog(tr("Are you sure you want to quit?"));
    noButton = addButton("noButton", QStringLiteral("notices/no_button"), tr("No"), &ConfirmQuitNotice::keepPractising);
    yesButton =
        addButton("yesButton", QStringLiteral("notices/yes_button"), tr("Yes"), &ConfirmQuitNotice::quitToMainMenu);
    // Escape is No: the practice goes on.
    onEscape([this] { keepPractising(); });
}

void ConfirmQuitNotice::onCreated()
{
    SoundCue(QStringLiteral("\\Pop.WAV"));
}

void ConfirmQuitNotice::quitToMainMenu()
{
    // Every window is unloaded with this notice passed along, then the notice closes itself, and
    // goHome runs last.
    Forms::unloadAllForms(this);
    Forms::close(this);
    Forms::goHome();
}

void ConfirmQuitNotice::keepPractising()
{
    Forms::close(this);
}
