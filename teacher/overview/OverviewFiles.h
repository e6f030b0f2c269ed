#pragma once
// Where the overview's page and table go: the desktop's save and print dialogs (which tests answer
// instead, for as long as they hold the guard), and a file written whole before it takes the name
// the teacher chose.
#include "core/ResultsFile.h"
#include "core/Seam.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Asks where to save a file (the desktop's save dialog): the path, or empty when the teacher
// cancels.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>;
SeamGuard fixSaveFileChooser(SaveFileChooser chooser);

// Asks where to print (the desktop's print dialog), setting `printer` up: false when the teacher
// cancels.
using PrinterChooser = std::function<bool(QWidget* parent, QPrinter& printer)>;
SeamGuard fixPrinterChooser(PrinterChooser chooser);

namespace OverviewFiles {

// The file the teacher chose in the save dialog titled `title`, with `extension` added when they
// left it off; empty when they cancelled. The dialog suggests `suggested` (a file name), or else
// "Class Overview <today>.<extension>", in the documents folder.
QString askWhereToSave(QWidget* parent, const QString& title, const QString& extension, const QString& filter,
                       const QString& suggested = {});

// The print dialog over `printer`; false when the teacher cancelled.
bool askWhereToPrint(QWidget* parent, QPrinter& printer);

// Writes a file by `write` beside `wanted` and gives it the name the teacher confirmed in the save
// dialog, which has asked before a file is replaced: the file there now is the one to replace.
SaveOutcome saveAs(const QString& wanted, const std::function<bool(const QString& workPath)>& write);

// Whether the file at `path` is a whole PDF: its header, and its end mark near the end.
bool isWholePdf(const QString& path);

} // namespace OverviewFiles
