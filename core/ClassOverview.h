#pragma once
// The teacher's view over a folder of results: every result read, the files that could not be,
// and the facts the class finds hardest.
#include "core/ResultsReader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ClassOverview {

struct Unreadable {
    QString fileName;
    QString why;
};

struct Folder {
    bool readable = false; // false: the folder is missing or cannot be listed
    QList<ResultsReader::Result> results; // by date and time, then file name
    QList<Unreadable> unreadable;
};

// Reads every ".txt" file in `folder` (not its subfolders; the program's own unfinished saves are
// hidden files and are passed over).
Folder read(const QString& folder);

struct Fact {
    QString question; // as the review showed it ("6  x  7")
    int asked = 0;
    int wrong = 0;
    double medianSeconds = 0;
};

// The facts of the review results, hardest first: the most often answered wrong, then the
// slowest by median seconds, then by question.
QList<Fact> hardestFacts(const QList<ResultsReader::Result>& results);

} // namespace ClassOverview
