#include "notices/PrintedToFileNotice.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/Twips.h"
#include "notices/Notice.h"
#include "notices/SavingNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
// The notice's picture and what it says, by where the file went (see folderWording()): as Results
// Saved says it.
struct Wording {
    const char* background;
    const char* words;
};
const Wording InTheProgramFolder{
    "notices/printedtofile_background",
    QT_TRANSLATE_NOOP("PrintedToFileNotice",
                      "No printer was found, so the page was saved as a PDF file in the program folder.")};
const Wording InTheFolderNamedBelow{
    "notices/printedtofile_folder_background",
    QT_TRANSLATE_NOOP("PrintedToFileNotice",
                      "No printer was found, so the page was saved as a PDF file in the folder named below.")};

QString wordsOf(const Wording& wording)
{
    return PrintedToFileNotice::tr(wording.words);
}
const layout::Place Layout[] = {
    {"fileLabel", 450, 3000, 6855, 1350},
    {"okButton", 2640, 4560},
};
} // namespace

PrintedToFileNotice::PrintedToFileNotice()
    : Form(Kind, tr("Saved As A File"), twips::size(7755, 5730), QString::fromLatin1(InTheProgramFolder.background))
{
    useLayout(Layout);
    markAsDialog(wordsOf(InTheProgramFolder));
    fileLabel = place(new QLabel(this), "fileLabel");
    fileLabel->setAlignment(Qt::AlignCenter);
    fileLabel->setWordWrap(true);
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 15px 'Liberation Sans';"));
    // The notice says the file and its folder with its words as it opens; the label is for flat
    // review.
    Accessibility::saidByItsWindow(fileLabel);
    okButton = addButton("okButton", QStringLiteral("notices/ok_button"), tr("OK"), &PrintedToFileNotice::dismiss);
    onEscape([this] { dismiss(); });
}

void PrintedToFileNotice::setFilePath(const QString& path)
{
    const QFileInfo file(path);
    const Wording& wording =
        folderWording(file.path()) == FolderWording::ProgramFolder ? InTheProgramFolder : InTheFolderNamedBelow;
    setBackground(QString::fromLatin1(wording.background));
    markAsDialog(wordsOf(wording));
    fileLabel->ensurePolished();
    // The file name wraps at its blanks; the folder takes one line under it.
    fileLabel->setText(file.fileName() + QLatin1Char('\n') + folderWords(fileLabel, file.path(), 1));
    fileLabel->setToolTip(QDir::toNativeSeparators(path));
    // Read whole, however short the line under the file name had to make the folder.
    const QString fileAndFolder = tr("File: %1.").arg(file.fileName()) + QLatin1Char(' ') + folderWords(file.path());
    fileLabel->setAccessibleName(fileAndFolder);
    // Said with the notice's words as it opens: the file and its folder, whole.
    setAccessibleDescription(wordsOf(wording) + QLatin1Char(' ') + fileAndFolder);
}

void PrintedToFileNotice::dismiss()
{
    Forms::close(this);
}
