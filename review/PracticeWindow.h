#pragma once
// The practice window: one level of the facts review, question by question, with the
// place-value pad the pupil answers on. The session decides; the window draws it.
#include "core/PadEntry.h"
#include "core/ReviewSession.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>
#include <functional>

class Announcer;
class PlaceValuePad;
class QLabel;
class QTimer;

class PracticeWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "PracticeWindow";
    PracticeWindow();

    // What the level asks of the windows around it: the report at its end, an offer of another
    // level. The review's flow sets them; a window without them only holds the level.
    struct Callbacks {
        std::function<void()> levelOver;
        std::function<void(review::LevelOffer offer, const review::ReviewChoice& levelLeft)> offer;
    };
    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

    // Puts this window on `session`'s level: its level plate, counts at nought, targets ready.
    void begin(review::ReviewSession session);
    const review::ReviewSession& session() const { return m_session; }

    // Staying at this level after an offer: the frozen pause runs on, the level clock and the
    // targets come back.
    void resumeAfterOffer();

    void onCreated() override;
    void returnFocus() override;

protected:
    // Digits fill the pad, Backspace is Erase Answer and Enter is Check Answer.
    void keyPressEvent(QKeyEvent* event) override;

private:
    review::ReviewSession m_session = review::ReviewSession::withPool({}, {});
    review::PadEntry m_entry;
    Callbacks m_callbacks;
    // The target that gave the question up: the focus goes back to it for the next one.
    int m_lastTarget = 1;

    // --- Counts and clock ---
    Picture* correctCountPlate;
    QLabel* correctCountLabel;
    QLabel* correctOutOfLabel; // "Out of "
    QLabel* correctTotalLabel;
    Picture* incorrectCountPlate;
    QLabel* incorrectCountLabel;
    QLabel* incorrectOutOfLabel;
    QLabel* incorrectTotalLabel;
    Picture* levelTimePlate;
    QLabel* levelTimeLabel;
    std::array<Picture*, 6> levelPlates{}; // 1..5; the level practised has its plate shown

    // --- Targets, question and answer ---
    std::array<PictureButton*, 6> targets{}; // 1..5, five places to click for the next question
    Picture* questionPanel;
    QLabel* questionLabel;
    QLabel* howToLabel;
    PictureButton* goBackButton;
    PictureButton* eraseAnswerButton;
    PictureButton* checkAnswerButton;
    PlaceValuePad* placeValuePad;
    Announcer* padWords; // what the pad holds, said as a digit changes it
    Picture* correctBanner;
    Picture* sorryBanner;
    PictureButton* exitButton;

    // --- Timers, 1000 ms each, running as the session's clocks run ---
    QTimer* questionTimer;
    QTimer* levelTimer;
    QTimer* feedbackTimer;

    // --- Handlers ---
    void presentQuestion(int target);
    void judgeAnswer();
    void goBack();
    void eraseAnswer();
    void askToQuit();
    void chooseDigit(review::PadEntry::Place place, int digit);
    // A digit key: it fills the highest place still blank.
    void typeDigit(int digit);
    void questionTick();
    void levelTick();
    void feedbackTick();

    void createControls();
    // The timers run exactly while the session's clocks do.
    void followClocks();
    void setTargetsEnabled(bool enabled);
    void setTargetsShown(bool shown);
    void showQuestionArea(bool shown);
    void showCounts();
    // The pad as m_entry holds it, on screen and for a screen reader; `said` when a digit or an
    // erase changed it.
    void drawPad(bool said);
    void putPadAway();
    void showVerdict(bool right);
    void hideVerdict();
    void focusTarget();
};
