#pragma once
// The teacher's view over a folder of results: every result read, and the files that could not be.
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

} // namespace ClassOverview
