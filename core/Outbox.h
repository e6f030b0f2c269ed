#pragma once
// The results that could not reach the school's folder, kept on the pupil's computer until they
// can: a waiting folder with one folder per school folder, which names its destination. Each
// result is delivered exactly once: never twice, never over another file, and a copy already there
// with the same bytes is not written again; then it leaves the waiting folder.
#include "core/ResultsFile.h"

#include <QList>
#include <QString>

namespace Outbox {

// In each destination's folder, the file that names the school's folder it goes to.
inline constexpr const char* DestinationFileName = ".destination";

// Keeps the results file `fileName` with `bytes` in `outbox` until it can go to `destination`.
// `earlier` is this window's last save: when that waits here too, it is replaced as in the school's
// folder. The outcome is `waiting`, with `destination`.
SaveOutcome keep(const QString& outbox, const QString& destination, const QString& fileName, const QByteArray& bytes,
                 const SaveOutcome& earlier = {});

struct Waiting {
    QString path; // the waiting file
    QString destination; // the school's folder it goes to
};
// Every result waiting in `outbox`, by destination and name. A work file of a save under way is no
// result yet.
QList<Waiting> waiting(const QString& outbox);

struct Delivery {
    int delivered = 0; // written into the school's folder
    int alreadyThere = 0; // a file with the same bytes was there: not written again
    int left = 0; // still waiting
    QStringList problems; // why, one line each
};
// Delivers every waiting result whose school's folder takes it now. One delivery at a time for a
// waiting folder: another program of the same user delivering it makes this one do nothing.
Delivery deliver(const QString& outbox);

} // namespace Outbox
