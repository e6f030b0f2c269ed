#pragma once
// Review choices for tests of the review's rules, QtCore only.
#include "core/ReviewChoice.h"

#include <QString>

namespace SampleChoices {

// A review's choice: `ops` holds a letter for each operation chosen ("a"ddition, "s"ubtraction,
// "m"ultiplication, "d"ivision, all "f"acts).
inline review::ReviewChoice choice(const QString& ops, int level, const QString& name = QStringLiteral("Ann"))
{
    review::ReviewChoice choice;
    choice.addition = ops.contains(u'a');
    choice.subtraction = ops.contains(u's');
    choice.multiplication = ops.contains(u'm');
    choice.division = ops.contains(u'd');
    choice.allFacts = ops.contains(u'f');
    choice.level = level;
    choice.name = name;
    return choice;
}

} // namespace SampleChoices
