#include "core/LevelOffer.h"

namespace review {

LevelOffer levelOffer(int level, int total, bool lastCorrect, int correctCount, int incorrectCount)
{
    // A single operation whose bank holds 39 facts gives a level of 38; it gets the same offers.
    const bool fullLevel = total >= 38 && total <= 40;
    if (!fullLevel || level < 1 || level > 4)
        return LevelOffer::None;
    // Only the answer that brings its own count to 20 makes an offer.
    if (!lastCorrect && incorrectCount == 20)
        return LevelOffer::Easier;
    if (lastCorrect && correctCount == 20)
        return LevelOffer::Harder;
    return LevelOffer::None;
}

int harderLevel(int level)
{
    return level >= 1 && level <= 4 ? level + 1 : 0;
}

int easierLevel(int level)
{
    return level >= 2 && level <= 5 ? level - 1 : 1;
}

ReviewChoice nextChoice(const ReviewChoice& left, int nextLevel)
{
    ReviewChoice next;
    next.addition = left.addition || left.allFacts;
    next.subtraction = left.subtraction || left.allFacts;
    next.multiplication = left.multiplication || left.allFacts;
    next.division = left.division || left.allFacts;
    next.level = nextLevel;
    next.name = left.name;
    return next;
}

} // namespace review
