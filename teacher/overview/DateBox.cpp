/*
 * Shows a date as yyyy-MM-dd with a calendar that drops down, and lets a whole date be typed in.
 * Each time the box takes the keyboard it empties m_typed and, unless clicked into, selects the
 * year. keyPressEvent adds each digit or "-" to m_typed; any other key empties it. When m_typed
 * ends in a whole valid date, that date is set.
 */
#include "teacher/overview/DateBox.h"

#include "teacher/overview/OverviewTable.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

DateBox::DateBox(const QString& name, QWidget* parent)
    : QDateEdit(parent)
{
    setObjectName(name);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The calendar that drops down names its months and days in the window's language.
    setLocale(shownLocale());
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // Empties the record so a date half-typed on an earlier visit cannot join the new keys into a
    // date.
    m_typed.clear();
    // A mouse click keeps the section the click chose; Tab and other ways in start at the year.
    if (event->reason() != Qt::MouseFocusReason)
        setSelectedSection(QDateTimeEdit::YearSection);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Not from section to section, as a date box of its own would.
    return QWidget::focusNextPrevChild(next);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Shift+Tab and Backtab both move back, and Tab always leaves the box rather than stepping to
    // the next section.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool separator = text == QLatin1String("-");
    // Any key that is not a single digit or "-" breaks the run, so a date only counts when typed
    // without other keys in between.
    if (!separator && !(text.size() == 1 && text.at(0).isDigit())) {
        m_typed.clear();
        QDateEdit::keyPressEvent(event);
        return;
    }
    m_typed += text;
    const QString section = sectionText(currentSection());
    // The box has already moved on to the next section by itself when that section's whole text is
    // selected, so this "-" is swallowed instead of skipping the month.
    const bool movedOn = separator && !section.isEmpty() && lineEdit()->selectedText() == section;
    if (movedOn)
        event->accept();
    else
        QDateEdit::keyPressEvent(event);
    // Anchored only at the end, so the latest whole date in m_typed counts: "2026-12-05" gives
    // year 2026, month 12, day 5. An impossible date such as month 13 makes an invalid QDate and
    // changes nothing.
    static const QRegularExpression whole(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch typed = whole.match(m_typed);
    const QDate date = typed.hasMatch()
        ? QDate(typed.captured(1).toInt(), typed.captured(2).toInt(), typed.captured(3).toInt())
        : QDate();
    if (date.isValid() && date != this->date()) {
        setDate(date);
        setSelectedSection(QDateTimeEdit::DaySection);
    }
}
