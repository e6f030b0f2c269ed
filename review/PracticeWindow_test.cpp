// The practice loop: presenting, judging, the feedback pause, going back, and a whole level.
#include "testsupport/FormsTesting.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "notices/ConfirmQuitNotice.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "review/ReviewSetupWindow.h"
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
// Places run from the highest to the lowest. enterOnPad offsets into this order to right-align an
// answer, and padShown walks every place by these stems.
const char* const Places[3] = {"hundreds", "tens", "ones"};

// Looks up a named child of the window by object name and type. A missing name logs a warning that
// names it, then returns null; callers use the result directly.
template <class T = QWidget> T* part(PracticeWindow* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no part named %s", qPrintable(name));
    return found;
}
PictureButton* button(PracticeWindow* window, const char* name)
{
    return part<PictureButton>(window, QString::fromLatin1(name));
}
QLabel* label(PracticeWindow* window, const char* name)
{
    return part<QLabel>(window, QString::fromLatin1(name));
}
QTimer* timer(PracticeWindow* window, const char* name)
{
    return part<QTimer>(window, QString::fromLatin1(name));
}
// Targets are named "target1" to "target5", counting from one as the window's arrays do.
PictureButton* target(PracticeWindow* window, int n)
{
    return part<PictureButton>(window, QStringLiteral("target%1").arg(n));
}

// Enters `answer` on the pad as a pupil would, one digit button per place.
void enterOnPad(PracticeWindow* window, const QString& answer)
{
    // This right-aligns the answer on the three places. For "30", first is 1, so '3' goes to tens
    // and '0' to ones; for "" the loop clicks nothing and the pad stays blank. The answer must
    // have at most three digits.
    const int first = 3 - int(answer.size());
    for (int i = 0; i < answer.size(); ++i) {
        // This builds a name such as "tensDigit3" from the place stem and the digit's value.
        const QString name = QString::fromLatin1(Places[first + i]) + QStringLiteral("Digit")
            + QString::number(answer.at(i).digitValue());
        auto* digit = window->findChild<PictureButton*>(name);
        // A failing QVERIFY2 returns only from this helper. The calling test carries on, but it is
        // already marked as failed.
        QVERIFY2(digit && digit->isVisibleTo(window), qPrintable(name));
        digit->click();
    }
}

// A practice window with a pool of the given facts, as the set-up leaves it.
PracticeWindow* reviewWith(const QStringList& pool)
{
    // Sets up an addition choice at level 1 for a pupil. The pool is handed over as given instead
    // of being built by the set-up window.
    review::ReviewChoice choice;
    choice.addition = true;
    choice.level = 1;
    choice.name = QStringLiteral("Ann");
    return ReviewFlow::startLevel(review::ReviewSession::withPool(choice, pool));
}

void endPause(PracticeWindow* window)
{
    // The pause must already be running. It is then ended by firing its timer FeedbackSeconds
    // times, which theFeedbackPauseLastsTwoTicks pins down as two ticks.
    QVERIFY(timer(window, "feedbackTimer")->isActive());
    TimersTesting::fire(window, "feedbackTimer", review::ReviewSession::FeedbackSeconds);
}

// Returns true if any pad part of any place can be seen: its back, its blank, or one of its ten
// digit buttons or tiles (for example "onesTile7").
bool padShown(PracticeWindow* window)
{
    for (const char* place : Places) {
        const QString stem = QString::fromLatin1(place);
        for (const char* kind : {"Back", "Blank"}) {
            if (part(window, stem + QString::fromLatin1(kind))->isVisibleTo(window))
                return true;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            for (const char* kind : {"Digit", "Tile"}) {
                if (part(window, stem + QString::fromLatin1(kind) + QString::number(digit))->isVisibleTo(window))
                    return true;
            }
        }
    }
    return false;
}

// Returns true only if all five targets are in the asked state. A mixture fails both checks, so
// false does not mean merely "not all enabled".
bool targetsEnabled(PracticeWindow* window, bool enabled)
{
    for (int n = 1; n <= 5; ++n) {
        if (target(window, n)->isEnabled() != enabled)
            return false;
    }
    return true;
}
} // namespace

