// A change of level: which answer offers a harder or an easier level, where each go button leads,
// and the choice the next level is played with.
#include "core/LevelOffer.h"
#include "testsupport/SampleChoices.h"

#include <QTest>

using review::LevelOffer;
using review::ReviewChoice;

namespace { } // namespace

// Registers the enum with Qt's meta-type system, which addColumn and QFETCH need for a column of
// LevelOffer.
Q_DECLARE_METATYPE(LevelOffer)

class LevelOfferTest : public QObject {
    Q_OBJECT
private slots:
    // The counts are those after the answer that was just judged.
    void levelOffers_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("lastRight");
        QTest::addColumn<LevelOffer>("offer");
        // These six rows reach 20 at each end of the full range, with totals 38, 39 and 40 and
        // levels 1 to 4, so moving either bound would fail one of them.
        QTest::newRow("20th right, level 2 of 39") << 2 << 39 << 20 << 0 << true << LevelOffer::Harder;
        QTest::newRow("20th wrong, level 3 of 39") << 3 << 39 << 0 << 20 << false << LevelOffer::Easier;
        QTest::newRow("20th right, level 1 of 40") << 1 << 40 << 20 << 3 << true << LevelOffer::Harder;
        QTest::newRow("20th wrong, level 4 of 40") << 4 << 40 << 5 << 20 << false << LevelOffer::Easier;
        QTest::newRow("20th right, level 4 of 38") << 4 << 38 << 20 << 0 << true << LevelOffer::Harder;
        QTest::newRow("20th wrong, level 1 of 38") << 1 << 38 << 0 << 20 << false << LevelOffer::Easier;
        // Level 5 never offers, whichever count reaches 20, because levelOffer returns None above
        // level 4.
        QTest::newRow("20th right, level 5") << 5 << 39 << 20 << 19 << true << LevelOffer::None;
        QTest::newRow("20th wrong, level 5") << 5 << 39 << 19 << 20 << false << LevelOffer::None;
        QTest::newRow("20th right, level 5, none wrong") << 5 << 39 << 20 << 0 << true << LevelOffer::None;
        QTest::newRow("20th wrong, level 5, none right") << 5 << 39 << 0 << 20 << false << LevelOffer::None;
        // Level 0 is below the range and offers nothing.
        QTest::newRow("no level") << 0 << 39 << 20 << 0 << true << LevelOffer::None;
        // Only a count of exactly 20 offers: 19 and 21 both give None.
        QTest::newRow("21st right") << 2 << 39 << 21 << 0 << true << LevelOffer::None;
        QTest::newRow("21st wrong") << 2 << 39 << 0 << 21 << false << LevelOffer::None;
        QTest::newRow("19th right") << 2 << 39 << 19 << 0 << true << LevelOffer::None;
        // After staying at an offer its count stands at 20; an answer the other way offers nothing.
        QTest::newRow("a wrong answer while 20 right") << 2 << 39 << 20 << 6 << false << LevelOffer::None;
        // This mirrors the row above: the count standing at 20 belongs to the other kind, so
        // lastCorrect never meets its own count at 20.
        QTest::newRow("a right answer while 20 wrong") << 2 << 39 << 6 << 20 << true << LevelOffer::None;
        // With 37 questions the level is one short of full.
        QTest::newRow("a short level") << 2 << 37 << 20 << 0 << true << LevelOffer::None;
    }
    void levelOffers()
    {
        QFETCH(int, level);
        QFETCH(int, total);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, lastRight);
        QFETCH(LevelOffer, offer);
        // levelOffer takes lastRight before the two counts, unlike the order of the columns.
        QCOMPARE(review::levelOffer(level, total, lastRight, right, wrong), offer);
    }

    // The next level keeps the pupil and what was practised, whatever else is chosen elsewhere.
    void theNextChoice_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("nextLevel");
        QTest::addColumn<QString>("next");
        QTest::newRow("addition, harder") << "a" << 3 << "a";
        QTest::newRow("two operations, easier") << "sm" << 1 << "sm";
        // nextChoice ORs allFacts into each operation flag, so the all-facts choice must come back
        // as the four operations and nothing else.
        QTest::newRow("all facts becomes all four") << "f" << 2 << "asmd";
    }
    void theNextChoice()
    {
        QFETCH(QString, left);
        QFETCH(int, nextLevel);
        QFETCH(QString, next);
        // Both sides share the pupil's name, and only the expected choice carries nextLevel, so a
        // level or name not carried through fails the comparison.
        QCOMPARE(review::nextChoice(SampleChoices::choice(left, 2, QStringLiteral("Dan")), nextLevel),
                 SampleChoices::choice(next, nextLevel, QStringLiteral("Dan")));
    }

    void levelMappings()
    {
        // The tables are indexed by level 0 to 5: harder of 5 and of 0 is 0, and easier of 0, 1
        // and 2 is 1.
        const int harder[] = {0, 2, 3, 4, 5, 0};
        const int easier[] = {1, 1, 1, 2, 3, 4};
        for (int level = 0; level <= 5; ++level) {
            QCOMPARE(review::harderLevel(level), harder[level]);
            QCOMPARE(review::easierLevel(level), easier[level]);
        }
    }
};

QTEST_GUILESS_MAIN(LevelOfferTest)
#include "LevelOffer_test.moc"
