#pragma once
// One level of the facts review: the pool of questions built from a choice, the question being
// answered, the record of every judged question, the counts and the clocks. The practice window
// draws it; nothing here needs a window.
#include "core/LevelOffer.h"
#include "core/ReviewChoice.h"
#include "core/ReviewResultsFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace review {

// The pool of a choice before it is shuffled and trimmed: each chosen operation's bank of the level
// with all facts' share of that operation after it, in the order addition, subtraction, division,
// multiplication; all facts then brings all four lists again.
QStringList buildPool(const ReviewChoice& choice);

class ReviewSession {
public:
    // Correct! or Sorry! shows for this many seconds after each answer.
    static constexpr int FeedbackSeconds = 2;

    // Builds the pool: each chosen operation's bank of the level, all facts' banks after them,
    // shuffled once and trimmed (see removeExtraQuestions). The choice's name must not be empty.
    explicit ReviewSession(const ReviewChoice& choice);
    // A level over exactly these facts, in this order: for tests and benchmarks.
    static ReviewSession withPool(const ReviewChoice& choice, const QStringList& pool);
    // A level whose questions were all judged as `rows` say, with `poolLeft` still to ask: for tests
    // and benchmarks of what comes after the answers.
    static ReviewSession answered(const ReviewChoice& choice, const QList<ReviewResultsFile::Row>& rows,
                                  int levelSeconds, const QStringList& poolLeft = {});

    const ReviewChoice& choice() const { return m_choice; }
    // Whether the level practises an operation (all facts practises all four); index 0 addition,
    // 1 subtraction, 2 multiplication, 3 division.
    bool practises(int operationIndex) const { return m_practised[operationIndex]; }

    // --- The pool ---
    const QStringList& pool() const { return m_pool; }
    int total() const { return m_total; }

    // --- Where the level stands ---
    enum class Phase {
        ChoosingTarget, // the targets wait for a click that puts a question up
        QuestionUp, // a question waits for its answer on the pad
        FeedbackPause, // Correct! or Sorry! shows for FeedbackSeconds ticks
        HeldForOffer, // the pause frozen while a change of level is offered
        LevelOver, // every question answered
    };
    Phase phase() const { return m_phase; }
    bool awaitingAnswer() const { return m_phase == Phase::QuestionUp; }
    bool inFeedbackPause() const { return m_phase == Phase::FeedbackPause || m_phase == Phase::HeldForOffer; }
    bool heldForOffer() const { return m_phase == Phase::HeldForOffer; }
    bool levelOver() const { return m_phase == Phase::LevelOver; }

    // --- The question being answered ---
    // Shuffles the pool and puts its first fact up; the question and its right answer are
    // recorded at once, the answer and the verdict when it is judged. Only while the targets wait;
    // returns false otherwise and on an empty pool.
    bool present();
    const QString& question() const { return m_question; }
    const QString& rightAnswer() const { return m_rightAnswer; }

    // What judging an answer came to.
    struct Outcome {
        bool judged = false; // false: no question was up, and nothing changed
        bool right = false;
        bool levelOver = false; // that was the last question of the pool
        LevelOffer offer = LevelOffer::None; // the change of level the answer offers; the level is held
        bool operator==(const Outcome&) const = default;
    };
    // Judges the answer to the question that is up as the pad composed it (empty is "No Answer"),
    // character by character: "07" is not "7". The fact leaves the pool and the pause begins; the
    // last fact ends the level instead, and an answer that makes an offer holds the level for it.
    Outcome judge(const QString& answer);
    // Takes back the question that is up; a judged question stays judged.
    void goBack();
    // Staying at this level after an offer: the frozen pause runs on.
    void resumeAfterOffer();

    // --- Counts and clocks ---
    int correctCount() const { return m_correct; }
    int incorrectCount() const { return m_incorrect; }
    int questionSeconds() const { return m_questionSeconds; }
    int levelSeconds() const { return m_levelSeconds; }
    // The question's seconds count while it is up; the level's all along, but for an offer and
    // once the level is over; the pause's ticks during the pause. A tick of a clock that does not
    // run counts nothing.
    bool questionClockRuns() const { return m_phase == Phase::QuestionUp; }
    bool levelClockRuns() const { return m_phase != Phase::HeldForOffer && m_phase != Phase::LevelOver; }
    bool feedbackClockRuns() const { return m_phase == Phase::FeedbackPause; }
    void tickQuestion();
    void tickLevel();
    // One second of the Correct!/Sorry! pause; true when that second ended the pause.
    bool tickFeedback();

    // --- The record, one entry per question put up, in the order asked ---
    const QStringList& questions() const { return m_questions; }
    const QStringList& rightAnswers() const { return m_rightAnswers; }
    const QStringList& answers() const { return m_answers; }
    const QStringList& seconds() const { return m_seconds; }
    const QStringList& verdicts() const { return m_verdicts; }

    // What the marks report shows and the results file is made of, but for the date and time of
    // the report.
    ReviewResultsFile::Record record() const;
    // The record dated now by the program's clock, read once, so the date and the time cannot
    // straddle midnight.
    ReviewResultsFile::Record datedRecord() const;

private:
    ReviewSession() = default;
    // Shuffles the pool with the next seed (see nextSeed()).
    void shuffle();

    ReviewChoice m_choice;
    std::array<bool, 4> m_practised{};
    QStringList m_pool;
    int m_total = 0;
    QString m_question;
    QString m_rightAnswer;
    QStringList m_questions;
    QStringList m_rightAnswers;
    QStringList m_answers;
    QStringList m_seconds;
    QStringList m_verdicts;
    int m_correct = 0;
    int m_incorrect = 0;
    int m_questionSeconds = 0;
    int m_levelSeconds = 0;
    Phase m_phase = Phase::ChoosingTarget;
    int m_feedbackLeft = FeedbackSeconds;
};

} // namespace review
