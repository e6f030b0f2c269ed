#pragma once
// What the class overview shows for the filters the teacher set, worked out from the results read so
// far: the line of each pupil kept, their facts and the class's, and every pupil to choose from.
// It takes only values, so that it runs away from the window, which stays free for the teacher.
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/reading/ResultsReader.h"

#include <QDate>
#include <QList>
#include <QString>

#include <atomic>

namespace ClassSnapshot {

struct Filters {
    QString search; // PupilNames::searchKey() of letters a name holds; empty: any name
    QString pupil; // PupilNames::key() of the one pupil chosen; empty: the whole class
    QDate from; // results taken from this day to `to`; invalid: no limit
    QDate to;
    QDate notSince; // valid: only the pupils not practised since this day
    int latestBelow = 0; // above 0: only the pupils whose latest timed test scored below it

    // Whether a result is shown: `key` and `searchKey` are its pupil's.
    bool accepts(const ResultsReader::Result& result, const QString& key, const QString& searchKey) const;
    // Whether a pupil's line is kept, from the results shown.
    bool keeps(const PupilSummary::Summary& pupil) const;
};

struct Pupil {
    QString key; // PupilNames::key()
    QString name; // the first spelling met
};

struct Snapshot {
    QList<PupilSummary::Summary> pupils; // the pupils kept, by key
    FactsToPractise::Facts facts; // of their results shown
    int results = 0; // the results shown
    QList<Pupil> everyPupil; // of every result, whatever the filters: in the desktop language's order
    bool cancelled = false;
};

// The snapshot of `results` (in any order) for `filters`; stops early, cancelled, when `cancelled`
// turns true.
Snapshot take(const QList<ResultsReader::Result>& results, const Filters& filters,
              const std::atomic<bool>* cancelled = nullptr);

} // namespace ClassSnapshot
