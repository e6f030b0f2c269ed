// The timed test window: the pop-in and the clock driven tick by tick, Done, the time-out, and
// the hand-over to the results window with its marking.
#include "testsupport/FormsTesting.h"
#include "core/Clock.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/Notice.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "core/TimedTestResults.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProperty>
#include <QTest>
#include <QTimer>

using FormsTesting::child;

namespace {

// Shows the window and restarts it for the given name, so the test starts from a new session with
// the pop-in timer running and nothing of a test on show.
TimedTestWindow* startTest(const QString& name)
{
    TimedTestWindow* test = Forms::show<TimedTestWindow>();
    test->begin(name);
    return test;
}

// Fires the pop-in timer by hand, once per tick; each tick draws the session's next steps. The
// default of 150 runs the pop-in to its end: row n shows at tick 10 × n, and tick 150 brings row
// 15, get-ready and the switch from the pop-in timer to the clock timer.
void popIn(TimedTestWindow* test, int count = 150)
{
    for (int i = 0; i < count; ++i)
        TimersTesting::fire(test, "popInTimer");
}

void clockTicks(TimedTestWindow* test, int count)
{
    // Each hand-fired tick draws the steps the session returns for one clock-timer tick.
    for (int i = 0; i < count; ++i)
        TimersTesting::fire(test, "clockTimer");
}

// Up to the moment the pupil can type (tick 5 of the clock timer).
TimedTestWindow* answering(const QString& name)
{
    TimedTestWindow* test = startTest(name);
    popIn(test);
    // Clock ticks 1 to 3 show the countdown, tick 4 shows START and tick 5 shows the questions
    // with the boxes enabled; no second has been counted yet.
    clockTicks(test, 5);
    return test;
}

// Types each answer into its own box, so every row goes through the box's text-changed link into
// the session. An empty answer types nothing and leaves that box empty; the list needs at least
// one entry per row.
void typeAll(TimedTestWindow* test, const QStringList& answers)
{
    for (int n = 1; n <= TimedTest::Rows; ++n)
        QTest::keyClicks(child<QLineEdit>(test, "answerBoxes", n), answers.at(n - 1));
}

TimedTestResultsWindow* results()
{
    // Looks the results window up by its kind; tests treat a null result as no results window
    // open.
    return static_cast<TimedTestResultsWindow*>(Forms::find(QStringLiteral("TimedTestResultsWindow")));
}

// What the countdown and clock pictures show: "3", "2", "1", a clock value, or nothing.
QStringList shownClock(TimedTestWindow* test)
{
    // Countdown pictures come first in 3, 2, 1 order, then the clock faces in index order.
    // isVisibleTo reads each picture's own show or hide state against the window, whether the
    // window is on screen or not.
    QStringList shown;
    for (Picture* p : {child<Picture>(test, "countdownThree"), child<Picture>(test, "countdownTwo"),
                       child<Picture>(test, "countdownOne")})
        if (p->isVisibleTo(test))
            shown << p->templateText();
    // 62 faces: "60" … "1", then "00" and "--".
    for (int i = 0; i < 62; ++i) {
        const Picture* p = child<Picture>(test, "clockFaces", i);
        if (p->isVisibleTo(test))
            shown << p->templateText();
    }
    return shown;
}

int rowsShown(TimedTestWindow* test)
{
    // Holds the highest row whose bar shows; rows pop in from row 1, so it is also the count.
    int rows = 0;
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        const bool bar = child<Picture>(test, "rowBars", n)->isVisibleTo(test);
        // A bar and its erase button are shown together by one step, so a mismatch returns -1 to
        // fail the comparison.
        if (bar != child<PictureButton>(test, "eraseAnswerButtons", n)->isVisibleTo(test))
            return -1;
        if (bar)
            rows = n;
    }
    return rows;
}

} // namespace

class MentalTestTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedClock, fixedSound, noClickGuard;
private slots:
    void init()
    {
        // The click guard is set to 0 for every test.
        noClickGuard = Form::fixClickGuard(0);
        // Sound cues go to the recorder, so tests can compare the cues played. The recorder lives
        // as long as the fixture, so it is emptied before each test.
        fixedSound = Sound::fixBackend(&recorder);
        recorder.cues.clear();
        // A fixed clock makes the time the results record the same on every run.
        fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45)); });
    }
    // Closing every form keeps a window left open by one test from being found by the next.
    void cleanup() { FormsTesting::closeAll(); }

    void rowsSitInTwoColumns()
    {
        // As the window opens, before the introduction hands it a name.
        TimedTestWindow* test = Forms::show<TimedTestWindow>();
        // 12555 × 7740 twips at 15 twips a pixel gives 837 × 516.
        QCOMPARE(test->size(), QSize(837, 516));
        // Before begin, the title is the caption alone, trailing space included, with no name
        // after it.
        QCOMPARE(test->windowTitle(), QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds "));
        QCOMPARE(child<Picture>(test, "rowBars", 1)->geometry(), QRect(twips::pos(240, 1080), QSize(268, 41)));
        QCOMPARE(child<Picture>(test, "rowBars", 8)->pos(), twips::pos(240, 1080 + 720 * 7));
        QCOMPARE(child<Picture>(test, "rowBars", 9)->pos(), twips::pos(7080, 1320));
        QCOMPARE(child<Picture>(test, "rowBars", 15)->pos(), twips::pos(7080, 1320 + 720 * 6));
        // Row 1's answer box alone sits 45 twips lower than its bar's top plus the box's offset.
        QCOMPARE(child<QLineEdit>(test, "answerBoxes", 1)->geometry(), twips::rect(240 + 2760, 1080 + 45, 1095, 495));
        QCOMPARE(child<QLineEdit>(test, "answerBoxes", 9)->geometry(), twips::rect(7080 + 2760, 1320, 1095, 495));
        QCOMPARE(child<PictureButton>(test, "eraseAnswerButtons", 15)->pos(), twips::pos(7080 + 4080, 1320 + 720 * 6));
        QCOMPARE(child<Picture>(test, "rowBars", 12)->templateText(), QStringLiteral("Q12)"));
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            // Everything inside the window.
            QVERIFY(test->rect().contains(child<PictureButton>(test, "eraseAnswerButtons", n)->geometry()));
            QVERIFY(!child<QLineEdit>(test, "answerBoxes", n)->isEnabled());
            // The 22-point answer font and the disabled boxes come from hiding the rows, which
            // happens when the window is created and again at each restart.
            QCOMPARE(child<QLineEdit>(test, "answerBoxes", n)->font().pointSize(), 22);
        }
        QVERIFY(test->rect().contains(child<Picture>(test, "clockFaces", 0)->geometry()));
        QVERIFY(test->rect().contains(child<PictureButton>(test, "doneButton")->geometry()));
    }

    void popIn_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("getReady");
        // Row n shows at tick 10 × n, so ticks 10 to 19 show one row and tick 20 adds row 2.
        QTest::newRow("before the first row") << 9 << 0 << false;
        QTest::newRow("row 1 at tick 10") << 10 << 1 << false;
        QTest::newRow("still row 1") << 19 << 1 << false;
        QTest::newRow("row 2 at tick 20") << 20 << 2 << false;
        QTest::newRow("row 14") << 149 << 14 << false;
        QTest::newRow("row 15 and get ready") << 150 << 15 << true;
    }
    void popIn()
    {
        QFETCH(int, ticks);
        QFETCH(int, rows);
        QFETCH(bool, getReady);
        TimedTestWindow* test = startTest(QStringLiteral("Sam"));
        ::popIn(test, ticks);
        // The session's pop-in count runs down from 200, one per tick: after 150 ticks it stands
        // at 50.
        QCOMPARE(test->session().popCount(), 200 - ticks);
        QCOMPARE(rowsShown(test), rows);
        // One pop cue for each row shown, and no other sounds.
        QCOMPARE(recorder.cues, QStringList(rows, QStringLiteral("\\POP.WAV")));
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            QVERIFY(!child<QLabel>(test, "questionLabels", n)->isVisibleTo(test));
            QVERIFY(!child<QLineEdit>(test, "answerBoxes", n)->isVisibleTo(test));
        }
        QCOMPARE(child<Picture>(test, "getReadyBanner")->isVisibleTo(test), getReady);
        // Row 15's tick also starts the clock: the pop-in timer stops and the clock timer runs.
        QCOMPARE(child<QTimer>(test, "popInTimer")->isActive(), !getReady);
        QCOMPARE(child<QTimer>(test, "clockTimer")->isActive(), getReady);
        if (getReady)
            QCOMPARE(child<Picture>(test, "getReadyBanner")->pos(), twips::pos(2640, 2280));
    }

    void countdownAndClock_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("answering");
        QTest::newRow("1: three") << 1 << QStringList{"3"} << "0" << false;
        QTest::newRow("2: two") << 2 << QStringList{"2"} << "0" << false;
        QTest::newRow("3: one") << 3 << QStringList{"1"} << "0" << false;
        QTest::newRow("4: START") << 4 << QStringList() << "0" << false;
        QTest::newRow("5: questions") << 5 << QStringList() << "0" << true;
        // From tick 6 the clock shows 66 - tick and the session counts tick - 5 seconds: tick 42
        // shows 24 after 37 seconds.
        QTest::newRow("6: 60") << 6 << QStringList{"60"} << "1" << true;
        QTest::newRow("7: 59") << 7 << QStringList{"59"} << "2" << true;
        QTest::newRow("42: 24") << 42 << QStringList{"24"} << "37" << true;
        QTest::newRow("65: 1") << 65 << QStringList{"1"} << "60" << true;
        // At tick 66 the clock reads "00" but the count stays at 60; the time-out comes one tick
        // later.
        QTest::newRow("66: 00") << 66 << QStringList{"00"} << "60" << true;
    }
    void countdownAndClock()
    {
        QFETCH(int, tick);
        QFETCH(QStringList, shown);
        QFETCH(QString, seconds);
        QFETCH(bool, answering);
        TimedTestWindow* test = startTest(QStringLiteral("Sam"));
        ::popIn(test);
        clockTicks(test, tick);
        // The session's clock count runs down from 65, one per tick.
        QCOMPARE(test->session().clockCount(), 65 - tick);
        QCOMPARE(shownClock(test), shown);
        QCOMPARE(QString::number(test->session().secondsTaken()), seconds);
        QCOMPARE(child<Picture>(test, "startBanner")->isVisibleTo(test), tick >= 4);
        if (tick >= 4)
            QCOMPARE(child<Picture>(test, "startBanner")->pos(), twips::pos(4560, tick == 4 ? 3720 : 0));
        QCOMPARE(child<Picture>(test, "getReadyBanner")->isVisibleTo(test), !answering);
        QCOMPARE(child<PictureButton>(test, "doneButton")->isVisibleTo(test), answering);
        QCOMPARE(child<PictureButton>(test, "eraseAllButton")->isVisibleTo(test), answering);
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            QCOMPARE(child<QLineEdit>(test, "answerBoxes", n)->isVisibleTo(test), answering);
            QCOMPARE(child<QLineEdit>(test, "answerBoxes", n)->isEnabled(), answering);
            QCOMPARE(child<QLabel>(test, "questionLabels", n)->isVisibleTo(test), answering);
        }
        if (answering)
            QCOMPARE(child<QLabel>(test, "questionLabels", 2)->text(), QStringLiteral("28 \u00F7 4 ="));
        // Even at tick 66 the window stays open and the clock timer runs on.
        QVERIFY(Forms::isOpen(test));
        QVERIFY(child<QTimer>(test, "clockTimer")->isActive());
    }

    // The clock's place shows its face and nothing else, second after second, while the pupil types
    // down the boxes at every pace: the focus ring around the box below the clock (row 9) once
    // showed in it for as long as that box had the focus. Each picture of the clock is taken after
    // every key, against the one taken as its second began.
    void theClockShowsOnlyItsFaceWhileAnswersAreTyped_data()
    {
        QTest::addColumn<int>("answersPerSecond");
        QTest::newRow("one answer a second") << 1;
        QTest::newRow("three answers a second") << 3;
        QTest::newRow("fifteen in the first second") << 15;
    }
    void theClockShowsOnlyItsFaceWhileAnswersAreTyped()
    {
        QFETCH(int, answersPerSecond);
        TimedTestWindow* test = startTest(QStringLiteral("Kim"));
        // Typing needs the focus and grabbing needs a painted window, so the test waits until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(test));
        ::popIn(test);
        // Stopping the timer leaves only the hand-fired ticks to move the clock, so each second's
        // picture is taken at a known moment.
        child<QTimer>(test, "clockTimer")->stop(); // its seconds are given by hand
        // Every clock face sits at the same place, so face 0's rectangle covers whichever face
        // shows.
        const QRect clock = child<Picture>(test, "clockFaces", 0)->geometry();
        int typed = 0;
        for (int tick = 1; tick <= 25; ++tick) {
            clockTicks(test, 1);
            const QImage face = test->grab(clock).toImage();
            // Typing starts at tick 5, when the boxes show, and stops after Rows - 1 answers:
            // Enter in the last box would hand the test in and close the window. At 15 a second
            // all 14 answers go in during tick 5; at one a second they run to tick 18, inside the
            // 25 ticks.
            for (int i = 0; i < answersPerSecond && tick >= 5 && typed < TimedTest::Rows - 1; ++i, ++typed) {
                auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                QVERIFY2(box, "an answer box has the focus");
                QTest::keyClicks(box, QStringLiteral("7"));
                // Enter in a box moves the focus on to the next box, so the next key goes there.
                QTest::keyClick(box, Qt::Key_Return);
                QVERIFY2(test->grab(clock).toImage() == face,
                         qPrintable(QStringLiteral("second %1, after answer %2").arg(tick).arg(typed + 1)));
            }
        }
        QCOMPARE(typed, TimedTest::Rows - 1);
    }

    void timeOutWithNoAnswers()
    {
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        // An earlier warning left open should stay open after the time-out; finishing the test
        // closes only results windows and the test window.
        Forms::show<UnansweredNotice>(); // left open from an earlier Done; it outlives the test
        // 61 more ticks bring the clock to tick 66, showing "00", with the window still open.
        clockTicks(test, 61);
        QVERIFY(Forms::isOpen(test));
        // Tick 67 shows the dashes and times the test out, which closes the window and opens the
        // results.
        TimersTesting::fire(test, "clockTimer"); // tick 67
        QCOMPARE(shownClock(test), QStringList{QStringLiteral("--")});
        QVERIFY(!Forms::isOpen<TimedTestWindow>());
        QVERIFY(Forms::isOpen<UnansweredNotice>());
        TimedTestResultsWindow* done = results();
        QVERIFY(done);
        QVERIFY(done->isVisible());
        // A time-out always records the full 60 seconds; empty boxes score 0 and each row is
        // marked Incorrect.
        QCOMPARE(child<QLabel>(done, "secondsTakenLabel")->text(), QStringLiteral("60"));
        QCOMPARE(child<QLabel>(done, "scoreLabel")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(done, "pupilNameLabel")->text(), QStringLiteral("Student Name: Sam"));
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            QCOMPARE(child<QLabel>(done, "questionLabels", n)->text(), TimedTest::questions().at(n - 1));
            QCOMPARE(child<QLabel>(done, "answerLabels", n)->text(), QString());
            QCOMPARE(child<QLabel>(done, "verdictLabels", n)->text(), QStringLiteral("Incorrect"));
        }
    }

    // The time-out is the moment the clock stops: marking the test and building the results
    // window come after it, so they never hold the clock up.
    void theClockStopsBeforeTheResultsWindowIsBuilt()
    {
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        auto* clock = child<QTimer>(test, "clockTimer");
        int stops = 0;
        bool resultsWhenStopped = true;
        // The notifier runs on each change of the timer's active state; only changes to inactive
        // are counted, together with whether a results window was open at that moment.
        const QPropertyNotifier stopped = clock->bindableActive().addNotifier([&] {
            if (clock->isActive())
                return;
            ++stops;
            resultsWhenStopped = Forms::isOpen<TimedTestResultsWindow>();
        });
        clockTicks(test, 61);
        // Through tick 66 the clock timer never stops.
        QCOMPARE(stops, 0);
        clockTicks(test, 1);
        QCOMPARE(stops, 1);
        // On tick 67 the clock stops first; the results window comes later in the same tick.
        QVERIFY(!resultsWhenStopped);
        QVERIFY(results());
    }

    void doneBeforeTheClockStartsTakesNoTime()
    {
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        // Answers are typed at tick 5, before any second is counted, so handing in records 0
        // seconds.
        typeAll(test, TimedTest::correctAnswers());
        QTest::mouseClick(child<PictureButton>(test, "doneButton"), Qt::LeftButton);
        QVERIFY(!Forms::isOpen<TimedTestWindow>());
        QCOMPARE(child<QLabel>(results(), "secondsTakenLabel")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(results(), "scoreLabel")->text(), QStringLiteral("15"));
        QCOMPARE(child<QLabel>(results(), "outOfLabel")->text(), QStringLiteral("OUT OF"));
        QCOMPARE(child<QLabel>(results(), "totalLabel")->text(), QStringLiteral("15"));
    }

    void doneWithAnEmptyBoxWarnsAndTheClockRunsOn()
    {
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        // Ten more ticks bring the count to 10 seconds.
        clockTicks(test, 10);
        QStringList answers = TimedTest::correctAnswers();
        // Row 7 stays empty: typing an empty string puts nothing in its box.
        answers[6].clear();
        typeAll(test, answers);
        // Three clicks still leave one warning open alongside the test.
        for (int i = 0; i < 3; ++i)
            child<PictureButton>(test, "doneButton")->click();
        QCOMPARE(Forms::openForms().size(), 2); // the test and one UnansweredNotice
        QVERIFY(Forms::isOpen<UnansweredNotice>());
        QVERIFY(child<QTimer>(test, "clockTimer")->isActive());
        // The clock runs on behind the warning: one more tick makes 11 seconds.
        clockTicks(test, 1);
        QCOMPARE(QString::number(test->session().secondsTaken()), QStringLiteral("11"));
        QVERIFY(!results());

        // A blank is an answer.
        QTest::keyClicks(child<QLineEdit>(test, "answerBoxes", 7), QStringLiteral(" "));
        child<PictureButton>(test, "doneButton")->click();
        QVERIFY(results());
        QCOMPARE(child<QLabel>(results(), "verdictLabels", 7)->text(), QStringLiteral("Incorrect"));
        QCOMPARE(child<QLabel>(results(), "scoreLabel")->text(), QStringLiteral("14"));
        // No tick came after the warning, so the seconds stay at 11.
        QCOMPARE(child<QLabel>(results(), "secondsTakenLabel")->text(), QStringLiteral("11"));
    }

    // The marking rule is the core's (its table of answers); this row shows the window draws it.
    void markingRule_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        // A right answer with a trailing blank is marked Incorrect.
        QTest::newRow("trailing blank") << 1 << "20 "
                                        << "Incorrect";
    }
    void markingRule()
    {
        QFETCH(int, row);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        QStringList answers = TimedTest::correctAnswers();
        answers[row - 1] = answer;
        typeAll(test, answers);
        child<PictureButton>(test, "doneButton")->click();
        TimedTestResultsWindow* done = results();
        QCOMPARE(child<QLabel>(done, "answerLabels", row)->text(), answer);
        QCOMPARE(child<QLabel>(done, "verdictLabels", row)->text(), verdict);
        // One wrong row out of 15 leaves a score of 14.
        const int right = verdict == QLatin1String("Correct") ? 15 : 14;
        QCOMPARE(child<QLabel>(done, "scoreLabel")->text(), QString::number(right));
    }

    void eraseButtonsClearOnlyTheirRows()
    {
        TimedTestWindow* test = startTest(QStringLiteral("Sam"));
        ::popIn(test, 40);
        child<PictureButton>(test, "eraseAnswerButtons", 2)
            ->click(); // during the pop-in: the box is empty and hidden anyway
        QVERIFY(child<QLineEdit>(test, "answerBoxes", 2)->text().isEmpty());
        ::popIn(test, 110);
        clockTicks(test, 5);
        typeAll(test, TimedTest::correctAnswers());
        // Only sounds played by erasing are counted from here on, and none are expected.
        recorder.cues.clear();
        child<PictureButton>(test, "eraseAnswerButtons", 3)->click();
        QCOMPARE(child<QLineEdit>(test, "answerBoxes", 3)->text(), QString());
        // Erasing row 3 leaves the row below it as typed.
        QCOMPARE(child<QLineEdit>(test, "answerBoxes", 4)->text(), QStringLiteral("7"));
        child<PictureButton>(test, "eraseAllButton")->click();
        for (int n = 1; n <= TimedTest::Rows; ++n)
            QVERIFY(child<QLineEdit>(test, "answerBoxes", n)->text().isEmpty());
        QCOMPARE(recorder.cues, QStringList());
        // Erasing never hands the test in or closes the window.
        QVERIFY(Forms::isOpen(test));
    }

    // What Done checks and what is marked are the answers the boxes show, after every erase.
    void doneAndTheMarkingSeeWhatTheBoxesShow()
    {
        TimedTestWindow* test = answering(QStringLiteral("Sam"));
        typeAll(test, TimedTest::correctAnswers());
        // Erasing row 3 empties its box, so Done shows the warning and no results.
        child<PictureButton>(test, "eraseAnswerButtons", 3)->click();
        child<PictureButton>(test, "doneButton")->click();
        QVERIFY(Forms::isOpen<UnansweredNotice>());
        QVERIFY(!results());

        // Erase All empties every box before the answers are typed again, with row 12 wrong.
        child<PictureButton>(test, "eraseAllButton")->click();
        QStringList answers = TimedTest::correctAnswers();
        answers[11] = QStringLiteral("45");
        typeAll(test, answers);
        child<PictureButton>(test, "doneButton")->click();
        TimedTestResultsWindow* done = results();
        QVERIFY(done);
        for (int n = 1; n <= TimedTest::Rows; ++n)
            QCOMPARE(child<QLabel>(done, "answerLabels", n)->text(), answers.at(n - 1));
        QCOMPARE(child<QLabel>(done, "verdictLabels", 12)->text(), QStringLiteral("Incorrect"));
        QCOMPARE(child<QLabel>(done, "scoreLabel")->text(), QStringLiteral("14"));
    }

    void aSecondTestGetsAFreshResultsWindow()
    {
        TimedTestWindow* first = answering(QStringLiteral("Anna"));
        typeAll(first, TimedTest::correctAnswers());
        child<PictureButton>(first, "doneButton")->click();
        TimedTestResultsWindow* old = results();
        QCOMPARE(child<QLabel>(old, "scoreLabel")->text(), QStringLiteral("15"));
        // The guarded pointer turns null if the old results window is deleted.
        QPointer<TimedTestResultsWindow> oldWatch(old);
        // Runs the pending deferred deletions, so a window closed with a deferred delete is gone
        // before the second test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A later fixed time, so the second results must carry their own time and not the first
        // one's.
        const SeamGuard laterClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 52)); });
        TimedTestWindow* second = answering(QStringLiteral("Ben"));
        QStringList answers = TimedTest::correctAnswers();
        answers[0] = QStringLiteral("21");
        typeAll(second, answers);
        // Three ticks after the questions show make 3 seconds taken.
        clockTicks(second, 3);
        child<PictureButton>(second, "doneButton")->click();

        TimedTestResultsWindow* fresh = results();
        // A new window may reuse the freed address of the old one, so either a different pointer
        // or a deleted old window passes.
        QVERIFY(fresh != old || oldWatch.isNull());
        QVERIFY(!Forms::isOpen(old));
        int open = 0;
        for (Form* form : Forms::openForms())
            open += form->kind() == QLatin1String("TimedTestResultsWindow");
        // Exactly one results window is open: the old one was closed, not reused.
        QCOMPARE(open, 1);
        QCOMPARE(child<QLabel>(fresh, "scoreLabel")->text(), QStringLiteral("14"));
        QCOMPARE(child<QLabel>(fresh, "secondsTakenLabel")->text(), QStringLiteral("3"));
        QCOMPARE(fresh->results().name, QStringLiteral("Ben"));
        QCOMPARE(child<QLabel>(fresh, "pupilNameLabel")->text(), QStringLiteral("Student Name: Ben"));
        // The recorded time is the fixed clock's time in hh-mm and AM/PM form.
        QCOMPARE(fresh->results().time, QStringLiteral("03-52 PM"));
        QCOMPARE(child<QLabel>(fresh, "verdictLabels", 1)->text(), QStringLiteral("Incorrect"));
    }

    void clockTimersAreTheRightPace()
    {
        TimedTestWindow* test = startTest(QStringLiteral("Sam"));
        // The pop-in ticks every 25 ms and the clock every second; the clock timer must be a
        // precise timer, so its seconds don't drift.
        QCOMPARE(child<QTimer>(test, "popInTimer")->interval(), 25);
        QCOMPARE(child<QTimer>(test, "clockTimer")->interval(), 1000);
        QCOMPARE(child<QTimer>(test, "clockTimer")->timerType(), Qt::PreciseTimer);
    }

private:
    // Records every sound cue while the fixture's sound seam routes sounds to it.
    RecordingSoundBackend recorder;
};

// Builds a test program that runs every private slot of the fixture, with init before and cleanup
// after each.
QTEST_MAIN(MentalTestTest)
#include "TimedTestWindow_test.moc"
