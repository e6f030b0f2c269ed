// The pad's entry without any window: the places an answer takes, digits by button and by key,
// erasing, and the answer the tiles make.
#include "core/PadEntry.h"

#include <QTest>

using review::PadEntry;

namespace {

// Moves on the pad: "H5", "T0", "O7" choose a digit in the hundreds, tens or ones row; "k5" types
// the digit key 5; "<" erases.
void play(PadEntry& entry, const QStringList& moves)
{
    // Moves are played in order on one entry, so a later move sees what earlier ones left: "O3"
    // then "O7" ends with 7 in the ones.
    for (const QString& move : moves) {
        // The erase move carries no digit, so it is handled before a digit is read from the rest
        // of the move.
        if (move == QLatin1String("<")) {
            entry.erase();
            continue;
        }
        // Everything after the first character is the digit: "k5" gives 5, "H10" gives 10, and
        // text that is no number reads as 0.
        const int digit = move.mid(1).toInt();
        switch (move.at(0).unicode()) {
        case 'H': entry.choose(PadEntry::Hundreds, digit); break;
        case 'T': entry.choose(PadEntry::Tens, digit); break;
        case 'O': entry.choose(PadEntry::Ones, digit); break;
        // The key's refusal on a full pad is ignored here, so a refused key leaves the entry
        // unchanged and the row still checks the result.
        case 'k': entry.type(digit); break;
        // An unknown move fails the test and returns from play, leaving the remaining moves
        // unplayed.
        default: QFAIL(qPrintable(move));
        }
    }
}

// The digits shown, hundreds first: a digit, "-" for a blank used place, nothing for a place the
// question does not use.
QString shown(const PadEntry& entry)
{
    QString text;
    for (PadEntry::Place place : {PadEntry::Hundreds, PadEntry::Tens, PadEntry::Ones}) {
        // Skipping unused places makes the text as long as the place count: "12" shows two
        // characters, never three.
        if (!entry.uses(place))
            continue;
        const int digit = entry.digit(place);
        text += digit == PadEntry::Blank ? QStringLiteral("-") : QString::number(digit);
    }
    return text;
}

} // namespace

class PadEntryTest : public QObject {
    Q_OBJECT
private slots:
    void placesFollowTheRightAnswer_data()
    {
        QTest::addColumn<QString>("rightAnswer");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << "6" << 1 << "-";
        QTest::newRow("two digits") << "12" << 2 << "--";
        QTest::newRow("three digits") << "100" << 3 << "---";
        QTest::newRow("no question up") << "" << 0 << "";
        QTest::newRow("too long for the pad") << "1000" << 0 << "";
    }
    void placesFollowTheRightAnswer()
    {
        QFETCH(QString, rightAnswer);
        QFETCH(int, places);
        QFETCH(QString, shown);
        const PadEntry entry(rightAnswer);
        QCOMPARE(entry.places(), places);
        QCOMPARE(::shown(entry), shown);
        // Ones are always among the places used, hundreds only in a three-digit answer.
        QCOMPARE(entry.uses(PadEntry::Ones), places >= 1);
        QCOMPARE(entry.uses(PadEntry::Tens), places >= 2);
        QCOMPARE(entry.uses(PadEntry::Hundreds), places >= 3);
        QCOMPARE(entry.answer(), QString());
    }

