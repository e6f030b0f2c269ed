#pragma once
// Saving from a results window: write the file and say how it went and where it is; the window
// tells the pupil (see notices/SavingNotices.h). A save from a window runs off the window's thread,
// so that a school's server that hangs never holds the window; results that cannot reach the
// school's folder wait on this computer and are delivered later (core/Outbox.h).
#include "core/ResultsFile.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// Tries `save` on each results folder in turn (the school's or the program's, then the user's
// documents folder) until one takes the file.
SaveOutcome saveInResultsFolder(const std::function<SaveOutcome(const QString& folder)>& save);

namespace ResultsSaving {

// How long a save waits for the school's folder before it counts as out of reach and the result
// is kept on this computer instead (a hung server answers nothing for a minute or more).
// Longer than a share's passing failures are ridden out (about five seconds).
inline constexpr int SchoolFolderWaitMs = 10000;
// How often the waiting results are offered to the school's folder while the program runs.
inline constexpr int DeliveryIntervalMs = 3 * 60 * 1000;

// What a results window saves.
struct Request {
    QString prefix;
    QString name;
    QString suffix;
    QStringList lines;
    SaveOutcome earlier; // this window's last save: that file, and no other, is replaced
};

// Saves on this thread, with every fallback: into the school's folder, else into the waiting folder
// for it; without a school's folder, into the results folder, else the user's documents folder.
SaveOutcome save(const Request& request);

// Starts the same save off this thread and returns at once; `done` runs on this (the window's)
// thread when it has ended. A school's folder that has not answered within SchoolFolderWaitMs is
// given up for the waiting folder.
void startSave(const Request& request, std::function<void(const SaveOutcome&)> done);
// Whether a save started with startSave() has not ended yet.
bool saving();
// Waits for every save started and every delivery under way, and runs their `done`: for tests and
// tools that check what a save did (nothing real is waited for with the school's folder at hand).
// Saves given up on a slow school's folder are waited for GivenUpSavesWaitMs at most, time to clean
// up behind them unless the server hangs.
void finishPendingSaves();
inline constexpr int GivenUpSavesWaitMs = 2000;

// Starts delivering the waiting results off this thread, unless a delivery is already under way.
void startDelivery();
// Delivers now and every DeliveryIntervalMs while the program runs (once, at its start).
void deliverFromNowOn();

// Save Results of one results window: one save at a time (a press while it runs does nothing),
// a busy cursor over the window meanwhile, and a save again replaces only this window's own file.
class WindowSaving {
public:
    explicit WindowSaving(QWidget* window);
    // The window shows other results: the next save is a first one.
    void forget();
    // Starts saving `request` (its `earlier` is filled in here); `tell` gets the outcome on the
    // window's thread, also when the window has closed meanwhile.
    void save(Request request, std::function<void(const SaveOutcome&)> tell);
    bool busy() const { return m_state->busy; }

private:
    struct State {
        bool busy = false;
        int shown = 0; // which results the window shows
        SaveOutcome last;
    };
    QPointer<QWidget> m_window;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace ResultsSaving

// Writes into the results folder on this thread (ResultsSaving::save); `lastSave` is what this
// window saved before, updated after a successful save.
SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines,
                        SaveOutcome* lastSave = nullptr);
