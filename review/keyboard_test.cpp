// The facts review by keyboard alone: the set-up's choices by Tab and Space, the targets, the pad
// by digit keys, Backspace and Enter, the feedback pause and held keys, and the level-change offer.
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/KeysTesting.h"
#include "kit/SoundCue.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/Notice.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "review/ReviewSetupWindow.h"
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {
// The set-up window as the main menu opens it, active, so keys reach it.
ReviewSetupWindow* setupInFront()
{
    ReviewSetupWindow* setup = ReviewFlow::openSetup();
    if (!QTest::qWaitForWindowActive(setup))
        qWarning("the set-up window did not become the active window");
    return setup;
}

using namespace KeysTesting;

const char* const Places[3] = {"hundreds", "tens", "ones"};

QWidget* part(PracticeWindow* window, const QString& name)
{
    QWidget* found = window->findChild<QWidget*>(name);
    if (!found)
        qWarning("no part named %s", qPrintable(name));
    return found;
}
QWidget* target(PracticeWindow* window, int n)
{
    return part(window, QStringLiteral("target%1").arg(n));
}

// A level started as the set-up starts one, on these facts, with the keyboard in its window.
PracticeWindow* reviewWith(const QStringList& pool, int level = 1)
{
    review::ReviewChoice choice;
    choice.addition = true;
    choice.level = level;
    choice.name = QStringLiteral("Ann");
    PracticeWindow* window = ReviewFlow::startLevel(review::ReviewSession::withPool(choice, pool));
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the practice window did not become the active window");
    return window;
}

// A question put up by the keyboard: the first target and Enter.
void presentByKeys(PracticeWindow* window)
{
    target(window, 1)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
}

void endPause(PracticeWindow* window)
{
    QVERIFY(window->findChild<QTimer*>(QStringLiteral("feedbackTimer"))->isActive());
    TimersTesting::fire(window, "feedbackTimer", review::ReviewSession::FeedbackSeconds);
}

bool padShown(PracticeWindow* window)
{
    for (const char* place : Places) {
        for (int digit = 0; digit <= 9; ++digit) {
            if (part(window, QString::fromLatin1(place) + QStringLiteral("Digit") + QString::number(digit))
                    ->isVisibleTo(window))
                return true;
        }
    }
    return false;
}

// The digit each place tile shows, "-" for a blank tile, "" for a place not on show; hundreds first.
QString placesShown(PracticeWindow* window)
{
    QString shown;
    for (const char* place : Places) {
        const QString stem = QString::fromLatin1(place);
        if (part(window, stem + QStringLiteral("Blank"))->isVisibleTo(window))
            shown += QLatin1Char('-');
        for (int digit = 0; digit <= 9; ++digit)
            if (part(window, stem + QStringLiteral("Tile") + QString::number(digit))->isVisibleTo(window))
                shown += QString::number(digit);
    }
    return shown;
}

} // namespace

class ReviewKeyboardTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSeeds, fixedSound;
private slots:
    void init()
    {
        fixedSound = Sound::fixBackend(&recorder);
        quint32 seed = 5;
        fixedSeeds = review::fixSeeds([seed]() mutable { return seed++; });
    }
    void cleanup() { FormsTesting::closeAll(); }

    // --- The practice window ---

    void targetsAreReachedByTabAndArrowsAndGiveAQuestion_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("give");
        QTest::newRow("Tab, Space") << int(Qt::Key_Tab) << int(Qt::Key_Space);
        QTest::newRow("Right arrow, Enter") << int(Qt::Key_Right) << int(Qt::Key_Return);
        QTest::newRow("Down arrow, keypad Enter") << int(Qt::Key_Down) << int(Qt::Key_Enter);
    }
    void targetsAreReachedByTabAndArrowsAndGiveAQuestion()
    {
        QFETCH(int, move);
        QFETCH(int, give);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12")});
        target(window, 1)->setFocus(Qt::TabFocusReason);
        press(move);
        QCOMPARE(focusName(), QStringLiteral("target2"));
        press(give);
        QVERIFY(window->session().awaitingAnswer());
        QCOMPARE(window->session().question(), QStringLiteral("3  x  4 "));
        // Enter now checks: the focus waits on Check Answer, not on Exit or a used-up target.
        QCOMPARE(focusName(), QStringLiteral("checkAnswerButton"));
    }

    void digitKeysFillThePadHighestPlaceFirst_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("keys"); // "<" is Backspace
        QTest::addColumn<QString>("places"); // as the tiles show them, hundreds first
        QTest::addColumn<bool>("right");
        QTest::newRow("one digit") << "3  x  2 = 6"
                                   << "6"
                                   << "6" << true;
        QTest::newRow("two digits: tens, then ones") << "3  x  4 = 12"
                                                     << "12"
                                                     << "12" << true;
        QTest::newRow("two digits the wrong way round") << "3  x  4 = 12"
                                                        << "21"
                                                        << "21" << false;
        QTest::newRow("one of two digits: the tens") << "3  x  4 = 12"
                                                     << "1"
                                                     << "1-" << false;
        QTest::newRow("three digits") << "10 x 11 = 110"
                                      << "110"
                                      << "110" << true;
        QTest::newRow("a full pad takes no more") << "3  x  2 = 6"
                                                  << "67"
                                                  << "6" << true;
        QTest::newRow("Backspace erases, then again") << "3  x  4 = 12"
                                                      << "9<12"
                                                      << "12" << true;
        QTest::newRow("letters and signs go nowhere") << "3  x  4 = 12"
                                                      << "a1-x.2"
                                                      << "12" << true;
        QTest::newRow("Backspace on an empty pad") << "3  x  4 = 12"
                                                   << "<<12"
                                                   << "12" << true;
    }
    void digitKeysFillThePadHighestPlaceFirst()
    {
        QFETCH(QString, fact);
        QFETCH(QString, keys);
        QFETCH(QString, places);
        QFETCH(bool, right);
        // Two copies, so the level does not end with this answer.
        PracticeWindow* window = reviewWith({fact, fact});
        presentByKeys(window);
        for (QChar key : keys) {
            if (key == QLatin1Char('<'))
                press(Qt::Key_Backspace);
            else if (key.isDigit())
                typeDigits(QString(key));
            else if (key.isLetter())
                press(Qt::Key_A + (key.toLatin1() - 'a'), false, QString(key));
            else
                press(key.unicode(), false, QString(key)); // Qt's key codes of signs are their characters
        }
        QCOMPARE(placesShown(window), places);
        press(Qt::Key_Return);
        QVERIFY(window->session().inFeedbackPause());
        QCOMPARE(window->session().correctCount(), right ? 1 : 0);
        QCOMPARE(window->session().incorrectCount(), right ? 0 : 1);
    }

    // With the focus on a digit of the pad, Space or Enter chooses that digit, as they press every
    // focused button; Enter on Check Answer then checks.
    void enterOrSpaceOnAPadDigitChoosesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterOrSpaceOnAPadDigitChoosesIt()
    {
        QFETCH(int, key);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        part(window, QStringLiteral("tensDigit1"))->setFocus(Qt::TabFocusReason);
        press(key);
        part(window, QStringLiteral("onesDigit2"))->setFocus(Qt::TabFocusReason);
        press(key);
        QVERIFY(window->session().awaitingAnswer());
        QCOMPARE(placesShown(window), QStringLiteral("12"));
        part(window, QStringLiteral("checkAnswerButton"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(window->session().inFeedbackPause());
        QCOMPARE(window->session().correctCount(), 1);
    }

    // The focus never falls to Exit: not when the pad it stood on goes with the verdict (Check
    // Answer keeps it through the pause), nor after Go Back (back on the target used).
    void theFocusNeverFallsToExit()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        typeDigits(QStringLiteral("12"));
        part(window, QStringLiteral("onesDigit2"))->setFocus(Qt::TabFocusReason);
        static_cast<QAbstractButton*>(part(window, QStringLiteral("checkAnswerButton")))->click();
        QVERIFY(window->session().inFeedbackPause());
        QCOMPARE(focusName(), QStringLiteral("checkAnswerButton"));
        endPause(window);
        QCOMPARE(focusName(), QStringLiteral("target1"));

        target(window, 3)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        part(window, QStringLiteral("goBackButton"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(!window->session().awaitingAnswer());
        QCOMPARE(focusName(), QStringLiteral("target3"));
    }

    // The pause holds for keys as for clicks: nothing is judged, put up, erased or typed.
    void keysDuringThePauseDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("held");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter held") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("a digit") << int(Qt::Key_5) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
    }
    void keysDuringThePauseDoNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, held);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        typeDigits(QStringLiteral("12"));
        press(Qt::Key_Return);
        QVERIFY(window->session().inFeedbackPause());
        const QStringList answered = window->session().questions();

        press(key, held);
        QVERIFY(window->session().inFeedbackPause());
        QCOMPARE(window->session().questions(), answered);
        QCOMPARE(window->session().correctCount(), 1);
        QVERIFY(!window->session().awaitingAnswer());
        QVERIFY(!padShown(window));
        QCOMPARE(placesShown(window), QString());
    }

    // Between questions no pad is up: Backspace, digits and Enter must not bring the last one back.
    void keysBetweenQuestionsDoNothing_data()
    {
        QTest::addColumn<int>("key"); // negative: the repeats of the key held down
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("a digit") << int(Qt::Key_7);
        QTest::newRow("Enter held") << -int(Qt::Key_Return);
        QTest::newRow("Space held") << -int(Qt::Key_Space);
    }
    void keysBetweenQuestionsDoNothing()
    {
        QFETCH(int, key);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        typeDigits(QStringLiteral("12"));
        press(Qt::Key_Return);
        endPause(window);
        press(std::abs(key), key < 0);
        QVERIFY(!padShown(window));
        QCOMPARE(placesShown(window), QString());
        QVERIFY(!window->session().awaitingAnswer());
        QCOMPARE(window->session().questions().size(), 1);
    }

    // Enter held down after a check: the repeats neither judge again nor put up the next question.
    void aHeldEnterJudgesOneQuestionOnly()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        typeDigits(QStringLiteral("12"));
        press(Qt::Key_Return);
        for (int repeat = 0; repeat < 5; ++repeat)
            press(Qt::Key_Return, true);
        endPause(window);
        QCOMPARE(focusName(), QStringLiteral("target1"));
        for (int repeat = 0; repeat < 5; ++repeat)
            press(Qt::Key_Return, true);
        QVERIFY(!window->session().awaitingAnswer());
        QCOMPARE(window->session().questions().size(), 1);
        // The next press, let go and pressed again, gives the next question.
        press(Qt::Key_Return);
        QVERIFY(window->session().awaitingAnswer());
    }

    void afterTheVerdictTheFocusWaitsOnTheTargetUsed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Correct!") << "12";
        QTest::newRow("Sorry!") << "13";
        QTest::newRow("nothing typed") << "";
    }
    void afterTheVerdictTheFocusWaitsOnTheTargetUsed()
    {
        QFETCH(QString, typed);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        target(window, 4)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        typeDigits(typed);
        press(Qt::Key_Return);
        endPause(window);
        // Never on Exit, where the next Enter would leave the level.
        QCOMPARE(focusName(), QStringLiteral("target4"));
    }

    void escapeOnAnOfferIsStay_data()
    {
        QTest::addColumn<bool>("harder");
        QTest::newRow("harder level") << true;
        QTest::newRow("easier level") << false;
    }
    void escapeOnAnOfferIsStay()
    {
        QFETCH(bool, harder);
        QStringList pool;
        for (int i = 0; i < 39; ++i)
            pool << QStringLiteral("3  x  4 = 12");
        PracticeWindow* window = reviewWith(pool, 2);
        for (int question = 1; question <= 20; ++question) {
            if (question > 1)
                endPause(window);
            presentByKeys(window);
            typeDigits(harder ? QStringLiteral("12") : QStringLiteral("11"));
            press(Qt::Key_Return);
        }
        Form* offer = harder ? static_cast<Form*>(Forms::find(QStringLiteral("HarderLevelOffer")))
                             : static_cast<Form*>(Forms::find(QStringLiteral("EasierLevelOffer")));
        QVERIFY(offer);
        QVERIFY(QTest::qWaitForWindowActive(offer));
        QCOMPARE(focusName(), QStringLiteral("stayButton"));
        press(Qt::Key_Escape);
        QVERIFY(!Forms::isOpen(offer));
        QVERIFY(Forms::isOpen(window));
        QCOMPARE(window->session().choice().level, 2);
        // The level goes on: the pause runs out and the keyboard is back on a target.
        QVERIFY(target(window, 1)->isVisible());
        endPause(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(focusName(), QStringLiteral("target1"));
    }

    void escapeOnAreYouSureIsNo()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12")});
        presentByKeys(window);
        part(window, QStringLiteral("exitButton"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        auto* sure = static_cast<Form*>(Forms::find(QStringLiteral("ConfirmQuitNotice")));
        QVERIFY(sure);
        QVERIFY(QTest::qWaitForWindowActive(sure));
        press(Qt::Key_Escape);
        QVERIFY(!Forms::isOpen(sure));
        QVERIFY(Forms::isOpen(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The question is still up: back to answering it.
        QCOMPARE(focusName(), QStringLiteral("checkAnswerButton"));
        typeDigits(QStringLiteral("12"));
        press(Qt::Key_Return);
        QCOMPARE(window->session().correctCount(), 1);
    }

    // --- The set-up window ---

    // Space on a face chooses it and leaves the focus on it; Space again undoes it.
    void everyChoiceByTabAndSpace_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Addition") << "additionFace"
                                  << "addition";
        QTest::newRow("Subtraction") << "subtractionFace"
                                     << "subtraction";
        QTest::newRow("Multiplication") << "multiplicationFace"
                                        << "multiplication";
        QTest::newRow("Division") << "divisionFace"
                                  << "division";
        QTest::newRow("All Facts") << "allFactsFace"
                                   << "allFacts";
        QTest::newRow("Level 1") << "levelFace1"
                                 << "level 1";
        QTest::newRow("Level 5") << "levelFace5"
                                 << "level 5";
    }
    void everyChoiceByTabAndSpace()
    {
        QFETCH(QString, face);
        QFETCH(QString, chosen);
        ReviewSetupWindow* setup = setupInFront();
        auto held = [setup, &chosen] {
            const review::ReviewChoice c = setup->choice();
            if (chosen.startsWith(QLatin1String("level ")))
                return c.level == chosen.mid(6).toInt();
            const QHash<QString, bool> operations{{"addition", c.addition},
                                                  {"subtraction", c.subtraction},
                                                  {"multiplication", c.multiplication},
                                                  {"division", c.division},
                                                  {"allFacts", c.allFacts}};
            return operations.value(chosen);
        };
        // Reached by Tab from the first face.
        setup->findChild<QWidget*>(QStringLiteral("additionFace"))->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < 20 && focusName() != face; ++step)
            press(Qt::Key_Tab);
        QCOMPARE(focusName(), face);
        press(Qt::Key_Space);
        QVERIFY(held());
        QCOMPARE(focusName(), face);
        press(Qt::Key_Space);
        QVERIFY(!held());
        QCOMPARE(focusName(), face);
    }

    // Tab follows the steps and meets nothing the pupil cannot see.
    void tabGoesThroughTheStepsInOrder()
    {
        ReviewSetupWindow* setup = setupInFront();
        setup->findChild<QWidget*>(QStringLiteral("additionFace"))->setFocus(Qt::TabFocusReason);
        QStringList visited{focusName()};
        for (int step = 0; step < 14; ++step) {
            press(Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited,
                 (QStringList{"additionFace", "subtractionFace", "multiplicationFace", "divisionFace", "allFactsFace",
                              "nameBox", "eraseNameButton", "playAsClassButton", "levelFace1", "levelFace2",
                              "levelFace3", "levelFace4", "levelFace5", "goBackButton", "startButton"}));
    }

    void enterInTheNameBoxIsStart()
    {
        ReviewSetupWindow* setup = setupInFront();
        setup->findChild<QWidget*>(QStringLiteral("additionFace"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        auto* nameBox = setup->findChild<QLineEdit*>(QStringLiteral("nameBox"));
        nameBox->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(nameBox, QStringLiteral("Zoe"));
        press(Qt::Key_Return, true); // a held Enter's repeats start nothing
        QVERIFY(Forms::isOpen(setup));
        press(Qt::Key_Return);
        QVERIFY(!Forms::isOpen(setup));
        auto* practice = static_cast<PracticeWindow*>(Forms::find(QStringLiteral("PracticeWindow")));
        QVERIFY(practice);
        QCOMPARE(practice->session().choice().name, QStringLiteral("Zoe"));
        QVERIFY(practice->session().choice().addition);
    }

    // Start with no facts chosen: Escape closes the notice and the focus is back on the facts.
    void afterNoFactsTheFocusIsOnTheFacts()
    {
        ReviewSetupWindow* setup = setupInFront();
        setup->findChild<QWidget*>(QStringLiteral("startButton"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        Form* notice = Forms::find(QStringLiteral("NoFactsNotice"));
        QVERIFY(notice);
        QVERIFY(QTest::qWaitForWindowActive(notice));
        press(Qt::Key_Escape);
        QVERIFY(!Forms::isOpen(notice));
        QVERIFY(QTest::qWaitForWindowActive(setup));
        QCOMPARE(focusName(), QStringLiteral("additionFace"));
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(ReviewKeyboardTest)
#include "keyboard_test.moc"
