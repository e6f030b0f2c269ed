#pragma once
// What a pupil chose for a review level: the operations, the level and the name. The set-up
// window builds one, a level change derives the next one from the level being left (see
// LevelOffer.h), and a review session is built from it.
#include <QString>

namespace review {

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

// The five operation faces of the set-up window, each a plain face with a ticked one on top.
enum class OperationFace { Addition, Subtraction, Multiplication, Division, AllFacts };

// Whether the choice holds the operation of `face`, so that its ticked face shows.
bool isChosen(const ReviewChoice& choice, OperationFace face);

// What a click on a face of the set-up window makes of the choice, and whether it clicks aloud.
struct FaceClick {
    ReviewChoice choice;
    bool sounds = true;
};

// A plain face adds its operation to the ones chosen, and All Facts replaces the four single
// ones. Any ticked face clears every operation; un-ticking subtraction alone makes no sound.
// The level and the name stay as they were.
FaceClick clickOperation(const ReviewChoice& current, OperationFace face, bool ticked);

// A plain level face chooses its level, and its ticked face clears the level: one level at most.
// A level outside 1 … 5 has no face, and changes nothing.
FaceClick clickLevel(const ReviewChoice& current, int level, bool ticked);

} // namespace review
