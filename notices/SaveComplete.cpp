/*
 * Shows a fixed Results Saved window whose words always name the program folder; its OK button
 * closes it.
 */
#include "notices/SaveComplete.h"

#include "kit/Forms.h"

SaveComplete::SaveComplete() : Form(Kind, QStringLiteral("Results Saved"), {517, 382}, QStringLiteral("notices/savecomplete_background"))
{
    setAccessibleDescription(QStringLiteral("Save Complete! Your results have been saved to the program folder. Please press OK to continue."));
    // The button sits at twips 2640, 4560, its size given in pixels.
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), {155, 60}, QStringLiteral("OK"),
                         2640, 4560, [this] { OkButton_Click(); });
}

void SaveComplete::OkButton_Click()
{
    Forms::close(this);
}
