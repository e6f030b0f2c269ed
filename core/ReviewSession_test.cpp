// One review level without any window: the pool a choice gives, judging, going back, the phases
// and the clocks, the record handed to the report, and the change of level a real level offers.
#include "core/Clock.h"
#include "core/DateTexts.h"
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/SampleChoices.h"

#include <QTest>

#include <algorithm>

using review::LevelOffer;
using review::ReviewChoice;
using review::ReviewSession;

namespace {

// Loads one operation's bank at one level into a fresh list, so a test can use the bank as a value
// instead of filling an out-parameter itself.
QStringList bankOf(banks::Operation op, int level)
{
    QStringList items;
    banks::loadBank(op, level, items);
    return items;
}

// Lets the Correct!/Sorry! pause run out.
void endPause(ReviewSession& session)
{
    // Ticks the pause FeedbackSeconds times, the length the session itself declares, so callers
    // leave the pause finished whatever that length is. Once the level is over, the extra ticks
    // change nothing, as theFeedbackPauseLastsTwoTicks checks.
    for (int n = 0; n < ReviewSession::FeedbackSeconds; ++n)
        session.tickFeedback();
}

} // namespace

// Registers both enums with Qt's meta-type system, which a QTest data column needs before it can
// hold them; phasesAndClocks_data does this with Phase.
Q_DECLARE_METATYPE(LevelOffer)
Q_DECLARE_METATYPE(ReviewSession::Phase)

class ReviewSessionTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSeeds;

