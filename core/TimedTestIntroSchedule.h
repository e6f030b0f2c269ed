#pragma once
// The rules page of the test introduction builds up line by line on a 50 ms timer: a coloured
// marker blinks, then sweeps the line the next page adds. This is that schedule without a window.
#include <vector>

namespace TimedTest {

// The four markers, one per line of the rules.
enum class Marker { Purple, Green, Yellow, Red };

// One change an animation tick asks the introduction to make.
struct IntroStep {
    enum What {
        ShowPage, // page `value` (1 … 5) alone
        ShowMarker, // `marker` at `left`, `top` (twips)
        HideMarker, // `marker`
        ShowTime60, // the 60 plate
        Stop, // the animation timer stops: the page is complete
    } what;
    int value = 0;
    Marker marker = Marker::Purple;
    int left = 0;
    int top = 0;

    bool operator==(const IntroStep&) const = default;
};
using IntroSteps = std::vector<IntroStep>;

class IntroAnimation {
public:
    // The tick that shows the last page and stops the animation.
    static constexpr int LastTick = 290;

    // A tick of the animation timer: the count goes up one, then the steps for the new count.
    IntroSteps tick();
    // Ticks taken since the rules page opened.
    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace TimedTest
