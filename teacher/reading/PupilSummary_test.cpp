// One line per pupil: names that differ only in case or blanks are one pupil, the scores and trend
// of their timed tests, the review level told from the questions asked, sessions and last practice.
#include "teacher/reading/PupilSummary.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"

#include <QTest>

using PupilSummary::Trend;
using ResultsReader::Kind;
using ResultsReader::Result;

// Lets a Result be a column type, so the rows of theLevelOfAReview carry a whole Result through
// QFETCH.
Q_DECLARE_METATYPE(ResultsReader::Result)

namespace {

// A timed test in the morning, a review in the afternoon.
Result dated(Kind kind, const QString& pupil, QDate date)
{
    Result r;
    r.kind = kind;
    r.pupil = pupil;
    r.date = date;
    // The fixed hours make a test sort before a review on the same date when summarise() orders
    // results by date and time.
    r.time = kind == Kind::Test ? QTime(10, 0) : QTime(14, 0);
    return r;
}

Result timedTest(const QString& pupil, QDate date, int score)
{
    Result r = dated(Kind::Test, pupil, date);
    r.score = score;
    // Every test is out of 15, so the latest test's total is 15 in each row.
    r.total = 15;
    return r;
}

// A review of `items` (bank items such as "3  x  2 = 6"), every answer right.
Result review(const QString& pupil, QDate date, const QStringList& operations, const QStringList& items)
{
    Result r = dated(Kind::Review, pupil, date);
    r.operations = operations;
    for (const QString& item : items) {
        const banks::FactParts fact = banks::readFact(item);
        // Each bank item is split into question and answer; the question is trimmed as
        // questionsByLevel() trims bank questions, and the given answer is set to the right one.
        r.rows << ResultsReader::Row{fact.question.trimmed(), fact.answer, fact.answer, true, 3};
    }
    // Score and total both equal the number of rows, since every row is right.
    r.score = r.total = int(r.rows.size());
    return r;
}

QStringList bankOf(banks::Operation op, int level)
{
    // mid() yields at most the first 39 items, fewer if the bank is shorter.
    return banks::bank(op, level).mid(0, 39);
}

} // namespace

class PupilSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void oneKeyPerPupil_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        // The key itself is checked here, not just that two spellings share one.
        QTest::newRow("as typed") << "mia"
                                  << "mia";
        QTest::newRow("capitals") << "MIA"
                                  << "mia";
        QTest::newRow("blanks around") << "  Mia "
                                       << "mia";
        // Only blanks at the ends go; the two inside stay two, so "Mia Lu" with one blank would be
        // another pupil.
        QTest::newRow("blanks inside stay") << "Mia  Lu"
                                            << "mia  lu";
        // Accents stay and only case changes; matching without accents belongs to searchKey().
        QTest::newRow("accents keep their letter") << QStringLiteral("\u00C9lodie") << QStringLiteral("\u00E9lodie");
        QTest::newRow("Greek capitals and small")
            << QStringLiteral("\u03A3\u0391\u03A3") << QStringLiteral("\u03C3\u03B1\u03C3");
    }
    void oneKeyPerPupil()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(PupilNames::key(name), key);
    }

    // The level of a review is told from its questions; the file does not say it.
    void theLevelOfAReview_data()
    {
        QTest::addColumn<Result>("review");
        QTest::addColumn<int>("level");
        // The four English names, used as the operations of an all-facts review.
        const QStringList all = PupilSummary::operationNames();
        QTest::newRow("addition, level 1") << review("A", {}, {"Addition"}, bankOf(banks::Operation::Addition, 1)) << 1;
        QTest::newRow("subtraction, level 4")
            << review("A", {}, {"Subtraction"}, bankOf(banks::Operation::Subtraction, 4)) << 4;
        QTest::newRow("multiplication, level 5")
            << review("A", {}, {"Multiplication"}, bankOf(banks::Operation::Multiplication, 5)) << 5;
        QTest::newRow("division, level 2") << review("A", {}, {"Division"}, bankOf(banks::Operation::Division, 2)) << 2;
        const banks::AllFactsBank& three = banks::allFactsBank(3);
        // The four all-facts lists joined make one review; expecting 3 also means no lower level's
        // set holds every question.
        QTest::newRow("all facts, level 3")
            << review("A", {}, all, three.multi + three.div + three.sub + three.add) << 3;
        // The all-facts bank of level 2 spaces "32 ÷  4" with one blank more than the division bank.
        QTest::newRow("spaced otherwise") << review("A", {}, {"Division"}, {QStringLiteral("32\u00F74 = 8")}) << 2;
        // One question outside every bank makes every level fail, whatever the other question
        // matches.
        QTest::newRow("a question of no bank")
            << review("A", {}, {"Multiplication"}, {"3  x  2 = 6", "123 x 3 = 369"}) << 0;
        // As the row name says, the two questions come from different levels, so no single level
        // holds both and the answer is 0, not the higher level.
        QTest::newRow("levels mixed") << review("A", {}, {"Addition"}, {"12 +  8 = 20", "101 + 19 = 120"}) << 0;
        // A timed test is turned away by its kind before any bank is searched.
        QTest::newRow("a timed test") << timedTest("A", {}, 3) << 0;
    }
    void theLevelOfAReview()
    {
        QFETCH(Result, review);
        QFETCH(int, level);
        QCOMPARE(PupilSummary::reviewLevel(review), level);
    }

    void onePupilALine_data()
    {
        QTest::addColumn<QList<Result>>("results");
        // Each line reads: pupil, latest/best score, trend, the four review levels in
        // operationNames() order, sessions, and the last practice date in ISO form.
        QTest::addColumn<QStringList>("lines"); // pupil latest/best trend levels sessions last
        const QDate d1(2026, 11, 2), d2(2026, 11, 9), d3(2026, 11, 16);
        const QStringList multiplication{"Multiplication"};
        QTest::newRow("nothing") << QList<Result>{} << QStringList{};
        // A single test gives trend NotYet, printed "-", and review levels 0000.
        QTest::newRow("one test") << QList<Result>{timedTest("Ann", d1, 9)}
                                  << QStringList{"Ann 9/9 - 0000 1 2026-11-02"};
        // Given newest first: the trend still compares the latest tests with the ones before them.
        QTest::newRow("up, spellings grouped, the first one kept")
            << QList<Result>{timedTest("MIA ", d3, 12), timedTest(" mia", d2, 7), timedTest("Mia", d1, 10)}
            << QStringList{"Mia 12/12 up 0000 3 2026-11-16"};
        // 11 then 8 is a change of -3, so down; best stays 11 while latest is 8.
        QTest::newRow("down") << QList<Result>{timedTest("Ben", d1, 11), timedTest("Ben", d2, 8)}
                              << QStringList{"Ben 8/11 down 0000 2 2026-11-09"};
        QTest::newRow("same") << QList<Result>{timedTest("Ben", d1, 11), timedTest("Ben", d2, 11)}
                              << QStringList{"Ben 11/11 same 0000 2 2026-11-09"};
        // Six tests and more: the last three against the three before, whatever the last two did.
        QTest::newRow("falling, the last two equal") << QList<Result>{timedTest("Finn", d1, 11),
                                                                      timedTest("Finn", d1.addDays(7), 10),
                                                                      timedTest("Finn", d1.addDays(14), 9),
                                                                      timedTest("Finn", d2.addDays(14), 7),
                                                                      timedTest("Finn", d3.addDays(14), 5),
                                                                      timedTest("Finn", d3.addDays(21), 5)}
                                                     << QStringList{"Finn 5/11 down 0000 6 2026-12-07"};
        // 8, 9, 10 against 10, 9, 8: both sum to 27, a change of 0, so steady although the last
        // test fell.
        QTest::newRow("steady, though the last test is lower") << QList<Result>{timedTest("Gus", d1, 8),
                                                                                timedTest("Gus", d1.addDays(1), 9),
                                                                                timedTest("Gus", d1.addDays(2), 10),
                                                                                timedTest("Gus", d1.addDays(3), 10),
                                                                                timedTest("Gus", d1.addDays(4), 9),
                                                                                timedTest("Gus", d1.addDays(5), 8)}
                                                               << QStringList{"Gus 8/10 same 0000 6 2026-11-07"};
        // n is 2: 8+6=14 against 9+5=14, a change of 0; best is 9 from the second test.
        QTest::newRow("four tests: two against two")
            << QList<Result>{timedTest("Hal", d1, 5), timedTest("Hal", d2, 9), timedTest("Hal", d3, 6),
                             timedTest("Hal", d3.addDays(1), 8)}
            << QStringList{"Hal 8/9 same 0000 4 2026-11-17"};
        // n is 2: 6+7=13 against 5+4=9, a change of (13-9)/2=2, so up, though the last test fell
        // from 7 to 6.
        QTest::newRow("rising by the means")
            << QList<Result>{timedTest("Ida", d1, 4), timedTest("Ida", d2, 5), timedTest("Ida", d3, 7),
                             timedTest("Ida", d3.addDays(1), 6)}
            << QStringList{"Ida 6/7 up 0000 4 2026-11-17"};
        // The highest level per operation; an all-facts level counts for all four.
        const banks::AllFactsBank& two = banks::allFactsBank(2);
        // Multiplication reaches 3 in the first review and the all-facts review sets 2 for all
        // four. The later level-1 review cannot lower the 3, giving 2232 with no tests (-/-).
        QTest::newRow("review levels, no test")
            << QList<Result>{review("Cy", d1, multiplication, bankOf(banks::Operation::Multiplication, 3)),
                             review("Cy", d3, multiplication, bankOf(banks::Operation::Multiplication, 1)),
                             review("Cy", d2, PupilSummary::operationNames(), two.multi + two.div + two.sub + two.add)}
            << QStringList{"Cy -/- - 2232 3 2026-11-16"};
        // "zoe" and "Zoe" share a key, so the test and the review make one pupil with two
        // sessions, spelled as first met; keys sort "adam" before "zoe".
        QTest::newRow("two pupils, by key")
            << QList<Result>{timedTest("zoe", d1, 5), timedTest("Adam", d2, 6),
                             review("Zoe", d3, {"Addition"}, bankOf(banks::Operation::Addition, 4))}
            << QStringList{"Adam 6/6 - 0000 1 2026-11-09", "zoe 5/5 - 4000 2 2026-11-16"};
    }
    void onePupilALine()
    {
        QFETCH(QList<Result>, results);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const PupilSummary::Summary& s : PupilSummary::summarise(results)) {
            // A score of -1 means no timed test and prints as "-".
            const auto score = [](int value) { return value < 0 ? QStringLiteral("-") : QString::number(value); };
            const QString trend = s.trend == Trend::Up ? QStringLiteral("up")
                : s.trend == Trend::Down               ? QStringLiteral("down")
                : s.trend == Trend::Same               ? QStringLiteral("same")
                                                       : QStringLiteral("-");
            QString levels;
            for (int level : s.levels)
                levels += QString::number(level);
            // The first arg() fills %1 to %5 with strings; sessions and the date follow in
            // separate calls, each taking the lowest marker left.
            got << QStringLiteral("%1 %2/%3 %4 %5 %6 %7")
                       .arg(s.pupil, score(s.latestTest), score(s.bestTest), trend, levels)
                       .arg(s.sessions)
                       .arg(s.lastPractised.toString(Qt::ISODate));
        }
        // Comparing whole lists checks both each line and the order of pupils.
        QCOMPARE(got, lines);
    }

    // The arrow is shown; a screen reader says words.
    void theTrendInWords()
    {
        QCOMPARE(PupilSummary::trendText(Trend::Up), QStringLiteral("\u2191 rising"));
        QCOMPARE(PupilSummary::trendText(Trend::Down), QStringLiteral("\u2193 falling"));
        // Only the opening word is fixed here, so the rest of the spoken sentence may change.
        QVERIFY(PupilSummary::trendWords(Trend::Down).startsWith(QStringLiteral("falling")));
        // NotYet gives no text at all, whereas trendWords() gives a sentence for it.
        QVERIFY(PupilSummary::trendText(Trend::NotYet).isEmpty());
    }
};

// No translator is installed here, so translate() gives back the source text that the expected
// strings use.
QTEST_APPLESS_MAIN(PupilSummaryTest)
#include "PupilSummary_test.moc"
