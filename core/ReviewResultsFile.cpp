#include "core/ReviewResultsFile.h"

#include "core/DateTexts.h"

#include <QDateTime>

namespace ReviewResultsFile {

namespace {
QString cell(const QString& text, const char* tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}
} // namespace

QString operationWord(int index, bool practised)
{
    static const char* const words[4] = {" Addition ", " Subtraction ", " Multiplication ", " Division "};
    if (!practised || index < 0 || index > 3)
        return {};
    return QString::fromLatin1(words[index]);
}

QString fileNamePrefix()
{
    return QStringLiteral("Radezo Ruda REVIEW Test ");
}

QString fileNameSuffix(const Record& record)
{
    return QStringLiteral("- ") + record.dateText + record.timeText + record.operations[0] + record.operations[1]
        + record.operations[2] + record.operations[3] + QStringLiteral(".txt");
}

QString rowLine(int number, const Row& row)
{
    const bool firstNine = number <= 9;
    const QString sep1(14, QLatin1Char(' '));
    const QString sep2(firstNine ? 11 : 10, QLatin1Char(' '));
    const QString sep3(firstNine ? 17 : 16, QLatin1Char(' '));
    const QString sep4(firstNine ? 13 : 12, QLatin1Char(' '));
    return row.question + sep1 + row.answer + sep2 + row.rightAnswer + sep3 + row.seconds + sep4 + row.verdict;
}

QString printedPage(const Record& r)
{
    QStringList operations;
    for (const QString& word : r.operations)
        if (!word.trimmed().isEmpty())
            operations << word.trimmed();
    QString html = QStringLiteral("<h1>Radezo Ruda Review - Level %1</h1>").arg(r.level);
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"4\"><tr>")
        + cell(QStringLiteral("Student Name: ") + r.name)
        + cell(QStringLiteral("Math Facts Reviewed: ") + operations.join(QStringLiteral(", ")))
        + QStringLiteral("</tr><tr>") + cell(QStringLiteral("Date: ") + r.dateText + QStringLiteral("  ") + r.timeText)
        + cell(QStringLiteral("Level: %1").arg(r.level)) + QStringLiteral("</tr><tr>")
        + cell(QStringLiteral("Time To Complete: ") + r.timeTaken + QStringLiteral(" Seconds"))
        + cell(QStringLiteral("Number Correct: ") + r.score + QStringLiteral(" Out Of ") + r.total)
        + QStringLiteral("</tr></table><br/>");
    // Forty rows and the heading fit on one page of A4 or Letter.
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
                           "style=\"font-size: 8.5pt\"><tr>")
        + cell(QStringLiteral("Question Asked:"), "th") + cell(QStringLiteral("Your Answer:"), "th")
        + cell(QStringLiteral("Correct Answer:"), "th") + cell(QStringLiteral("Time To Answer:"), "th")
        + cell(QStringLiteral("Correct Or Incorrect:"), "th") + QStringLiteral("</tr>");
    for (const Row& row : r.rows)
        html += QStringLiteral("<tr>") + cell(row.question.trimmed()) + cell(row.answer) + cell(row.rightAnswer)
            + cell(row.seconds) + cell(row.verdict) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

int rowsForTotal(const QString& total)
{
    bool ok = false;
    const int value = total.toInt(&ok);
    // Only the text the report itself writes names a level: no blanks, signs or leading zeros.
    if (!ok || value < 1 || value > MostRows || QString::number(value) != total)
        return 0;
    return value;
}

std::optional<Layout> layoutFor(const QString& total)
{
    const int rows = rowsForTotal(total);
    if (rows == 0)
        return std::nullopt;
    return rows == MostRows ? Layout::Forty : Layout::ThirtyNine;
}

void setDate(Record& record, const QDateTime& when)
{
    record.dateText = dateText(when.date());
    record.dateLine = QStringLiteral("Date: ") + record.dateText;
    record.timeText = timeText(when.time());
}

QStringList lines(const Record& record, Layout layout)
{
    const QString timeLine = QStringLiteral("Time Test Was Taken - ") + record.timeText;
    const QString factsLine = QStringLiteral("Math Facts Reviewed - ") + record.operations[0] + record.operations[1]
        + record.operations[2] + record.operations[3];

    QStringList out;
    out << QStringLiteral("Radezo Ruda REVIEW Practice - ") + record.name + QStringLiteral("-") + record.dateLine;
    if (layout == Layout::Forty)
        out << factsLine << timeLine;
    else
        out << timeLine << factsLine;
    out << QStringLiteral("Time To Complete - ") + record.timeTaken + QStringLiteral(" Seconds.");
    out << QStringLiteral("Number Correct: ") + record.score + QStringLiteral(" Out Of ") + record.total
            + QStringLiteral(" Questions.");
    out << QString();
    out << QStringLiteral("Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:");
    for (int i = 0; i < record.rows.size(); ++i)
        out << rowLine(i + 1, record.rows[i]);
    return out;
}

} // namespace ReviewResultsFile
