#include "core/ReviewChoice.h"

namespace review {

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

namespace {
bool ReviewChoice::*chosenFlag(OperationFace face)
{
    switch (face) {
    case OperationFace::Addition: return &ReviewChoice::addition;
    case OperationFace::Subtraction: return &ReviewChoice::subtraction;
    case OperationFace::Multiplication: return &ReviewChoice::multiplication;
    case OperationFace::Division: return &ReviewChoice::division;
    case OperationFace::AllFacts: break;
    }
    return &ReviewChoice::allFacts;
}
} // namespace

bool isChosen(const ReviewChoice& choice, OperationFace face)
{
    return choice.*chosenFlag(face);
}

FaceClick clickOperation(const ReviewChoice& current, OperationFace face, bool ticked)
{
    FaceClick click{current};
    ReviewChoice& next = click.choice;
    if (ticked || face == OperationFace::AllFacts)
        next.addition = next.subtraction = next.multiplication = next.division = false;
    if (ticked) {
        next.allFacts = false;
        // Pupils un-tick subtraction to try the others; its silence is kept as they know it.
        click.sounds = face != OperationFace::Subtraction;
        return click;
    }
    // All Facts, once chosen, stays chosen when a single operation joins it.
    next.*chosenFlag(face) = true;
    return click;
}

FaceClick clickLevel(const ReviewChoice& current, int level, bool ticked)
{
    if (level < 1 || level > 5)
        return {current, false};
    FaceClick click{current};
    click.choice.level = ticked ? 0 : level;
    return click;
}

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

} // namespace review
