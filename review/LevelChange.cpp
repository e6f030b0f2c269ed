/*
 * Offers a pupil over a paused practice window, MentalReview2, the choice of staying at the level
 * or going to another one. On load it copies the practice window's visible level banner and the
 * pupil's name, stops its three timers and hides its five targets. Stay restarts the timer of
 * whichever feedback banner is up, together with the review timer, and shows the targets again.
 * goToLevel opens the set-up window, MentalReview1, with the name, the next level and each
 * operation whose flag reads YES, closes the practice window and starts the set-up. Closing the
 * form any other way acts as Stay.
 */
#include "review/LevelChange.h"

#include "kit/Forms.h"
#include "kit/Twips.h"
#include "review/MentalReview1.h"
#include "review/MentalReview2.h"

#include <QCloseEvent>
#include <QTimer>

namespace {
// Hidden hand-over fields are parked here, outside the client area.
constexpr int ParkedLeft = 13680;
// Only this exact text ticks an operation in goToLevel; the design texts, "No Addition" and the
// rest, leave the set-up's choice as it is.
const QString Yes = QStringLiteral("YES");
}

LevelChange::LevelChange(const char* kind, const QString& background, const QString& words)
    : Form(kind, QStringLiteral("What Would You Like To Do?"), {591, 453}, background)
{
    setAccessibleDescription(words);

    StayButton = addButton("StayButton", QStringLiteral("review/stay_button"), {163, 117},
                           QStringLiteral("Stay At This Level"), 360, 4920, &LevelChange::StayButton_Click);

    // Banners are indexed 1 to 5 to match the level numbers, and all sit at the same spot, so only
    // the shown one is seen.
    for (int level = 1; level <= 5; ++level) {
        const QString text = QStringLiteral("Level %1").arg(level);
        LvlBanner[level] = new Picture(this, QStringLiteral("Lvl%1Banner").arg(level), QStringLiteral("review/level_plate"),
                                       {160, 51}, text, text);
        LvlBanner[level]->move(twips::pos(6360, 120));
    }

    auto flag = [this](const char* name, const char* designText) {
        auto* label = new QLabel(QString::fromLatin1(designText), this);
        label->setObjectName(QString::fromLatin1(name));
        label->move(twips::pos(ParkedLeft, 0));
        return label;
    };
    // The flags start with their design texts; copyFlags overwrites them with what the practice
    // hands over.
    AdditionLBL = flag("AdditionLBL", "No Addition");
    SubtractionLBL = flag("SubtractionLBL", "No Subtraction");
    DivisionLBL = flag("DivisionLBL", "No Division");
    MultiplicationLBL = flag("MultiplicationLBL", "No Multiplication");

    StudentNameTXT = new QLineEdit(QStringLiteral("Student Name"), this);
    StudentNameTXT->setObjectName(QStringLiteral("StudentNameTXT"));
    StudentNameTXT->move(twips::pos(ParkedLeft, 0));
}

PictureButton* LevelChange::addGoButton(const char* name, const QString& picture, const QString& words)
{
    auto* button = new PictureButton(this, QString::fromLatin1(name), picture, {163, 117}, words);
    button->move(twips::pos(6000, 4920));
    return button;
}

MentalReview2* LevelChange::practice()
{
    // Only the open practice window counts: touching a closed one would start an empty level.
    return static_cast<MentalReview2*>(Forms::find(QString::fromLatin1(MentalReview2::Kind)));
}

// Every banner is hidden first, so with no practice window open no level is shown and currentLevel
// gives 0.
void LevelChange::Form_Load()
{
    playOpeningSound();
    StudentNameTXT->hide();

    MentalReview2* paused = practice();
    for (int level = 1; level <= 5; ++level)
        LvlBanner[level]->hide();
    // Only the banners visible on the practice window are shown; if several are, currentLevel
    // picks the lowest.
    if (paused) {
        for (int level = 1; level <= 5; ++level)
            if (!paused->LvlBanner[level]->isHidden())
                LvlBanner[level]->show();
        // The name is kept so goToLevel still has it if the practice window has closed in the
        // meantime.
        m_name = paused->StudentNameTXT->text();

        // The feedback banner stays up with its countdown frozen, and the level clock stops.
        paused->CorrectTimer->stop();
        paused->WrongTimer->stop();
        paused->ReviewTimer->stop();
        for (int n = 1; n <= 5; ++n)
            paused->Target[n]->hide();
    }

    SubtractionLBL->hide();
    AdditionLBL->hide();
    DivisionLBL->hide();
    MultiplicationLBL->hide();
}

