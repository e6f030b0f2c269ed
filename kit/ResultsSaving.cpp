#include "kit/ResultsSaving.h"

#include "kit/AppFolder.h"

SaveOutcome saveInResultsFolder(const std::function<SaveOutcome(const QString& folder)>& save)
{
    SaveOutcome first;
    const QStringList folders = AppFolder::resultsFolders();
    for (const QString& folder : folders) {
        SaveOutcome outcome = save(folder);
        if (outcome.saved)
            return outcome;
        if (first.path.isEmpty())
            first = outcome;
        qWarning("Results not saved in %s: %s", qPrintable(folder), qPrintable(outcome.error));
    }
    return first;
}

SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines,
                        SaveOutcome* lastSave)
{
    const SaveOutcome earlier = lastSave ? *lastSave : SaveOutcome{};
    const SaveOutcome outcome = saveInResultsFolder(
        [&](const QString& folder) { return writeResultsFile(folder, prefix, name, suffix, lines, earlier); });
    if (outcome.saved && lastSave)
        *lastSave = outcome;
    return outcome;
}
