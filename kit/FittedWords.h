#pragma once
// Words that must fit their label whole, however long a pupil's name is: set smaller, down to a
// size still read from the back of a classroom, then shortened with an ellipsis. What the label
// shows is what is drawn, on the screen and on a printed page: no clipped, hidden text.
#include <QString>

class QLabel;

namespace FittedWords {

// The smallest type fitted words are set in, as a share of the label's own size.
inline constexpr double SmallestShare = 0.7;

// Shows `words` in `label`, fitted to its width. The label's accessible name holds them whole.
void show(QLabel* label, const QString& words);

} // namespace FittedWords
