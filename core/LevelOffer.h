#pragma once
// A change of level in the facts review: when an answer offers a harder or an easier level, and the
// choice the next level is played with when the pupil takes it.
#include "core/ReviewChoice.h"

namespace review {

// Offers of a change of level, made after an answer.
enum class LevelOffer { None, Easier, Harder };

// A full level (38 to 40 questions) of level 1 … 4 offers an easier level at the answer that brings
// the wrong answers to 20, and a harder one at the answer that brings the right answers to 20.
// A count left standing at 20 by an answer of the other kind offers nothing again.
LevelOffer levelOffer(int level, int total, bool lastCorrect, int correctCount, int incorrectCount);

// The level a go button leads to: one up (none above 5, shown as 0), one down (never below 1).
int harderLevel(int level);
int easierLevel(int level);

// The choice of the next level after a level change: the operations practised in the level left
// (all four when it was all facts), its name, and `nextLevel`.
ReviewChoice nextChoice(const ReviewChoice& left, int nextLevel);

} // namespace review
