#pragma once
// Printing a results page, without a dialog.
#include "core/Seam.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace Printing {

enum class Result { Printed, SavedAsPdf, Failed };

struct Outcome {
    Result result = Result::Failed;
    QString pdfPath; // where the page went when there was no printer
};

// Prints `html` as text and tables scaled to the page's width (its words can be selected and
// searched in a PDF) on the default printer; with none, writes a PDF named after `documentName`
// into the results folder. Shows nothing: the outcome says where the page went, for the window to tell
// the pupil.
Outcome printDocument(const QString& html, const QString& documentName);

// Tests hand in their own printer (for example one that writes a PDF file) for as long as they
// hold the guard; a factory that returns nullptr stands for a machine without a printer.
SeamGuard fixPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory);

} // namespace Printing
