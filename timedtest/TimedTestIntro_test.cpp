// The test introduction: the rules page by its schedule, the name entry and the ways out.
#include "testsupport/FormsTesting.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/NoNameNotice.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "core/TimedTestIntroSchedule.h"
#include "core/TimedTestResults.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"
#include "testsupport/BackdropWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <map>

using FormsTesting::child;

namespace {

// Fires the timer's handler directly, so each call is exactly one animation tick with no waiting.
void ticks(TimedTestIntro* intro, int count)
{
    for (int i = 0; i < count; ++i)
        TimersTesting::fire(intro, "animationTimer");
}

// The page that shows (0: none), failing when more than one does.
int visiblePage(TimedTestIntro* intro)
{
    // Returns -1 as soon as a second page shows, so a schedule that leaves two pages up fails the
    // comparison instead of passing by chance.
    int page = 0;
    for (int n = 1; n <= 5; ++n) {
        if (child<Picture>(intro, "rulesPages", n)->isVisibleTo(intro)) {
            if (page)
                return -1;
            page = n;
        }
    }
    return page;
}

QStringList visibleMarkers(TimedTestIntro* intro)
{
    QStringList names;
    // Visible markers are always listed in the fixed order purple, green, yellow, red.
    for (QWidget* marker : {child<Picture>(intro, "purpleMarker"), child<Picture>(intro, "greenMarker"),
                            child<Picture>(intro, "yellowMarker"), child<Picture>(intro, "redMarker")})
        if (marker->isVisibleTo(intro))
            names << marker->objectName();
    return names;
}

const char* markerName(TimedTest::Marker marker)
{
    // Maps each marker to the same object name the window gives it, so core steps and widgets can
    // be compared by name. "?" only comes back for a value outside the four.
    switch (marker) {
    case TimedTest::Marker::Purple: return "purpleMarker";
    case TimedTest::Marker::Green: return "greenMarker";
    case TimedTest::Marker::Yellow: return "yellowMarker";
    case TimedTest::Marker::Red: return "redMarker";
    }
    return "?";
}

// What the rules page shows, as one line to compare: the page, each marker shown and where (in
// pixels), the 60 plate, and whether the animation runs on.
QString describe(int tick, int page, const QStringList& markers, bool time60, bool running)
{
    // Both the window and the expected state are printed through this one format, so a mismatch
    // shows up as two readable differing lines.
    return QStringLiteral("tick %1: page %2, markers [%3]%4%5")
        .arg(tick)
        .arg(page)
        .arg(markers.join(QStringLiteral(", ")), time60 ? QStringLiteral(", 60 plate") : QString(),
             running ? QStringLiteral(", running") : QString());
}

QString describe(TimedTestIntro* intro, int tick)
{
    QStringList markers;
    for (const QString& name : visibleMarkers(intro)) {
        // Positions are read from the widgets in pixels, the same unit Shown::describe converts
        // to.
        const QPoint at = intro->findChild<QWidget*>(name)->pos();
        markers << QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
    }
    return describe(tick, visiblePage(intro), markers, child<Picture>(intro, "sixtySecondsPlate")->isVisibleTo(intro),
                    child<QTimer>(intro, "animationTimer")->isActive());
}

// The page as the core's steps so far ask for it.
struct Shown {
    int page = 0;
    // The map lists markers by key order. The comparison only holds while that order agrees with
    // visibleMarkers' purple, green, yellow, red order.
    std::map<TimedTest::Marker, QPoint> markers; // twips
    bool time60 = false;
    bool running = true;

    // Mirrors what the window's animationTick does with each step, without any widgets.
    void apply(const TimedTest::IntroStep& step)
    {
        switch (step.what) {
        case TimedTest::IntroStep::ShowPage: page = step.value; break;
        case TimedTest::IntroStep::ShowMarker: markers[step.marker] = QPoint(step.left, step.top); break;
        case TimedTest::IntroStep::HideMarker: markers.erase(step.marker); break;
        case TimedTest::IntroStep::ShowTime60: time60 = true; break;
        case TimedTest::IntroStep::Stop: running = false; break;
        }
    }
    QString describe(int tick) const
    {
        QStringList names;
        for (const auto& [marker, at] : markers) {
            // Twips are turned to pixels with the same twips::pos the window uses, so rounding
            // agrees on both sides.
            const QPoint px = twips::pos(at.x(), at.y());
            names << QStringLiteral("%1 at %2,%3").arg(QLatin1String(markerName(marker))).arg(px.x()).arg(px.y());
        }
        // The :: prefix reaches the free describe, which this member of the same name would
        // otherwise hide.
        return ::describe(tick, page, names, time60, running);
    }
};

} // namespace

class MentalIntroTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    // The windows here are clicked at once, as a pupil could not: the click guard stays off.
    SeamGuard fixedSound, noClickGuard;
private slots:
    // Runs before each test: sound goes to the recorder and the click guard is set to 0.
    void init()
    {
        fixedSound = Sound::fixBackend(&recorder);
        noClickGuard = Form::fixClickGuard(0);
    }
    // Closes every window so no form from one test is found by Forms::find in the next.
    void cleanup() { FormsTesting::closeAll(); }

    void opensOnTheBareBackgroundWithNextAndGoBack()
    {
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        // The form is 10440 × 7305 twips. At 15 twips per pixel that is 696 × 487.
        QCOMPARE(intro->size(), QSize(696, 487));
        QCOMPARE(visiblePage(intro), 0);
        QCOMPARE(visibleMarkers(intro), QStringList());
        QVERIFY(!child<Picture>(intro, "sixtySecondsPlate")->isVisibleTo(intro));
        QVERIFY(!child<QLineEdit>(intro, "nameBox")->isVisibleTo(intro));
        QVERIFY(child<QLineEdit>(intro, "nameBox")->text().isEmpty());
        QVERIFY(child<PictureButton>(intro, "nextButton")->isVisibleTo(intro));
        QVERIFY(child<PictureButton>(intro, "goBackButton")->isVisibleTo(intro));
        QVERIFY(!child<PictureButton>(intro, "startTestButton")->isVisibleTo(intro));
        // The animation starts with the window, before any click.
        QVERIFY(child<QTimer>(intro, "animationTimer")->isActive());
        QCOMPARE(child<QTimer>(intro, "animationTimer")->interval(), 50);
        // Where the buttons stand is the layout test's; the picture gives Next its size.
        QCOMPARE(child<PictureButton>(intro, "nextButton")->size(), twips::size(1890, 1320));
    }

    // The page follows the core's schedule (core/TimedTestIntroSchedule, whose own test holds its
    // table): after every tick the window shows what the steps so far ask for.
    void schedule()
    {
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        TimedTest::IntroAnimation expected;
        Shown shown;
        // Steps a fresh IntroAnimation alongside the window, tick by tick. Any step the window
        // ignores or misplaces shows up at the first tick it matters.
        for (int tick = 1; tick <= TimedTest::IntroAnimation::LastTick; ++tick) {
            for (const TimedTest::IntroStep& step : expected.tick())
                shown.apply(step);
            ticks(intro, 1);
            // The window's own animation has advanced exactly once per fired tick.
            QCOMPARE(intro->animation().count(), tick);
            QCOMPARE(describe(intro, tick), shown.describe(tick));
        }
        // The schedule has reached its Stop step within LastTick ticks.
        QVERIFY(!shown.running);
    }

    void theAnimationStopsItselfAtTick290()
    {
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        int handled = 0;
        // The cap of 1000 ends the loop even if the timer never stops, so the count check fails
        // instead of hanging.
        while (child<QTimer>(intro, "animationTimer")->isActive() && handled < 1000) {
            TimersTesting::fire(intro, "animationTimer");
            ++handled;
        }
        // The Stop step comes on the 290th tick, and no ticks are handled after it.
        QCOMPARE(handled, 290);
        QCOMPARE(intro->animation().count(), 290);
        QCOMPARE(visiblePage(intro), 5);
        // Stopping on its own leaves Next showing. Only Next moves on to the name.
        QVERIFY(child<PictureButton>(intro, "nextButton")->isVisibleTo(intro));
    }

    void nextStopsTheAnimationWhereItIs_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("time60");
        // By tick 40 the purple marker has moved from its starting 380,1150 to 3980,1150 twips,
        // that is 3600 twips to the right.
        QTest::newRow("tick 40, purple sweeping") << 40 << "purpleMarker" << QPoint(3980, 1150) << false;
        // By tick 150 no marker shows, but the 60 plate already does and stays up after Next.
        QTest::newRow("tick 150, after the 60 plate") << 150 << "" << QPoint() << true;
        QTest::newRow("after the last page") << 290 << "" << QPoint() << true;
    }
    void nextStopsTheAnimationWhereItIs()
    {
        QFETCH(int, tick);
        QFETCH(QString, marker);
        QFETCH(QPoint, at);
        QFETCH(bool, time60);
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        ticks(intro, tick);
        // click() calls the handler at once, within the same tick.
        child<PictureButton>(intro, "nextButton")->click();
        QVERIFY(!child<QTimer>(intro, "animationTimer")->isActive());
        QCOMPARE(visiblePage(intro), 1);
        // Whatever marker was up at the click stays visible, at its place from that tick.
        QCOMPARE(visibleMarkers(intro), marker.isEmpty() ? QStringList() : QStringList{marker});
        if (!marker.isEmpty()) {
            QWidget* bar = intro->findChild<QWidget*>(marker);
            QCOMPARE(bar->pos(), twips::pos(at.x(), at.y()));
            // The name prompt lies over the marker it stopped beside.
            QVERIFY(intro->children().indexOf(child<Picture>(intro, "enterNamePrompt"))
                    > intro->children().indexOf(bar));
        }
        QCOMPARE(child<Picture>(intro, "sixtySecondsPlate")->isVisibleTo(intro), time60);
        QVERIFY(child<Picture>(intro, "enterNamePrompt")->isVisibleTo(intro));
        QVERIFY(child<QLineEdit>(intro, "nameBox")->isVisibleTo(intro));
        QVERIFY(child<PictureButton>(intro, "playAsClassButton")->isVisibleTo(intro));
        QVERIFY(child<PictureButton>(intro, "startTestButton")->isVisibleTo(intro));
        QVERIFY(!child<PictureButton>(intro, "nextButton")->isVisibleTo(intro));
        // The 26-point font is set in onCreated, not in the constructor.
        QCOMPARE(child<QLineEdit>(intro, "nameBox")->font().pointSize(), 26);
    }

    void startingTheTest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asClass");
        QTest::addColumn<QString>("name");
        // Typed text is taken as it is, with no trimming or checking against the box's prompt
        // words.
        QTest::newRow("a name") << "Sam" << false << "Sam";
        QTest::newRow("blanks are a name") << "   " << false << "   ";
        QTest::newRow("the prompt typed as a name") << "Student Name" << false << "Student Name";
        // Play As A Class replaces whatever is in the box with the class name.
        QTest::newRow("class, box empty") << "" << true << "Class";
        QTest::newRow("class over a typed name") << "Ann" << true << "Class";
    }
    void startingTheTest()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asClass);
        QFETCH(QString, name);
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        child<PictureButton>(intro, "nextButton")->click();
        // The box is empty here because onCreated cleared it, so the keys make up the whole name.
        QTest::keyClicks(child<QLineEdit>(intro, "nameBox"), typed);
        if (asClass)
            QTest::mouseClick(child<PictureButton>(intro, "playAsClassButton"), Qt::LeftButton);
        else
            QTest::mouseClick(child<PictureButton>(intro, "startTestButton"), Qt::LeftButton);
        // Starting closes the introduction whichever button was used.
        QVERIFY(!Forms::isOpen<TimedTestIntro>());
        auto* test = static_cast<TimedTestWindow*>(Forms::find(QStringLiteral("TimedTestWindow")));
        QVERIFY(test);
        QVERIFY(test->isVisible());
        QCOMPARE(test->session().name(), name);
        // The title is the fixed text, two spaces, "--" and then the name exactly as given.
        QCOMPARE(test->windowTitle(), QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds  --") + name);
        QVERIFY(child<QTimer>(test, "popInTimer")->isActive());
    }

    // Start Test with an empty box opens the no-name notice and starts nothing. The introduction
    // stays open, still asking for a name.
    void anEmptyNameAsksAndWaits()
    {
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        child<PictureButton>(intro, "nextButton")->click();
        child<PictureButton>(intro, "startTestButton")->click();
        QVERIFY(Forms::isOpen<NoNameNotice>());
        QVERIFY(Forms::isOpen(intro));
        QVERIFY(!Forms::isOpen<TimedTestWindow>());
        QVERIFY(child<QLineEdit>(intro, "nameBox")->isVisibleTo(intro));
        QVERIFY(child<QLineEdit>(intro, "nameBox")->text().isEmpty());
    }

    void noNamesClassPlayStartsTheTestAndStaysOpen()
    {
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        child<PictureButton>(intro, "nextButton")->click();
        child<PictureButton>(intro, "startTestButton")->click();
        auto* notice = static_cast<NoNameNotice*>(Forms::find(QStringLiteral("NoNameNotice")));
        QVERIFY(notice);
        // The notice's class play goes through Forms::get, so it still starts a test after the
        // introduction closes itself.
        QTest::mouseClick(child<PictureButton>(notice, "playAsClassButton"), Qt::LeftButton);
        QVERIFY(!Forms::isOpen<TimedTestIntro>());
        // The notice outlives the introduction that opened it, and closing it afterwards leaves
        // the new test running.
        QVERIFY(Forms::isOpen(notice));
        auto* test = static_cast<TimedTestWindow*>(Forms::find(QStringLiteral("TimedTestWindow")));
        QVERIFY(test);
        QCOMPARE(test->session().name(), QStringLiteral("Class"));
        QVERIFY(test->windowTitle().endsWith(QStringLiteral("--Class")));
        child<PictureButton>(notice, "goBackButton")->click();
        QVERIFY(!Forms::isOpen<NoNameNotice>());
        QVERIFY(Forms::isOpen(test));
    }

    // Finn's test is running when the introduction is opened again from the main menu and a new
    // test is started: Finn's test ends without results, and the new name gets a test of its own.
    void startingWhileATestRunsStartsAFreshTest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how"); // "start", "class" or "no name"
        QTest::addColumn<QString>("name");
        QTest::newRow("Start Test") << "Gus"
                                    << "start"
                                    << "Gus";
        QTest::newRow("Play As A Class") << "Gus"
                                         << "class"
                                         << "Class";
        QTest::newRow("the no-name notice's Play As A Class") << ""
                                                              << "no name"
                                                              << "Class";
    }
    void startingWhileATestRunsStartsAFreshTest()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, name);
        // A backdrop is opened first so other windows are open while the two tests are started.
        Forms::show<BackdropWindow>();
        TimedTestIntro* first = Forms::show<TimedTestIntro>();
        child<PictureButton>(first, "nextButton")->click();
        QTest::keyClicks(child<QLineEdit>(first, "nameBox"), QStringLiteral("Finn"));
        child<PictureButton>(first, "startTestButton")->click();
        QPointer<TimedTestWindow> finns = static_cast<TimedTestWindow*>(Forms::find(QStringLiteral("TimedTestWindow")));
        QVERIFY(finns);
        // 150 pop-in fires and 25 clock fires put Finn's test partway in, with every row answered
        // correctly, so any leftover would show in the fresh test's score, time or answers.
        for (int i = 0; i < 150; ++i)
            TimersTesting::fire(finns, "popInTimer");
        for (int i = 0; i < 5 + 20; ++i)
            TimersTesting::fire(finns, "clockTimer");
        for (int n = 1; n <= TimedTest::Rows; ++n)
            QTest::keyClicks(child<QLineEdit>(finns, "answerBoxes", n), TimedTest::correctAnswers().at(n - 1));

        TimedTestIntro* again = Forms::show<TimedTestIntro>();
        // The first introduction closed itself when Finn started, so this is a new window.
        QVERIFY(again != first);
        child<PictureButton>(again, "nextButton")->click();
        QTest::keyClicks(child<QLineEdit>(again, "nameBox"), typed);
        // "start" types and clicks Start Test, "class" clicks Play As A Class, and anything else
        // goes through the empty-name notice.
        if (how == QLatin1String("start")) {
            QTest::mouseClick(child<PictureButton>(again, "startTestButton"), Qt::LeftButton);
        } else if (how == QLatin1String("class")) {
            QTest::mouseClick(child<PictureButton>(again, "playAsClassButton"), Qt::LeftButton);
        } else {
            child<PictureButton>(again, "startTestButton")->click();
            auto* notice = static_cast<NoNameNotice*>(Forms::find(QStringLiteral("NoNameNotice")));
            QVERIFY(notice);
            QTest::mouseClick(child<PictureButton>(notice, "playAsClassButton"), Qt::LeftButton);
        }

        // Finn's test is over, with no results and its clock stopped.
        QVERIFY(!Forms::isOpen(finns));
        // The QPointer is null once Finn's window is deleted. If it still exists, its clock must
        // be stopped.
        QVERIFY(!finns || !child<QTimer>(finns, "clockTimer")->isActive());
        // Finn's test closed without opening a results window.
        QVERIFY(!Forms::isOpen<TimedTestResultsWindow>());
        QVERIFY(!Forms::isOpen<TimedTestIntro>());

        // The new test starts from the first row of the pop-in, under the new name.
        auto* fresh = static_cast<TimedTestWindow*>(Forms::find(QStringLiteral("TimedTestWindow")));
        QVERIFY(fresh);
        QVERIFY(fresh != finns);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds  --") + name);
        QCOMPARE(fresh->session().name(), name);
        // The counts read 200 and 65 at a fresh start, and the time taken is 0.
        QCOMPARE(fresh->session().popCount(), 200);
        QCOMPARE(fresh->session().clockCount(), 65);
        QCOMPARE(fresh->session().secondsTaken(), 0);
        QVERIFY(child<QTimer>(fresh, "popInTimer")->isActive());
        QVERIFY(!child<QTimer>(fresh, "clockTimer")->isActive());
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            // No row has popped in yet, and every answer box starts empty.
            QVERIFY(!child<Picture>(fresh, "rowBars", n)->isVisibleTo(fresh));
            QCOMPARE(child<QLineEdit>(fresh, "answerBoxes", n)->text(), QString());
        }

        // Left to run out, it holds none of Finn's answers and none of his time.
        for (int i = 0; i < 150; ++i)
            TimersTesting::fire(fresh, "popInTimer");
        // Clock ticks are fired until the test closes itself on running out, which then opens the
        // results window.
        while (Forms::isOpen(fresh))
            TimersTesting::fire(fresh, "clockTimer");
        auto* done = static_cast<TimedTestResultsWindow*>(Forms::find(QStringLiteral("TimedTestResultsWindow")));
        QVERIFY(done);
        QCOMPARE(child<QLabel>(done, "pupilNameLabel")->text(), QStringLiteral("Student Name: ") + name);
        QCOMPARE(done->results().name, name);
        QCOMPARE(child<QLabel>(done, "scoreLabel")->text(), QStringLiteral("0"));
        // Nothing was typed, so the score is 0 and the full 60 seconds are taken.
        QCOMPARE(child<QLabel>(done, "secondsTakenLabel")->text(), QStringLiteral("60"));
        for (int n = 1; n <= TimedTest::Rows; ++n)
            QCOMPARE(child<QLabel>(done, "answerLabels", n)->text(), QString());
    }

    void goBackGoesHome()
    {
        // The guard makes the backdrop the home window for this test only.
        const SeamGuard home = FormsTesting::homeIs<BackdropWindow>();
        Forms::show<BackdropWindow>();
        TimedTestIntro* intro = Forms::show<TimedTestIntro>();
        // 60 ticks leave the animation partway, so the check on reopening shows it starts over.
        ticks(intro, 60);
        QTest::mouseClick(child<PictureButton>(intro, "goBackButton"), Qt::LeftButton);
        QVERIFY(!Forms::isOpen<TimedTestIntro>());
        QVERIFY(Forms::find(QStringLiteral("BackdropWindow"))->isVisible());
        // Opening it again starts the animation from the start with an empty name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TimedTestIntro* again = Forms::show<TimedTestIntro>();
        // onCreated reset the animation: tick count 0 and no page showing.
        QCOMPARE(again->animation().count(), 0);
        QCOMPARE(visiblePage(again), 0);
    }

private:
    // The fixture holds the sound backend that the seam points to in init.
    RecordingSoundBackend recorder;
};

QTEST_MAIN(MentalIntroTest)
#include "TimedTestIntro_test.moc"
