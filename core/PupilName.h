#pragma once
// Whose results these are: the name a pupil typed, or the whole class playing together. The
// timed test asks again for an empty name; a review level starts with the class instead.
#include <QString>

namespace pupil {

// The name a class plays under: "Play As A Class", and a review started with no name.
QString className();

// The timed test does not start on an empty name box: it asks for a name or the class.
bool nameMissing(const QString& typed);

// The name a review level is practised under: as typed, or the class when the box is empty.
QString reviewName(const QString& typed);

} // namespace pupil