    void composing_data()
    {
        QTest::addColumn<QString>("rightAnswer");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("composed");
        QTest::newRow("one digit") << "6" << QStringList{"O6"} << "6";
        QTest::newRow("ones left blank") << "40" << QStringList{"T4"} << "40";
        QTest::newRow("three places") << "105" << QStringList{"H1", "T0", "O5"} << "105";
        // Trace: H0 is below 1 and writes nothing, T4 makes 40, O5 adds 5 to give 45.
        QTest::newRow("hundreds nought adds nothing") << "405" << QStringList{"H0", "T4", "O5"} << "45";
        QTest::newRow("a lone ones nought") << "0" << QStringList{"O0"} << "0";
        // Only a blank tens and ones follow, so nothing ever writes the text and the answer stays
        // empty rather than "0".
        QTest::newRow("a lone hundreds nought") << "100" << QStringList{"H0"} << "";
        QTest::newRow("a lone tens nought") << "10" << QStringList{"T0"} << "0";
        QTest::newRow("the last digit in a row wins") << "6" << QStringList{"O3", "O7"} << "7";
        QTest::newRow("tens nought and ones") << "18" << QStringList{"T0", "O8"} << "8";
        QTest::newRow("nothing chosen") << "81" << QStringList{} << "";
        QTest::newRow("largest") << "999" << QStringList{"H9", "T9", "O9"} << "999";
        QTest::newRow("hundreds and ones, tens blank") << "305" << QStringList{"H3", "O5"} << "305";
        // A one-digit question uses ones only, so choose drops T4 and H2 and O1 alone gives "1".
        QTest::newRow("a row the question does not use") << "6" << QStringList{"T4", "H2", "O1"} << "1";
        QTest::newRow("erased") << "12" << QStringList{"T1", "O2", "<"} << "";
        QTest::newRow("erased, then chosen again") << "12" << QStringList{"T9", "<", "O2"} << "2";
    }
    void composing()
    {
        QFETCH(QString, rightAnswer);
        QFETCH(QStringList, moves);
        QFETCH(QString, composed);
        PadEntry entry(rightAnswer);
        play(entry, moves);
        QCOMPARE(entry.answer(), composed);
    }

    // Digit keys fill the highest blank place; a full pad takes no more until it is erased.
    void typing_data()
    {
        QTest::addColumn<QString>("rightAnswer");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("composed");
        QTest::newRow("one digit") << "6" << QStringList{"k6"} << "6"
                                   << "6";
        QTest::newRow("two digits: tens, then ones") << "12" << QStringList{"k1", "k2"} << "12"
                                                     << "12";
        // The first key fills the tens, the highest blank of two places; the blank ones add
        // nothing, so the answer is 10.
        QTest::newRow("one of two digits: the tens") << "12" << QStringList{"k1"} << "1-"
                                                     << "10";
        QTest::newRow("three digits") << "110" << QStringList{"k1", "k1", "k0"} << "110"
                                      << "110";
        QTest::newRow("a full pad takes no more") << "6" << QStringList{"k6", "k7"} << "6"
                                                  << "6";
        QTest::newRow("erase, then again") << "12" << QStringList{"k9", "<", "k1", "k2"} << "12"
                                           << "12";
        // T0 fills the tens by button, so k1 goes to the hundreds, the highest place still blank,
        // and k5 to the ones.
        QTest::newRow("a key after a button fills the next blank") << "105" << QStringList{"T0", "k1", "k5"} << "105"
                                                                   << "105";
        // The typed nought shows in the tens tile but the answer drops it: tens 0 writes "0", then
        // ones 7 makes "7".
        QTest::newRow("a leading nought typed") << "12" << QStringList{"k0", "k7"} << "07"
                                                << "7";
        // With no places, type finds no place to fill and returns false, so the key leaves nothing
        // to show.
        QTest::newRow("no question up") << "" << QStringList{"k4"} << ""
                                        << "";
    }
    void typing()
    {
        QFETCH(QString, rightAnswer);
        QFETCH(QStringList, moves);
        QFETCH(QString, shown);
        QFETCH(QString, composed);
        PadEntry entry(rightAnswer);
        play(entry, moves);
        QCOMPARE(::shown(entry), shown);
        QCOMPARE(entry.answer(), composed);
    }

    void digitsOutsideNoughtToNineGoNowhere()
    {
        PadEntry entry(QStringLiteral("12"));
        entry.choose(PadEntry::Ones, 10);
        // Minus one equals Blank, yet choose rejects it as out of range, so a button can never
        // blank a place.
        entry.choose(PadEntry::Tens, -1);
        QVERIFY(!entry.type(12));
        QCOMPARE(shown(entry), QStringLiteral("--"));
        // The out-of-range digits changed nothing, so typing still fills tens then ones, and the
        // third key finds the pad full.
        QVERIFY(entry.type(3));
        QVERIFY(entry.type(4));
        QVERIFY(!entry.type(5));
        QCOMPARE(shown(entry), QStringLiteral("34"));
    }
};

// The entry needs no window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(PadEntryTest)
#include "PadEntry_test.moc"
