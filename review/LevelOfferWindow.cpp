#include "review/LevelOfferWindow.h"

#include "core/LevelOffer.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"

#include <QCloseEvent>

namespace {
const layout::Place Layout[] = {
    {"stayButton", 360, 4920},  {"goButton", 6000, 4920},   {"levelPlate1", 6360, 120}, {"levelPlate2", 6360, 120},
    {"levelPlate3", 6360, 120}, {"levelPlate4", 6360, 120}, {"levelPlate5", 6360, 120},
};
}

LevelOfferWindow::LevelOfferWindow(const Look& look)
    : Form(look.kind, tr("What Would You Like To Do?"), twips::size(8865, 6795), QString::fromLatin1(look.background))
    , m_look(look)
{
    useLayout(Layout);
    markAsDialog(tr(look.words));

    stayButton = addButton("stayButton", QStringLiteral("review/stay_button"), tr("Stay At This Level"),
                           &LevelOfferWindow::stay);
    onEscape([this] { stay(); });

    for (int level = 1; level <= 5; ++level) {
        const QString text = tr("Level %1").arg(level);
        const QByteArray name = "levelPlate" + QByteArray::number(level);
        levelPlates[level] = addPicture(name.constData(), QStringLiteral("review/level_plate"), text, text);
    }

    // Created after the plates, as the go button always was: it comes after Stay in the Tab order.
    goButton = addButton("goButton", QString::fromLatin1(look.goPicture), tr(look.goWords), &LevelOfferWindow::goOn);
}

void LevelOfferWindow::onCreated()
{
    if (m_look.openSound)
        SoundCue(QString::fromLatin1(m_look.openSound));
    for (int level = 1; level <= 5; ++level)
        levelPlates[level]->hide();
}

void LevelOfferWindow::offer(const review::ReviewChoice& levelLeft, Choices choices)
{
    m_levelLeft = levelLeft;
    m_choices = std::move(choices);
    const int level = levelLeft.levelPractised();
    for (int n = 1; n <= 5; ++n)
        levelPlates[n]->setHidden(n != level);
    // The plate shows the level left; a screen reader hears it, and the level offered, with the offer.
    QString words = tr(m_look.words) + QLatin1Char(' ') + tr("You are at Level %1.").arg(level);
    const bool harder = QLatin1String(m_look.kind) == QLatin1String(levelOffers::Harder.kind);
    const int offered = harder ? review::harderLevel(level) : review::easierLevel(level);
    if (m_choices.goOn && offered >= 1) {
        words += QLatin1Char(' ') + tr("%1 is Level %2.").arg(tr(m_look.goWords)).arg(offered);
        goButton->setAccessibleName(tr("%1, Level %2").arg(tr(m_look.goWords)).arg(offered));
    }
    markAsDialog(words);
    announce();
}

void LevelOfferWindow::stay()
{
    if (m_choices.stay)
        m_choices.stay();
    Forms::close(this);
}

void LevelOfferWindow::goOn()
{
    if (!m_choices.goOn) {
        // Opened without a level under it: there is nothing to go on from.
        stay();
        return;
    }
    // Going on closes this offer with the level it was made in; the choice is kept to the end.
    const std::function<void()> goOn = m_choices.goOn;
    goOn();
    Forms::close(this);
}

void LevelOfferWindow::closeEvent(QCloseEvent* event)
{
    if (Forms::isOpen(this))
        stay();
    Form::closeEvent(event);
}
