#pragma once
// The overview's pages for paper: a pupil's page for a parents' evening (one sheet each) and the
// class's page (one sheet, or two for a large class), drawn as text and vectors on a printer or a
// PDF writer. They need no window: the command line draws them with no display at all.
#include "teacher/reading/ResultsReader.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

class QPagedPaintDevice;
class QPageSize;

namespace PrintedPages {

// What the pages are drawn from: the results of the period (of every pupil, in any order), the
// period, and the folders they were read from.
struct Source {
    QList<ResultsReader::Result> results;
    QDate from; // invalid: from the first result on
    QDate to; // invalid: up to the last result
    QString folders;
};

// The pupils of `results` by their keys (PupilNames::key), in the order of their names.
QStringList pupilKeys(const QList<ResultsReader::Result>& results);
// The first spelling of each pupil's name met, by key.
QString nameOf(const QList<ResultsReader::Result>& results, const QString& key);

// One sheet for each pupil of `keys`, in that order, each from that pupil's results alone; false
// when nothing was drawn.
bool printPupilPages(const Source& source, const QStringList& keys, QPagedPaintDevice& device);

// The class page: a line per pupil (latest and best timed test, trend, last day, levels) and the
// facts the class gets wrong most, timed tests' and reviews' apart. Its columns take their widest
// cell: their headings are shortened, then the type made smaller, then the sheet turned, until
// they fit. false when nothing was drawn.
bool printClassPage(const Source& source, QPagedPaintDevice& device);

// The sheets' size where the program runs: Letter in the United States, A4 elsewhere.
QPageSize localPageSize();

// The names the pages' files are offered under: "Anna – pupil page 2026-12-13.pdf", "Pupil pages
// 2026-12-13.pdf", "Class page 2026-12-13.pdf" (without a folder; a name's slashes become dashes).
QString pupilPageFile(const QString& pupil, QDate day);
QString pupilPagesFile(QDate day);
QString classPageFile(QDate day);

enum class Pages { PupilPages, ClassPage };
// Draws the pages into a new PDF at `path`, written whole beside it before it takes its name (as the
// overview's PDF is); an empty text, or why it was not written.
QString writePdf(const QString& path, Pages pages, const Source& source, const QStringList& keys = {});

} // namespace PrintedPages

namespace PrintedPages {

// `--overview [FOLDER] --pupil-pages OUT.pdf [--pupil NAME]` and `--class-page OUT.pdf`: the
// pages of every results file in `folders`, written with no window. Says on `err` what was read
// and written, or what went wrong: a folder that cannot be read (one not there yet is passed over
// when `missingIsFine`), a name that fits no pupil or several (with the names near it), a file not
// written. Returns the exit status: 0, or 2.
struct Command {
    QString pupilPages; // where the pupils' pages go; empty: none
    QString pupil; // the one pupil whose page it is; empty: every pupil
    QString classPage; // where the class page goes; empty: none
};
int run(const QStringList& folders, const Command& command, std::FILE* err, bool missingIsFine = false);

} // namespace PrintedPages