// Each test opens its windows through the forms registry. It hears sounds through the recorder and
// draws questions from seeds fixed in init.
class PracticeTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSeeds, fixedSound;
private slots:
    // Runs before each test: it empties the recorded cues, sends sound to the recorder and fixes
    // the seeds.
    void init()
    {
        recorder.cues.clear();
        fixedSound = Sound::fixBackend(&recorder);
        quint32 seed = 5;
        // The lambda is mutable, so its own copy of seed goes up with each call: 5, 6, 7 and so
        // on. Each test therefore sees the same draws.
        fixedSeeds = review::fixSeeds([seed]() mutable { return seed++; });
    }
    // Closes every form, notices included, so that nothing carries over into the next test.
    void cleanup() { FormsTesting::closeAll(); }

    // --- The window ---

    void opensWithEverythingAtItsStart()
    {
        // Opened with no session, the window has an empty pool. No level plate shows, the pad is
        // away and the level clock already runs.
        PracticeWindow* window = Forms::show<PracticeWindow>();
        QCOMPARE(window->size(), QSize(899, 536));
        for (int level = 1; level <= 5; ++level)
            QVERIFY(part(window, QStringLiteral("levelPlate%1").arg(level))->isHidden());
        QVERIFY(timer(window, "levelTimer")->isActive());
        QVERIFY(!timer(window, "questionTimer")->isActive());
        QVERIFY(!padShown(window));
        QVERIFY(!button(window, "goBackButton")->isVisibleTo(window));
        QVERIFY(targetsEnabled(window, true));
        QCOMPARE(label(window, "questionLabel")->font().pixelSize(), 96);
        QCOMPARE(target(window, 3)->size(), QSize(207, 183));
    }

    void presentingAQuestion()
    {
        // The question text is the fact up to "= ", keeping its spacing. The two-digit answer
        // opens only the tens and ones blanks.
        PracticeWindow* window = reviewWith({QStringLiteral("10 x  3 = 30")});
        target(window, 2)->click();
        QCOMPARE(label(window, "questionLabel")->text(), QStringLiteral("10 x  3 "));
        QCOMPARE(window->session().rightAnswer(), QStringLiteral("30"));
        QCOMPARE(window->session().questions(), QStringList{"10 x  3 "});
        QCOMPARE(window->session().rightAnswers(), QStringList{"30"});
        // The fact leaves the pool only when it is judged, not when it is asked.
        QCOMPARE(window->session().pool().size(), 1); // asked, not yet judged
        QCOMPARE(recorder.cues, QStringList{"\\OPEN.WAV"});
        QVERIFY(timer(window, "questionTimer")->isActive());
        QVERIFY(targetsEnabled(window, false));
        QVERIFY(label(window, "questionLabel")->isVisible());
        QCOMPARE(label(window, "questionLabel")->pos(), QPoint(224, 152));
        QVERIFY(button(window, "goBackButton")->isVisible());
        QVERIFY(button(window, "checkAnswerButton")->isVisible());
        QVERIFY(part(window, QStringLiteral("tensBlank"))->isVisible()
                && part(window, QStringLiteral("onesBlank"))->isVisible());
        QVERIFY(!part(window, QStringLiteral("hundredsBlank"))->isVisible());
    }

    void anEmptyPoolIgnoresTheTargets()
    {
        // With nothing to ask, a click on a target changes nothing and plays no cue.
        PracticeWindow* window = reviewWith({});
        target(window, 1)->click();
        QVERIFY(window->session().questions().isEmpty());
        QVERIFY(!label(window, "questionLabel")->isVisible());
        QVERIFY(targetsEnabled(window, true));
        QCOMPARE(recorder.cues, QStringList{});
    }

    // Each row gives the fact, the digits keyed on the pad, what the session records as the
    // answer, and the verdict. An empty pad is recorded as "No Answer".
    void judging_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("correct");
        QTest::newRow("one digit right") << "3  x  2 = 6"
                                         << "6"
                                         << "6" << true;
        QTest::newRow("two digits right") << "25 - 13 = 12"
                                          << "12"
                                          << "12" << true;
        QTest::newRow("three digits right") << "100 ÷ 5 = 20"
                                            << "20"
                                            << "20" << true;
        QTest::newRow("wrong digit") << "7  -  5  = 2"
                                     << "3"
                                     << "3" << false;
        QTest::newRow("blank answer") << "10 x 10 = 100"
                                      << ""
                                      << "No Answer" << false;
    }
    void judging()
    {
        QFETCH(QString, fact);
        QFETCH(QString, entered);
        QFETCH(QString, recorded);
        QFETCH(bool, correct);
        // Two copies, so the level does not end with this answer.
        PracticeWindow* window = reviewWith({fact, fact});
        target(window, 1)->click();
        enterOnPad(window, entered);
        // One tick of the question clock before checking, so the recorded seconds are "1".
        TimersTesting::fire(window, "questionTimer");
        button(window, "checkAnswerButton")->click();
        QCOMPARE(window->session().answers(), QStringList{recorded});
        QCOMPARE(window->session().seconds(), QStringList{"1"});
        QCOMPARE(window->session().verdicts(), QStringList{correct ? "Correct" : "Incorrect"});
        QCOMPARE(label(window, "correctCountLabel")->text(), QString::number(correct ? 1 : 0));
        QCOMPARE(label(window, "incorrectCountLabel")->text(), QString::number(correct ? 0 : 1));
        QCOMPARE(part<Picture>(window, QStringLiteral("correctBanner"))->isVisible(), correct);
        QCOMPARE(part<Picture>(window, QStringLiteral("sorryBanner"))->isVisible(), !correct);
        QCOMPARE((correct ? part<Picture>(window, QStringLiteral("correctBanner"))
                          : part<Picture>(window, QStringLiteral("sorryBanner")))
                     ->pos(),
                 QPoint(248, 144));
        QVERIFY(timer(window, "feedbackTimer")->isActive());
        // After judging, one copy is left, the question clock is back at nought and the pad is
        // away. The question itself stays shown.
        QCOMPARE(window->session().pool().size(), 1);
        QCOMPARE(QString::number(window->session().questionSeconds()), QStringLiteral("0"));
        QVERIFY(!timer(window, "questionTimer")->isActive());
        QVERIFY(!padShown(window));
        // The question stays on its panel under the banner.
        QVERIFY(label(window, "questionLabel")->isVisible());
    }

    void checkingBeforeTheFirstSecondRecordsNought()
    {
        PracticeWindow* window = reviewWith({"1  + 1 = 2", "1  + 1 = 2"});
        target(window, 1)->click();
        // Checking with no tick and an empty pad records nought seconds.
        button(window, "checkAnswerButton")->click();
        QCOMPARE(window->session().seconds(), QStringList{"0"});
    }

    void theFeedbackPauseLastsTwoTicks()
    {
        PracticeWindow* window = reviewWith({"1  + 1 = 2", "1  + 1 = 2"});
        target(window, 1)->click();
        enterOnPad(window, QStringLiteral("2"));
        button(window, "checkAnswerButton")->click();
        // The first tick leaves the banner up and the targets still locked.
        TimersTesting::fire(window, "feedbackTimer");
        QVERIFY(part<Picture>(window, QStringLiteral("correctBanner"))->isVisible());
        QVERIFY(targetsEnabled(window, false));
        // The second tick ends the pause. The banner is hidden and moved out of sight, the targets
        // come back, and the question area goes.
        TimersTesting::fire(window, "feedbackTimer");
        QVERIFY(!part<Picture>(window, QStringLiteral("correctBanner"))->isVisible());
        QCOMPARE(part<Picture>(window, QStringLiteral("correctBanner"))->x(), 912); // parked outside the window
        QVERIFY(targetsEnabled(window, true));
        QVERIFY(!timer(window, "feedbackTimer")->isActive());
        QVERIFY(!label(window, "questionLabel")->isVisible());
        QVERIFY(!button(window, "goBackButton")->isVisible());
    }

    // Double clicks during the pause must not judge, erase or take back anything.
    void thePauseIgnoresTheQuestionButtons()
    {
        // Three copies, so one judgment leaves the pool non-empty and the pause is not cut short
        // by the level ending.
        PracticeWindow* window = reviewWith({"4  + 4 = 8", "4  + 4 = 8", "4  + 4 = 8"});
        target(window, 1)->click();
        button(window, "checkAnswerButton")->click();
        const QStringList pool = window->session().pool();
        // During the pause, a second check, an erase and a go back each leave the pool, the
        // records and the counts as they were. No close cue is played either.
        button(window, "checkAnswerButton")->click();
        button(window, "eraseAnswerButton")->click();
        button(window, "goBackButton")->click();
        QCOMPARE(window->session().pool(), pool);
        QCOMPARE(window->session().questions().size(), 1);
        QCOMPARE(window->session().rightAnswers().size(), 1);
        QCOMPARE(window->session().answers(), QStringList{"No Answer"});
        QCOMPARE(window->session().seconds().size(), 1);
        QCOMPARE(window->session().verdicts().size(), 1);
        QCOMPARE(label(window, "incorrectCountLabel")->text(), QStringLiteral("1"));
        QVERIFY(!padShown(window));
        QVERIFY(part<Picture>(window, QStringLiteral("sorryBanner"))->isVisible());
        QVERIFY(timer(window, "feedbackTimer")->isActive());
        QCOMPARE(recorder.cues, QStringList{"\\OPEN.WAV"});
    }

    // Held by a level-change offer: the pause's timer stopped, the banner still up; the question
    // buttons still ignored. Stay lets the pause run out as usual.
    void anOfferHoldsThePause()
    {
        // Thirty-nine copies, so the pool outlasts the twenty wrong answers given here.
        PracticeWindow* window = reviewWith(QStringList(39, QStringLiteral("4  + 4 = 8")));
        // Nineteen wrong answers, each with its pause ended. The twentieth, below, brings up the
        // easier-level offer.
        for (int n = 1; n < 20; ++n) {
            target(window, 1)->click();
            button(window, "checkAnswerButton")->click();
            endPause(window);
        }
        target(window, 1)->click();
        button(window, "checkAnswerButton")->click();
        Form* offer = Forms::find(QStringLiteral("EasierLevelOffer"));
        QVERIFY(offer);
        // While the offer is up, the feedback timer is stopped but the sorry banner stays.
        QVERIFY(!timer(window, "feedbackTimer")->isActive());
        QVERIFY(part<Picture>(window, QStringLiteral("sorryBanner"))->isVisible());
        // These clicks come during the held pause, so the question and incorrect counts remain at
        // twenty.
        button(window, "goBackButton")->click();
        button(window, "checkAnswerButton")->click();
        QCOMPARE(window->session().questions().size(), 20);
        QCOMPARE(window->session().incorrectCount(), 20);
        // Choosing to stay restarts the feedback timer, which endPause requires, and the pause
        // then runs out as usual.
        offer->findChild<PictureButton*>(QStringLiteral("stayButton"))->click();
        endPause(window);
        QVERIFY(targetsEnabled(window, true));
    }

    // Going back leaves the pool, and takes back only what the abandoned question recorded.
    void recordsStayInStepThroughGoBack_data()
    {
        // 'W' checks an empty pad, so it records "No Answer". Each R or W is followed by the end
        // of the pause.
        QTest::addColumn<QString>("moves"); // T target, B go back, R right, W wrong (then the pause ends)
        QTest::newRow("back at once") << "TB";
        QTest::newRow("back then answer") << "TBTR";
        QTest::newRow("back twice between answers") << "TRTBTBTW";
        QTest::newRow("answers only") << "TRTWTR";
        QTest::newRow("back after answers") << "TWTRTBTB";
    }
    void recordsStayInStepThroughGoBack()
    {
        QFETCH(QString, moves);
        // The answers range from one to three digits, including 0 and 100. This way enterOnPad
        // fills every width of the pad.
        const QStringList facts{"2  + 3 = 5", "12 + 4 = 16", "60 + 40 = 100",
                                "9  - 9 = 0", "3  x  3 = 9", "8  + 1 = 9"};
        PracticeWindow* window = reviewWith(facts);
        int judged = 0;
        int right = 0;
        QStringList cues;
        // The expected cues are built alongside the moves. Targets add an open cue and go back
        // adds a close cue, while judging adds none, as the final comparison checks.
        for (QChar move : moves) {
            switch (move.unicode()) {
            case 'T':
                target(window, 1)->click();
                cues << QStringLiteral("\\OPEN.WAV");
                break;
            case 'B':
                button(window, "goBackButton")->click();
                cues << QStringLiteral("\\CLOSE.WAV");
                QVERIFY(!padShown(window));
                QVERIFY(!timer(window, "questionTimer")->isActive());
                QVERIFY(targetsEnabled(window, true));
                break;
            case 'R':
            case 'W':
                if (move == QLatin1Char('R')) {
                    enterOnPad(window, window->session().rightAnswer());
                    ++right;
                }
                button(window, "checkAnswerButton")->click();
                ++judged;
                endPause(window);
                break;
            }
        }
        // Go back returns the question to the pool, so the pool shrinks only by the number judged.
        QCOMPARE(window->session().pool().size(), facts.size() - judged);
        for (const QStringList* list :
             {&window->session().questions(), &window->session().rightAnswers(), &window->session().answers(),
              &window->session().seconds(), &window->session().verdicts()})
            QCOMPARE(list->size(), judged);
        QCOMPARE(label(window, "correctCountLabel")->text().toInt()
                     + label(window, "incorrectCountLabel")->text().toInt(),
                 judged);
        QCOMPARE(label(window, "correctCountLabel")->text(), QString::number(right));
        // Entry i of every list is one question: its text and its answer belong together.
        for (int i = 0; i < judged; ++i) {
            const QString fact =
                window->session().questions().at(i) + QStringLiteral("= ") + window->session().rightAnswers().at(i);
            QVERIFY2(facts.contains(fact), qPrintable(fact));
            const bool wasRight = window->session().verdicts().at(i) == QStringLiteral("Correct");
            QCOMPARE(window->session().answers().at(i) == window->session().rightAnswers().at(i), wasRight);
        }
        QCOMPARE(recorder.cues, cues);
    }

    // Exit only opens the quit notice. The window stays open and both clocks keep running.
    void exitAsksWithoutStoppingAnything()
    {
        PracticeWindow* window = reviewWith({"1  + 1 = 2"});
        target(window, 1)->click();
        button(window, "exitButton")->click();
        QVERIFY(Forms::isOpen<ConfirmQuitNotice>());
        QVERIFY(Forms::isOpen(window));
        QVERIFY(timer(window, "questionTimer")->isActive());
        QVERIFY(timer(window, "levelTimer")->isActive());
    }

    void theClocksCountInText()
    {
        PracticeWindow* window = reviewWith({"1  + 1 = 2", "1  + 1 = 2"});
        // Ten level ticks show "10". Below, twelve question ticks count to 12, and go back resets
        // the question clock to 0.
        for (int i = 0; i < 10; ++i)
            TimersTesting::fire(window, "levelTimer");
        QCOMPARE(label(window, "levelTimeLabel")->text(), QStringLiteral("10"));
        target(window, 1)->click();
        for (int i = 0; i < 12; ++i)
            TimersTesting::fire(window, "questionTimer");
        QCOMPARE(QString::number(window->session().questionSeconds()), QStringLiteral("12"));
        button(window, "goBackButton")->click();
        QCOMPARE(QString::number(window->session().questionSeconds()), QStringLiteral("0"));
    }

    // A whole level, started from the set-up window as a pupil would, with fixed seeds.
    void aWholeLevelPlayedThrough()
    {
        // Plays one level from the set-up window with seeds counting from 2024. The guard holds
        // those seeds only until the lambda returns.
        auto playLevel = [this](QStringList& questions) {
            quint32 seed = 2024;
            const SeamGuard levelSeeds = review::fixSeeds([seed]() mutable { return seed++; });
            ReviewSetupWindow* setup = ReviewFlow::openSetup();
            setup->findChild<PictureButton*>(QStringLiteral("additionFace"))->click();
            setup->findChild<PictureButton*>(QStringLiteral("levelFace5"))->click(); // no level-change offers at 5
            setup->findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(QStringLiteral("Ann"));
            setup->findChild<PictureButton*>(QStringLiteral("startButton"))->click();
            // Deletes forms scheduled with deleteLater, such as the set-up window after start,
            // before the practice window is fetched.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            PracticeWindow* window = Forms::get<PracticeWindow>();
            // With these seeds, the set-up builds a pool of 39 facts for level 5 addition.
            QCOMPARE(window->session().pool().size(), 39);
            const QStringList pool = window->session().pool();

            // The targets cycle from 1 to 5, and i % 4 question ticks give recorded seconds of 0
            // to 3. Even rounds enter the right answer and odd ones leave the pad blank, giving 20
            // correct and 19 "No Answer" over the 39 rounds.
            for (int i = 0; i < 39; ++i) {
                QVERIFY(Forms::isOpen(window));
                target(window, 1 + i % 5)->click();
                for (int tick = 0; tick < i % 4; ++tick)
                    TimersTesting::fire(window, "questionTimer");
                if (i % 2 == 0)
                    enterOnPad(window, window->session().rightAnswer());
                button(window, "checkAnswerButton")->click();
                // The last answer ends the level and closes the window, so its pause is not ended.
                if (i < 38)
                    endPause(window);
            }
            // The last answer ends the level; the window is on its way out, records intact.
            QVERIFY(!Forms::isOpen(window));
            // The window object is still reachable here, so its session and labels can be read
            // after the level is over.
            QCOMPARE(window->session().pool().size(), 0);
            QCOMPARE(label(window, "correctCountLabel")->text(), QStringLiteral("20"));
            QCOMPARE(label(window, "incorrectCountLabel")->text(), QStringLiteral("19"));
            QCOMPARE(label(window, "correctTotalLabel")->text(), QStringLiteral("39"));
            QCOMPARE(window->session().questions().size(), 39);
            QStringList asked;
            for (int i = 0; i < 39; ++i) {
                // Each record keeps the seconds, verdict and answer of its round, in asking order.
                QCOMPARE(window->session().seconds().at(i), QString::number(i % 4));
                QCOMPARE(window->session().verdicts().at(i), QLatin1String(i % 2 == 0 ? "Correct" : "Incorrect"));
                QCOMPARE(window->session().answers().at(i),
                         i % 2 == 0 ? window->session().rightAnswers().at(i) : QStringLiteral("No Answer"));
                asked << window->session().questions().at(i) + QStringLiteral("= ")
                        + window->session().rightAnswers().at(i);
            }
            // Every pool entry was asked exactly once.
            QStringList expected;
            // Each pool fact is rebuilt from its parts in the same question-and-answer form as the
            // asked list. Both lists are sorted because the asking order need not follow the pool
            // order.
            for (const QString& fact : pool) {
                const banks::FactParts parts = banks::readFact(fact);
                expected << parts.question + QStringLiteral("= ") + parts.answer;
            }
            QStringList sortedAsked = asked;
            std::sort(sortedAsked.begin(), sortedAsked.end());
            std::sort(expected.begin(), expected.end());
            QCOMPARE(sortedAsked, expected);
            // The asked order is handed out, and every form is closed so that the second play
            // starts fresh.
            questions = asked;
            FormsTesting::closeAll();
        };
        QStringList first, second;
        playLevel(first);
        // The comparison of two plays means nothing if the first one failed, so the test stops
        // there.
        if (QTest::currentTestFailed())
            return;
        playLevel(second);
        // The same seeds must give the same questions in the same order on both plays.
        QCOMPARE(second, first);
    }

private:
    // Receives every cue played while the sound seam points at it. init clears it before each
    // test.
    RecordingSoundBackend recorder;
};

// Builds the application and runs each private slot as a test. The moc include is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(PracticeTest)
#include "PracticeWindow_test.moc"
