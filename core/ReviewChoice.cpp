#include "core/ReviewChoice.h"

namespace review {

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

} // namespace review
