#include "kit/ResultsSaving.h"

#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "notices/Notice.h"

SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines)
{
    const SaveOutcome outcome = writeResultsFile(AppFolder::resultsFolder(), prefix, name, suffix, lines);
    if (outcome.saved)
        Forms::show<SaveComplete>();
    else
        Forms::show<SaveFailed>();
    return outcome;
}
