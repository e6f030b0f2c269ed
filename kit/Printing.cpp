#include "kit/Printing.h"

#include "core/Clock.h"
#include "core/DateTexts.h"
#include "kit/ResultsSaving.h"
#include "core/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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
    return ResultsFile::saveThroughWorkFile(wanted, [&](const QString& workPath) {
        bool drawn = false;
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workPath);
            printer.setDocName(documentName);
            printer.setResolution(300);
            drawn = draw(printer);
        }
        // The printer has closed the file: it is whole when it ends with the PDF's end mark.
        return drawn && isWholePdf(workPath);
    });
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

namespace {
// The page: the left `width` pixels of the window's client area, fitted to the printable area.
bool drawClientArea(QWidget* window, int width, QPrinter& printer)
{
    const QRect area(0, 0, qMin(width, window->width()), window->height());
    // The window draws itself into a picture, command by command: words as text, lines as lines,
    // pictures from their SVG (see Pictures). A window drawn straight onto a printer would first
    // be painted into a pixmap and printed as one photograph of the screen.
    QPicture recorded;
    {
        QPainter recorder(&recorded);
        window->render(&recorder, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Coordinates start at the printable area's top left corner.
    const QSizeF printable = printer.pageRect(QPrinter::DevicePixel).size();
    const qreal scale = qMin(printable.width() / area.width(), printable.height() / area.height());
    painter.translate((printable.width() - area.width() * scale) / 2, 0);
    // A picture played on a device scales itself from the screen's resolution to the device's:
    // undo that, so that `scale` alone sizes the page.
    painter.scale(scale * recorded.logicalDpiX() / printer.logicalDpiX(),
                  scale * recorded.logicalDpiY() / printer.logicalDpiY());
    painter.drawPicture(0, 0, recorded);
    return painter.end() && printer.printerState() != QPrinter::Error;
}
} // namespace

Outcome printClientArea(QWidget* window, int width, const QString& documentName)
{
    return printWith([window, width](QPrinter& printer) { return drawClientArea(window, width, printer); },
                     documentName);
}

SeamGuard fixPrinterFactory(std::function<std::unique_ptr<QPrinter>()> f)
{
    return factory().replace(std::move(f));
}

} // namespace Printing
