/*
 * A reminder notice with a single OK button: it plays an opening cue when it loads and a closing
 * cue just before it closes.
 */
#include "notices/NoFacts.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"

NoFacts::NoFacts()
    : Form(Kind, QStringLiteral("Please Choose The Math Facts"), {548, 354}, QStringLiteral("notices/nofacts_background"))
{
    setAccessibleDescription(QStringLiteral("Uh Oh! It looks like you forgot to choose the math facts you want to work on. Press OK to go back and choose."));
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), {155, 60}, QStringLiteral("OK"),
                         3000, 3960, [this] { OkButton_Click(); });
}

void NoFacts::Form_Load()
{
    // The cue name is matched against the sounds folder without regard to case, and a missing file
    // beeps instead.
    SoundCue(QStringLiteral("\\OPEN.WAV"));
}

void NoFacts::OkButton_Click()
{
    SoundCue(QStringLiteral("\\CLOSE.WAV"));
    Forms::close(this);
}
