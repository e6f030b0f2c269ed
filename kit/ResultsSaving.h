#pragma once
// Saving from a results window: write the file and say how it went and where it is; the window
// tells the pupil (see notices/SavingNotices.h).
#include "core/ResultsFile.h"

#include <functional>

// Tries `save` on each results folder in turn (the school's or the program's, then the user's
// documents folder) until one takes the file.
SaveOutcome saveInResultsFolder(const std::function<SaveOutcome(const QString& folder)>& save);

// Writes into the results folder; the outcome says whether the file was written and where (or
// where it could not be). `lastSave` is what this window saved before: that file, and no other, is
// replaced. It is updated after a successful save.
SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines,
                        SaveOutcome* lastSave = nullptr);
