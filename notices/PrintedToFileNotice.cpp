#include "notices/PrintedToFileNotice.h"

#include "kit/Forms.h"
#include "kit/Twips.h"
#include "notices/Notice.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
const char* const Words = QT_TRANSLATE_NOOP(
    "PrintedToFileNotice", "No printer was found, so the page was saved as a PDF file in the results folder.");
const layout::Place Layout[] = {
    {"fileLabel", 450, 3000, 6855, 1350},
    {"okButton", 2640, 4560},
};
} // namespace

PrintedToFileNotice::PrintedToFileNotice()
    : Form(Kind, tr("Saved As A File"), twips::size(7755, 5730), QStringLiteral("notices/printedtofile_background"))
{
    useLayout(Layout);
    markAsDialog(tr(Words));
    fileLabel = place(new QLabel(this), "fileLabel");
    fileLabel->setAlignment(Qt::AlignCenter);
    fileLabel->setWordWrap(true);
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 15px 'Liberation Sans';"));
    okButton = addButton("okButton", QStringLiteral("notices/ok_button"), tr("OK"), &PrintedToFileNotice::dismiss);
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
    setAccessibleDescription(tr(Words) + QLatin1Char(' ') + tr("File: %1.").arg(file.fileName()) + QLatin1Char(' ')
                             + folderWords(file.path()));
}

void PrintedToFileNotice::dismiss()
{
    Forms::close(this);
}
