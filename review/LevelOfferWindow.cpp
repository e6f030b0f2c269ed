#include "review/LevelOfferWindow.h"

#include "kit/Forms.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"

#include <QCloseEvent>

namespace {
const layout::Place Layout[] = {
    {"StayButton", 360, 4920},
    {"GoButton", 6000, 4920},
    {"LvlBanner", 6360, 120},
};
}

LevelOfferWindow::LevelOfferWindow(const char* kind, const QString& background, const QString& words)
    : Form(kind, QStringLiteral("What Would You Like To Do?"), twips::size(8865, 6795), background)
{
    useLayout(Layout);
    markAsDialog(words);

    StayButton = addButton("StayButton", QStringLiteral("review/stay_button"), QStringLiteral("Stay At This Level"),
                           &LevelOfferWindow::StayButton_Click);
    onEscape([this] { StayButton_Click(); });

    for (int level = 1; level <= 5; ++level) {
        const QString text = QStringLiteral("Level %1").arg(level);
        LvlBanner[level] = addPicture("LvlBanner", QStringLiteral("review/level_plate"), text, text);
        LvlBanner[level]->setObjectName(QStringLiteral("Lvl%1Banner").arg(level));
    }
}

PictureButton* LevelOfferWindow::addGoButton(const char* name, const QString& picture, const QString& words)
{
    auto* button = new PictureButton(this, QString::fromLatin1(name), picture, Pictures::naturalSize(picture), words);
    button->move(placeOf("GoButton").pos());
    return button;
}

void LevelOfferWindow::Form_Load()
{
    playOpeningSound();
    for (int level = 1; level <= 5; ++level)
        LvlBanner[level]->hide();
}

void LevelOfferWindow::offerFrom(const practice::ReviewChoice& levelLeft)
{
    m_levelLeft = levelLeft;
    const int level = levelLeft.levelPractised();
    for (int n = 1; n <= 5; ++n)
        LvlBanner[n]->setHidden(n != level);
    announce();
}

void LevelOfferWindow::StayButton_Click()
{
    // Only the open practice window counts: touching a closed one would start an empty level.
    if (auto* paused = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind))))
        paused->resumeAfterOffer();
    Forms::close(this);
}

void LevelOfferWindow::goToLevel(int (*mapping)(int))
{
    if (!m_levelLeft.anyOperation()) {
        // Opened without a level under it: there is nothing to go on from.
        StayButton_Click();
        return;
    }
    const practice::ReviewChoice next = practice::nextChoice(m_levelLeft, mapping(m_levelLeft.levelPractised()));
    Forms::close<ReviewSetupWindow>();
    PracticeWindow::startLevel(next);
    Forms::close(this);
}

void LevelOfferWindow::closeEvent(QCloseEvent* event)
{
    if (Forms::isOpen(this))
        StayButton_Click();
    Form::closeEvent(event);
}