void LevelChange::copyFlags(const QString& addition, const QString& subtraction, const QString& division,
                            const QString& multiplication)
{
    AdditionLBL->setText(addition);
    SubtractionLBL->setText(subtraction);
    DivisionLBL->setText(division);
    MultiplicationLBL->setText(multiplication);
}

// Returns the first visible banner's level, or 0 if none is shown.
int LevelChange::currentLevel() const
{
    for (int level = 1; level <= 5; ++level)
        if (!LvlBanner[level]->isHidden())
            return level;
    return 0;
}

// Levels 1 to 4 step up, for example 3 gives 4; level 5, and anything outside 1 to 4, give 0,
// which selects no level in goToLevel.
int LevelChange::harderLevel(int level)
{
    return level >= 1 && level <= 4 ? level + 1 : 0;
}

int LevelChange::easierLevel(int level)
{
    // Levels 2 to 5 step down, for example 2 gives 1; level 1 and any other value, 0 included,
    // give 1.
    return level >= 2 && level <= 5 ? level - 1 : 1;
}

void LevelChange::StayButton_Click()
{
    // Only the timer of the feedback banner that is showing is restarted; if both show, both
    // restart, and the review timer is simply started again.
    if (MentalReview2* paused = practice()) {
        auto resume = [paused](QTimer* feedback) {
            feedback->start();
            paused->ReviewTimer->start();
            for (int n = 1; n <= 5; ++n)
                paused->Target[n]->show();
        };
        if (!paused->CorrectBanner->isHidden())
            resume(paused->CorrectTimer);
        if (!paused->SorryBanner->isHidden())
            resume(paused->WrongTimer);
    }
    Forms::close(this);
}

void LevelChange::goToLevel(int (*mapping)(int))
{
    // The practice window is found before the set-up is shown, so this is the old window, closed
    // further down.
    MentalReview2* current = practice();
    MentalReview1* setup = Forms::show<MentalReview1>();
    // The name comes from the open practice window, or else from the one kept at load.
    setup->StudentNameTXT->setText(current ? current->StudentNameTXT->text() : m_name);

    // For example, banner 3 with the harder mapping gives 4: every plain level is hidden and only
    // LvlSELECT[4] is shown.
    const int next = mapping(currentLevel());
    for (int level = 1; level <= 5; ++level) {
        setup->Lvl[level]->hide();
        setup->LvlSELECT[level]->setVisible(level == next);
    }

    struct Choice {
        QLabel* flag;
        PictureButton* plain;
        PictureButton* ticked;
    };
    const Choice choices[] = {
        {AdditionLBL, setup->AdditionFact, setup->AdditionFactSELECT},
        {SubtractionLBL, setup->SubtractionFact, setup->SubtractionFactSELECT},
        {DivisionLBL, setup->DivisionFact, setup->DivisionFactSELECT},
        {MultiplicationLBL, setup->MultiplicationFact, setup->MultiplicationFactSELECT},
    };
    // A YES flag swaps the plain operation button for its ticked one; any other flag leaves both
    // as the set-up shows them.
    for (const Choice& choice : choices) {
        if (choice.flag->text() == Yes) {
            choice.ticked->show();
            choice.plain->hide();
        }
    }

    // The old practice window is closed before the set-up starts its level, and this form is
    // closed last.
    if (current)
        Forms::close(current);
    setup->STARTButton_Click();
    Forms::close(this);
}

void LevelChange::closeEvent(QCloseEvent* event)
{
    // A close while the form still counts as open resumes the paused practice, as Stay does.
    if (Forms::isOpen(this))
        StayButton_Click();
    Form::closeEvent(event);
}
