#include "notices/SavingNotices.h"

#include "kit/Forms.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"

#include <QFileInfo>

void showSaveOutcome(const SaveOutcome& outcome)
{
    const QString folder = QFileInfo(outcome.path).path();
    if (outcome.saved)
        Forms::show<SaveCompleteNotice>()->setFolder(folder);
    else
        Forms::show<SaveFailedNotice>()->setFolder(folder);
}

void showPrintOutcome(const Printing::Outcome& outcome)
{
    switch (outcome.result) {
    case Printing::Result::Printed: break;
    case Printing::Result::SavedAsPdf: Forms::show<PrintedToFileNotice>()->setFilePath(outcome.pdfPath); break;
    case Printing::Result::Failed: Forms::show<PrintFailedNotice>(); break;
    }
}
