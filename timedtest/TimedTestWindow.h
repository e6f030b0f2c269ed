#pragma once
// The 60-second test: fifteen rows pop in, a get-ready countdown, then the clock runs down while
// the pupil answers; Done or the time-out hands the marked test to the results window. The test
// itself is a session; this window draws it.
#include "core/TimedTestSession.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <QStringList>

#include <array>

class Announcer;
class QLabel;
class QLineEdit;
class QTimer;

class TimedTestWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "TimedTestWindow";
    TimedTestWindow();

    // A fresh test for `name` (as typed, or "Class"), from the first row of the pop-in on.
    void begin(const QString& name);
    const TimedTest::Session& session() const { return m_session; }

    void onCreated() override;
    void returnFocus() override;

protected:
    // Enter in an answer box goes on to the next box; in the last one it is I'm Done!.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createRows();
    void createPictures();
    // Back to the state before the pop-in: a new session and nothing of a test on show.
    void restart(const QString& name);
    void hideRows();
    void showQuestions();
    void popInTick();
    void clockTick();
    void draw(const TimedTest::Steps& steps);
    // I'm Done!: the test is handed in only when every box holds something.
    void handIn();
    void eraseAllAnswers();
    void eraseAnswer(int row);
    // Marks the test in a fresh results window and closes this one; the results window says
    // whether the time ran out.
    void finishTest(bool timeRanOut);
    Picture* clockPicture(int value) const;
    // The time left as a screen reader hears it, and says it now (the time key, or a moment the
    // window calls out by itself).
    QString timeLeftWords() const;
    // What the clock reads as a status line: "Time left: 42 seconds".
    QString clockStatus() const;
    void sayTimeLeft();

    // Rows 1 … 15 at index 1 … 15.
    std::array<Picture*, TimedTest::Rows + 1> rowBars{};
    std::array<QLabel*, TimedTest::Rows + 1> questionLabels{};
    std::array<QLineEdit*, TimedTest::Rows + 1> answerBoxes{};
    std::array<PictureButton*, TimedTest::Rows + 1> eraseAnswerButtons{};

    Picture* getReadyBanner;
    Picture* countdownThree;
    Picture* countdownTwo;
    Picture* countdownOne;
    Picture* startBanner;
    // The clock, one picture per value it shows: "60" … "1" at index 0 … 59, "00" at 60, "--" at 61.
    std::array<Picture*, TimedTest::Session::Seconds + 2> clockFaces{};
    // The clock for assistive technology: a status line that always reads the time left.
    QWidget* clockWords;
    Announcer* timeWords;
    // What was typed between START and the answer boxes showing, box by box, kept for the boxes.
    QStringList typedAhead;
    PictureButton* doneButton;
    PictureButton* eraseAllButton;

    QTimer* popInTimer;
    QTimer* clockTimer;

    TimedTest::Session m_session;
    // The seconds the clock shows (60 until it starts; 0 and less when the time is up).
    int m_clockShown = TimedTest::Session::Seconds;
};
