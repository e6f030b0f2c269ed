/*
 * Puts the desktop's save and print dialogs behind seams that fixSaveFileChooser and
 * fixPrinterChooser can replace for as long as their guard is held. askWhereToSave suggests a path
 * in the documents folder and adds the extension to the answer when it is missing. saveAs hands
 * the writing to ResultsFile::saveThroughWorkFile, naming the file already at the chosen path as
 * the one to replace. isWholePdf checks a finished PDF by its first and last bytes.
 */
#include "teacher/overview/OverviewFiles.h"

#include "core/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

Seam<SaveFileChooser>& saveFileChooser()
{
    // A function-local static, built on first use, so every call sees the same seam and any
    // replacement in force.
    static Seam<SaveFileChooser> seam(
        [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, title, suggested, filter);
        });
    return seam;
}

Seam<PrinterChooser>& printerChooser()
{
    static Seam<PrinterChooser> seam([](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    });
    return seam;
}

QString suggestedFile(const QString& extension, const QString& name)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A given name is used as it stands; only the default "Class Overview <today's ISO date>" gets
    // "." and the extension added.
    return QDir(documents).filePath(!name.isEmpty() ? name
                                                    : QCoreApplication::translate("OverviewFiles", "Class Overview %1")
                                                          .arg(Clock::now().date().toString(Qt::ISODate))
                                            + QLatin1Char('.') + extension);
}

// The name the teacher chose, with its extension added when they left it off.
QString withExtension(QString path, const QString& extension)
{
    // The check ignores case, so "marks.PDF" is kept and "marks" becomes "marks.pdf"; a cancelled
    // dialog's empty path stays empty.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        path += QLatin1Char('.') + extension;
    return path;
}

} // namespace

SeamGuard fixSaveFileChooser(SaveFileChooser chooser)
{
    return saveFileChooser().replace(std::move(chooser));
}

SeamGuard fixPrinterChooser(PrinterChooser chooser)
{
    return printerChooser().replace(std::move(chooser));
}

namespace OverviewFiles {

QString askWhereToSave(QWidget* parent, const QString& title, const QString& extension, const QString& filter,
                       const QString& suggested)
{
    return withExtension(saveFileChooser().current()(parent, title, suggestedFile(extension, suggested), filter),
                         extension);
}

bool askWhereToPrint(QWidget* parent, QPrinter& printer)
{
    return printerChooser().current()(parent, printer);
}

SaveOutcome saveAs(const QString& wanted, const std::function<bool(const QString& workPath)>& write)
{
    SaveOutcome asked;
    asked.path = wanted;
    asked.file = ResultsFile::identifyFile(wanted);
    // The outcome naming the file to replace is passed on only when identifyFile finds a file at
    // the chosen path; otherwise an empty SaveOutcome goes.
    return ResultsFile::saveThroughWorkFile(wanted, write, asked.file.isFile() ? asked : SaveOutcome{});
}

bool isWholePdf(const QString& path)
{
    QFile file(path);
    // Files under 64 bytes, or not starting with "%PDF-", fail at once.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64 || !file.read(5).startsWith("%PDF-"))
        return false;
    // The end mark "%%EOF" must lie within the last 64 bytes.
    file.seek(file.size() - 64);
    return file.readAll().contains("%%EOF");
}

} // namespace OverviewFiles
