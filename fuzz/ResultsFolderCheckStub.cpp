// The settings parser is fuzzed for what it reads; the results folder it names is not looked at
// on the disk (that check, in the program, needs the windows' layers).
#include "app/ResultsFolderCheck.h"

ResultsFolderCheck checkResultsFolder(const QString&)
{
    return {};
}
