/*
 * Turns a save or print outcome into the notice the pupil sees. Saving shows SaveCompleteNotice in
 * one of three looks, or SaveFailedNotice, each naming a folder and any missing-folder note.
 * Printing shows a notice only when the page missed the printer. printResultsWindow chains the
 * print, its notice and the return of focus.
 */
#include "notices/SavingNotices.h"

#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString missingFolderNote(const QString& missing)
{
    // With no missing folder the note is empty, so setFolder shows the folder alone.
    if (missing.isEmpty())
        return {};
    return QCoreApplication::translate("Notice", "Missing: %1\nA technician makes it, mode %2.")
        .arg(QDir::toNativeSeparators(missing), QString::fromLatin1(MissingFolderMode));
}

FolderWording folderWording(const QString& folder)
{
    return AppFolder::isProgramResultsFolder(folder) ? FolderWording::ProgramFolder : FolderWording::NamedBelow;
}

void showSaveOutcome(const SaveOutcome& outcome)
{
    const QString folder = QFileInfo(outcome.path).path();
    // A waiting result names outcome.destination, the school's folder, rather than the folder the
    // file was written in.
    if (outcome.saved && outcome.waiting) {
        SaveCompleteNotice* notice = Forms::get<SaveCompleteNotice>();
        notice->useLook(notices::SaveWaitingNotice);
        notice->setFolder(outcome.destination, missingFolderNote(outcome.missingFolder));
        Forms::display(notice);
    } else if (outcome.saved) {
        // The picture says "the program folder" only when that is where the file is.
        SaveCompleteNotice* notice = Forms::get<SaveCompleteNotice>();
        // For example, a file in the results folder beside the program gets the program-folder
        // look, and any other folder gets the look that names it below.
        notice->useLook(folderWording(folder) == FolderWording::ProgramFolder ? notices::SaveCompleteNotice
                                                                              : notices::SaveCompleteElsewhereNotice);
        notice->setFolder(folder);
        Forms::display(notice);
    } else
        Forms::show<SaveFailedNotice>()->setFolder(folder, missingFolderNote(outcome.missingFolder));
}

void showPrintOutcome(const Printing::Outcome& outcome)
{
    switch (outcome.result) {
    case Printing::Result::Printed: break;
    case Printing::Result::SavedAsPdf: Forms::show<PrintedToFileNotice>()->setFilePath(outcome.pdfPath); break;
    case Printing::Result::Failed: Forms::show<PrintFailedNotice>(); break;
    }
}

void printResultsWindow(Form* window, int width, const QString& documentName, QWidget* printButton)
{
    showPrintOutcome(Printing::printClientArea(window, width, documentName));
    // The print may have opened a notice that closed every window; leave a closed one alone.
    if (!Forms::isOpen(window))
        return;
    printButton->setFocus(Qt::TabFocusReason);
}
