// The rules page's animation without a window: which page, marker and plate each tick shows, and
// the tick it stops at.
#include "core/TimedTestIntroSchedule.h"

#include <QPoint>
#include <QTest>

#include <map>

using TimedTest::IntroAnimation;
using TimedTest::IntroStep;
using TimedTest::Marker;

namespace {

// Names each marker as the data rows spell it; the final return is reached only for a value
// outside the four enumerators.
QString markerName(Marker marker)
{
    switch (marker) {
    case Marker::Purple: return QStringLiteral("Purple");
    case Marker::Green: return QStringLiteral("Green");
    case Marker::Yellow: return QStringLiteral("Yellow");
    case Marker::Red: return QStringLiteral("Red");
    }
    return QStringLiteral("?");
}

// What the rules page shows after some ticks, as a window that draws every step would show it.
struct Shown {
    // Page 0 means no page has been shown yet; the first tick shows page 1.
    int page = 0;
    // Keyed by marker, so a repeated ShowMarker moves that marker instead of adding another, and
    // hiding a marker that is not shown erases nothing.
    std::map<Marker, QPoint> markers;
    bool time60 = false;
    // Turns false on a Stop step and never turns back.
    bool running = true;

    // Steps are applied in the order given, so a tick that shows a page and hides a marker leaves
    // both done.
    void draw(const TimedTest::IntroSteps& steps)
    {
        for (const IntroStep& step : steps) {
            switch (step.what) {
            case IntroStep::ShowPage: page = step.value; break;
            case IntroStep::ShowMarker: markers[step.marker] = QPoint(step.left, step.top); break;
            case IntroStep::HideMarker: markers.erase(step.marker); break;
            case IntroStep::ShowTime60: time60 = true; break;
            case IntroStep::Stop: running = false; break;
            }
        }
    }
};

} // namespace

