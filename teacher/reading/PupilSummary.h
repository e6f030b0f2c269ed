#pragma once
// One line per pupil for the teacher: their timed-test scores and where they are heading, the
// review level reached in each operation, how often and how lately they practised.
#include "teacher/reading/PupilNames.h"
#include "teacher/reading/ResultsReader.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace PupilSummary {

// The four operations in the order the review's facts line names them.
const QStringList& operationNames();

// The level (1 … 5) a review was taken at, told from its questions: the lowest level whose
// question banks hold every question asked. The results file does not name the level. 0 when no
// level holds them all (a file made by hand, or banks changed since).
int reviewLevel(const ResultsReader::Result& review);

// The latest timed-test score against the one before it.
enum class Trend { NotYet, Up, Same, Down };

struct Summary {
    QString pupil; // the first spelling met, oldest result first
    int tests = 0; // timed tests taken
    int latestTest = -1; // the score of the latest timed test, -1 without one
    int bestTest = -1;
    int testTotal = 0; // the questions of a timed test (the latest one's total)
    Trend trend = Trend::NotYet;
    std::array<int, 4> levels{}; // the highest review level per operation, in operationNames()' order; 0 none
    int sessions = 0; // timed tests and review levels together
    QDate lastPractised;
};

// One summary per pupil of `results` (in any order), ordered by their key.
QList<Summary> summarise(const QList<ResultsReader::Result>& results);

// "↑ up", "→ same", "↓ down", or empty before a second timed test; and the words a screen reader says.
QString trendText(Trend trend);
QString trendWords(Trend trend);

} // namespace PupilSummary
