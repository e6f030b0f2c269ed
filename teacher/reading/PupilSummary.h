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

// The four operations in the order the review's facts line names them, as the results files write
// them (English in every language).
const QStringList& operationNames();
// An operation in the words of the language in force, by its index in operationNames(), or by its
// name in a results file (a name not known is given back as it is).
QString operationText(int index);
QString operationText(const QString& fileWord);

// The level (1 … 5) a review was taken at, told from its questions: the lowest level whose
// question banks hold every question asked. The results file does not name the level. 0 when no
// level holds them all (a file made by hand, or banks changed since).
int reviewLevel(const ResultsReader::Result& review);

// Where a pupil's timed tests are heading: the mean of their last three tests against the mean of
// the three before (with fewer than six tests, the later half against the earlier half; one test
// alone has none). A point or more up is rising, a point or more down is falling.
enum class Trend { NotYet, Up, Same, Down };
inline constexpr int TrendTests = 3;
inline constexpr double TrendPoints = 1;
Trend trendOf(const QList<int>& scores); // oldest first
// The rule in a teacher's words, as the window says it.
QString trendRule();

struct Summary {
    QString pupil; // the first spelling met, oldest result first
    int tests = 0; // timed tests taken
    int latestTest = -1; // the score of the latest timed test, -1 without one
    int bestTest = -1;
    int testTotal = 0; // the questions of a timed test (the latest one's total)
    Trend trend = Trend::NotYet; // trendOf(testScores)
    QList<int> testScores; // every timed test's score, oldest first
    std::array<int, 4> levels{}; // the highest review level per operation, in operationNames()' order; 0 none
    int sessions = 0; // timed tests and review levels together
    QDate lastPractised;
};

// One summary per pupil of `results` (in any order), ordered by their key.
QList<Summary> summarise(const QList<ResultsReader::Result>& results);

// "↑ rising", "→ steady", "↓ falling", or empty before a second timed test; and the words a screen
// reader says.
QString trendText(Trend trend);
QString trendWords(Trend trend);

} // namespace PupilSummary
