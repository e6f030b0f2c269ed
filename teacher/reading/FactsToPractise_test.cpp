// The facts each pupil should practise: one fact however it was spaced or signed, ranked by the
// share answered wrong once there are enough answers, timed tests and reviews counted apart, the
// facts answered right but slowly kept apart, and the facts the whole class gets wrong.
#include "teacher/reading/FactsToPractise.h"

#include <QTest>

using ResultsReader::Kind;
using ResultsReader::Result;
using ResultsReader::Row;

Q_DECLARE_METATYPE(ResultsReader::Result)

namespace {

// "7  x  8 wrong 9": the question as the file shows it, the verdict and the seconds.
Result result(Kind kind, const QString& pupil, int day, const QStringList& rows)
{
    Result r;
    r.kind = kind;
    r.pupil = pupil;
    r.date = QDate(2026, 11, day);
    r.time = QTime(9, 0);
    for (const QString& line : rows) {
        const QStringList parts = line.split(QLatin1Char('|'));
        Row row;
        row.question = parts[0];
        row.correct = parts[1] == QLatin1String("right");
        row.seconds = kind == Kind::Test ? -1 : parts[2].toInt();
        r.rows << row;
    }
    return r;
}

Result review(const QString& pupil, int day, const QStringList& rows)
{
    return result(Kind::Review, pupil, day, rows);
}

Result test(const QString& pupil, int day, const QStringList& rows)
{
    return result(Kind::Test, pupil, day, rows);
}

QString describe(const FactsToPractise::Fact& f)
{
    const QString fact = QStringLiteral("%1 %2/%3").arg(f.fact).arg(f.wrong).arg(f.answers);
    return f.source == FactsToPractise::Source::TimedTest ? fact + QStringLiteral(" (test)") : fact;
}

} // namespace

