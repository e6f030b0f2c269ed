/*
 * Shows the main menu form. Its size is given in twips and converted by twips::size, each button's
 * place comes from the Layout table by the button's name, and every text goes through tr so it can
 * be translated. The thumbnails call the same handlers as the buttons, and exit closes every form.
 */
#include "app/MainMenu.h"

#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/Twips.h"
#include "notices/AboutWindow.h"
#include "timedtest/TimedTestIntro.h"
#include "review/ReviewFlow.h"

namespace {
// Each entry names a button and its place in twips. The names must match those given to addButton
// below, which passes no place of its own.
const layout::Place Layout[] = {
    {"startTestButton", 1200, 1560}, {"reviewButton", 1200, 3000},  {"aboutButton", 1200, 4440},
    {"exitButton", 9000, 5880},      {"testThumbnail", 7800, 1560}, {"reviewThumbnail", 7680, 3000},
    {"aboutThumbnail", 8160, 4560},
};
} // namespace

MainMenu::MainMenu()
    : Form(Kind, programName(), twips::size(10995, 7275), QStringLiteral("shell/main_background"))
{
    useLayout(Layout);
    setAccessibleDescription(programName());
    // The program's short name fills %1, so a translation must keep the placeholder.
    startTestButton = addButton("startTestButton", QStringLiteral("shell/start_button"),
                                tr("Start %1 Practice Assessment").arg(programShortName()), &MainMenu::openTimedTest);
    reviewButton = addButton("reviewButton", QStringLiteral("shell/practice_button"),
                             tr("Practise Your Mental Math Facts"), &MainMenu::openReview);
    aboutButton =
        addButton("aboutButton", QStringLiteral("shell/about_button"), tr("About This Program"), &MainMenu::openAbout);
    exitButton = addButton("exitButton", QStringLiteral("shell/exit_button"), tr("Exit"), &MainMenu::exitProgram);
    testThumbnail = addButton("testThumbnail", QStringLiteral("shell/test_thumbnail"), tr("The timed test"),
                              &MainMenu::openTimedTest);
    reviewThumbnail = addButton("reviewThumbnail", QStringLiteral("shell/review_thumbnail"), tr("The facts review"),
                                &MainMenu::openReview);
    aboutThumbnail = addButton("aboutThumbnail", QStringLiteral("shell/about_thumbnail"), tr("About this program"),
                               &MainMenu::openAbout);
}

void MainMenu::openTimedTest()
{
    Forms::show<TimedTestIntro>();
}

void MainMenu::openReview()
{
    // The review opens through ReviewFlow's setup, not as a form shown directly.
    ReviewFlow::openSetup();
}

void MainMenu::openAbout()
{
    Forms::show<AboutWindow>();
}

void MainMenu::exitProgram()
{
    Forms::unloadAllForms(this);
    Forms::close(this);
}
