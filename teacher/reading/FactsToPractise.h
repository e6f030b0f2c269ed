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

struct Fact {
    QString fact; // normalFact()
    int answers = 0; // in timed tests and review levels
    int wrong = 0;
    int right = 0;
    double medianRightSeconds = -1; // of the right review answers (a timed test times no single fact); -1 none
};

struct PupilFacts {
    QString pupil; // the first spelling met
    double usualSeconds = -1; // the median seconds of the pupil's right review answers; -1 none
    QList<Fact> toPractise; // answered EnoughAnswers times or more, some wrong: most often wrong first
    QList<Fact> slowButRight; // not among those, right answers slow by slowSeconds(): slowest first
};

// The facts of each pupil of `results`, pupils ordered by their key (PupilNames::key).
QList<PupilFacts> forPupils(const QList<ResultsReader::Result>& results);

} // namespace FactsToPractise
