/*
 * Builds what the class overview shows from a list of results and the teacher's filters. One pass
 * over the results works out each distinct spelling's key and search key once, keeps the earliest
 * spelling of every pupil for the chooser, and marks which results the filters accept. The
 * accepted results are summarised per pupil, the pupil filters drop lines, and the facts are
 * analysed only over the results of the pupils kept. `stop()` runs after each costly stage and
 * records the flag, so an early return leaves the later fields at their defaults.
 */
#include "teacher/reading/ClassSnapshot.h"

#include "teacher/reading/PupilNames.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ClassSnapshot {

using ResultsReader::Result;

// An empty or invalid filter always passes; `from` and `to` both include their own day.
bool Filters::accepts(const Result& r, const QString& key, const QString& searchKey) const
{
    if (!pupil.isEmpty() && key != pupil)
        return false;
    if (!search.isEmpty() && !searchKey.contains(search))
        return false;
    if (from.isValid() && r.date < from)
        return false;
    if (to.isValid() && r.date > to)
        return false;
    return true;
}

// With latestBelow 15, a latest test of 14 is kept, while 15 or a negative value is dropped.
bool Filters::keeps(const PupilSummary::Summary& s) const
{
    if (notSince.isValid() && s.lastPractised >= notSince)
        return false;
    if (latestBelow > 0 && (s.latestTest < 0 || s.latestTest >= latestBelow))
        return false;
    return true;
}

Snapshot take(const QList<Result>& results, const Filters& filters, const std::atomic<bool>* cancelled)
{
    Snapshot out;
    // A null pointer never cancels; the flag is read once and stored, so `out.cancelled` matches
    // the early return it causes.
    const auto stop = [cancelled, &out] {
        out.cancelled = cancelled && *cancelled;
        return out.cancelled;
    };
    struct Named {
        QString name;
        QDate date;
        QTime time;
    };
    // By key: the spelling with the earliest date and time, used for `everyPupil`.
    QHash<QString, Named> every;
    QList<Result> shown;
    QList<QString> shownKeys;
    std::vector<bool> accepted;
    accepted.reserve(std::size_t(results.size()));
    // The same few names come back in every result: each key is worked out once.
    QHash<QString, std::pair<QString, QString>> keys;
    for (const Result& r : results) {
        auto known = keys.constFind(r.pupil);
        if (known == keys.cend())
            known = keys.insert(r.pupil, {PupilNames::key(r.pupil), PupilNames::searchKey(r.pupil)});
        const QString& key = known->first;
        auto named = every.find(key);
        // Only a strictly earlier result replaces the name, so a tie keeps the spelling met first
        // in the list.
        if (named == every.end())
            every.insert(key, Named{r.pupil.trimmed(), r.date, r.time});
        else if (std::tie(r.date, r.time) < std::tie(named->date, named->time))
            *named = Named{r.pupil.trimmed(), r.date, r.time};
        if (filters.accepts(r, key, known->second)) {
            accepted.push_back(true);
            // `shownKeys[i]` belongs to the i-th accepted result, the same order in which `shown`
            // is built below, so the later filter can index both together.
            shownKeys << key;
        } else {
            accepted.push_back(false);
        }
    }
    if (stop())
        return out;
    // Every result shown (as it is most often): the list is shared, not copied.
    if (shownKeys.size() == results.size()) {
        shown = results;
    } else {
        shown.reserve(shownKeys.size());
        for (qsizetype i = 0; i < results.size(); ++i)
            if (accepted[std::size_t(i)])
                shown << results[i];
    }
    out.results = int(shown.size());
    for (auto it = every.cbegin(); it != every.cend(); ++it)
        out.everyPupil << Pupil{it.key(), it->name};
    std::sort(out.everyPupil.begin(), out.everyPupil.end(),
              [](const Pupil& a, const Pupil& b) { return PupilNames::compare(a.name, b.name) < 0; });

    QList<PupilSummary::Summary> summaries = PupilSummary::summarise(shown);
    if (stop())
        return out;
    QSet<QString> kept;
    for (const PupilSummary::Summary& s : summaries) {
        if (filters.keeps(s)) {
            out.pupils << s;
            kept.insert(PupilNames::key(s.pupil));
        }
    }
    // The facts of the pupils kept only: a class's facts are those of the pupils in sight.
    if (kept.size() != summaries.size()) {
        QList<Result> theirs;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (kept.contains(shownKeys[i]))
                theirs << shown[i];
        shown.swap(theirs);
    }
    out.facts = FactsToPractise::analyse(shown);
    // Records a cancellation even after the last stage, though the snapshot is already whole.
    stop();
    return out;
}

} // namespace ClassSnapshot
