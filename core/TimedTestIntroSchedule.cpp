#include "core/TimedTestIntroSchedule.h"

#include <initializer_list>
#include <map>

namespace TimedTest {

namespace {

using Schedule = std::map<int, IntroSteps>;

void blink(Schedule& s, Marker m, int left, int top, std::initializer_list<int> shown,
           std::initializer_list<int> hidden)
{
    for (int tick : shown)
        s[tick].push_back({IntroStep::ShowMarker, 0, m, left, top});
    for (int tick : hidden)
        s[tick].push_back({IntroStep::HideMarker, 0, m});
}

// A sweep: the marker shows at each Left in turn, one tick apiece, from `firstTick` on.
void slide(Schedule& s, Marker m, int firstTick, int top, const std::vector<int>& lefts)
{
    int tick = firstTick;
    for (int left : lefts)
        s[tick++].push_back({IntroStep::ShowMarker, 0, m, left, top});
}

// `count` Lefts starting at `from`, `by` apart.
std::vector<int> run(int from, int by, int count)
{
    std::vector<int> lefts;
    for (int i = 0; i < count; ++i)
        lefts.push_back(from + by * i);
    return lefts;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A new page replaces the one before, and the marker that swept its line goes.
void turnPage(Schedule& s, int tick, int page, Marker sweeper)
{
    s[tick].push_back({IntroStep::ShowPage, page});
    s[tick].push_back({IntroStep::HideMarker, 0, sweeper});
}

// Each marker sweeps the line that the next page adds, so the line appears as the sweep ends.
const Schedule& schedule()
{
    static const Schedule table = [] {
        Schedule s;
        s[1].push_back({IntroStep::ShowPage, 1});

        blink(s, Marker::Purple, 380, 1150, {10, 20, 30}, {15, 25});
        slide(s, Marker::Purple, 31, 1150, run(380, 400, 15) + run(6480, 500, 6)); // 31 … 51
        turnPage(s, 52, 2, Marker::Purple);

        blink(s, Marker::Green, 360, 1800, {62, 72, 83, 93}, {67, 77, 88});
        slide(s, Marker::Green, 94, 1800, std::vector<int>{760, 1160} + run(1660, 400, 21)); // 94 … 116
        slide(s, Marker::Green, 117, 2350,
              std::vector<int>{360, 760, 1160, 1560, 2060, 2460} + run(3260, 400, 9)); // 117 … 131
        turnPage(s, 132, 3, Marker::Green);
        s[133].push_back({IntroStep::ShowTime60});

        blink(s, Marker::Yellow, 360, 3000, {134, 154, 174, 184, 194}, {144, 164, 179, 189});
        slide(s, Marker::Yellow, 195, 3000, run(760, 400, 9) + run(3960, 400, 14)); // 195 … 217
        slide(s, Marker::Yellow, 218, 3600, run(360, 400, 10)); // 218 … 227
        turnPage(s, 228, 4, Marker::Yellow);

        blink(s, Marker::Red, 360, 4320, {241, 251}, {236, 246, 256});
        slide(s, Marker::Red, 261, 4320, run(3560, 400, 16)); // 261 … 276
        slide(s, Marker::Red, 277, 4800, run(360, 400, 13)); // 277 … 289
        turnPage(s, IntroAnimation::LastTick, 5, Marker::Red);
        s[IntroAnimation::LastTick].push_back({IntroStep::Stop});
        return s;
    }();
    return table;
}

} // namespace

IntroSteps IntroAnimation::tick()
{
    ++m_count;
    const auto found = schedule().find(m_count);
    return found == schedule().end() ? IntroSteps{} : found->second;
}

} // namespace TimedTest
