#pragma once
// Printing a results page, without a dialog.
#include "core/Seam.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace Printing {

enum class Result { Printed, SavedAsPdf, Failed };

struct Outcome {
    Result result = Result::Failed;
    QString pdfPath; // where the page went when there was no printer
};

// Prints the client area of `window` as it looks now, from its left edge to `width` pixels (the
// part left of a column of buttons), on one page: scaled to the page's printable width, or less
// when that would run off the page, and centred at its top. Hidden controls are not drawn. The
// page is drawn as vectors: words stay text (they can be selected and searched in a PDF) and
// pictures are drawn from their SVG. Goes to the default printer; with none, writes a PDF named
// after `documentName` into the results folder. Shows nothing: the outcome says where the page
// went, for the window to tell the pupil.
Outcome printClientArea(QWidget* window, int width, const QString& documentName);

// Tests hand in their own printer (for example one that writes a PDF file) for as long as they
// hold the guard; a factory that returns nullptr stands for a machine without a printer.
SeamGuard fixPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory);

} // namespace Printing
