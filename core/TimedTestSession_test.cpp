// The timed test without a window: what each timer tick asks for, the seconds counted, Done, the
// single finish, the marking and the results record.
#include "core/Clock.h"
#include "core/TimedTestSession.h"

#include <QTest>

#include <algorithm>

using TimedTest::Session;
using TimedTest::Step;

namespace {

// Gives each step the short word used in the expected lists below. Row and countdown steps carry
// their value, and clock steps go through clockText, so a clock step at 0 reads "clock 00".
QString describe(const Step& step)
{
    switch (step.what) {
    case Step::ShowRow: return QStringLiteral("row %1").arg(step.value);
    case Step::PopSound: return QStringLiteral("pop");
    case Step::ShowGetReady: return QStringLiteral("get ready");
    case Step::StartClock: return QStringLiteral("clock on");
    case Step::ClearClock: return QStringLiteral("clear");
    case Step::ShowCountdown: return QStringLiteral("countdown %1").arg(step.value);
    case Step::ShowStartBanner: return QStringLiteral("START");
    case Step::StartBannerToTop: return QStringLiteral("START to top");
    case Step::HideGetReady: return QStringLiteral("hide get ready");
    case Step::ShowQuestions: return QStringLiteral("questions");
    case Step::ShowDoneAndEraseAll: return QStringLiteral("buttons");
    case Step::ShowClock: return QStringLiteral("clock %1").arg(TimedTest::clockText(step.value));
    case Step::CountSecond: return QStringLiteral("second");
    case Step::StopClock: return QStringLiteral("clock off");
    case Step::TimeOut: return QStringLiteral("time out");
    }
    // Reached only for a What value outside the enumerators handled above.
    return QStringLiteral("?");
}

// Keeps the order of the steps, so a comparison also checks the order in which the schedule adds
// them.
QStringList describe(const TimedTest::Steps& steps)
{
    QStringList words;
    for (const Step& step : steps)
        words << describe(step);
    return words;
}

// Runs the pop-in to its end, then `clockTicks` ticks of the clock.
void runClock(Session& session, int clockTicks)
{
    // The 150 ticks are PopStart minus PopEnd (200 minus 50). This is exactly the pop-in's length,
    // and any further pop ticks would return nothing.
    for (int i = 0; i < 150; ++i)
        session.popTick();
    // With five ticks the questions are up, the clock counter stands at 60 and no second has been
    // counted yet.
    for (int i = 0; i < clockTicks; ++i)
        session.clockTick();
}

// The answers list must have at least Rows items, because at() is used for each row.
void answerAll(Session& session, const QStringList& answers)
{
    for (int row = 1; row <= TimedTest::Rows; ++row)
        session.setAnswer(row, answers.at(row - 1));
}

} // namespace

class TimedTestSessionTest : public QObject {
    Q_OBJECT
private slots:

