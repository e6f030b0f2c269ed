#pragma once
// What a pupil chose for a review level: the operations, the level and the name. The set-up
// window builds one, a level change derives the next one from the level being left, and a
// practice session is built from it.
#include <QString>

namespace practice {

struct ReviewChoice {
    bool addition = false;
    bool subtraction = false;
    bool multiplication = false;
    bool division = false;
    bool allFacts = false;
    int level = 0; // 1 … 5; 0 when none was chosen, which practises level 1
    QString name;

    bool anyOperation() const { return addition || subtraction || multiplication || division || allFacts; }
    // The level that is practised: the chosen one, or 1 when none was chosen.
    int levelPractised() const { return level >= 1 && level <= 5 ? level : 1; }
    bool operator==(const ReviewChoice&) const = default;
};

// The choice of the next level after a level change: the operations practised in the level left
// (all four when it was all facts), its name, and `nextLevel`.
ReviewChoice nextChoice(const ReviewChoice& left, int nextLevel);

// Offers of a change of level, made after an answer.
enum class LevelOffer { None, Easier, Harder };

// A full level (38 to 40 questions) of level 1 … 4 offers an easier level at the answer that brings
// the wrong answers to 20, and a harder one at the answer that brings the right answers to 20.
// A count left standing at 20 by an answer of the other kind offers nothing again.
LevelOffer levelOffer(int level, int total, bool lastCorrect, int correctCount, int incorrectCount);

// The level a go button leads to: one up (none above 5, shown as 0), one down (never below 1).
int harderLevel(int level);
int easierLevel(int level);

} // namespace practice
