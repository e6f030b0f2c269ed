/*
 * Shows a fixed-size Whoops window whose only control, Go Back, closes it.
 */
#include "notices/Opps.h"

#include "kit/Forms.h"

Opps::Opps() : Form(Kind, QStringLiteral("Whoops"), {450, 301}, QStringLiteral("notices/opps_background"))
{
    setAccessibleDescription(QStringLiteral("Whoops! Some of the questions are still unanswered. There is still time to answer them!"));
    // Placed at twips 4680, 3120, with its pixel size given beside them.
    GoBackButton = addButton("GoBackButton", QStringLiteral("notices/go_back_button"), {126, 88},
                             QStringLiteral("Go Back"), 4680, 3120, [this] { GoBackButton_Click(); });
}

void Opps::GoBackButton_Click()
{
    Forms::close(this);
}
