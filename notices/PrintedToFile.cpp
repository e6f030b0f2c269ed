/*
 * Shows a Saved As A File window naming the PDF written when no printer was found; setFilePath
 * fills its label, and OK closes the window.
 */
#include "notices/PrintedToFile.h"

#include "kit/Forms.h"
#include "kit/Twips.h"

#include <QFileInfo>
#include <QLabel>

PrintedToFile::PrintedToFile()
    : Form(Kind, QStringLiteral("Saved As A File"), {517, 382}, QStringLiteral("notices/printedtofile_background"))
{
    setAccessibleDescription(QStringLiteral("No printer was found, so the page was saved as a PDF file in the results folder."));
    FileLBL = new QLabel(this);
    FileLBL->setObjectName(QStringLiteral("FileLBL"));
    // The label is placed in plain pixels, not in twips like the button below it.
    FileLBL->setGeometry(30, 200, 457, 90);
    FileLBL->setAlignment(Qt::AlignCenter);
    FileLBL->setWordWrap(true);
    FileLBL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FileLBL->setStyleSheet(QStringLiteral("color: #1B3A6B; font: bold 15px 'Liberation Sans';"));
    OkButton = addButton("OkButton", QStringLiteral("notices/ok_button"), {155, 60}, QStringLiteral("OK"),
                         2640, 4560, [this] { OkButton_Click(); });
}

void PrintedToFile::setFilePath(const QString& path)
{
    // Only the file name is shown, with the full path kept as the tooltip: for example, a path
    // ending in page.pdf shows just page.pdf.
    FileLBL->setText(QFileInfo(path).fileName());
    FileLBL->setToolTip(path);
}

void PrintedToFile::OkButton_Click()
{
    Forms::close(this);
}
