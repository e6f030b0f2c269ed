#pragma once
// One run of the 60-second test without any window: the pop-in and clock schedule, the pupil's
// answers, Done, the time-out, the marking and the results record it ends with.
#include "core/TimedTestResults.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace TimedTest {

// One change a timer tick asks the window to make.
struct Step {
    enum What {
        ShowRow, // the bar and erase button of row `value`
        PopSound, // the "\POP.WAV" cue
        ShowGetReady, // at its centre place
        StartClock, // the pop-in timer stops, the clock timer starts
        ClearClock, // hide the countdown digits and every clock value
        ShowCountdown, // the digit `value`: 3, 2 or 1
        ShowStartBanner, // at its centre place
        StartBannerToTop, // where it stays for the rest of the test
        HideGetReady,
        ShowQuestions, // question texts and answer boxes, the boxes usable
        ShowDoneAndEraseAll,
        ShowClock, // the clock value `value`: 60 … 1, 0 for "00", -1 for the two dashes
        CountSecond, // one more second taken
        StopClock,
        TimeOut, // the finish, whatever the boxes hold
    } what;
    int value = 0;

    bool operator==(const Step&) const = default;
};
using Steps = std::vector<Step>;

// What the clock picture shows for a clock value: "60" … "1", "00" for 0, "--" for -1.
QString clockText(int value);

class Session {
public:
    // The pop-in counter's start; a row pops in every PopTicksPerRow ticks of it, and the get-ready
    // picture comes up with the last row, at PopEnd.
    static constexpr int PopStart = 200;
    static constexpr int PopTicksPerRow = 10;
    static constexpr int PopEnd = PopStart - PopTicksPerRow * Rows;
    // The clock counter's start: the 3-2-1 countdown and the START banner take its first four ticks,
    // then the test's Seconds run down.
    static constexpr int ClockStart = 65;
    static constexpr int Seconds = 60;
    static_assert(ClockStart - 4 == Seconds + 1);

    // `name` is the pupil's name as typed, or "Class"; it stays with this test to the end.
    explicit Session(QString name = {});

    const QString& name() const { return m_name; }

    // A tick of the pop-in timer: its counter goes down one, then the steps for the new count.
    // Nothing once the clock has started.
    Steps popTick();
    // A tick of the clock timer: the steps for its counter, then the counter goes down one.
    // Nothing before the clock has started or after the finish.
    Steps clockTick();

    int popCount() const { return m_popCount; }
    int clockCount() const { return m_clockCount; }
    // Whole seconds the clock has run: one for each value 60 … 1 it has shown.
    int secondsTaken() const { return m_secondsTaken; }
    bool finished() const { return m_phase == Phase::Finished; }

    // Rows 1 … 15. Answers are kept as typed, blanks and all; they no longer change after the finish.
    const QString& answer(int row) const;
    void setAnswer(int row, const QString& text);
    void eraseAnswer(int row);
    void eraseAllAnswers();
    // Done finishes only when every box holds something; a blank counts as an answer.
    bool allAnswered() const;

    // The marked test, dated now by the program's clock. Only the first call gives the results, so a
    // Done and a time-out can never finish one test twice.
    std::optional<Results> finish();

private:
    enum class Phase { PopIn, Clock, Finished };

    QString m_name;
    Phase m_phase = Phase::PopIn;
    int m_popCount = PopStart;
    int m_clockCount = ClockStart;
    int m_secondsTaken = 0;
    std::array<QString, Rows> m_answers;
};

} // namespace TimedTest
