#pragma once
// The boxes a pupil types a name into.
class QLineEdit;

namespace NameBox {

// Line breaks, tabs and other control characters never get into `box`, typed or pasted: they are
// dropped as they arrive, and the rest of the text stays as it was entered.
void refuseControlCharacters(QLineEdit* box);

} // namespace NameBox