class FactsToPractiseTest : public QObject {
    Q_OBJECT
private slots:
    void oneFactHoweverWritten_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("fact");
        const QString divide = QStringLiteral("32 \u00F7 4");
        QTest::newRow("no blanks") << QStringLiteral("32\u00F74") << divide;
        QTest::newRow("two blanks after") << QStringLiteral("32 \u00F7  4") << divide;
        QTest::newRow("two blanks before") << QStringLiteral("32  \u00F7 4") << divide;
        QTest::newRow("the test's equals sign") << QStringLiteral("32 \u00F7 4 =") << divide;
        QTest::newRow("blanks around") << QStringLiteral("  32 \u00F7 4  ") << divide;
        const QString times = QStringLiteral("6 \u00D7 9");
        QTest::newRow("the review's x") << "6  x  9" << times;
        QTest::newRow("the test's X") << "6  X 9 =" << times;
        QTest::newRow("a times sign") << QStringLiteral("6\u00D79") << times;
        QTest::newRow("subtraction") << "10  -  5"
                                     << "10 - 5";
        QTest::newRow("addition") << "23  + 4"
                                  << "23 + 4";
        QTest::newRow("not a fact: blanks tidied") << "what  is  this ="
                                                   << "what is this";
        // Blanks a pasted or re-saved file may hold, and a doubled equals sign, make no other fact.
        QTest::newRow("a no-break space") << QStringLiteral("6  X 9\u00A0=") << times;
        QTest::newRow("other Unicode blanks") << QStringLiteral("6\u2009\u00D7\u30009\u202F=") << times;
        QTest::newRow("two equals signs") << QStringLiteral("45 \u00F7 9 ==") << QStringLiteral("45 \u00F7 9");
        QTest::newRow("equals signs apart") << QStringLiteral("45 \u00F7 9 = =") << QStringLiteral("45 \u00F7 9");
        QTest::newRow("not a fact: every equals sign dropped") << QStringLiteral("what\u00A0is = =") << "what is";
    }
    void oneFactHoweverWritten()
    {
        QFETCH(QString, question);
        QFETCH(QString, fact);
        QCOMPARE(FactsToPractise::normalFact(question), fact);
    }

    void theFactsToPractise_data()
    {
        QTest::addColumn<QList<Result>>("results");
        QTest::addColumn<QStringList>("toPractise"); // "pupil: fact wrong/answers, …"
        QTest::addColumn<QStringList>("slowButRight"); // "pupil: fact, …"
        const QString times78 = QStringLiteral("7 \u00D7 8");
        QTest::newRow("nothing") << QList<Result>{} << QStringList{} << QStringList{};
        // Wrong most often first; a fact answered fewer than three times does not count yet.
        QTest::newRow("most often wrong first")
            << QList<Result>{review("Anna", 1,
                                    {"7  x  8|wrong|9", "2  x  2|right|1", "9  x  9|right|2", "5  x  5|wrong|2"}),
                             review("Anna", 2,
                                    {"7  x  8|wrong|8", "2  x  2|right|1", "9  x  9|wrong|4", "5  x  5|wrong|2"}),
                             review("Anna", 3, {"7  x  8|wrong|9", "2  x  2|right|1", "9  x  9|right|3"})}
            << QStringList{QStringLiteral("Anna: 7 \u00D7 8 3/3, 9 \u00D7 9 1/3")} << QStringList{"Anna: "};
        // The test's "7  X 8 =" and the review's "7  x  8" are one fact, counted in tests and in
        // reviews apart: the review's facts first, each kind worst first.
        QTest::newRow("timed tests and reviews apart")
            << QList<Result>{test("Ben", 1, {"7  X 8 =|wrong", "6  X 6 =|wrong"}),
                             test("Ben", 2, {"7  X 8 =|right", "6  X 6 =|wrong"}),
                             test("Ben", 4, {"7  X 8 =|wrong", "6  X 6 =|right"}),
                             review("Ben", 3, {"7  x  8|wrong|6"}),
                             review("Ben", 5, {"7  x  8|right|2", "12  -  5|wrong|3"}),
                             review("Ben", 6, {"7  x  8|right|2", "12  -  5|right|3"}),
                             review("Ben", 7, {"12  -  5|right|3"})}
            << QStringList{QStringLiteral(
                   "Ben: 12 - 5 1/3, 7 \u00D7 8 1/3, 6 \u00D7 6 2/3 (test), 7 \u00D7 8 2/3 (test)")}
            << QStringList{"Ben: "};
        // Fewer than three answers in tests and in reviews, though three in all: not yet.
        QTest::newRow("tests and reviews not added up")
            << QList<Result>{test("Ben", 1, {"7  X 8 =|wrong"}), test("Ben", 2, {"7  X 8 =|right"}),
                             review("Ben", 3, {"7  x  8|wrong|6"})}
            << QStringList{"Ben: "} << QStringList{"Ben: "};
        // Usual time: the median of right answers, 2 s, so slow is from 5 s (the floor).
        QTest::newRow("slow but right, apart")
            << QList<Result>{review("Cy", 1,
                                    {"6  x  7|right|2", "3  x  3|right|2", "8  x  7|right|9", "4  x  4|right|2"}),
                             review("Cy", 2,
                                    {"8  x  7|right|7", "6  x  7|right|5", "3  x  3|right|2", "4  x  4|right|1"})}
            << QStringList{"Cy: "} << QStringList{QStringLiteral("Cy: 8 \u00D7 7 8")};
        // A slow pupil's usual time of 6 s makes slow from 12 s.
        QTest::newRow("slow by the pupil's own time")
            << QList<Result>{review("Dee", 1,
                                    {"6  x  7|right|6", "3  x  3|right|6", "8  x  7|right|6", "4  x  4|right|13"})}
            << QStringList{"Dee: "} << QStringList{QStringLiteral("Dee: 4 \u00D7 4 13")};
        QTest::newRow("each pupil apart, spellings grouped")
            << QList<Result>{review("eve", 1, {"2  +  2|wrong|3"}), review("Eve ", 2, {"2  +  2|wrong|3"}),
                             review("EVE", 3, {"2  +  2|right|3"}), review("Fay", 1, {"2  +  2|right|3"})}
            << QStringList{"eve: 2 + 2 2/3", "Fay: "} << QStringList{"eve: ", "Fay: "};
        // Times near the largest int: their median is taken without overflow, and still slow.
        QTest::newRow("two rows of two billion seconds")
            << QList<Result>{review(
                                 "Gus", 1,
                                 {"1  x  1|right|1", "2  x  2|right|1", "3  x  3|right|1", "4  x  4|right|2000000000"}),
                             review("Gus", 2, {"4  x  4|right|2000000000"})}
            << QStringList{"Gus: "} << QStringList{QStringLiteral("Gus: 4 \u00D7 4 2e+09")};
    }
    void theFactsToPractise()
    {
        QFETCH(QList<Result>, results);
        QFETCH(QStringList, toPractise);
        QFETCH(QStringList, slowButRight);
        QStringList practise, slow;
        for (const FactsToPractise::PupilFacts& p : FactsToPractise::forPupils(results)) {
            QStringList facts, slowFacts;
            for (const FactsToPractise::Fact& f : p.toPractise)
                facts << describe(f);
            for (const FactsToPractise::Fact& f : p.slowButRight)
                slowFacts << QStringLiteral("%1 %2").arg(f.fact).arg(f.medianRightSeconds);
            practise << p.pupil + QStringLiteral(": ") + facts.join(QStringLiteral(", "));
            slow << p.pupil + QStringLiteral(": ") + slowFacts.join(QStringLiteral(", "));
        }
        QCOMPARE(practise, toPractise);
        QCOMPARE(slow, slowButRight);
        // The same from the answers a window keeps in place of the rows.
        QList<Result> kept = results;
        for (Result& r : kept)
            ResultsReader::keepAnswersOnly(r);
        const QList<FactsToPractise::PupilFacts> fromRows = FactsToPractise::forPupils(results);
        const QList<FactsToPractise::PupilFacts> fromAnswers = FactsToPractise::forPupils(kept);
        QCOMPARE(fromAnswers.size(), fromRows.size());
        for (qsizetype i = 0; i < fromRows.size(); ++i) {
            QCOMPARE(fromAnswers[i].toPractise.size(), fromRows[i].toPractise.size());
            for (qsizetype f = 0; f < fromRows[i].toPractise.size(); ++f)
                QCOMPARE(describe(fromAnswers[i].toPractise[f]), describe(fromRows[i].toPractise[f]));
            QCOMPARE(fromAnswers[i].slowButRight.size(), fromRows[i].slowButRight.size());
            QCOMPARE(fromAnswers[i].usualSeconds, fromRows[i].usualSeconds);
        }
    }

    // The class's facts: every pupil's answers together, the larger share wrong first, tests and
    // reviews apart, each with its operation and the pupils who got it wrong (worst first).
    void theClassesFacts_data()
    {
        QTest::addColumn<QList<Result>>("results");
        QTest::addColumn<QStringList>("facts"); // "fact wrong/answers source operation: pupil w/a, …"
        QTest::newRow("nothing") << QList<Result>{} << QStringList{};
        QTest::newRow("the class's worst first, spellings grouped")
            << QList<Result>{review("Anna", 1, {"6  x  9|wrong|4", "8  x  6|wrong|4", "2  +  2|right|1"}),
                             review("anna ", 2, {"6  x  9|wrong|4", "8  x  6|right|4", "2  +  2|right|1"}),
                             review("Hannah", 3, {"6  x  9|right|4", "8  x  6|right|4", "2  +  2|right|1"}),
                             review("Leon", 4, {"6  x  9|wrong|4", "8  x  6|right|4", "18  \u00F7  3|wrong|5"}),
                             review("Leonie", 4, {"18  \u00F7  3|wrong|5", "18  \u00F7  3|right|5"})}
            << QStringList{QStringLiteral("6 \u00D7 9 3/4 review 2: Anna 2/2, Leon 1/1"),
                           QStringLiteral("18 \u00F7 3 2/3 review 3: Leon 1/1, Leonie 1/2"),
                           QStringLiteral("8 \u00D7 6 1/4 review 2: Anna 1/2")};
        QTest::newRow("a timed-test fact apart from the same fact reviewed")
            << QList<Result>{test("Finn", 1, {"9  X 9 =|wrong", "7  - 3 =|right"}),
                             test("Finn", 2, {"9  X 9 =|wrong", "7  - 3 =|right"}),
                             test("Gus", 2, {"9  X 9 =|right", "7  - 3 =|wrong"}),
                             review("Finn", 3, {"9  x  9|wrong|3"})}
            << QStringList{QStringLiteral("9 \u00D7 9 2/3 test 2: Finn 2/2"),
                           QStringLiteral("7 - 3 1/3 test 1: Gus 1/1")};
    }
    void theClassesFacts()
    {
        QFETCH(QList<Result>, results);
        QFETCH(QStringList, facts);
        QStringList got;
        for (const FactsToPractise::ClassFact& f : FactsToPractise::forClass(results)) {
            QStringList who;
            for (const FactsToPractise::Miss& m : f.missedBy)
                who << QStringLiteral("%1 %2/%3").arg(m.pupil).arg(m.wrong).arg(m.answers);
            got << QStringLiteral("%1 %2/%3 %4 %5: %6")
                       .arg(f.fact)
                       .arg(f.wrong)
                       .arg(f.answers)
                       .arg(f.source == FactsToPractise::Source::TimedTest ? "test" : "review")
                       .arg(f.operation)
                       .arg(who.join(QStringLiteral(", ")));
        }
        QCOMPARE(got, facts);
    }
};

QTEST_APPLESS_MAIN(FactsToPractiseTest)
#include "FactsToPractise_test.moc"
