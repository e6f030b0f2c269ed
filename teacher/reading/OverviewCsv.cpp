/*
 * Writes the class overview table as CSV. Each folder is listed and each results file in it is
 * read one at a time; only the file's CSV line and its pupil's key are kept, along with the
 * earliest spelling of each pupil's name by date, then time, across all folders. Messages for each
 * folder go to err as soon as that folder is done: the entries passed over, sorted, and then
 * either the folder's error or how many results it gave. Once every folder has been read, the
 * lines are written, each ending with its pupil's earliest spelling, so a pupil carries one name
 * in every row whatever order the files came in.
 */
#include "teacher/reading/OverviewCsv.h"

#include "teacher/reading/PupilNames.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

#include <QDate>
#include <QTime>
#include <QFileInfo>
#include <QHash>

#include <tuple>

namespace {
// Writes the text as UTF-8 and adds no line end; callers add "\r\n" for table rows and "\n" for
// messages.
void writeLine(std::FILE* file, const QString& line)
{
    std::fputs(line.toUtf8().constData(), file);
}
} // namespace

int writeOverviewCsv(const QStringList& folders, std::FILE* out, std::FILE* err, bool missingIsFine)
{
    // Each line waits for the pupil as grouped, the first spelling of all folders: kept is its text
    // and its pupil's key, not the result.
    struct Line {
        QString text;
        QString key;
    };
    QList<Line> lines;
    struct Spelling {
        QString name;
        QDate date;
        QTime time;
    };
    QHash<QString, Spelling> first;
    int status = 0;
    bool headed = false;
    // The header goes out once, on the first folder that can be listed, so a run in which every
    // folder fails writes no table at all.
    const auto head = [&] {
        if (!headed)
            writeLine(out, ResultsReader::csvHeader() + QStringLiteral("\r\n"));
        headed = true;
    };
    for (const QString& folder : folders) {
        int results = 0;
        QStringList skipped;
        const ResultsFolder::Listing listing = ResultsFolder::list(folder);
        if (listing.readable)
            head();
        // One file read at a time: of a result, only its line is kept.
        for (const ResultsFolder::ListedFile& file : listing.files) {
            const ResultsReader::Reading reading = ResultsReader::readFile(folder + QLatin1Char('/') + file.name);
            if (reading.ok) {
                const ResultsReader::Result& r = reading.result;
                const QString key = PupilNames::key(r.pupil);
                const auto known = first.constFind(key);
                // A key already seen keeps its spelling unless this result is earlier; when date
                // and time are equal, the spelling read first stays.
                if (known == first.cend() || std::tie(r.date, r.time) < std::tie(known->date, known->time))
                    first.insert(key, Spelling{r.pupil.trimmed(), r.date, r.time});
                lines << Line{ResultsReader::csvLine(r, {}), key};
                ++results;
            } else {
                skipped << ResultsFolder::shownName(file.name) + QStringLiteral(": ") + reading.why;
            }
        }
        for (const ResultsFolder::Unreadable& entry : listing.skipped)
            skipped << ResultsFolder::shownName(entry.fileName) + QStringLiteral(": ") + entry.why;
        skipped.sort();
        for (const QString& line : skipped)
            writeLine(err, line + QLatin1Char('\n'));
        if (!listing.readable) {
            // Missing is passed over only when the folder does not exist at all; a folder that
            // exists but cannot be listed still sets status 2.
            if (missingIsFine && !QFileInfo::exists(folder)) {
                writeLine(err,
                          QStringLiteral("radezo-ruda: %1 is not there yet: nothing read from it\n")
                              .arg(ResultsFolder::shownName(folder)));
                continue;
            }
            writeLine(err,
                      QStringLiteral("radezo-ruda: ") + ResultsFolder::folderError(folder, listing.error)
                          + QLatin1Char('\n'));
            // Status stays 2 once set, but the remaining folders are still read and their lines
            // still written.
            status = 2;
            continue;
        }
        writeLine(
            err,
            QStringLiteral("radezo-ruda: read %1 results from %2").arg(results).arg(ResultsFolder::shownName(folder))
                + (skipped.isEmpty() ? QString() : QStringLiteral(", %1 entries passed over").arg(skipped.size()))
                + QLatin1Char('\n'));
    }
    if (status == 0)
        head(); // no folder there yet: an empty table
    for (const Line& line : std::as_const(lines))
        writeLine(out, line.text + ResultsReader::csvCell(first.value(line.key).name) + QStringLiteral("\r\n"));
    std::fflush(out);
    return status;
}