private slots:
    void init()
    {
        // Runs before every test function. Assigning to the held guard first releases the previous
        // test's replacement and then holds the new one, so every test starts from the same seed
        // run 7, 8, 9, and so on. The lambda is mutable so that each call hands out the next seed.
        fixedSeeds = review::fixSeeds([seed = std::uint32_t(7)]() mutable { return seed++; });
    }

    // --- The pool ---

    void trimmingThePool_data()
    {
        // Each row is a pool size before and after trimming. A pool of 39 or 40 loses one item (40
        // becomes 39, 1 becomes 0), an empty pool stays empty instead of going below nought, and
        // one item over MostQuestions is cut to exactly MostQuestions.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("empty stays empty") << 0 << 0;
        QTest::newRow("one goes") << 1 << 0;
        QTest::newRow("39-item bank") << 39 << 38;
        QTest::newRow("40-item bank") << 40 << 39;
        QTest::newRow("just over") << review::MostQuestions + 1 << review::MostQuestions;
        QTest::newRow("two operations") << 78 << review::MostQuestions;
        QTest::newRow("operation and all facts") << 130 << review::MostQuestions;
    }
    void trimmingThePool()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        // The entries are their own indexes as text, so the check below can tell which positions
        // survived the cut.
        QStringList pool;
        for (int i = 0; i < before; ++i)
            pool << QString::number(i);
        review::removeExtraQuestions(pool);
        QCOMPARE(pool.size(), after);
        // The cut is from the end: what stays is the front of the pool.
        for (int i = 0; i < after; ++i)
            QCOMPARE(pool.at(i), QString::number(i));
    }

    // copyList appends its source onto its target. With the same list passed as both, the original
    // two entries are expected to be appended once, giving four, not a list that keeps growing
    // while it is read.
    void copyingAListOntoItselfDoublesIt()
    {
        QStringList list{"a", "b"};
        review::copyList(list, list);
        QCOMPARE(list, (QStringList{"a", "b", "a", "b"}));
    }

    // Checks that the same seed gives the same order, that the order really changes, and, by
    // sorting, that no entry is lost or added; an empty list must come back empty.
    void shuffleKeepsEveryEntryAndRepeatsWithItsSeed()
    {
        QStringList pool;
        for (int i = 0; i < 40; ++i)
            pool << QStringLiteral("%1 + 1 = %2").arg(i).arg(i + 1);
        QStringList first = pool;
        QStringList second = pool;
        // Two engines with equal seeds start in the same state, so equal results show that shuffle
        // draws its randomness only from the engine it is handed.
        std::mt19937 a(99), b(99);
        review::shuffle(first, a);
        review::shuffle(second, b);
        QCOMPARE(first, second);
        // With seed 99 and these 40 distinct entries this check is fixed rather than chance, since
        // the same seed always gives the same order.
        QVERIFY(first != pool);
        std::sort(first.begin(), first.end());
        std::sort(pool.begin(), pool.end());
        QCOMPARE(first, pool);
        QStringList empty;
        // Engine a has already been advanced by the shuffle above; the empty list must still come
        // through unchanged.
        review::shuffle(empty, a);
        QVERIFY(empty.isEmpty());
    }

    // The whole pool before trimming, in the order the lists go in.
    void poolOrder()
    {
        // The expected lists are loaded straight from the banks, so the expectation does not rest
        // on buildPool.
        const QStringList addition = bankOf(banks::Operation::Addition, 2);
        const QStringList division = bankOf(banks::Operation::Division, 2);
        // Addition's list comes before division's, in line with the full order addition,
        // subtraction, division, multiplication checked below.
        QCOMPARE(review::buildPool(SampleChoices::choice("da", 2)), addition + division);

        // All facts with addition: addition's list holds its bank and all facts' ten, and goes in twice.
        QStringList add, sub, div, mul;
        banks::loadBank(banks::Operation::Addition, 1, add);
        // loadAllFacts takes its lists as mul, div, sub, add, not in the pool's order, and adds
        // into add, which already holds addition's level 1 bank.
        banks::loadAllFacts(1, mul, div, sub, add);
        const QStringList pool = review::buildPool(SampleChoices::choice("fa", 0));
        // Fifty is the bank plus all facts' ten, so this pins that loadAllFacts appended to the
        // list rather than replacing it.
        QCOMPARE(add.size(), 50);
        // Level 0 here loads level 1, as noLevelChosenPractisesLevelOne checks.
        QCOMPARE(pool, add + add + sub + div + mul);
    }

    void aSessionStartsReady()
    {
        // A real session: the constructor builds the pool from the banks and trims it, and the
        // name given stays on the choice.
        ReviewSession session(SampleChoices::choice("s", 1, QStringLiteral("Eve")));
        // A 39-fact bank loses one: 38, all from subtraction level 1.
        QCOMPARE(session.total(), 38);
        // total() and the pool size agree at the start because nothing has been judged yet.
        QCOMPARE(session.pool().size(), 38);
        const QStringList bank = bankOf(banks::Operation::Subtraction, 1);
        for (const QString& fact : session.pool())
            QVERIFY(bank.contains(fact));
        QCOMPARE(session.choice().name, QStringLiteral("Eve"));
        // One comparison covers both counts and the level clock starting at nought.
        QCOMPARE(session.correctCount() + session.incorrectCount() + session.levelSeconds(), 0);
        QVERIFY(session.questions().isEmpty());
        // practises() is true only for the level practised, which is 1 here.
        QVERIFY(session.practises(1));
        QVERIFY(!session.practises(0) && !session.practises(2) && !session.practises(3));
    }

    // A level's size follows from its banks: a 39-fact bank loses one, anything larger is cut to 40.
    void aLevelsTotal_data()
    {
        // Addition's 39 comes from a 40-item bank losing one, as in trimmingThePool's 40-item row.
        // Subtraction's 38 comes from its 39-fact bank.
        QTest::addColumn<QString>("ops");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("total");
        QTest::newRow("addition, level 2") << "a" << 2 << 39;
        QTest::newRow("addition, level 3") << "a" << 3 << 39;
        QTest::newRow("addition, level 5") << "a" << 5 << 39;
        QTest::newRow("addition and subtraction, level 1") << "as" << 1 << 40;
        QTest::newRow("multiplication and division, level 4") << "md" << 4 << 40;
        QTest::newRow("subtraction, level 4") << "s" << 4 << 38;
        QTest::newRow("subtraction, level 1") << "s" << 1 << 38;
    }
    void aLevelsTotal()
    {
        QFETCH(QString, ops);
        QFETCH(int, level);
        QFETCH(int, total);
        // The session is const, so total() and pool() must be callable on a const object.
        const ReviewSession session(SampleChoices::choice(ops, level));
        QCOMPARE(session.total(), total);
        QCOMPARE(session.pool().size(), total);
    }

    void noLevelChosenPractisesLevelOne()
    {
        // Level 0 means no level was chosen, and levelPractised() turns it into 1.
        QCOMPARE(SampleChoices::choice("a", 0).levelPractised(), 1);
        QCOMPARE(ReviewSession(SampleChoices::choice("a", 0)).pool().size(),
                 ReviewSession(SampleChoices::choice("a", 1)).pool().size());
        // buildPool comes before trimming, so comparing it entry for entry shows that both choices
        // start from the very same pool.
        QCOMPARE(review::buildPool(SampleChoices::choice("a", 0)), review::buildPool(SampleChoices::choice("a", 1)));
    }

    // Judging, going back and the clocks keep the five record lists in step.
    void aLevelPlayedThrough()
    {
        // Each fact splits at "= " into a question and its answer: "3  x  2 = 6" gives question "3
        // x  2 " and right answer "6", which is what the check inside the loop rebuilds.
        const QStringList facts{"3  x  2 = 6", "25 - 13 = 12", "100 ÷ 5 = 20"};
        // withPool takes these facts as the whole pool, so the total is their count, 3, with no
        // bank and no trimming.
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("ms", 3), facts);
        QCOMPARE(session.total(), 3);

        QVERIFY(session.present());
        session.tickQuestion();
        // Going back records nothing, resets the question clock and leaves the pool at 3, so a
        // presented question is not used up until it is judged.
        session.goBack();
        QVERIFY(session.questions().isEmpty());
        QCOMPARE(session.questionSeconds(), 0);
        QCOMPARE(session.pool().size(), 3);

        QStringList answered;
        // Each question gets two question-clock ticks and one level tick, so every seconds entry
        // reads "2" and the level clock ends at 3.
        for (int n = 0; n < 3; ++n) {
            QVERIFY(session.present());
            QVERIFY(facts.contains(session.question() + QStringLiteral("= ") + session.rightAnswer()));
            session.tickQuestion();
            session.tickQuestion();
            session.tickLevel();
            // Right, then a blank, then a wrong one with a leading nought.
            const QString given = n == 0 ? session.rightAnswer() : n == 1 ? QString() : "0" + session.rightAnswer();
            QCOMPARE(session.judge(given).right, n == 0);
            // Only the third judgement ends the level, when the pool of three is used up.
            QCOMPARE(session.levelOver(), n == 2);
            endPause(session);
        }
        // With the pool empty, present() gives no question.
        QVERIFY(!session.present());
        QCOMPARE(session.correctCount(), 1);
        QCOMPARE(session.incorrectCount(), 2);
        QCOMPARE(session.verdicts(), (QStringList{"Correct", "Incorrect", "Incorrect"}));
        QCOMPARE(session.seconds(), (QStringList{"2", "2", "2"}));
        QCOMPARE(session.answers().at(1), QStringLiteral("No Answer"));

        // The choice made without a name gives "Ann" here, unlike "Eve" above.
        const ReviewResultsFile::Record record = session.record();
        QCOMPARE(record.name, QStringLiteral("Ann"));
        QCOMPARE(record.total, QStringLiteral("3"));
        QCOMPARE(record.score, QStringLiteral("1"));
        // Time taken is the level clock, 3, not the sum of the question seconds, 6.
        QCOMPARE(record.timeTaken, QStringLiteral("3"));
        // There are four slots, one per operation; a chosen operation's name is padded by a space
        // on each side. "ms" fills the second and third slots, and the others stay empty.
        QCOMPARE(record.operations,
                 (std::array<QString, 4>{QString(), QStringLiteral(" Subtraction "), QStringLiteral(" Multiplication "),
                                         QString()}));
        // Each row takes the entries at the same index of the session's lists.
        QCOMPARE(record.rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(record.rows[i].question, session.questions().at(i));
            QCOMPARE(record.rows[i].answer, session.answers().at(i));
            QCOMPARE(record.rows[i].rightAnswer, session.rightAnswers().at(i));
            QCOMPARE(record.rows[i].verdict, session.verdicts().at(i));
        }
    }

    // Judging or going back with no question up changes nothing: a judged question stays judged.
    void nothingIsUp()
    {
        // Two equal facts, so the fact left after one is judged is known.
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("a", 1), {"1  + 1 = 2", "1  + 1 = 2"});
        // With nothing presented, judging returns an empty Outcome and records nothing.
        QCOMPARE(session.judge(QStringLiteral("2")), ReviewSession::Outcome{});
        session.goBack();
        QVERIFY(session.questions().isEmpty() && session.answers().isEmpty());
        QCOMPARE(session.pool().size(), 2);
        session.present();
        QVERIFY(session.awaitingAnswer());
        QVERIFY(session.judge(QStringLiteral("2")).right);
        QVERIFY(!session.awaitingAnswer());
        // Go Back after judging does not undo it. The next judge also returns an empty Outcome,
        // one Correct stays recorded, and the pool is down from 2 to 1.
        session.goBack();
        QCOMPARE(session.judge(QStringLiteral("2")), ReviewSession::Outcome{});
        QCOMPARE(session.questions().size(), 1);
        QCOMPARE(session.verdicts(), QStringList{"Correct"});
        QCOMPARE(session.correctCount(), 1);
        QCOMPARE(session.pool().size(), 1);
    }

    // tickFeedback() is true only on the tick that ends the pause: false, then true, then false
    // once it is over. A wrong answer pauses the same way.
    void theFeedbackPauseLastsTwoTicks()
    {
        // Three facts: the last answer ends the level rather than pausing it.
        ReviewSession session =
            ReviewSession::withPool(SampleChoices::choice("a", 1), {"1  + 1 = 2", "1  + 1 = 2", "1  + 1 = 2"});
        session.present();
        session.judge(QStringLiteral("2"));
        QVERIFY(!session.tickFeedback());
        QVERIFY(session.tickFeedback());
        // Over: a further tick ends nothing more.
        QVERIFY(!session.tickFeedback());
        session.present();
        session.judge(QStringLiteral("3"));
        QVERIFY(!session.tickFeedback());
        QVERIFY(session.tickFeedback());
    }

    // Where the level stands after each move, and which clocks run there. Moves: P a target gives
    // a question, R and W a right and a wrong answer, B Go Back, F a tick of the pause, S Stay.
    void phasesAndClocks_data()
    {
        // Each row plays its moves on a fresh session holding copies of one fact. At level 2, the
        // twentieth right answer holds the level for an offer; at level 3, the twentieth wrong one
        // does. While the level is held, no clock runs and pause ticks do not release it.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("facts");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<ReviewSession::Phase>("phase");
        QTest::addColumn<QString>("clocks"); // q question, l level, f pause
        using Phase = ReviewSession::Phase;
        // Only the level clock runs until a question is up.
        QTest::newRow("a fresh level") << 1 << 3 << "" << Phase::ChoosingTarget << "l";
        QTest::newRow("a question up") << 1 << 3 << "P" << Phase::QuestionUp << "ql";
        QTest::newRow("gone back") << 1 << 3 << "PB" << Phase::ChoosingTarget << "l";
        QTest::newRow("judged right") << 1 << 3 << "PR" << Phase::FeedbackPause << "lf";
        QTest::newRow("judged wrong") << 1 << 3 << "PW" << Phase::FeedbackPause << "lf";
        QTest::newRow("one tick into the pause") << 1 << 3 << "PRF" << Phase::FeedbackPause << "lf";
        QTest::newRow("the pause over") << 1 << 3 << "PRFF" << Phase::ChoosingTarget << "l";
        QTest::newRow("a target during the pause") << 1 << 3 << "PRP" << Phase::FeedbackPause << "lf";
        // Go Back during the pause keeps the pause, because the question is already judged.
        QTest::newRow("Go Back during the pause") << 1 << 3 << "PWB" << Phase::FeedbackPause << "lf";
        // With one fact, the last answer ends the level and stops every clock, with no pause.
        QTest::newRow("the last answer") << 1 << 1 << "PR" << Phase::LevelOver << "";
        QTest::newRow("the offer holds the level") << 2 << 39 << "19*PRFF PR" << Phase::HeldForOffer << "";
        QTest::newRow("the held pause does not tick") << 2 << 39 << "19*PRFF PRFF" << Phase::HeldForOffer << "";
        QTest::newRow("Stay resumes the pause") << 2 << 39 << "19*PRFF PRS" << Phase::FeedbackPause << "lf";
        QTest::newRow("after Stay the pause ends") << 2 << 39 << "19*PRFF PRSFF" << Phase::ChoosingTarget << "l";
        QTest::newRow("Stay with no offer changes nothing") << 2 << 39 << "PRS" << Phase::FeedbackPause << "lf";
        QTest::newRow("an easier offer") << 3 << 39 << "19*PWFF PW" << Phase::HeldForOffer << "";
    }
    void phasesAndClocks()
    {
        QFETCH(int, level);
        QFETCH(int, facts);
        QFETCH(QString, moves);
        QFETCH(ReviewSession::Phase, phase);
        QFETCH(QString, clocks);
        // Every fact is the same, so "12" is always right and "11" always wrong, whatever order
        // the questions come in.
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("a", level),
                                                        QStringList(facts, QStringLiteral("3  x  4 = 12")));
        // "19*PRFF" repeats the moves after the star nineteen times.
        QString played;
        // "19*PRFF PR" splits into "19*PRFF" and "PR". The first becomes PRFF nineteen times, 76
        // moves, and the second is taken as it is, giving 78 moves.
        for (const QString& part : moves.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype star = part.indexOf(u'*');
            played += star < 0 ? part : part.mid(star + 1).repeated(part.left(star).toInt());
        }
        for (QChar move : played) {
            // Characters other than the six moves fall through the switch and do nothing.
            switch (move.unicode()) {
            case 'P': session.present(); break;
            case 'R': session.judge(QStringLiteral("12")); break;
            case 'W': session.judge(QStringLiteral("11")); break;
            case 'B': session.goBack(); break;
            case 'F': session.tickFeedback(); break;
            case 'S': session.resumeAfterOffer(); break;
            }
        }
        QCOMPARE(session.phase(), phase);
        QCOMPARE(session.questionClockRuns(), clocks.contains(u'q'));
        QCOMPARE(session.levelClockRuns(), clocks.contains(u'l'));
        QCOMPARE(session.feedbackClockRuns(), clocks.contains(u'f'));
        // A clock that does not run counts nothing.
        const int questionBefore = session.questionSeconds();
        const int levelBefore = session.levelSeconds();
        session.tickQuestion();
        session.tickLevel();
        QCOMPARE(session.questionSeconds(), questionBefore + (clocks.contains(u'q') ? 1 : 0));
        QCOMPARE(session.levelSeconds(), levelBefore + (clocks.contains(u'l') ? 1 : 0));
    }

    // Each question counts its own seconds from nought.
    void theQuestionClockStartsAtEachQuestion()
    {
        // Three ticks followed by Go Back reset the question clock. The next question records "1",
        // because the tick during the pause is not counted, and the last one, judged at once,
        // records "0".
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("a", 1), QStringList(3, "1  + 1 = 2"));
        session.present();
        session.tickQuestion();
        session.tickQuestion();
        session.tickQuestion();
        session.goBack();
        QCOMPARE(session.questionSeconds(), 0);
        session.present();
        session.tickQuestion();
        session.judge(QStringLiteral("2"));
        session.tickQuestion();
        endPause(session);
        session.present();
        session.judge(QStringLiteral("2"));
        QCOMPARE(session.seconds(), (QStringList{"1", "0"}));
    }

    // The report's record is dated by one reading of the program's clock.
    void theRecordIsDatedByTheClock()
    {
        // The clock seam returns this fixed moment while the guard lives; 15:45:30 is expected as
        // "03-45 PM", with a two-digit twelve-hour hour, a dash and no seconds.
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45, 30)); });
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("a", 1), {"1  + 1 = 2"});
        session.present();
        session.judge(QStringLiteral("2"));
        QVERIFY(session.levelOver());
        const ReviewResultsFile::Record record = session.datedRecord();
        // The expected date goes through the same dateText, so this checks the record's use of it,
        // not its format.
        const QString date = dateText(QDate(2026, 12, 10));
        QCOMPARE(record.dateText, date);
        QCOMPARE(record.dateLine, QStringLiteral("Date: ") + date);
        QCOMPARE(record.timeText, QStringLiteral("03-45 PM"));
        // Everything else as the undated record has it.
        QCOMPARE(record.rows.size(), 1);
        QCOMPARE(record.score, session.record().score);
        QVERIFY(session.record().dateText.isEmpty());
    }

    // The offer a real level makes: at its twentieth right answer, and never with its last answer.
    void aSessionOffersOnceAtTwenty()
    {
        // Thirty-nine copies of one fact, so each answer's rightness is set by the loop alone.
        QStringList facts;
        for (int n = 0; n < 39; ++n)
            facts << QStringLiteral("1  + 1 = 2");
        ReviewSession session = ReviewSession::withPool(SampleChoices::choice("a", 2), facts);
        for (int n = 1; n <= 39; ++n) {
            QVERIFY(session.present());
            const ReviewSession::Outcome outcome = session.judge(n <= 20 ? QStringLiteral("2") : QStringLiteral("5"));
            // Answers 1 to 20 are right, so the Harder offer comes with the twentieth.
            QCOMPARE(outcome.offer, n == 20 ? LevelOffer::Harder : LevelOffer::None);
            QCOMPARE(outcome.levelOver, n == 39);
            QCOMPARE(session.heldForOffer(), n == 20);
            // Called every round; with no offer held it changes nothing, as the "Stay with no
            // offer changes nothing" row shows.
            session.resumeAfterOffer();
            endPause(session);
        }
        // Twenty facts, all answered right: the twentieth right answer is also the last, and the
        // level ends with no offer.
        ReviewSession shortLevel = ReviewSession::withPool(SampleChoices::choice("a", 2), facts.mid(0, 20));
        ReviewSession::Outcome last;
        for (int n = 1; n <= 20; ++n) {
            shortLevel.present();
            last = shortLevel.judge(QStringLiteral("2"));
            endPause(shortLevel);
        }
        QVERIFY(shortLevel.levelOver());
        QVERIFY(last.levelOver);
        QCOMPARE(last.offer, LevelOffer::None);
    }
};

QTEST_GUILESS_MAIN(ReviewSessionTest)
#include "ReviewSession_test.moc"
