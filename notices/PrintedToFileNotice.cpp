#include "notices/PrintedToFileNotice.h"

#include "kit/Forms.h"
#include "kit/Twips.h"
#include "notices/Notice.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
const layout::Place Layout[] = {
    {"FileLBL", 450, 3000, 6855, 1350},
    {"OkButton", 2640, 4560},
};
} // namespace

PrintedToFileNotice::PrintedToFileNotice()
    : Form(Kind, QStringLiteral("Saved As A File"), twips::size(7755, 5730),
           QStringLiteral("notices/printedtofile_background"))
{
    useLayout(Layout);
    markAsDialog(QStringLiteral("No printer was found, so the page was saved as a PDF file in the results folder."));
    FileLBL = place(new QLabel(this), "FileLBL");
    FileLBL->setAlignment(Qt::AlignCenter);
    FileLBL->setWordWrap(true);
    FileLBL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FileLBL->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 15px 'Liberation Sans';"));
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), QStringLiteral("OK"),
                         &PrintedToFileNotice::OkButton_Click);
    onEscape([this] { OkButton_Click(); });
}

void PrintedToFileNotice::setFilePath(const QString& path)
{
    const QFileInfo file(path);
    FileLBL->ensurePolished();
    // The file name wraps at its blanks; the folder takes one line under it.
    FileLBL->setText(file.fileName() + QLatin1Char('\n') + folderWords(FileLBL, file.path(), 1));
    FileLBL->setToolTip(QDir::toNativeSeparators(path));
}

void PrintedToFileNotice::OkButton_Click()
{
    Forms::close(this);
}
