#include "kit/ResultsSaving.h"

#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "notices/Notice.h"

#include <QFileInfo>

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
    const QString folder = QFileInfo(outcome.path).path();
    if (outcome.saved) {
        if (lastSave)
            *lastSave = outcome;
        Forms::show<SaveCompleteNotice>()->setFolder(folder);
    } else {
        Forms::show<SaveFailedNotice>()->setFolder(folder);
    }
    return outcome;
}
