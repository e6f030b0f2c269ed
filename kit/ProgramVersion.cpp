#include "kit/ProgramVersion.h"

// The build defines it from the project's version, for this file alone.
#ifndef RR_VERSION
#error "RR_VERSION is defined by the build"
#endif

QString programVersion()
{
    return QStringLiteral(RR_VERSION);
}

QString programName()
{
    return QStringLiteral("Kelbo Radezo Ruda Brightway");
}

QString programShortName()
{
    return QStringLiteral("Radezo Ruda");
}