    // Each row runs `popTicks` pop-in ticks, then `clockTicks` clock ticks, and looks at the steps
    // of the last tick and the counters after it.
    void schedule_data()
    {
        QTest::addColumn<int>("popTicks");
        QTest::addColumn<int>("clockTicks");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("popCount");
        QTest::addColumn<int>("clockCount");
        QTest::addColumn<int>("seconds");
        // Adds one data row with its six values, in the column order declared above.
        auto row = [](const char* name, int pop, int clock, QStringList steps, int popCount, int clockCount,
                      int seconds) {
            QTest::newRow(name) << pop << clock << steps << popCount << clockCount << seconds;
        };
        // The counter is lowered before the lookup, and 199 has no steps.
        row("pop 1: nothing yet", 1, 0, {}, 199, 65, 0);
        row("pop 9", 9, 0, {}, 191, 65, 0);
        // After ten ticks the counter is 190, which is 200 minus 10 times 1, the key for row 1.
        row("pop 10: row 1", 10, 0, {"row 1", "pop"}, 190, 65, 0);
        row("pop 11", 11, 0, {}, 189, 65, 0);
        row("pop 20: row 2", 20, 0, {"row 2", "pop"}, 180, 65, 0);
        row("pop 80: row 8", 80, 0, {"row 8", "pop"}, 120, 65, 0);
        row("pop 140: row 14", 140, 0, {"row 14", "pop"}, 60, 65, 0);
        // Row 15 and the get-ready steps share the count 50, so their steps are merged in the
        // order they were added.
        row("pop 150: row 15, get ready", 150, 0, {"row 15", "pop", "get ready", "clock on"}, 50, 65, 0);
        // The StartClock step has already moved the phase on, so popTick returns nothing and
        // leaves the counter at 50.
        row("pop 151: the pop-in is over", 151, 0, {}, 50, 65, 0);
        // In the pop-in phase the clock does nothing, and its counter stays at 65.
        row("clock during the pop-in", 100, 1, {}, 100, 65, 0);
        // The lookup uses 65, the value before it is lowered. ClearClock was added to every count
        // first, so it always leads.
        row("clock 1: three", 150, 1, {"clear", "countdown 3"}, 50, 64, 0);
        row("clock 2: two", 150, 2, {"clear", "countdown 2"}, 50, 63, 0);
        row("clock 3: one", 150, 3, {"clear", "countdown 1"}, 50, 62, 0);
        row("clock 4: START", 150, 4, {"clear", "START"}, 50, 61, 0);
        // The counter reads 61, which is Seconds plus 1, the tick that brings up the questions and
        // buttons.
        row("clock 5: questions", 150, 5, {"clear", "START to top", "hide get ready", "questions", "buttons"}, 50, 60,
            0);
        row("clock 6: 60", 150, 6, {"clear", "clock 60", "second"}, 50, 59, 1);
        row("clock 7: 59", 150, 7, {"clear", "clock 59", "second"}, 50, 58, 2);
        // On tick 42 the counter reads 65 minus 41, which is 24. By then 37 seconds have been
        // counted, from tick 6 through tick 42.
        row("clock 42: 24", 150, 42, {"clear", "clock 24", "second"}, 50, 23, 37);
        row("clock 65: 1", 150, 65, {"clear", "clock 1", "second"}, 50, 0, 60);
        // The count 0 shows "00" but has no CountSecond step, so the seconds stay at 60.
        row("clock 66: 00, not counted", 150, 66, {"clear", "clock 00"}, 50, -1, 60);
        // At -1 the time-out is only asked of the window. The session itself is not yet finished,
        // and its counter has gone down to -2.
        row("clock 67: dashes, time out", 150, 67, {"clear", "clock --", "clock off", "time out"}, 50, -2, 60);
    }
    void schedule()
    {
        QFETCH(int, popTicks);
        QFETCH(int, clockTicks);
        QFETCH(QStringList, steps);
        QFETCH(int, popCount);
        QFETCH(int, clockCount);
        QFETCH(int, seconds);
        Session session(QStringLiteral("Sam"));
        // Keeps only the steps of the most recent tick.
        TimedTest::Steps last;
        for (int i = 0; i < popTicks; ++i)
            last = session.popTick();
        for (int i = 0; i < clockTicks; ++i)
            last = session.clockTick();
        QCOMPARE(describe(last), steps);
        QCOMPARE(session.popCount(), popCount);
        QCOMPARE(session.clockCount(), clockCount);
        QCOMPARE(session.secondsTaken(), seconds);
        // No tick calls finish, not even the time-out tick.
        QVERIFY(!session.finished());
    }

