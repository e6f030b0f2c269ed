/*
 * Saves a results file by trying places in order: with a school folder set, that folder and then a
 * waiting folder for it; otherwise each results folder. save runs the steps on the caller's
 * thread. startSave runs them on a worker thread, keeps the job in a map by id and gets the
 * outcome back through a queued call on receiver(). For a school save, a timer gives up a slow
 * worker and starts another from the waiting step. One delivery of waiting files runs at a time,
 * and finishPendingSaves waits for workers, deliveries and given-up saves.
 */
#include "kit/ResultsSaving.h"

#include "core/Outbox.h"
#include "kit/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

// One place a save may go, in the order they are tried.
struct Step {
    QString folder; // the results folder, or for the waiting folder the school's folder it waits for
    FolderMaking making = FolderMaking::WithParents;
    QString outbox; // not empty: kept in this waiting folder
};

// Worked out on the window's thread, so that a save under way never reads a setting.
QList<Step> plan()
{
    // A set school folder gives exactly two steps, the last with an outbox; startSave and jobEnded
    // tell a school save by that last step.
    const QString school = AppFolder::schoolResultsFolder();
    if (!school.isEmpty())
        return {Step{school, ResultsFile::schoolFolderMaking(school), {}},
                Step{school, FolderMaking::WithParents, AppFolder::outboxFolder()}};
    QList<Step> steps;
    for (const QString& folder : AppFolder::resultsFolders())
        steps << Step{folder, FolderMaking::WithParents, {}};
    return steps;
}

// Starts at `from`, where 1 skips the school folder. Returns the first outcome that saved; if none
// did, the first failure that names a path. missingFolder carries the last folder any step
// reported missing: if step 0 reports S missing and step 1 saves in the waiting folder, the
// outcome names S.
SaveOutcome runSteps(const ResultsSaving::Request& request, const QList<Step>& steps, qsizetype from)
{
    const QString fileName = ResultsFile::resultsFileName(request.prefix, request.name, request.suffix);
    const QByteArray bytes = ResultsFormat::joinCrLf(request.lines);
    SaveOutcome first;
    QString missing;
    for (qsizetype i = from; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        SaveOutcome outcome = step.outbox.isEmpty()
            ? writeResultsBytes(QDir(step.folder).filePath(fileName), bytes, request.earlier, step.making)
            : Outbox::keep(step.outbox, step.folder, fileName, bytes, request.earlier);
        if (!outcome.missingFolder.isEmpty())
            missing = outcome.missingFolder;
        outcome.missingFolder = missing;
        if (outcome.saved)
            return outcome;
        if (first.path.isEmpty())
            first = outcome;
        qWarning("Results not saved in %s: %s", qPrintable(QFileInfo(outcome.path).path()), qPrintable(outcome.error));
    }
    first.missingFolder = missing;
    return first;
}

// The saves given up that have not ended yet (cleaning up behind them, or held by a hung server).
struct GivenUp {
    std::mutex lock;
    std::condition_variable ended;
    // Raised on the window thread before a worker is detached and lowered by that worker when it
    // sees its flag, so finishPendingSaves can wait for zero.
    int running = 0;
};
GivenUp& givenUp()
{
    // Never freed, so a detached worker still running at exit never touches a destroyed object.
    static auto* state = new GivenUp;
    return *state;
}

// The saves under way, on the windows' thread. Never destroyed: a save given up on a hung server
// may still be running when the program ends.
struct Job {
    ResultsSaving::Request request;
    QList<Step> steps;
    std::function<void(const SaveOutcome&)> done;
    std::thread worker;
    std::shared_ptr<std::atomic_bool> cancel;
    // Raised for each worker started; jobEnded drops an outcome of an older generation, such as
    // one a worker posted just before the timer gave it up.
    int generation = 0;
    // Only school saves have one; owned by receiver() and deleted in jobEnded.
    QTimer* wait = nullptr;
};
std::map<int, Job>& jobs()
{
    static auto* running = new std::map<int, Job>;
    return *running;
}

