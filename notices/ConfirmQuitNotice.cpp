#include "notices/ConfirmQuitNotice.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

namespace {
const layout::Place Layout[] = {
    {"NoButton", 1080, 2640},
    {"YesButton", 4200, 2640},
};
} // namespace

ConfirmQuitNotice::ConfirmQuitNotice()
    : Form(Kind, QStringLiteral("Are You Sure You Want To Quit?"), twips::size(7200, 4260),
           QStringLiteral("notices/areyousure_background"))
{
    useLayout(Layout);
    markAsDialog(QStringLiteral("Are you sure you want to quit?"));
    NoButton = addButton("NoButton", QStringLiteral("notices/no_button"), QStringLiteral("No"),
                         &ConfirmQuitNotice::NoButton_Click);
    YesButton = addButton("YesButton", QStringLiteral("notices/yes_button"), QStringLiteral("Yes"),
                          &ConfirmQuitNotice::YesButton_Click);
    // Escape is No: the practice goes on.
    onEscape([this] { NoButton_Click(); });
}

void ConfirmQuitNotice::Form_Load()
{
    SoundCue(QStringLiteral("\\Pop.WAV"));
}

void ConfirmQuitNotice::YesButton_Click()
{
    Forms::unloadAllForms(this);
    Forms::close(this);
    Forms::goHome();
}

void ConfirmQuitNotice::NoButton_Click()
{
    Forms::close(this);
}
