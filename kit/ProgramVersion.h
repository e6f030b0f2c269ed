#pragma once
// The program's version, as the build names it: About, --version and the package say the same.
#include <QString>

QString programVersion();
// The program's name, the same in every language (never in a catalogue).
QString programName();
// Its short name, as window titles and the PDFs' creator give it.
QString programShortName();
