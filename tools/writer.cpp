// Saves a timed test's results the way the results window does, for the tests that run many
// copies at once, kill them mid-save, or take away the disk or the folder.
//
//   rr_writer --folder F --name N [--print] [--tag T] [--again]
//       opens the results window for pupil N and presses Save Results (or Print Results, on a
//       machine without a printer) with F as the school's results folder; prints which notice
//       opened and the folder or file it names, and exits 0 when the results were kept. With
//       --again it then waits for a line on standard input (time for the test to change the
//       folder), closes the notice and presses Save Results again in the same window.
//   rr_writer --folder F --burst K [--rows R] [--tag T]
//       writes K results files one after the other through the file writer alone, each of R
//       rows ending with an "END" line (for killing the writer at random moments).
#include "core/ResultsFile.h"
#include "core/TimedTestResults.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "testsupport/SampleRecords.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QPrinter>

#include <cstdio>

namespace {

// Prints which notice the last press opened and what it names; 0 when the results were kept.
int reportNotice()
{
    if (auto* done = Forms::find(QStringLiteral("SaveCompleteNotice"))) {
        std::printf("saved %s\n", qPrintable(done->findChild<QLabel*>(QStringLiteral("folderLabel"))->toolTip()));
        return 0;
    }
    if (auto* failed = Forms::find(QStringLiteral("SaveFailedNotice"))) {
        std::printf("not saved %s\n", qPrintable(failed->findChild<QLabel*>(QStringLiteral("folderLabel"))->toolTip()));
        return 1;
    }
    if (auto* pdf = Forms::find(QStringLiteral("PrintedToFileNotice"))) {
        std::printf("printed to %s\n", qPrintable(pdf->findChild<QLabel*>(QStringLiteral("fileLabel"))->toolTip()));
        return 0;
    }
    std::printf("not printed\n");
    return 1;
}

int saveThroughTheWindow(const QString& name, const QString& tag, bool print, bool again)
{
    // Each copy's answers differ in the first row, so that every file shows whose it is.
    const TimedTest::Results results = SampleRecords::timedTest(
        name, QStringLiteral("Friday December 11 2026"), QStringLiteral("10-00 AM"), QStringLiteral("42"),
        [&tag](int row, const QString& right) { return row == 0 ? tag : right; });
    auto* window = Forms::show<TimedTestResultsWindow>();
    window->showResults(results);
    const SeamGuard noPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    // Pressed as the pupil presses them; click() skips only the guard against a double click.
    auto* button =
        window->findChild<QAbstractButton*>(print ? QStringLiteral("printButton") : QStringLiteral("saveButton"));
    button->click();
    if (again) {
        const int first = reportNotice();
        char line[64];
        if (first != 0 || !std::fgets(line, sizeof line, stdin))
            return 1;
        for (Form* notice : Forms::openForms())
            if (notice != window)
                Forms::close(notice);
        button->click();
    }
    return reportNotice();
}

int burst(const QString& folder, int count, int rows, const QString& tag)
{
    QStringList lines;
    for (int n = 0; n < rows; ++n)
        lines << QStringLiteral("%1 row %2 of a results file written to be cut short").arg(tag).arg(n);
    lines << QStringLiteral("END");
    for (int n = 0; n < count; ++n) {
        const SaveOutcome outcome =
            writeResultsFile(folder, QStringLiteral("Burst "), tag, QStringLiteral("- %1.txt").arg(n), lines);
        if (!outcome.saved) {
            std::printf("not saved %s\n", qPrintable(outcome.error));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("results folder"), QStringLiteral("F"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("pupil"), QStringLiteral("N"),
                                  QStringLiteral("Anna"));
    const QCommandLineOption tag(QStringLiteral("tag"), QStringLiteral("what marks this copy's file"),
                                 QStringLiteral("T"), QStringLiteral("0"));
    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("print instead of saving"));
    const QCommandLineOption again(QStringLiteral("again"),
                                   QStringLiteral("save a second time, after a line of input"));
    const QCommandLineOption count(QStringLiteral("burst"), QStringLiteral("files to write"), QStringLiteral("K"));
    const QCommandLineOption rows(QStringLiteral("rows"), QStringLiteral("rows per file"), QStringLiteral("R"),
                                  QStringLiteral("2000"));
    parser.addOptions({folder, name, tag, print, again, count, rows});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(folder)) {
        std::fprintf(stderr, "rr_writer: --folder is needed\n");
        return 2;
    }
    AppFolder::setResultsFolder(parser.value(folder));
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (parser.isSet(count))
        return burst(AppFolder::resultsFolder(), parser.value(count).toInt(), parser.value(rows).toInt(),
                     parser.value(tag));
    return saveThroughTheWindow(parser.value(name), parser.value(tag), parser.isSet(print), parser.isSet(again));
}