// Receives the workers' outcomes on the windows' thread.
QObject* receiver()
{
    static auto* object = new QObject;
    return object;
}

// Runs on the window thread. `done` is moved out before the job is erased and called after, so
// saving() already counts this save as ended when `done` runs.
void jobEnded(int id, int generation, const SaveOutcome& outcome)
{
    const auto found = jobs().find(id);
    if (found == jobs().end() || found->second.generation != generation)
        return;
    Job& job = found->second;
    if (job.worker.joinable())
        job.worker.join();
    delete job.wait;
    const auto done = std::move(job.done);
    const bool school = !job.steps.isEmpty() && job.steps.last().outbox.size() > 0;
    jobs().erase(found);
    done(outcome);
    // A school's folder that took this file may take the waiting ones too; one that did not is
    // tried again anyway when the next delivery is due.
    if (school && outcome.saved && !outcome.waiting)
        ResultsSaving::startDelivery();
}

void startWorker(int id, Job& job, qsizetype from)
{
    // A fresh flag per worker: the given-up worker keeps its own set flag while its replacement
    // gets an unset one.
    job.cancel = std::make_shared<std::atomic_bool>(false);
    const int generation = ++job.generation;
    job.worker = std::thread(
        [id, generation, from, cancel = job.cancel, request = job.request, steps = job.steps, to = receiver()] {
            SaveOutcome outcome;
            {
                const ResultsFile::CancelScope scope(cancel.get());
                outcome = runSteps(request, steps, from);
            }
            // A given-up worker posts nothing; it only lowers the count that finishPendingSaves
            // waits on.
            if (cancel->load()) {
                const std::lock_guard<std::mutex> locked(givenUp().lock);
                --givenUp().running;
                givenUp().ended.notify_all();
                return;
            }
            QMetaObject::invokeMethod(
                to, [id, generation, outcome] { jobEnded(id, generation, outcome); }, Qt::QueuedConnection);
        });
}

// The school's folder did not answer in time: that save is given up (it stops at its next step and
// never names a file after that) and the result goes to the waiting folder.
void giveUpSchoolFolder(int id)
{
    const auto found = jobs().find(id);
    if (found == jobs().end())
        return;
    Job& job = found->second;
    qWarning("The school's folder %s did not answer within %d ms: the results wait on this computer",
             qPrintable(job.steps.first().folder), ResultsSaving::SchoolFolderWaitMs);
    {
        const std::lock_guard<std::mutex> locked(givenUp().lock);
        ++givenUp().running;
    }
    job.cancel->store(true);
    // The thread must be detached before it is replaced: assigning a new thread to one still
    // joinable would end the program.
    job.worker.detach();
    // Step 1 is the waiting folder: of the plan {school, waiting}, the new worker runs only the
    // waiting step.
    startWorker(id, job, 1);
}

struct Deliveries {
    std::mutex lock;
    std::condition_variable ended;
    bool running = false;
};
Deliveries& deliveries()
{
    static auto* state = new Deliveries;
    return *state;
}

} // namespace

// Same order as runSteps over the results folders; with no folders it returns a default
// SaveOutcome.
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