class TimedTestIntroScheduleTest : public QObject {
    Q_OBJECT
private slots:
    void whatEachTickShows_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("marker"); // the one marker shown, or empty
        QTest::addColumn<QPoint>("at"); // its Left, Top in twips
        QTest::addColumn<bool>("time60");
        QTest::addColumn<bool>("running");
        // running defaults to true; only the row for tick 290 passes false.
        auto row = [](int tick, int page, const char* marker, QPoint at, bool time60, bool running = true) {
            QTest::addRow("tick %d", tick) << tick << page << QString::fromLatin1(marker) << at << time60 << running;
        };
        // Nothing but page 1 shows through tick 9; the purple marker first appears at tick 10.
        row(1, 1, "", {}, false);
        row(9, 1, "", {}, false);
        row(10, 1, "Purple", {380, 1150}, false);
        row(15, 1, "", {}, false);
        row(30, 1, "Purple", {380, 1150}, false);
        // The sweep starts at the blink's own place, 380, so at tick 31 the marker seems not to
        // move.
        row(31, 1, "Purple", {380, 1150}, false);
        // Tick 40 is the tenth step of run(380, 400, 15): 380 + 9 × 400 = 3980. Tick 46 starts the
        // second run at 6480, and tick 51 is 6480 + 5 × 500 = 8980.
        row(40, 1, "Purple", {3980, 1150}, false);
        row(45, 1, "Purple", {5980, 1150}, false);
        row(46, 1, "Purple", {6480, 1150}, false);
        row(51, 1, "Purple", {8980, 1150}, false);
        row(52, 2, "", {}, false);
        row(62, 2, "Green", {360, 1800}, false);
        row(88, 2, "", {}, false);
        row(94, 2, "Green", {760, 1800}, false);
        row(96, 2, "Green", {1660, 1800}, false);
        row(116, 2, "Green", {9660, 1800}, false);
        row(117, 2, "Green", {360, 2350}, false);
        row(121, 2, "Green", {2060, 2350}, false);
        row(123, 2, "Green", {3260, 2350}, false);
        row(131, 2, "Green", {6460, 2350}, false);
        row(132, 3, "", {}, false);
        // The 60 plate appears at tick 133 and stays in every later row.
        row(133, 3, "", {}, true);
        row(134, 3, "Yellow", {360, 3000}, true);
        row(189, 3, "", {}, true);
        row(203, 3, "Yellow", {3960, 3000}, true);
        // Tick 203 ends run(760, 400, 9) at 760 + 8 × 400 = 3960, and tick 204 starts run(3960,
        // 400, 14), so the marker holds still for one tick.
        row(204, 3, "Yellow", {3960, 3000}, true);
        row(205, 3, "Yellow", {4360, 3000}, true);
        row(217, 3, "Yellow", {9160, 3000}, true);
        row(218, 3, "Yellow", {360, 3600}, true);
        row(227, 3, "Yellow", {3960, 3600}, true);
        row(228, 4, "", {}, true);
        row(236, 4, "", {}, true);
        row(241, 4, "Red", {360, 4320}, true);
        row(256, 4, "", {}, true);
        row(261, 4, "Red", {3560, 4320}, true);
        row(276, 4, "Red", {9560, 4320}, true);
        row(277, 4, "Red", {360, 4800}, true);
        row(289, 4, "Red", {5160, 4800}, true);
        row(290, 5, "", {}, true, false);
    }
    void whatEachTickShows()
    {
        QFETCH(int, tick);
        QFETCH(int, page);
        QFETCH(QString, marker);
        QFETCH(QPoint, at);
        QFETCH(bool, time60);
        QFETCH(bool, running);
        IntroAnimation animation;
        Shown shown;
        // Each row replays from a fresh animation, so it checks the state built by every tick up
        // to its own.
        for (int i = 0; i < tick; ++i)
            shown.draw(animation.tick());
        QCOMPARE(animation.count(), tick);
        QCOMPARE(shown.page, page);
        QStringList markers;
        for (const auto& [name, place] : shown.markers)
            markers << markerName(name);
        // At most one marker is ever expected; the map's key gives its name.
        QCOMPARE(markers, marker.isEmpty() ? QStringList() : QStringList{marker});
        if (!marker.isEmpty())
            QCOMPARE(shown.markers.begin()->second, at);
        QCOMPARE(shown.time60, time60);
        QCOMPARE(shown.running, running);
    }

    // The exact steps of the ticks where several things change at once, in the order drawn.
    void stepsOfOneTick_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<TimedTest::IntroSteps>("steps");
        // Tick 11 falls between the purple blinks and has no entry in the schedule.
        QTest::newRow("a quiet tick") << 11 << TimedTest::IntroSteps{};
        QTest::newRow("page 2 replaces the purple sweep")
            << 52 << TimedTest::IntroSteps{{IntroStep::ShowPage, 2}, {IntroStep::HideMarker, 0, Marker::Purple}};
        QTest::newRow("the 60 plate") << 133 << TimedTest::IntroSteps{{IntroStep::ShowTime60}};
        QTest::newRow("the last page stops the animation")
            << IntroAnimation::LastTick
            << TimedTest::IntroSteps{
                   {IntroStep::ShowPage, 5}, {IntroStep::HideMarker, 0, Marker::Red}, {IntroStep::Stop}};
        // Past LastTick the schedule has no entries, so a tick gives an empty list.
        QTest::newRow("nothing after the stop") << IntroAnimation::LastTick + 1 << TimedTest::IntroSteps{};
    }
    void stepsOfOneTick()
    {
        QFETCH(int, tick);
        QFETCH(TimedTest::IntroSteps, steps);
        IntroAnimation animation;
        // Plays ticks 1 to tick − 1, then compares the steps of the row's tick itself; the vector
        // comparison checks their order as well.
        for (int i = 1; i < tick; ++i)
            animation.tick();
        QVERIFY(animation.tick() == steps);
    }

    void onlyTheLastTickStops()
    {
        IntroAnimation animation;
        int stops = 0;
        int stoppedAt = 0;
        // A thousand ticks go far past the stop, and counting Stop steps shows it comes once, at
        // 290.
        for (int i = 0; i < 1000; ++i) {
            for (const IntroStep& step : animation.tick()) {
                if (step.what == IntroStep::Stop) {
                    ++stops;
                    stoppedAt = animation.count();
                }
            }
        }
        QCOMPARE(stops, 1);
        QCOMPARE(stoppedAt, 290);
    }
};

QTEST_MAIN(TimedTestIntroScheduleTest)
#include "TimedTestIntroSchedule_test.moc"
