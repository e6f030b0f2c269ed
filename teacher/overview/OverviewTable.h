#pragma once
// A table of the overview: Tab leaves it (the arrow keys move inside), and Ctrl+Up / Ctrl+Down sort
// by the column of the current cell, as a click on its heading does.
#include <QLocale>
#include <QTableView>

class QStandardItem;

class OverviewTable : public QTableView {
public:
    OverviewTable(const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A cell of a table: the words shown, what it sorts by (ResultsModel::SortRole); figures stand in
// the middle of their column.
QStandardItem* tableCell(const QString& shown, const QVariant& sortBy, bool figure = true);

// Seconds as a table shows them: "4.5", or "–" for none.
QString secondsText(double seconds);

// The locale of the language in force, for the names of months and days: English without a
// catalogue, the desktop's under the test language.
QLocale shownLocale();
