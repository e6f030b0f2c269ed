// The timed test by keyboard alone: the introduction's Next and name box, the answer boxes from
// the moment the clock starts, I'm Done! and "Whoops", and the results window a held Enter meets.
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/KeysTesting.h"
#include "kit/SoundCue.h"
#include "notices/NoNameNotice.h"
#include "notices/Notice.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "core/TimedTestResults.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

using FormsTesting::child;

namespace {
using namespace KeysTesting;

TimedTestWindow* testWindow()
{
    return static_cast<TimedTestWindow*>(Forms::find(QStringLiteral("TimedTestWindow")));
}

// A test for Kim up to the tick of the clock timer that puts the questions up.
TimedTestWindow* answering()
{
    TimedTestWindow* test = front<TimedTestWindow>();
    test->begin(QStringLiteral("Kim"));
    while (!child<QTimer>(test, "clockTimer")->isActive())
        TimersTesting::fire(test, "popInTimer");
    while (!child<QLineEdit>(test, "answerBoxes", 1)->isEnabled())
        TimersTesting::fire(test, "clockTimer");
    return test;
}

// The introduction with the name box up, as Enter on the button it opens on (Next) leaves it.
TimedTestIntro* askingForTheName()
{
    TimedTestIntro* intro = front<TimedTestIntro>();
    press(Qt::Key_Return);
    return intro;
}

} // namespace

class TimedTestKeyboardTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSound;
private slots:
    void init() { fixedSound = Sound::fixBackend(&recorder); }
    void cleanup() { FormsTesting::closeAll(); }

    // --- The introduction ---

    // While the rules build up only Next (and Tab to Go Back) does anything.
    void keysDuringTheAnimationDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("held");
        QTest::newRow("a digit") << int(Qt::Key_4) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
        QTest::newRow("Enter held") << int(Qt::Key_Return) << true;
        QTest::newRow("Space held") << int(Qt::Key_Space) << true;
    }
    void keysDuringTheAnimationDoNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, held);
        TimedTestIntro* intro = front<TimedTestIntro>();
        for (int tick = 0; tick < 40; ++tick)
            TimersTesting::fire(intro, "animationTimer");
        press(key, held);
        QCOMPARE(FormsTesting::openKinds(), QStringList{"TimedTestIntro"});
        QVERIFY(child<QTimer>(intro, "animationTimer")->isActive());
        QVERIFY(child<PictureButton>(intro, "nextButton")->isVisible());
        QVERIFY(!child<QLineEdit>(intro, "nameBox")->isVisible());
    }

    void enterInTheNameBoxIsStartTest()
    {
        TimedTestIntro* intro = askingForTheName();
        QVERIFY(child<QLineEdit>(intro, "nameBox")->isVisible());
        QCOMPARE(focusName(), QStringLiteral("nameBox"));
        QTest::keyClicks(child<QLineEdit>(intro, "nameBox"), QStringLiteral("Kim"));
        press(Qt::Key_Return, true); // the repeats of a held Enter start nothing
        QVERIFY(Forms::isOpen(intro));
        press(Qt::Key_Return);
        QVERIFY(!Forms::isOpen(intro));
        QVERIFY(testWindow());
        QCOMPARE(testWindow()->session().name(), QStringLiteral("Kim"));
    }

    // Enter with the name box empty asks for a name; Escape goes back to the box.
    void afterNoNameTheFocusIsInTheNameBox()
    {
        TimedTestIntro* intro = askingForTheName();
        press(Qt::Key_Return);
        Form* noName = Forms::find(QStringLiteral("NoNameNotice"));
        QVERIFY(noName);
        QVERIFY(QTest::qWaitForWindowActive(noName));
        press(Qt::Key_Escape);
        QVERIFY(!Forms::isOpen(noName));
        QVERIFY(!testWindow());
        QVERIFY(QTest::qWaitForWindowActive(intro));
        QCOMPARE(focusName(), QStringLiteral("nameBox"));
    }

    // --- The test window ---

    void theFirstBoxHasTheKeyboardAsTheClockStarts()
    {
        TimedTestWindow* test = answering();
        QCOMPARE(focusName(), QStringLiteral("answerBoxes1"));
        typeDigits(QStringLiteral("20"));
        QCOMPARE(test->session().answer(1), QStringLiteral("20"));
    }

    void enterAndTabGoOnToTheNextBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void enterAndTabGoOnToTheNextBox()
    {
        QFETCH(int, key);
        answering();
        for (int n = 2; n <= TimedTest::Rows; ++n) {
            press(key);
            QCOMPARE(focusName(), QStringLiteral("answerBoxes%1").arg(n));
        }
    }

    // A held Enter stays in its box: it would otherwise run down the boxes to I'm Done!.
    void aHeldEnterStaysInItsBox()
    {
        answering();
        for (int repeat = 0; repeat < 20; ++repeat)
            press(Qt::Key_Return, true);
        QCOMPARE(focusName(), QStringLiteral("answerBoxes1"));
        QCOMPARE(FormsTesting::openKinds(), QStringList{"TimedTestWindow"});
    }

    // Enter in the last box is I'm Done!: with a box still empty it says "Whoops", whose Escape
    // goes back to that box.
    void enterInTheLastBoxIsDone()
    {
        TimedTestWindow* test = answering();
        const QStringList answers = TimedTest::correctAnswers();
        for (int n = 1; n <= TimedTest::Rows; ++n) {
            if (n != 6)
                typeDigits(answers.at(n - 1));
            if (n < TimedTest::Rows)
                press(Qt::Key_Return);
        }
        press(Qt::Key_Return);
        Form* whoops = Forms::find(QStringLiteral("UnansweredNotice"));
        QVERIFY(whoops);
        QVERIFY(QTest::qWaitForWindowActive(whoops));
        press(Qt::Key_Escape);
        QVERIFY(!Forms::isOpen(whoops));
        QVERIFY(QTest::qWaitForWindowActive(test));
        QCOMPARE(focusName(), QStringLiteral("answerBoxes6"));
        typeDigits(answers.at(5));
        child<QLineEdit>(test, "answerBoxes", TimedTest::Rows)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        auto* results = static_cast<TimedTestResultsWindow*>(Forms::find(QStringLiteral("TimedTestResultsWindow")));
        QVERIFY(results);
        QCOMPARE(results->results().score, QStringLiteral("15"));
    }

    // The results window opens on Save Results: the held Enter that finished the test neither
    // closes it unsaved nor saves it twice.
    void aHeldEnterDoesNotCloseTheResults()
    {
        TimedTestWindow* test = answering();
        for (int n = 1; n <= TimedTest::Rows; ++n)
            QTest::keyClicks(child<QLineEdit>(test, "answerBoxes", n), QStringLiteral("1"));
        child<QLineEdit>(test, "answerBoxes", TimedTest::Rows)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        auto* results = static_cast<TimedTestResultsWindow*>(Forms::find(QStringLiteral("TimedTestResultsWindow")));
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowActive(results));
        QCOMPARE(focusName(), QStringLiteral("saveButton"));
        for (int repeat = 0; repeat < 10; ++repeat)
            press(Qt::Key_Return, true);
        QCOMPARE(FormsTesting::openKinds(), QStringList{"TimedTestResultsWindow"});
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(TimedTestKeyboardTest)
#include "keyboard_test.moc"
