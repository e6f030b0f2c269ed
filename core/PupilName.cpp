/*
 * An empty typed name counts as missing, and a review then runs under "Class".
 */
#include "core/PupilName.h"

namespace pupil {

QString className()
{
    return QStringLiteral("Class");
}

bool nameMissing(const QString& typed)
{
    return typed.isEmpty();
}

QString reviewName(const QString& typed)
{
    return nameMissing(typed) ? className() : typed;
}

} // namespace pupil
