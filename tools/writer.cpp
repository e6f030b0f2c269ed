// Saves a timed test's results the way the results window does, for the tests that run many
// copies at once, kill them mid-save, or take away the disk or the folder.
//
//   rr_writer --folder F --name N [--print] [--tag T] [--again] [--program-folder P]
//       opens the results window for pupil N and presses Save Results (or Print Results, on a
//       machine without a printer) with F as the school's results folder (or, with
//       --program-folder, P as the program's folder and no school's folder); waits for the save
//       with the window's event loop turning, prints which notice opened and the folder or file it
//       names ("waiting F" for results kept on this computer for F) and the longest the event loop
//       stood still ("longest pause N ms"), and exits 0 when the results were kept. With
//       --again it then waits for a line on standard input (time for the test to change the
//       folder), closes the notice and presses Save Results again in the same window.
//   rr_writer --folder F --burst K [--rows R] [--tag T]
//       writes K results files one after the other through the file writer alone, each of R
//       rows ending with an "END" line (for killing the writer at random moments).
//   rr_writer --deliver
//       delivers the results waiting on this computer, then lists those still waiting.
#include "core/Outbox.h"
#include "core/ResultsFile.h"
#include "core/TimedTestResults.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/ResultsSaving.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "testsupport/SampleRecords.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QPrinter>

#include <cstdio>

namespace {

// Prints which notice the last press opened and what it names; 0 when the results were kept.
int reportNotice()
{
    if (auto* done = Forms::find(QStringLiteral("SaveCompleteNotice"))) {
        const QString folder = done->findChild<QLabel*>(QStringLiteral("folderLabel"))->toolTip();
        if (done->background() == QLatin1String(notices::SaveWaitingNotice.background))
            std::printf("waiting %s\n", qPrintable(folder));
        else
            std::printf("saved %s\n", qPrintable(folder));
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

// Runs the event loop until the save under way has ended, as the window would, and says on standard
// error how long it took and the longest the loop stood still (a window that does not repaint).
void waitForTheSave()
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        // Counted while the save runs; the notice that opens when it has ended is drawn after.
        if (!ResultsSaving::saving()) {
            loop.quit();
            return;
        }
        longest = qMax(longest, now - last);
        last = now;
    });
    tick.start(10);
    loop.exec();
    std::fprintf(stderr, "save took %lld ms, longest pause %lld ms\n", static_cast<long long>(clock.elapsed()),
                 static_cast<long long>(longest));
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
    // The window is drawn first, as the pupil sees it before pressing: the probe times the save.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    button->click();
    waitForTheSave();
    if (again) {
        const int first = reportNotice();
        char line[64];
        if (first != 0 || !std::fgets(line, sizeof line, stdin))
            return 1;
        for (Form* notice : Forms::openForms())
            if (notice != window)
                Forms::close(notice);
        button->click();
        waitForTheSave();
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

int deliver()
{
    const Outbox::Delivery delivery = Outbox::deliver(AppFolder::outboxFolder());
    std::printf("delivered %d, there already %d, left %d\n", delivery.delivered, delivery.alreadyThere, delivery.left);
    for (const Outbox::Waiting& result : Outbox::waiting(AppFolder::outboxFolder()))
        std::printf("waiting %s\n", qPrintable(result.path));
    return delivery.left == 0 ? 0 : 1;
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
    const QCommandLineOption programFolder(QStringLiteral("program-folder"),
                                           QStringLiteral("the program's folder, with no school's folder"),
                                           QStringLiteral("P"));
    const QCommandLineOption deliverNow(QStringLiteral("deliver"), QStringLiteral("deliver the waiting results"));
    parser.addOptions({folder, name, tag, print, again, count, rows, programFolder, deliverNow});
    parser.addHelpOption();
    parser.process(app);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (parser.isSet(deliverNow))
        return deliver();
    SeamGuard programAt;
    if (parser.isSet(programFolder))
        programAt = AppFolder::fixPath(parser.value(programFolder));
    else if (!parser.isSet(folder)) {
        std::fprintf(stderr, "rr_writer: --folder or --program-folder is needed\n");
        return 2;
    } else
        AppFolder::setResultsFolder(parser.value(folder));
    if (parser.isSet(count))
        return burst(AppFolder::resultsFolder(), parser.value(count).toInt(), parser.value(rows).toInt(),
                     parser.value(tag));
    const int status =
        saveThroughTheWindow(parser.value(name), parser.value(tag), parser.isSet(print), parser.isSet(again));
    // A delivery that a save started ends before the program does.
    ResultsSaving::finishPendingSaves();
    return status;
}
