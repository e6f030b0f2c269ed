#include "kit/Printing.h"

#include "core/Clock.h"
#include "core/DateTexts.h"
#include "kit/ResultsSaving.h"
#include "core/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <fcntl.h>
#include <unistd.h>

namespace {

Seam<std::function<std::unique_ptr<QPrinter>()>>& factory()
{
    static Seam<std::function<std::unique_ptr<QPrinter>()>> seam;
    return seam;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// A PDF counts as written only when it is whole on the disk: it starts as a PDF and ends with the
// end-of-file mark (a full disk leaves it empty or cut off at a block).
bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return false;
    if (!file.read(5).startsWith("%PDF-"))
        return false;
    file.seek(qMax<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

// Draws the page into a work file in `wanted`'s folder, checks it, and gives it a free name
// beside the other results.
SaveOutcome writePdf(const std::function<bool(QPrinter&)>& draw, const QString& documentName, const QString& wanted)
{
    SaveOutcome outcome;
    outcome.path = wanted;
    outcome.wanted = wanted;
    const QString folder = QFileInfo(wanted).path();
    QString workPath;
    const int fd = ResultsFile::openWorkFile(folder, &workPath, &outcome.error);
    if (fd < 0)
        return outcome;
    ::close(fd);
    bool drawn = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(workPath);
        printer.setDocName(documentName);
        printer.setResolution(300);
        drawn = draw(printer);
    }
    // The printer has closed the file; open it again to flush it to the disk before it is named.
    const int again = ::open(QFile::encodeName(workPath).constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = again >= 0 && ResultsFile::finishWorkFile(again, &outcome.error);
    if (!drawn || !flushed || !isWholePdf(workPath)) {
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("the PDF file was not written whole");
        QFile::remove(workPath);
        return outcome;
    }
    return ResultsFile::placeWorkFile(workPath, wanted);
}

} // namespace

namespace Printing {

namespace {
// Prints by `draw` on the default printer; with none, into a PDF checked and named in the results
// folder.
Outcome printWith(const std::function<bool(QPrinter&)>& draw, const QString& documentName)
{
    Outcome outcome;
    std::unique_ptr<QPrinter> printer = factory().current() ? factory().current()() : defaultPrinter();
    bool ok = false;
    if (printer) {
        printer->setDocName(documentName);
        printer->setResolution(300);
        ok = draw(*printer);
    } else {
        // No printer here: keep the page as a PDF in the results folder rather than lose it.
        const QDateTime now = Clock::now();
        const QString fileName = safeNamePart(documentName, 200)
            + QStringLiteral(" - %1 %2.pdf").arg(dateText(now.date()), timeText(now.time()));
        const SaveOutcome saved = saveInResultsFolder(
            [&](const QString& folder) { return writePdf(draw, documentName, QDir(folder).filePath(fileName)); });
        outcome.pdfPath = saved.path;
        ok = saved.saved;
    }
    if (!ok)
        outcome.result = Result::Failed;
    else if (!outcome.pdfPath.isEmpty())
        outcome.result = Result::SavedAsPdf;
    else
        outcome.result = Result::Printed;
    return outcome;
}
} // namespace

Outcome printDocument(const QString& html, const QString& documentName)
{
    return printWith(
        [&html](QPrinter& printer) {
            printer.setFullPage(false);
            QTextDocument document;
            document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
            document.setHtml(html);
            document.print(&printer);
            return printer.printerState() != QPrinter::Error;
        },
        documentName);
}

SeamGuard fixPrinterFactory(std::function<std::unique_ptr<QPrinter>()> f)
{
    return factory().replace(std::move(f));
}

} // namespace Printing
