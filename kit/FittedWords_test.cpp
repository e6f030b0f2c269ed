// A long name fits its label whole: smaller type first, then an ellipsis, never clipped.
#include "kit/FittedWords.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

// Each row checks the full accessible name, whether the type shrank, the ellipsis when the text
// was cut, the size floor and that the drawn text fits the label.
class FittedWordsTest : public QObject {
    Q_OBJECT
private slots:
    void wordsFitTheirLabel_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("shortened");
        // The rows expect the three outcomes: unchanged, smaller type only, and smaller type with
        // an ellipsis.
        QTest::newRow("short") << "Student Name: Anna" << false << false;
        QTest::newRow("a little long") << "Student Name: Maximiliana Alexandr" << true << false;
        QTest::newRow("far too long") << "Student Name: Maximiliana Alexandrovna Feodorovna-Rimskaya-Korsakova" << true
                                      << true;
    }
    void wordsFitTheirLabel()
    {
        QFETCH(QString, words);
        QFETCH(bool, smaller);
        QFETCH(bool, shortened);
        QLabel label;
        QFont own(QStringLiteral("Liberation Sans"));
        own.setPixelSize(20);
        own.setBold(true);
        label.setFont(own);
        // The label is 337 pixels wide and 30 high, so the rows' words fall on either side of the
        // fit at 20 pixels and at the smallest size.
        label.resize(337, 30);
        // Fitted twice, as a window shown again with another name: each time from the label's own type.
        FittedWords::show(&label, QStringLiteral("Student Name: Maximiliana Alexandrovna Feodorovna-Rimskaya"));
        FittedWords::show(&label, words);

        QCOMPARE(label.accessibleName(), words);
        // The text differs from the words only when it was elided, since shrinking alone keeps the
        // text.
        QCOMPARE(label.text() != words, shortened);
        if (shortened)
            QVERIFY2(label.text().endsWith(QChar(0x2026)), qPrintable(label.text()));
        const int size = QFontInfo(label.font()).pixelSize();
        QCOMPARE(size < 20, smaller);
        // int(20 * 0.7) is 14, the floor that show() never goes below.
        QVERIFY(size >= int(20 * FittedWords::SmallestShare));
        QVERIFY2(QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width(),
                 qPrintable(label.text()));
    }
};

// Builds the test program's main(), which runs every private slot.
QTEST_MAIN(FittedWordsTest)
#include "FittedWords_test.moc"
