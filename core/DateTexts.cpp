/*
 * Builds the date text from the locale's long day and month names, and the time as a zero-padded
 * 12-hour clock.
 */
#include "core/DateTexts.h"

QString dateText(const QDate& date, const QLocale& locale)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::LongFormat), locale.monthName(date.month(), QLocale::LongFormat))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString timeText(const QTime& time)
{
    // Hours 0 and 12 both give 12, and 15 gives 3, shown as "03".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}
