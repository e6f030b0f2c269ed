/*
 * Sets up the overview's read-only tables and the helpers their cells share. The constructor fixes
 * single, row-wise selection without editing. keyPressEvent turns Ctrl+Up and Ctrl+Down into a
 * sort on the current column and announces it through the accessible description. tableCell,
 * shownLocale and secondsText give cells their shown text, sort values and month names.
 */
#include "teacher/overview/OverviewTable.h"

#include "kit/Language.h"
#include "teacher/overview/ResultsModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItem>

OverviewTable::OverviewTable(const QString& name, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(name);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Columns fit the first lines, not every line of a large class's table.
    horizontalHeader()->setResizeContentsPrecision(100);
    horizontalHeader()->setToolTip(
        QCoreApplication::translate("OverviewTable", "Sort: click a heading, or Ctrl+Up / Ctrl+Down"));
}

void OverviewTable::keyPressEvent(QKeyEvent* event)
{
    // Only Ctrl alone counts: Ctrl+Shift+Up falls through to the view's own handling. So does any
    // key on a table whose sorting is off.
    const bool sortKey = event->modifiers() == Qt::ControlModifier
        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && isSortingEnabled();
    if (!sortKey) {
        QTableView::keyPressEvent(event);
        return;
    }
    // With no current cell, the first column is sorted.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    const Qt::SortOrder order = event->key() == Qt::Key_Up ? Qt::AscendingOrder : Qt::DescendingOrder;
    sortByColumn(column, order);
    setAccessibleDescription((order == Qt::AscendingOrder
                                  ? QCoreApplication::translate("OverviewTable", "Sorted by %1, ascending")
                                  : QCoreApplication::translate("OverviewTable", "Sorted by %1, descending"))
                                 .arg(model()->headerData(column, Qt::Horizontal).toString()));
    // Sorting moves rows, so the current cell is brought back into sight.
    scrollTo(currentIndex());
}

QStandardItem* tableCell(const QString& shown, const QVariant& sortBy, bool figure)
{
    auto* cell = new QStandardItem(shown);
    // The shown text and the sort value are kept apart: a cell shown as "4.5" sorts by the number
    // 4.5. A proxy sorting by SortRole therefore puts 10 after 9, not before it.
    cell->setData(sortBy, ResultsModel::SortRole);
    if (figure)
        cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

QLocale shownLocale()
{
    const QString language = Language::current();
    if (language == QLatin1String(Language::Pseudo))
        return {};
    return QLocale(language.isEmpty() ? QStringLiteral("en") : language);
}

QString secondsText(double seconds)
{
    // Negative seconds mean none. Three significant digits: 4.5 gives "4.5", 12.345 gives "12.3".
    return seconds < 0 ? QStringLiteral("\u2013") : QString::number(seconds, 'g', 3);
}
