#pragma once
// Pupils as a teacher counts them: one pupil whatever the letter case or the blanks around the
// name, and names in the order of the desktop's language.
#include <QString>

namespace PupilNames {

// The key that groups a pupil's results as a teacher would: letter case and blanks around the
// name do not make another pupil ("Mia", "mia ").
QString key(const QString& name);

// The key as a teacher may type it to find a pupil: without accents as well ("elodie" for
// "\u00C9lodie"). Finds a pupil; never groups two.
QString searchKey(const QString& name);

// Pupils' names in the order of the desktop's language ("\u00C9lodie" before "Zo\u00EB"):
// negative, zero or positive as for a comparison.
int compare(const QString& a, const QString& b);

} // namespace PupilNames
