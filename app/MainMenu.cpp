#include "app/MainMenu.h"

#include "kit/Forms.h"
#include "kit/Twips.h"
#include "notices/AboutWindow.h"
#include "review/ReviewSetupWindow.h"
#include "timedtest/TimedTestIntro.h"

namespace {
const layout::Place Layout[] = {
    {"Start", 1200, 1560},        {"MentalMathPracticeButton", 1200, 3000},
    {"AboutButton", 1200, 4440},  {"ExitButton", 9000, 5880},
    {"MainMenuSHOT", 7800, 1560}, {"ReviewSHOT", 7680, 3000},
    {"AboutSHOT", 8160, 4560},
};
} // namespace

MainMenu::MainMenu()
    : Form(Kind, QStringLiteral("Kelbo Radezo Ruda Brightway"), twips::size(10995, 7275),
           QStringLiteral("shell/main_background"))
{
    useLayout(Layout);
    setAccessibleDescription(QStringLiteral("Kelbo Radezo Ruda Brightway"));
    Start = addButton("Start", QStringLiteral("shell/start_button"),
                      QStringLiteral("Start Radezo Ruda Practice Assessment"), &MainMenu::Start_Click);
    MentalMathPracticeButton =
        addButton("MentalMathPracticeButton", QStringLiteral("shell/practice_button"),
                  QStringLiteral("Practise Your Mental Math Facts"), &MainMenu::MentalMathPracticeButton_Click);
    AboutButton = addButton("AboutButton", QStringLiteral("shell/about_button"), QStringLiteral("About This Program"),
                            &MainMenu::AboutButton_Click);
    ExitButton = addButton("ExitButton", QStringLiteral("shell/exit_button"), QStringLiteral("Exit"),
                           &MainMenu::ExitButton_Click);
    MainMenuSHOT = addButton("MainMenuSHOT", QStringLiteral("shell/test_thumbnail"), QStringLiteral("The timed test"),
                             &MainMenu::Start_Click);
    ReviewSHOT = addButton("ReviewSHOT", QStringLiteral("shell/review_thumbnail"), QStringLiteral("The facts review"),
                           &MainMenu::MentalMathPracticeButton_Click);
    AboutSHOT = addButton("AboutSHOT", QStringLiteral("shell/about_thumbnail"), QStringLiteral("About this program"),
                          &MainMenu::AboutButton_Click);
}

void MainMenu::Start_Click()
{
    Forms::show<TimedTestIntro>();
}

void MainMenu::MentalMathPracticeButton_Click()
{
    Forms::show<ReviewSetupWindow>();
}

void MainMenu::AboutButton_Click()
{
    Forms::show<AboutWindow>();
}

void MainMenu::ExitButton_Click()
{
    Forms::unloadAllForms(this);
    Forms::close(this);
}
