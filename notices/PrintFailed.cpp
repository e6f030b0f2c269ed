/*
 * Shows a fixed Not Printed window, with its message also set as the accessible description; its
 * OK button closes it.
 */
#include "notices/PrintFailed.h"

#include "kit/Forms.h"

PrintFailed::PrintFailed() : Form(Kind, QStringLiteral("Not Printed"), {517, 382}, QStringLiteral("notices/printfailed_background"))
{
    setAccessibleDescription(QStringLiteral("Not Printed. Sorry! The page could not be printed. Please tell your teacher."));
    // OK sits at twips 2640, 4560, its size given in pixels.
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), {155, 60}, QStringLiteral("OK"),
                         2640, 4560, [this] { OkButton_Click(); });
}

void PrintFailed::OkButton_Click()
{
    Forms::close(this);
}
