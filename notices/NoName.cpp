/*
 * Offers a pupil who gave no name two ways on: Go Back closes the notice, and Class Play starts
 * MentalIntro under the fixed name "Class".
 */
#include "notices/NoName.h"

#include "kit/Forms.h"
#include "timedtest/MentalIntro.h"

NoName::NoName()
    : Form(Kind, QStringLiteral("No Name Entered"), {517, 382}, QStringLiteral("notices/noname_background"))
{
    setAccessibleDescription(QStringLiteral("Whoops? No name was entered. What would you like to do?"));
    ClassPlayButton = addButton("ClassPlayButton", QStringLiteral("notices/class_play_button"), {448, 88},
                                QStringLiteral("Play As A Class"), 480, 2640, [this] { ClassPlayButton_Click(); });
    GoBackButton = addButton("GoBackButton", QStringLiteral("notices/go_back_enter_name_button"), {448, 88},
                             QStringLiteral("Go Back And Enter A Name"), 480, 4080, [this] { GoBackButton_Click(); });
}

void NoName::GoBackButton_Click()
{
    Forms::close(this);
}

// startAs gets "Class" in place of a pupil's name; Forms::get hands back the MentalIntro window
// that is told to start.
void NoName::ClassPlayButton_Click()
{
    // The notice stays open behind the test; its Go Back closes it later.
    Forms::get<MentalIntro>()->startAs(QStringLiteral("Class"));
}
