#include "notices/PrintedToFileNotice.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/Twips.h"
#include "notices/Notice.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
const char* const Words = "No printer was found, so the page was saved as a PDF file in the results folder.";
const layout::Place Layout[] = {
    {"fileLabel", 450, 3000, 6855, 1350},
    {"okButton", 2640, 4560},
};
} // namespace

PrintedToFileNotice::PrintedToFileNotice()
    : Form(Kind, QStringLiteral("Saved As A File"), twips::size(7755, 5730),
           QStringLiteral("notices/printedtofile_background"))
{
    useLayout(Layout);
    markAsDialog(QString::fromLatin1(Words));
    fileLabel = place(new QLabel(this), "fileLabel");
    fileLabel->setAlignment(Qt::AlignCenter);
    fileLabel->setWordWrap(true);
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 15px 'Liberation Sans';"));
    // The notice says the file and its folder with its words as it opens; the label is for flat
    // review.
    Accessibility::saidByItsWindow(fileLabel);
    okButton =
        addButton("okButton", QStringLiteral("notices/ok_button"), QStringLiteral("OK"), &PrintedToFileNotice::dismiss);
    onEscape([this] { dismiss(); });
}

void PrintedToFileNotice::setFilePath(const QString& path)
{
    const QFileInfo file(path);
    fileLabel->ensurePolished();
    // The file name wraps at its blanks; the folder takes one line under it.
    fileLabel->setText(file.fileName() + QLatin1Char('\n') + folderWords(fileLabel, file.path(), 1));
    fileLabel->setToolTip(QDir::toNativeSeparators(path));
    // Said with the notice's words as it opens: the file and its folder, whole.
    const QString fileAndFolder =
        QStringLiteral("File: ") + file.fileName() + QStringLiteral(". ") + folderWords(file.path());
    fileLabel->setAccessibleName(fileAndFolder);
    setAccessibleDescription(QString::fromLatin1(Words) + QLatin1Char(' ') + fileAndFolder);
}

void PrintedToFileNotice::dismiss()
{
    Forms::close(this);
}
