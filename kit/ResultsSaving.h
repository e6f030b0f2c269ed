#pragma once
// Saving from a results window: write the file, then tell the pupil how it went and where it is.
#include "core/ResultsFile.h"

#include <functional>

// Tries `save` on each results folder in turn (the school's or the program's, then the user's
// documents folder) until one takes the file.
SaveOutcome saveInResultsFolder(const std::function<SaveOutcome(const QString& folder)>& save);

// Writes into the results folder and shows SaveCompleteNotice after a successful write, or the notice
// that the results could not be saved; both name the folder. `lastSave` is what this window saved
// before: that file, and no other, is replaced. It is updated after a successful save.
SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines,
                        SaveOutcome* lastSave = nullptr);
