/*
 * Runs one level of the facts review as a state machine on Phase. The constructor builds, shuffles
 * and trims the pool from a choice, and present puts the first fact of a reshuffled pool up. judge
 * records the answer and then pauses, holds for a level offer or ends the level, while the tick
 * methods advance only the clocks the phase lets run. The record lists gain one entry per
 * question: question and right answer at present, answer, seconds and verdict at judge, and goBack
 * trims the first two so all stay aligned. withPool and answered build sessions in a given state
 * without the random pool.
 */
#include "core/ReviewSession.h"

#include "core/Clock.h"
#include "core/ResultsFormat.h"
#include "core/ReviewPool.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"

#include <random>

namespace review {

namespace {
// The answer as the record shows it: the pad's answer, or "No Answer" when nothing was entered.
QString recordedAnswer(const QString& answer)
{
    // judge still compares the raw answer, so only the record shows the NoAnswer text.
    return answer.isEmpty() ? QString(ResultsFormat::NoAnswer) : answer;
}
} // namespace

QStringList buildPool(const ReviewChoice& choice)
{
    // Level 0 (none chosen) loads the level-1 banks.
    const int level = choice.levelPractised();
    QStringList addition, subtraction, division, multiplication;
    if (choice.addition)
        banks::loadBank(banks::Operation::Addition, level, addition);
    if (choice.subtraction)
        banks::loadBank(banks::Operation::Subtraction, level, subtraction);
    if (choice.division)
        banks::loadBank(banks::Operation::Division, level, division);
    if (choice.multiplication)
        banks::loadBank(banks::Operation::Multiplication, level, multiplication);
    if (choice.allFacts)
        banks::loadAllFacts(level, multiplication, division, subtraction, addition);

    QStringList pool;
    if (choice.addition)
        copyList(addition, pool);
    if (choice.subtraction)
        copyList(subtraction, pool);
    if (choice.division)
        copyList(division, pool);
    if (choice.multiplication)
        copyList(multiplication, pool);
    if (choice.allFacts) {
        copyList(addition, pool);
        copyList(subtraction, pool);
        copyList(division, pool);
        copyList(multiplication, pool);
    }
    return pool;
}

// withPool leaves m_total at the untrimmed size, so it is counted again once the pool has been
// shuffled and trimmed.
ReviewSession::ReviewSession(const ReviewChoice& choice)
    : ReviewSession(withPool(choice, buildPool(choice)))
{
    shuffle();
    removeExtraQuestions(m_pool);
    m_total = int(m_pool.size());
}

ReviewSession ReviewSession::withPool(const ReviewChoice& choice, const QStringList& pool)
{
    ReviewSession session;
    session.m_choice = choice;
    // Index order is addition, subtraction, multiplication, division, matching operationWord
    // rather than the pool's order.
    session.m_practised = {choice.addition || choice.allFacts, choice.subtraction || choice.allFacts,
                           choice.multiplication || choice.allFacts, choice.division || choice.allFacts};
    session.m_pool = pool;
    session.m_total = int(pool.size());
    return session;
}

ReviewSession ReviewSession::answered(const ReviewChoice& choice, const QList<ReviewResultsFile::Row>& rows,
                                      int levelSeconds, const QStringList& poolLeft)
{
    ReviewSession session = withPool(choice, poolLeft);
    for (const ReviewResultsFile::Row& row : rows) {
        session.m_questions << row.question;
        session.m_rightAnswers << row.rightAnswer;
        session.m_answers << row.answer;
        session.m_seconds << row.seconds;
        session.m_verdicts << row.verdict;
        // Picks which counter to increment; any verdict text other than ResultsFormat::Correct
        // counts as incorrect.
        ++(row.verdict == ResultsFormat::Correct ? session.m_correct : session.m_incorrect);
    }
    // The total counts judged rows plus facts still to ask: 12 rows and 28 left make 40.
    session.m_total = int(rows.size() + poolLeft.size());
    session.m_levelSeconds = levelSeconds;
    // With nothing left to ask, the level is already over; otherwise it waits at ChoosingTarget
    // like a fresh level.
    if (poolLeft.isEmpty())
        session.m_phase = Phase::LevelOver;
    return session;
}

void ReviewSession::shuffle()
{
    // Each shuffle gets a fresh generator seeded from nextSeed, so fixing the seeds fixes every
    // shuffle.
    std::mt19937 generator(nextSeed());
    review::shuffle(m_pool, generator);
}

bool ReviewSession::present()
{
    if (m_phase != Phase::ChoosingTarget || m_pool.isEmpty())
        return false;
    // The pool is shuffled as the pupil clicks a target and again as the question is picked.
    shuffle();
    shuffle();
    // The fact stays in the pool until it is judged, so goBack needs to restore nothing there.
    const banks::FactParts fact = banks::readFact(m_pool.at(0));
    m_question = fact.question;
    m_rightAnswer = fact.answer;
    m_questions.append(m_question);
    m_rightAnswers.append(m_rightAnswer);
    m_questionSeconds = 0;
    m_phase = Phase::QuestionUp;
    return true;
}

ReviewSession::Outcome ReviewSession::judge(const QString& answer)
{
    // A second press during the pause, or a press with no question up, would judge a question
    // never asked.
    if (m_phase != Phase::QuestionUp)
        return {};
    Outcome outcome;
    outcome.judged = true;
    m_answers.append(recordedAnswer(answer));
    m_seconds.append(QString::number(m_questionSeconds));
    m_questionSeconds = 0;
    // Judged as text, character by character: "07" is not "7".
    outcome.right = answer == m_rightAnswer;
    m_verdicts.append(ResultsFormat::verdict(outcome.right));
    if (outcome.right)
        ++m_correct;
    else
        ++m_incorrect;
    // Removing the fact here rather than in present keeps a taken-back question in the pool for
    // the next present.
    if (!m_pool.isEmpty())
        m_pool.removeFirst();
    m_feedbackLeft = FeedbackSeconds;
    if (m_pool.isEmpty()) {
        // The last answer ends the level: there is nothing left to offer a change of.
        outcome.levelOver = true;
        m_phase = Phase::LevelOver;
        return outcome;
    }
    // The offer is worked out from counts that already include this answer, against the level
    // practised and the level's total.
    outcome.offer = levelOffer(m_choice.levelPractised(), m_total, outcome.right, m_correct, m_incorrect);
    m_phase = outcome.offer == LevelOffer::None ? Phase::FeedbackPause : Phase::HeldForOffer;
    return outcome;
}

void ReviewSession::goBack()
{
    // Only the question that is up can be taken back, never one already judged.
    if (m_phase != Phase::QuestionUp)
        return;
    // Undoes the two appends present made, keeping the record lists aligned with the answers.
    m_questions.removeLast();
    m_rightAnswers.removeLast();
    m_questionSeconds = 0;
    m_phase = Phase::ChoosingTarget;
}

void ReviewSession::resumeAfterOffer()
{
    if (m_phase == Phase::HeldForOffer)
        m_phase = Phase::FeedbackPause;
}

void ReviewSession::tickQuestion()
{
    if (questionClockRuns())
        ++m_questionSeconds;
}

void ReviewSession::tickLevel()
{
    if (levelClockRuns())
        ++m_levelSeconds;
}

bool ReviewSession::tickFeedback()
{
    // The countdown moves only while the pause clock runs. With FeedbackSeconds 2, the first tick
    // leaves 1 and returns false; the second reaches 0, resets to 2 for the next pause and returns
    // to the targets.
    if (!feedbackClockRuns() || --m_feedbackLeft > 0)
        return false;
    m_feedbackLeft = FeedbackSeconds;
    m_phase = Phase::ChoosingTarget;
    return true;
}

ReviewResultsFile::Record ReviewSession::record() const
{
    ReviewResultsFile::Record r;
    r.name = m_choice.name;
    for (int i = 0; i < 4; ++i)
        r.operations[i] = ReviewResultsFile::operationWord(i, m_practised[i]);
    r.timeTaken = QString::number(m_levelSeconds);
    r.score = QString::number(m_correct);
    r.total = QString::number(m_total);
    // Every level reports exactly its own questions, whatever its length.
    for (int n = 0; n < m_total && n < MostQuestions; ++n)
        r.rows.append({m_questions.value(n), m_answers.value(n), m_rightAnswers.value(n), m_seconds.value(n),
                       m_verdicts.value(n)});
    return r;
}

ReviewResultsFile::Record ReviewSession::datedRecord() const
{
    ReviewResultsFile::Record r = record();
    ReviewResultsFile::setDate(r, Clock::now());
    return r;
}

} // namespace review
