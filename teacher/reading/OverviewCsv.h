#pragma once
// `--overview … --csv`: the class overview's table as comma-separated values, no window.
#include <QString>
#include <QStringList>

#include <cstdio>

// Writes the table of every results file in `folders` on `out`, a line per file once all are read
// (only the lines are kept, so a folder of any size takes little memory), and on `err` one line for each entry passed
// over and one saying what each folder gave. A folder that is not there is passed over when `missingIsFine` (the
// program's own folders before anything was saved); otherwise it, like a folder that cannot be listed, is an error.
// Returns the exit status: 0, or 2 when a folder could not be read.
int writeOverviewCsv(const QStringList& folders, std::FILE* out, std::FILE* err, bool missingIsFine = false);
inline int writeOverviewCsv(const QString& folder, std::FILE* out, std::FILE* err)
{
    return writeOverviewCsv(QStringList{folder}, out, err);
}
