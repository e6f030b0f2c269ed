#include "core/TimedTestSession.h"

#include "core/ResultsFormat.h"

#include "core/Clock.h"
#include "core/DateTexts.h"

#include <map>
#include <utility>

namespace TimedTest {

namespace {

// The two timers of the test window: the pop-in (25 ms) and the clock (1000 ms).
enum class Timer { Pop, Clock };

using Schedule = std::map<std::pair<Timer, int>, Steps>;

void add(Schedule& s, Timer timer, int count, std::initializer_list<Step> steps)
{
    Steps& at = s[{timer, count}];
    at.insert(at.end(), steps);
}

const Schedule& schedule()
{
    static const Schedule table = [] {
        Schedule s;
        // Pop-in: a row every tenth tick, row 1 at 190 down to row 15 at 50; after the last row
        // the get-ready picture comes up and the clock takes over.
        for (int row = 1; row <= Rows; ++row)
            add(s, Timer::Pop, Session::PopStart - Session::PopTicksPerRow * row,
                {{Step::ShowRow, row}, {Step::PopSound}});
        add(s, Timer::Pop, Session::PopEnd, {{Step::ShowGetReady}, {Step::StartClock}});

        // Clock: each tick first clears the countdown and the clock, so at most one of them shows.
        for (int count = Session::ClockStart; count >= -1; --count)
            add(s, Timer::Clock, count, {{Step::ClearClock}});
        add(s, Timer::Clock, Session::ClockStart, {{Step::ShowCountdown, 3}});
        add(s, Timer::Clock, Session::ClockStart - 1, {{Step::ShowCountdown, 2}});
        add(s, Timer::Clock, Session::ClockStart - 2, {{Step::ShowCountdown, 1}});
        add(s, Timer::Clock, Session::ClockStart - 3, {{Step::ShowStartBanner}});
        add(s, Timer::Clock, Session::Seconds + 1,
            {{Step::StartBannerToTop}, {Step::HideGetReady}, {Step::ShowQuestions}, {Step::ShowDoneAndEraseAll}});
        for (int count = Session::Seconds; count >= 1; --count)
            add(s, Timer::Clock, count, {{Step::ShowClock, count}, {Step::CountSecond}});
        // "00" is shown without counting, so a test that runs out took 60 seconds.
        add(s, Timer::Clock, 0, {{Step::ShowClock, 0}});
        add(s, Timer::Clock, -1, {{Step::ShowClock, -1}, {Step::StopClock}, {Step::TimeOut}});
        return s;
    }();
    return table;
}

// The steps of one tick. The pop-in is keyed by its counter after it went down (190 … 50), the
// clock by its counter before it goes down (65 … -1); any other count has no steps.
const Steps& scheduledSteps(Timer timer, int count)
{
    static const Steps none;
    const auto found = schedule().find({timer, count});
    return found == schedule().end() ? none : found->second;
}

std::array<Row, Rows> markRows(const std::array<QString, Rows>& answers)
{
    std::array<Row, Rows> rows;
    for (int i = 0; i < Rows; ++i) {
        const QString& correct = correctAnswers().at(i);
        rows[i] = {questions().at(i), answers[i], correct, verdict(answers[i], correct)};
    }
    return rows;
}

int countCorrect(const std::array<Row, Rows>& rows)
{
    int right = 0;
    for (const Row& row : rows)
        right += row.verdict == ResultsFormat::Correct;
    return right;
}

} // namespace

QString clockText(int value)
{
    if (value == 0)
        return QStringLiteral("00");
    if (value < 0)
        return QStringLiteral("--");
    return QString::number(value);
}

Session::Session(QString name)
    : m_name(std::move(name))
{ }

Steps Session::popTick()
{
    if (m_phase != Phase::PopIn)
        return {};
    --m_popCount;
    const Steps& steps = scheduledSteps(Timer::Pop, m_popCount);
    for (const Step& step : steps)
        if (step.what == Step::StartClock)
            m_phase = Phase::Clock;
    return steps;
}

Steps Session::clockTick()
{
    if (m_phase != Phase::Clock)
        return {};
    const Steps& steps = scheduledSteps(Timer::Clock, m_clockCount);
    for (const Step& step : steps)
        if (step.what == Step::CountSecond)
            ++m_secondsTaken;
    --m_clockCount;
    return steps;
}

const QString& Session::answer(int row) const
{
    return m_answers.at(row - 1);
}

void Session::setAnswer(int row, const QString& text)
{
    if (!finished())
        m_answers.at(row - 1) = text;
}

void Session::eraseAnswer(int row)
{
    setAnswer(row, QString());
}

void Session::eraseAllAnswers()
{
    for (int row = 1; row <= Rows; ++row)
        eraseAnswer(row);
}

bool Session::allAnswered() const
{
    for (const QString& text : m_answers)
        if (text.isEmpty())
            return false;
    return true;
}

std::optional<Results> Session::finish()
{
    if (finished())
        return std::nullopt;
    m_phase = Phase::Finished;
    Results results;
    results.name = m_name;
    const QDateTime now = Clock::now();
    results.date = dateText(now.date());
    results.time = timeText(now.time());
    results.timeTaken = QString::number(m_secondsTaken);
    results.rows = markRows(m_answers);
    results.score = QString::number(countCorrect(results.rows));
    results.total = QString::number(Rows);
    return results;
}

} // namespace TimedTest