namespace ResultsSaving {

// Runs on the caller's thread with no time limit on the school folder.
SaveOutcome save(const Request& request)
{
    return runSteps(request, plan(), 0);
}

void startSave(const Request& request, std::function<void(const SaveOutcome&)> done)
{
    static int lastId = 0;
    const int id = ++lastId;
    Job& job = jobs()[id];
    job.request = request;
    job.steps = plan();
    job.done = std::move(done);
    // Only a school plan gets a time limit.
    if (job.steps.size() > 1 && !job.steps.last().outbox.isEmpty()) {
        job.wait = new QTimer(receiver());
        job.wait->setSingleShot(true);
        QObject::connect(job.wait, &QTimer::timeout, receiver(), [id] { giveUpSchoolFolder(id); });
        job.wait->start(SchoolFolderWaitMs);
    }
    startWorker(id, job, 0);
}

bool saving()
{
    return !jobs().empty();
}

void finishPendingSaves()
{
    // Each round joins the workers, waits for a running delivery, then runs the queued jobEnded
    // calls; a school save ending there can start a delivery, so another round waits for it, at
    // most 100 rounds.
    for (int round = 0; round < 100; ++round) {
        for (auto& [id, job] : jobs())
            if (job.worker.joinable())
                job.worker.join();
        {
            std::unique_lock<std::mutex> locked(deliveries().lock);
            deliveries().ended.wait(locked, [] { return !deliveries().running; });
        }
        QCoreApplication::sendPostedEvents(receiver(), QEvent::MetaCall);
        if (jobs().empty() && !deliveries().running)
            break;
    }
    std::unique_lock<std::mutex> locked(givenUp().lock);
    // Saves held by a hung server are waited for at most GivenUpSavesWaitMs.
    givenUp().ended.wait_for(locked, std::chrono::milliseconds(GivenUpSavesWaitMs),
                             [] { return givenUp().running == 0; });
}

void startDelivery()
{
    {
        const std::lock_guard<std::mutex> locked(deliveries().lock);
        // A call during a running delivery returns at once instead of starting a second one.
        if (deliveries().running)
            return;
        deliveries().running = true;
    }
    // The waiting folder is read here, before the thread starts.
    std::thread([outbox = AppFolder::outboxFolder()] {
        const Outbox::Delivery delivery = Outbox::deliver(outbox);
        if (delivery.delivered + delivery.alreadyThere > 0)
            qInfo("Delivered %d waiting results (%d were there already); %d still wait",
                  delivery.delivered + delivery.alreadyThere, delivery.alreadyThere, delivery.left);
        for (const QString& problem : delivery.problems)
            qWarning("Waiting results not delivered: %s", qPrintable(problem));
        const std::lock_guard<std::mutex> locked(deliveries().lock);
        deliveries().running = false;
        deliveries().ended.notify_all();
    }).detach();
}

void deliverFromNowOn()
{
    startDelivery();
    // Never stopped; each tick starts a delivery unless one is still running.
    auto* every = new QTimer(receiver());
    QObject::connect(every, &QTimer::timeout, receiver(), [] { startDelivery(); });
    every->start(DeliveryIntervalMs);
}

WindowSaving::WindowSaving(QWidget* window)
    : m_window(window)
{ }

// A save still running when this is called does not become `last`, because its count of `shown` no
// longer matches.
void WindowSaving::forget()
{
    ++m_state->shown;
    m_state->last = {};
}

void WindowSaving::save(Request request, std::function<void(const SaveOutcome&)> tell)
{
    // A save asked for while one runs is dropped and `tell` is never called.
    if (m_state->busy)
        return;
    m_state->busy = true;
    if (m_window)
        m_window->setCursor(Qt::BusyCursor);
    // Each save of this window passes on the outcome of its last successful save.
    request.earlier = m_state->last;
    startSave(request, [state = m_state, window = m_window, shown = m_state->shown, tell](const SaveOutcome& outcome) {
        state->busy = false;
        if (window)
            window->unsetCursor();
        // Only a save that succeeded and had no forget() since it started becomes `last`.
        if (outcome.saved && state->shown == shown)
            state->last = outcome;
        tell(outcome);
    });
}

} // namespace ResultsSaving

// The same save on the caller's thread; `*lastSave` is replaced only when the save succeeded.
SaveOutcome saveResults(const QString& prefix, const QString& name, const QString& suffix, const QStringList& lines,
                        SaveOutcome* lastSave)
{
    const SaveOutcome outcome =
        ResultsSaving::save({prefix, name, suffix, lines, lastSave ? *lastSave : SaveOutcome{}});
    if (outcome.saved && lastSave)
        *lastSave = outcome;
    return outcome;
}
