/*
 * Turns the overview's Contents into HTML and prints it through a QTextDocument. html builds the
 * headed sections in a fixed order and writes each model's rows as an escaped table. Where the
 * chart belongs, it leaves a paragraph holding only the anchor ChartPlace. print lays that HTML
 * out and registers ChartTextObject as the handler for its object type. It then swaps the anchor
 * paragraph's text for a single object character carrying that type, so the handler draws the
 * chart there when the document prints.
 */
#include "teacher/overview/OverviewPage.h"

#include "core/Clock.h"
#include "teacher/overview/ScoreChart.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace OverviewPage {

namespace {

// A table of the page: its heading row repeats at the top of every printed page.
QString tableHtml(const QAbstractItemModel* model)
{
    // An empty model gives a translated "None." paragraph instead of a table with headings and no
    // rows.
    if (model->rowCount() == 0)
        return QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("OverviewPage", "None."));
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (int c = 0; c < model->columnCount(); ++c)
        out += QStringLiteral("<th>%1</th>").arg(model->headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    out += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < model->rowCount(); ++row) {
        out += QStringLiteral("<tr>");
        for (int c = 0; c < model->columnCount(); ++c)
            out += QStringLiteral("<td>%1</td>").arg(model->index(row, c).data().toString().toHtmlEscaped());
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</tbody></table>");
}

} // namespace

QString html(const Contents& page)
{
    QString out = QStringLiteral("<h2>%1</h2>").arg(QCoreApplication::translate("OverviewPage", "Class Overview"))
        + QCoreApplication::translate("OverviewPage",
                                      "<p>Folder: %1<br/>Filter: %2<br/>Dates: %3 to %4<br/>Printed: %5</p>")
              .arg(page.folder.toHtmlEscaped(), page.filter.toHtmlEscaped(), page.from.toString(Qt::ISODate),
                   page.to.toString(Qt::ISODate), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    out += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("OverviewPage", "Pupils"))
        + tableHtml(page.pupils);
    // The chart section is written only for a chart that is set and not empty; otherwise print
    // finds no anchor and the page has no chart.
    if (page.chart && !page.chart->isEmpty())
        out +=
            QStringLiteral("<h3>%1</h3><p><a name=\"%2\">%2</a></p>")
                .arg(QCoreApplication::translate("OverviewPage", "%1 over time").arg(page.chart->who()).toHtmlEscaped(),
                     QString::fromLatin1(ChartPlace));
    out += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("OverviewPage", "Facts to practise"))
        + tableHtml(page.facts);
    out += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("OverviewPage", "Right but slow"))
        + tableHtml(page.slowFacts);
    out += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("OverviewPage", "Every result"))
        + tableHtml(page.results);
    return out;
}

bool print(const Contents& page, QPrinter& printer)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 9));
    ChartTextObject chartObject(page.chart, nullptr);
    // The handler is registered before the HTML is set and searched, so the object character
    // inserted below is laid out and drawn by chartObject.
    document.documentLayout()->registerHandler(ChartTextObject::Type, &chartObject);
    document.setHtml(html(page));
    // The chart's place is known by its anchor, which no name or filter text (escaped) can make.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment text = it.fragment();
            if (!text.charFormat().anchorNames().contains(QString::fromLatin1(ChartPlace)))
                continue;
            // The anchor's paragraph holds its name alone, and the chart takes all of it: the anchor
            // may mark the name's first letter only.
            QTextCursor place(&document);
            place.setPosition(block.position());
            // Selects from the block's start to just before its end: length() counts the block
            // separator, so minus one replaces only the paragraph's text and keeps the paragraph
            // itself.
            place.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            QTextCharFormat chart;
            chart.setObjectType(ChartTextObject::Type);
            place.insertText(QString(QChar::ObjectReplacementCharacter), chart);
            // There is one chart, so the scan of this block's fragments stops once its anchor is
            // replaced.
            break;
        }
    }
    document.print(&printer);
    // Success is judged only by the printer's state after printing: any state but Error counts as
    // drawn.
    return printer.printerState() != QPrinter::Error;
}

} // namespace OverviewPage
