/*
 * Shows one result's questions in a dialog: each of the result's rows becomes a line of a
 * QStandardItemModel owned by the dialog, shown through an OverviewTable under a bold heading that
 * repeats the window title, above a Close button. The dialog deletes itself when closed, so
 * nothing else has to free it.
 */
#include "teacher/overview/QuestionsDialog.h"

#include "teacher/overview/OverviewTable.h"
#include "teacher/overview/ResultsModel.h"
#include "teacher/reading/FactsToPractise.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

QuestionsDialog::QuestionsDialog(const ResultsReader::Result& r, QWidget* parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("resultQuestions"));
    // The kind, time and score use the same helpers as the results table, so the title matches
    // that table's cells; the name is trimmed so stray spaces from a file do not show.
    setWindowTitle(tr("%1 - %2 %3: %4")
                       .arg(r.pupil.trimmed(), ResultsModel::kindText(r.kind), ResultsModel::whenText(r),
                            ResultsModel::scoreText(r)));
    auto* questions = new QStandardItemModel(this);
    questions->setHorizontalHeaderLabels(
        {tr("Question"), tr("Answer"), tr("Right answer"), tr("Verdict"), tr("Seconds")});
    for (qsizetype n = 0; n < r.rows.size(); ++n) {
        const ResultsReader::Row& row = r.rows[n];
        // A file writes "No Answer" where the pupil gave none: said in the window's words.
        const QString answer = row.answer.trimmed().isEmpty()
                || row.answer.trimmed().compare(QLatin1String("No Answer"), Qt::CaseInsensitive) == 0
            ? tr("(none)")
            : row.answer;
        questions->appendRow(
            {tableCell(FactsToPractise::normalFact(row.question), int(n), false), tableCell(answer, answer),
             tableCell(row.rightAnswer, row.rightAnswer),
             tableCell(row.correct ? tr("Right") : tr("Wrong"), row.correct),
             tableCell(row.seconds < 0 ? QStringLiteral("\u2013") : QString::number(row.seconds), row.seconds)});
        // A wrong answer stands out, in words and in dark red.
        if (!row.correct)
            for (int c = 0; c < questions->columnCount(); ++c)
                questions->item(questions->rowCount() - 1, c)->setForeground(QColor(0xA0, 0x10, 0x20));
    }
    auto* view = new OverviewTable(QStringLiteral("questionsView"), this);
    view->setModel(questions);
    view->setAccessibleName(tr("Questions"));
    view->verticalHeader()->show();
    // Sized after the model is filled, so the widths fit the longest answer.
    view->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close goes through close() so the dialog's delete-on-close takes effect.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    // Escaped because a label may read its text as markup; a name holding < or & then shows as
    // typed.
    auto* heading = new QLabel(windowTitle().toHtmlEscaped(), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(heading);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    resize(620, 640);
}
