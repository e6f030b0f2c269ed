// Writes the seed corpora of the reader's targets with the program's own writer: timed tests and
// review levels in both layouts, under plain names and names with letters outside Windows-1252,
// each as the reader target takes it ("<file name>\0<bytes>"), line 1 for the title target, and
// a class of them for the summaries. Run by the build: rr_fuzz_seeds <corpus folder>.
#include "core/ResultsFormat.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Succeeds only if the file opens, any old contents are truncated, and every byte is written. A
// short write counts as failure.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 on wrong usage, 1 if a sample file cannot be read or a seed cannot be written,
    // and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: rr_fuzz_seeds CORPUS-FOLDER\n");
        return 2;
    }
    const QString corpus = QFile::decodeName(argv[1]);
    // The sample result files are written here and go away with this folder. Only the seed files
    // remain in the corpus.
    QTemporaryDir folder;
    // The names include a hyphenated multi-word name, non-ASCII letters, Greek and a name starting
    // with '='. That last one makes the CSV checks meet a cell that would start a formula.
    const QStringList names{QStringLiteral("Anna"), QStringLiteral("Mary-Jo van der Berg - 2"),
                            QStringLiteral("Zo\u00EB \u20AC"), QStringLiteral("\u03A3\u03B1\u03C2"),
                            QStringLiteral("=1+1")};
    const QStringList dates{QStringLiteral("Thursday December 10 2026"), QStringLiteral("jeudi d\u00E9cembre 10 2026"),
                            QStringLiteral("Friday December 11 2026")};
    QStringList paths;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // Alternates the first two date texts between timed tests, which are in two languages.
        // Review records always take the third.
        const QString& date = dates[i % 2];
        paths << SampleRecords::writeTimedTest(
                     folder.path(),
                     SampleRecords::timedTest(name, date, QStringLiteral("03-45 PM"), QString::number(40 + i),
                                              [&](int n, const QString& right) {
                                                  // Marks a wrong answer, by appending '1' to the
                                                  // right answer, for every question where n + i is a
                                                  // multiple of 4. With i = 1 that is n = 3, 7, 11 and
                                                  // so on.
                                                  return (n + i) % 4 == 0 ? right + QLatin1Char('1') : right;
                                              }))
                     .path;
        // Odd i gives 40 review rows and even i gives 12. The second argument of mixedReviewRows
        // is 2000000000 for i = 1 and 9 otherwise.
        const ReviewResultsFile::Record level = SampleRecords::review(
            name, dates[2], QStringLiteral("12-05 AM"), {i % 2 == 0, true, i % 3 == 0, false}, QStringLiteral("612"),
            SampleRecords::mixedReviewRows(i % 2 ? 40 : 12, i == 1 ? 2000000000 : 9));
        paths << SampleRecords::writeReview(folder.path(), level).path;
        // The 40-question layout swaps the time and facts lines.
        const QString forty = folder.filePath(QStringLiteral("forty %1.txt").arg(i));
        // Writes the same record again in the 40-question layout, so the reader gets both layouts
        // of one record.
        write(forty, ResultsFormat::joinCrLf(ReviewResultsFile::lines(level, ReviewResultsFile::Layout::Forty)));
        paths << forty;
    }
    for (const QString& target :
         {QStringLiteral("reader_fuzzer"), QStringLiteral("title_fuzzer"), QStringLiteral("summaries_fuzzer")})
        QDir().mkpath(corpus + QLatin1Char('/') + target);
    QByteArray all;
    for (int i = 0; i < paths.size(); ++i) {
        QFile file(paths[i]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "rr_fuzz_seeds: cannot read %s\n", qPrintable(paths[i]));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray name = QFile::encodeName(QFileInfo(paths[i]).fileName());
        const QByteArray input = name + '\0' + bytes;
        // Keeps the bytes before the first carriage return. With none, indexOf gives -1 and left
        // keeps all the bytes.
        const QByteArray title = bytes.left(bytes.indexOf('\r'));
        // Pads the index to two digits, giving "seed-00", "seed-01" and so on.
        const QString seed = QStringLiteral("/seed-%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!write(corpus + QStringLiteral("/reader_fuzzer") + seed, input)
            || !write(corpus + QStringLiteral("/title_fuzzer") + seed, name + '\0' + title))
            return 1;
        // Joins the inputs with single NUL bytes between them, with none before the first.
        all += (all.isEmpty() ? QByteArray() : QByteArray(1, '\0')) + input;
    }
    return write(corpus + QStringLiteral("/summaries_fuzzer/seed-class"), all) ? 0 : 1;
}
