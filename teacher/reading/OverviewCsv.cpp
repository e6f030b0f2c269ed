#include "teacher/reading/OverviewCsv.h"

#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

#include <QFileInfo>

namespace {
void writeLine(std::FILE* file, const QString& line)
{
    std::fputs(line.toUtf8().constData(), file);
}
} // namespace

int writeOverviewCsv(const QStringList& folders, std::FILE* out, std::FILE* err, bool missingIsFine)
{
    int status = 0;
    bool headed = false;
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
        // One file read, one line written: nothing of a result is kept.
        for (const ResultsFolder::ListedFile& file : listing.files) {
            const ResultsReader::Reading reading = ResultsReader::readFile(folder + QLatin1Char('/') + file.name);
            if (reading.ok) {
                writeLine(out, ResultsReader::csvLine(reading.result) + QStringLiteral("\r\n"));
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
            if (missingIsFine && !QFileInfo::exists(folder)) {
                writeLine(err,
                          QStringLiteral("radezo-ruda: %1 is not there yet: nothing read from it\n")
                              .arg(ResultsFolder::shownName(folder)));
                continue;
            }
            writeLine(err,
                      QStringLiteral("radezo-ruda: ") + ResultsFolder::folderError(folder, listing.error)
                          + QLatin1Char('\n'));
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
    std::fflush(out);
    return status;
}
