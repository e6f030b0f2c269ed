#pragma once
// The overview's printed page: the folder, the filter, the dates and when it was printed, then the
// tables (their headings repeat on every page) and the chosen pupil's chart, drawn as vectors.
#include <QDate>
#include <QString>

class QAbstractItemModel;
class QPrinter;
class ScoreChart;

namespace OverviewPage {

// What the page shows: the views of the window as they stand.
struct Contents {
    QString folder; // the folders' names
    QString filter; // which pupils, in words
    QDate from;
    QDate to;
    const QAbstractItemModel* pupils = nullptr;
    const QAbstractItemModel* facts = nullptr;
    const QAbstractItemModel* slowFacts = nullptr;
    const QAbstractItemModel* results = nullptr;
    const ScoreChart* chart = nullptr;
};

// The page as a document of text and tables; the chart stands at the anchor named ChartPlace.
QString html(const Contents& page);
inline constexpr const char* ChartPlace = "score-chart";

// Prints the page on `printer` (a printer, or a PDF file); false when nothing was drawn.
bool print(const Contents& page, QPrinter& printer);

} // namespace OverviewPage
