#pragma once
// The facts review's windows, opened and closed in one place: a level starts in a fresh practice
// window, ends in a fresh marks report, or is held under an offer of another level, after which it
// goes on at this level or starts the next one. The windows know nothing of each other.
#include "core/ReviewSession.h"

class PracticeWindow;
class ReviewSetupWindow;

namespace ReviewFlow {

// The set-up window, whose Start begins a level of the choice made there.
ReviewSetupWindow* openSetup();

// Ends the level being practised, if any, unsaved (its window and any offer over it close), and
// opens a fresh practice window on a level of `choice`, whose name is not empty.
PracticeWindow* startLevel(const review::ReviewChoice& choice);
// The same, on a level already made: for tests and benchmarks that fix its facts.
PracticeWindow* startLevel(review::ReviewSession session);

// A level whose every question is answered ends: a fresh marks report takes its record, dated now,
// and its practice window closes. A level with questions left goes on.
void endLevel(PracticeWindow* window);

} // namespace ReviewFlow
