// The date and time texts of the results windows and their file names.
#include "core/DateTexts.h"

#include <QTest>

class DateTextsTest : public QObject {
    Q_OBJECT
private slots:
    void dateAndTimeTexts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Hour 0 shows as 12 with AM, and the minute keeps its leading zero.
        QTest::newRow("five past midnight")
            << QDateTime(QDate(2026, 12, 10), QTime(0, 5)) << "Thursday December 10 2026"
            << "12-05 AM";
        // Seconds are dropped without rounding, so 15:45:59 is 03-45.
        QTest::newRow("quarter to four") << QDateTime(QDate(2026, 12, 10), QTime(15, 45, 59))
                                         << "Thursday December 10 2026"
                                         << "03-45 PM";
        // Hour 12 is PM and still shows as 12; day 1 has no leading zero.
        QTest::newRow("noon") << QDateTime(QDate(2027, 3, 1), QTime(12, 0)) << "Monday March 1 2027"
                              << "12-00 PM";
        // In the last minute of the day, hour 23 becomes 11 PM.
        QTest::newRow("a minute before midnight")
            << QDateTime(QDate(2027, 1, 31), QTime(23, 59)) << "Sunday January 31 2027"
            << "11-59 PM";
    }
    void dateAndTimeTexts()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // A fixed English (United States) locale keeps the expected names the same on any machine.
        QCOMPARE(dateText(now.date(), QLocale(QLocale::English, QLocale::UnitedStates)), date);
        QCOMPARE(timeText(now.time()), time);
    }

    // The names of days and months are the desktop's language; the order and figures are not.
    void namesComeFromTheLocale()
    {
        // The French names come in lowercase, with the accented month written as a Unicode escape.
        QCOMPARE(dateText(QDate(2026, 12, 10), QLocale(QLocale::French, QLocale::France)),
                 QStringLiteral("jeudi d\u00E9cembre 10 2026"));
    }
};

QTEST_MAIN(DateTextsTest)
#include "DateTexts_test.moc"