    void everyRowPopsInOnceWithOneSound()
    {
        Session session;
        QStringList rows;
        int sounds = 0;
        // Goes well past the 150 ticks of the pop-in, to show that later ticks add neither rows
        // nor sounds.
        for (int i = 0; i < 300; ++i) {
            for (const Step& step : session.popTick()) {
                // Any step other than a row step pushes an empty string, which is removed below.
                rows << (step.what == Step::ShowRow ? QString::number(step.value) : QString());
                sounds += step.what == Step::PopSound;
            }
        }
        rows.removeAll(QString());
        QCOMPARE(rows, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
        QCOMPARE(sounds, 15);
    }

    void clockTextsForEveryValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("60") << 60 << "60";
        QTest::newRow("9, no leading zero") << 9 << "9";
        QTest::newRow("1") << 1 << "1";
        // Zero is tested before the negative case, so it gives "00" and not "0".
        QTest::newRow("0 is 00") << 0 << "00";
        QTest::newRow("-1 is two dashes") << -1 << "--";
    }
    void clockTextsForEveryValue()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(TimedTest::clockText(value), text);
    }

    void marking_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right") << 1 << "20"
                               << "Correct";
        // The answer is not trimmed, so a blank on either side makes it wrong.
        QTest::newRow("trailing blank") << 1 << "20 "
                                        << "Incorrect";
        QTest::newRow("leading blank") << 1 << " 20"
                                       << "Incorrect";
        QTest::newRow("leading zero") << 1 << "020"
                                      << "Incorrect";
        QTest::newRow("7 and a blank in row 2") << 2 << "7 "
                                                << "Incorrect";
        QTest::newRow("54 in row 3") << 3 << "54"
                                     << "Correct";
        // Rows 3 and 12 both have the right answer "54".
        QTest::newRow("54 in row 12") << 12 << "54"
                                      << "Correct";
        // Row 4's right answer is "7", so the same text is marked wrong there.
        QTest::newRow("54 in row 4") << 4 << "54"
                                     << "Incorrect";
        QTest::newRow("zero in row 6") << 6 << "0"
                                       << "Correct";
        // A lone blank counts as answered for Done but is still marked wrong.
        QTest::newRow("a blank alone") << 9 << " "
                                       << "Incorrect";
        QTest::newRow("a word") << 13 << "one"
                                << "Incorrect";
        QTest::newRow("empty") << 15 << ""
                               << "Incorrect";
    }
    // One answer changed from an otherwise right test: its row's verdict, and the score beside it.
    void marking()
    {
        QFETCH(int, row);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        Session session(QStringLiteral("Sam"));
        // setAnswer only refuses answers after the finish, so the clock ticks here are not needed
        // for the answers to be accepted.
        runClock(session, 5);
        answerAll(session, TimedTest::correctAnswers());
        // Overwrites a single row after all rows were set right.
        session.setAnswer(row, answer);
        const auto results = session.finish();
        QVERIFY(results);
        const TimedTest::Row& marked = results->rows.at(row - 1);
        QCOMPARE(marked.question, TimedTest::questions().at(row - 1));
        QCOMPARE(marked.answer, answer);
        QCOMPARE(marked.correct, TimedTest::correctAnswers().at(row - 1));
        QCOMPARE(marked.verdict, verdict);
        // The other fourteen rows stay right, so the score is 15 or 14.
        const int right = verdict == QLatin1String("Correct") ? 15 : 14;
        QCOMPARE(results->score, QString::number(right));
        for (int other = 1; other <= TimedTest::Rows; ++other)
            if (other != row)
                QCOMPARE(results->rows.at(other - 1).verdict, QStringLiteral("Correct"));
    }

    void doneNeedsEveryBox_data()
    {
        // When emptyRow is 0, every box keeps its "1".
        QTest::addColumn<int>("emptyRow"); // 0: none
        QTest::addColumn<QString>("blankInstead");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all filled") << 0 << "" << true;
        QTest::newRow("row 1 empty") << 1 << "" << false;
        QTest::newRow("row 15 empty") << 15 << "" << false;
        // A blank is not an empty string, so allAnswered accepts it.
        QTest::newRow("a blank is an answer") << 7 << " " << true;
    }
    void doneNeedsEveryBox()
    {
        QFETCH(int, emptyRow);
        QFETCH(QString, blankInstead);
        QFETCH(bool, accepted);
        Session session;
        // Builds fifteen copies of "1", one for each row.
        answerAll(session, QStringList(TimedTest::Rows, QStringLiteral("1")));
        if (emptyRow)
            session.setAnswer(emptyRow, blankInstead);
        QCOMPARE(session.allAnswered(), accepted);
    }

    void erasingClearsOnlyWhatItSays()
    {
        Session session;
        answerAll(session, TimedTest::correctAnswers());
        // Row 3 holds "54", and its neighbours, rows 2 and 4, both hold "7".
        session.eraseAnswer(3);
        QCOMPARE(session.answer(3), QString());
        QCOMPARE(session.answer(2), QStringLiteral("7"));
        QCOMPARE(session.answer(4), QStringLiteral("7"));
        QVERIFY(!session.allAnswered());
        session.eraseAllAnswers();
        for (int row = 1; row <= TimedTest::Rows; ++row)
            QCOMPARE(session.answer(row), QString());
    }

    void theResultsRecord()
    {
        // Fixes Clock::now while the guard lives, so finish dates the test from this moment. The
        // expected time text has no seconds.
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45, 30)); });
        // The trailing blank in the name is kept in the record.
        Session session(QStringLiteral("Anna "));
        // The 37 ticks after the five lead-in ticks show the values 60 down to 24, which counts as
        // 37 seconds.
        runClock(session, 5 + 37);
        QStringList answers = TimedTest::correctAnswers();
        // Index 1 is row 2, which is now wrong, and index 9 is row 10, where the leading zero
        // makes "036" wrong. That leaves a score of 13.
        answers[1] = QStringLiteral("6");
        answers[9] = QStringLiteral("036");
        answerAll(session, answers);
        const auto results = session.finish();
        QVERIFY(results);
        QCOMPARE(results->name, QStringLiteral("Anna "));
        QCOMPARE(results->date, QStringLiteral("Thursday December 10 2026"));
        QCOMPARE(results->time, QStringLiteral("03-45 PM"));
        QCOMPARE(results->timeTaken, QStringLiteral("37"));
        QCOMPARE(results->score, QStringLiteral("13"));
        QCOMPARE(results->total, QStringLiteral("15"));
        QCOMPARE(results->rows.at(1).verdict, QStringLiteral("Incorrect"));
        QCOMPARE(results->rows.at(9).answer, QStringLiteral("036"));
    }

    void doneBeforeTheClockShowsTakesNoTime()
    {
        Session session;
        // After five ticks, no clock value has been shown yet.
        runClock(session, 5);
        answerAll(session, TimedTest::correctAnswers());
        const auto results = session.finish();
        QVERIFY(results);
        QCOMPARE(results->timeTaken, QStringLiteral("0"));
        QCOMPARE(results->score, QStringLiteral("15"));
    }

    void runningOutWithNoAnswers()
    {
        Session session(QStringLiteral("Class"));
        // The clock has shown "00" by now, and the next tick is the tick with the time-out.
        runClock(session, 66);
        TimedTest::Steps last = session.clockTick();
        // Step{Step::TimeOut} has the value 0. The time-out step also has the value 0, so the
        // defaulted == finds it.
        QVERIFY(std::find(last.begin(), last.end(), Step{Step::TimeOut}) != last.end());
        const auto results = session.finish();
        QVERIFY(results);
        // The count is 60, not 61, because "00" is never counted.
        QCOMPARE(results->timeTaken, QStringLiteral("60"));
        QCOMPARE(results->score, QStringLiteral("0"));
        for (const TimedTest::Row& row : results->rows) {
            QCOMPARE(row.answer, QString());
            QCOMPARE(row.verdict, QStringLiteral("Incorrect"));
        }
    }

    // Done and the time-out in the same second: the test is finished and marked once.
    void aTestFinishesOnce()
    {
        Session session;
        // The clock stands at "00", one tick before the time-out, so the Done comes in the same
        // second.
        runClock(session, 66);
        answerAll(session, TimedTest::correctAnswers());
        const auto first = session.finish();
        QVERIFY(first);
        QVERIFY(session.finished());
        // Once the session is finished, the clock gives no more steps, so a later time-out cannot
        // reach finish.
        QVERIFY(session.clockTick().empty());
        QVERIFY(!session.finish());
        // Nothing typed afterwards reaches the test.
        session.setAnswer(1, QStringLiteral("99"));
        QCOMPARE(session.answer(1), QStringLiteral("20"));
        QCOMPARE(first->score, QStringLiteral("15"));
        QCOMPARE(first->timeTaken, QStringLiteral("60"));
    }
};

// Runs the tests with a core application and no windows.
QTEST_GUILESS_MAIN(TimedTestSessionTest)
#include "TimedTestSession_test.moc"
