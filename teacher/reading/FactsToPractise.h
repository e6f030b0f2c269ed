#pragma once
// The facts each pupil should practise next, from their answers in timed tests and review levels:
// those they get wrong most often, and apart from them those they get right but slowly.
#include "teacher/reading/ResultsReader.h"

#include <QList>
#include <QString>

namespace FactsToPractise {

// A fact as one text however it was spaced or which sign it used: "32÷4", "32 ÷  4 =" and
// "32  ÷ 4" are "32 ÷ 4"; the review's "6  x  7" and the timed test's "6  X 7 =" are "6 × 7".
QString normalFact(const QString& question);

// A share of wrong answers counts from this many answers to the fact on.
inline constexpr int EnoughAnswers = 3;
// A right answer is slow when it took at least twice the pupil's usual time (the median of their
// right review answers), and never under this many seconds: building an answer on the pad takes a
// few seconds however well the fact is known.
inline constexpr double SlowestUsualSeconds = 5;
double slowSeconds(double usualSeconds);

// Where a fact was asked. A timed test asks the same few facts at every test: they are counted
// apart, so that they do not push the review's facts down the list.
enum class Source { Review, TimedTest };
QString sourceText(Source source); // "Review", "Timed test"

// The operation of a fact (normalFact()): its index in PupilSummary::operationNames() (Addition,
// Subtraction, Multiplication, Division), -1 for none.
int operationOf(const QString& fact);

struct Fact {
    QString fact; // normalFact()
    Source source = Source::Review;
    int answers = 0; // in timed tests or in review levels, as `source` says
    int wrong = 0;
    int right = 0;
    double medianRightSeconds = -1; // of the right review answers (a timed test times no single fact); -1 none
};

struct PupilFacts {
    QString pupil; // the first spelling met
    double usualSeconds = -1; // the median seconds of the pupil's right review answers; -1 none
    // Answered EnoughAnswers times or more in reviews or in timed tests (each counted apart), some
    // wrong: review facts first, then timed-test facts, each most often wrong first.
    QList<Fact> toPractise;
    QList<Fact> slowButRight; // not among those, right answers slow by slowSeconds(): slowest first
};

// A pupil who got a fact of the class's wrong: how often.
struct Miss {
    QString pupil; // the first spelling met
    int answers = 0;
    int wrong = 0;
};

// A fact the class gets wrong: every pupil's answers to it together, and who got it wrong (the
// larger share wrong first).
struct ClassFact {
    QString fact; // normalFact()
    Source source = Source::Review;
    int operation = -1; // operationOf()
    int answers = 0;
    int wrong = 0;
    QList<Miss> missedBy;
};

struct Facts {
    QList<PupilFacts> pupils; // ordered by their key (PupilNames::key)
    // Answered EnoughAnswers times or more by the class, some wrong: the larger share wrong first,
    // then the more answers.
    QList<ClassFact> classFacts;
};

// Both, from one pass over `results`.
Facts analyse(const QList<ResultsReader::Result>& results);
// The facts of each pupil of `results`, pupils ordered by their key (PupilNames::key).
QList<PupilFacts> forPupils(const QList<ResultsReader::Result>& results);
// The facts the class of `results` gets wrong most.
QList<ClassFact> forClass(const QList<ResultsReader::Result>& results);

} // namespace FactsToPractise
