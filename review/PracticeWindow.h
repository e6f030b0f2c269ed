#pragma once
// The practice window: one level of the facts review, question by question, with the
// place-value pad the pupil answers on.
#include "core/PracticeSession.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class QLabel;
class QLineEdit;
class QTimer;

class PracticeWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "PracticeWindow";
    PracticeWindow();

    // Ends the level being practised, if any, unsaved (its window and any offer over it close),
    // and opens a fresh practice window on a level of `choice`, whose name is not empty.
    static PracticeWindow* startLevel(const practice::ReviewChoice& choice);
    // Puts this window on `session`'s level: its level plate, counts at nought, targets ready.
    void begin(practice::PracticeSession session);
    const practice::PracticeSession& session() const { return m_session; }

    // A level-change offer holds the level: the feedback stays up with its countdown frozen,
    // the level clock stops and the targets go. Staying resumes all three.
    void holdForOffer();
    void resumeAfterOffer();

    // --- Counts and clocks, as the session has them ---
    QLabel* CorrectCountLBL;
    QLabel* IncorrectCountLBL;
    QLabel* TotalCountLBL;
    QLabel* TotalCountLBL2;
    QLabel* Label1; // "Out of " after the right answers
    QLabel* Label3; // "Out of " after the wrong answers
    QLabel* Time;

    // --- The current question ---
    QLabel* QuestionLBL;
    QLabel* HowToDoLBL;
    // Where the pad composes the answer; it stays outside the window and takes no focus.
    QLineEdit* AnsTXT;

    std::array<Picture*, 6> LvlBanner{}; // 1..5; the level practised has its plate shown

    // --- Pictures and buttons ---
    Picture* NumCorrectBanner;
    Picture* NumIncorrectBanner;
    Picture* Image1; // "Time In Seconds" plate
    std::array<PictureButton*, 6> Target{}; // 1..5, five places to click for the next question
    Picture* QBackground;
    Picture* CorrectBanner;
    Picture* SorryBanner;
    PictureButton* CheckAns;
    PictureButton* EraseAns;
    PictureButton* GoBackButton;
    PictureButton* ExitButton;

    // --- Timers, 1000 ms each ---
    QTimer* QuestionTimer;
    QTimer* ReviewTimer;
    QTimer* CorrectTimer;
    QTimer* WrongTimer;

    // --- The place-value pad (PlaceValuePad.cpp) ---
    // Digit buttons by row: A ones, B tens, C hundreds; index is the digit.
    std::array<PictureButton*, 10> DigitA{};
    std::array<PictureButton*, 10> DigitB{};
    std::array<PictureButton*, 10> DigitC{};
    Picture* HundredBack;
    Picture* TenBack;
    Picture* OneBack;
    // Place tiles: the blank one and one per digit, all of a place stacked at one spot.
    Picture* HundredBlank;
    std::array<Picture*, 10> Hundred{};
    Picture* TenBlank;
    std::array<Picture*, 10> Ten{};
    Picture* OneBlank;
    std::array<Picture*, 10> One{};

    // --- Procedures ---
    void Form_Load() override;
    void ShowTargets();
    void PickAQuestion();
    void SeeCorrect();
    void CorrectReset();
    // Defined with the end-of-level report and with the level-change offers.
    void EndLVL();
    void MonitorProgress();

    // True during the two-second Correct!/Sorry! pause (also while a level-change offer holds
    // it): Check Answer, Erase Answer and Go Back do nothing then.
    bool inFeedbackPause() const { return m_feedback != Feedback::None; }

    // --- Handlers ---
    void Target_Click();
    void CheckAns_Click();
    void GoBackButton_Click();
    void ExitButton_Click();
    void QuestionTimer_Timer();
    void ReviewTimer_Timer();
    void CorrectTimer_Timer();
    void WrongTimer_Timer();

    // --- Pad operations (PlaceValuePad.cpp) ---
    void CheckNumCharactersONE();
    void CheckNumCharactersTEN();
    void CheckNumCharactersHUNDRED();
    void HideOnes();
    void HideTens();
    void HideHundreds();
    void HidePositions();
    void ShowPositions();
    void TranslateAns();
    void ClearPlaces();
    void EraseAns_Click();
    void AnsTXT_Change();
    // Row of a digit button: 'A' ones, 'B' tens, 'C' hundreds.
    void Digit_Click(char row, int digit);
    // A digit typed on the keyboard: it fills the highest place still blank.
    void typeDigit(int digit);

    void returnFocus() override;

protected:
    // Digits fill the pad, Backspace is Erase Answer and Enter is Check Answer.
    void keyPressEvent(QKeyEvent* event) override;

private:
    practice::PracticeSession m_session = practice::PracticeSession::withPool({}, {});
    // Which feedback is up: its timer counts the pause down; an offer freezes it.
    enum class Feedback { None, Correct, Wrong };
    Feedback m_feedback = Feedback::None;
    bool m_heldForOffer = false;
    // The target that gave the question up: the focus goes back to it for the next one.
    int m_lastTarget = 1;
    // The digit chosen in each place (hundreds, tens, ones), or practice::Blank.
    std::array<int, 3> m_placeDigits{};

    // Each digit row and each place's stack of tiles sits in a box of its own, so a row comes
    // and goes, and a place moves, as one widget: a click then costs one show, not ten.
    QWidget* RowBoxA = nullptr;
    QWidget* RowBoxB = nullptr;
    QWidget* RowBoxC = nullptr;
    QWidget* HundredBox = nullptr;
    QWidget* TenBox = nullptr;
    QWidget* OneBox = nullptr;
    void buildPad();
    void setTargetsEnabled(bool enabled);
    void setTargetsShown(bool shown);
    void hideQuestionArea();
    void showCounts();
    void feedbackStep(QTimer* feedbackTimer);
    void focusTarget();
};
