/*
 * Turns question texts into one fact string each, then groups every answer by pupil and by
 * (source, fact) in one pass over the results. Both a result's rows and its answers feed the same
 * counter. For each pupil, the median time of their right answers sets a slow threshold, and each
 * fact goes to toPractise, to slowButRight, or to neither. Meanwhile, class totals per (source,
 * fact) accumulate. Class facts with enough answers and some wrong are kept, and `worseFirst`
 * orders them and their pupils. `forPupils` and `forClass` each run the whole analysis and return
 * one half.
 */
#include "teacher/reading/FactsToPractise.h"

#include "teacher/reading/PupilNames.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace FactsToPractise {

namespace {

// Takes the list by value because it sorts it. An empty list gives -1. For {3, 9, 4, 10}, sorting
// gives 3 4 9 10 and the median is (4 + 9) / 2 = 6.5; for {5, 1, 7}, it is 5.
double median(QList<int> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // Added as doubles: two times near the largest int must not overflow.
    return n % 2 ? values[n / 2] : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
}

// One pupil's counts for one (source, fact), with the seconds of each timed right answer.
struct Answers {
    Fact fact;
    QList<int> rightSeconds;
};

} // namespace

QString normalFact(const QString& question)
{
    // Every blank as a plain one, a no-break space and the other Unicode blanks too.
    QString text = question;
    // The pattern below matches literal spaces only, so every other blank must become one first.
    for (QChar& c : text)
        if (c.isSpace())
            c = QLatin1Char(' ');
    // For "6  X 7 =", it captures "6", "X" and "7", so the result is "6 × 7".
    static const QRegularExpression shape(QStringLiteral("^ *(\\d+) *([-+xX*\u00D7\u00F7/:]) *(\\d+)[ =]*$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) {
        text = text.simplified();
        // Repeated to strip "= =": "a = =" becomes "a =", then "a".
        while (text.endsWith(QLatin1Char('=')))
            text = text.chopped(1).trimmed();
        return text;
    }
    QString sign = match.captured(2);
    if (sign == QLatin1String("x") || sign == QLatin1String("X") || sign == QLatin1String("*"))
        sign = QStringLiteral("\u00D7");
    else if (sign == QLatin1String("/") || sign == QLatin1String(":"))
        sign = QStringLiteral("\u00F7");
    return match.captured(1) + QLatin1Char(' ') + sign + QLatin1Char(' ') + match.captured(3);
}

double slowSeconds(double usualSeconds)
{
    // With no usual time (-1), max(-2, 5) gives 5; a usual time of 4 gives 8.
    return std::max(2 * usualSeconds, SlowestUsualSeconds);
}

QString sourceText(Source source)
{
    return source == Source::TimedTest ? QCoreApplication::translate("FactsToPractise", "Timed test")
                                       : QCoreApplication::translate("FactsToPractise", "Review");
}

// The spaces around each sign are those `normalFact` writes, so the hyphen in "-3" alone is not
// taken for subtraction.
int operationOf(const QString& fact)
{
    static const QStringList signs{QStringLiteral(" + "), QStringLiteral(" - "), QStringLiteral(" \u00D7 "),
                                   QStringLiteral(" \u00F7 ")};
    for (int op = 0; op < int(signs.size()); ++op)
        if (fact.contains(signs[op]))
            return op;
    return -1;
}

namespace {

// The larger share wrong first (compared without division), then the more answers.
template <typename Counted> bool worseFirst(const Counted& a, const Counted& b)
{
    // For 2 wrong of 5 against 1 wrong of 3: 2·3 = 6 > 1·5 = 5, so the first goes first. The
    // 64-bit products cannot overflow.
    const qint64 left = qint64(a.wrong) * b.answers, right = qint64(b.wrong) * a.answers;
    if (left != right)
        return left > right;
    return a.answers > b.answers;
}

} // namespace

Facts analyse(const QList<ResultsReader::Result>& results)
{
    using Key = std::pair<Source, QString>;
    struct Pupil {
        QString name;
        QDate first;
        QTime firstTime;
        std::map<Key, Answers> facts;
        QList<int> rightSeconds;
    };
    // A std::map, so the pupils come out ordered by key.
    std::map<QString, Pupil> pupils;
    // A class asks the same few hundred questions over and over: each is written out once.
    QHash<QString, QString> normal;
    const auto factOf = [&normal](const QString& question) {
        auto known = normal.constFind(question);
        if (known == normal.cend())
            known = normal.insert(question, normalFact(question));
        return *known;
    };
    for (const ResultsReader::Result& r : results) {
        Pupil& pupil = pupils[PupilNames::key(r.pupil)];
        // The first spelling met in time is the one shown.
        if (pupil.name.isNull() || std::tie(r.date, r.time) < std::tie(pupil.first, pupil.firstTime)) {
            pupil.name = r.pupil.trimmed();
            pupil.first = r.date;
            pupil.firstTime = r.time;
        }
        const Source source = r.kind == ResultsReader::Kind::Test ? Source::TimedTest : Source::Review;
        // From a result's rows, or from the answers kept in their place.
        const auto answered = [&](const QString& question, bool correct, int seconds) {
            Answers& a = pupil.facts[Key{source, factOf(question)}];
            ++a.fact.answers;
            (correct ? a.fact.right : a.fact.wrong) += 1;
            if (correct && seconds >= 0) {
                a.rightSeconds << seconds;
                pupil.rightSeconds << seconds;
            }
        };
        for (const ResultsReader::Row& row : r.rows)
            answered(row.question, row.correct, row.seconds);
        for (const ResultsReader::Answer& answer : r.answers)
            answered(answer.question(), answer.correct, answer.seconds);
    }
    Facts out;
    std::map<Key, ClassFact> classFacts;
    for (auto& [key, pupil] : pupils) {
        PupilFacts p;
        p.pupil = pupil.name;
        // From every timed right answer, of either source.
        p.usualSeconds = median(pupil.rightSeconds);
        const double slow = slowSeconds(p.usualSeconds);
        for (auto& [factKey, answers] : pupil.facts) {
            Fact fact = answers.fact;
            fact.source = factKey.first;
            fact.fact = factKey.second;
            fact.medianRightSeconds = median(answers.rightSeconds);
            // A fact with no timed right answer has a median of -1, below any threshold of at
            // least 5, so it never counts as slow.
            if (fact.answers >= EnoughAnswers && fact.wrong > 0)
                p.toPractise << fact;
            else if (fact.medianRightSeconds >= slow)
                p.slowButRight << fact;
            // Totals are taken from every pupil's fact, including those below EnoughAnswers for
            // that pupil alone.
            ClassFact& c = classFacts[factKey];
            c.answers += fact.answers;
            c.wrong += fact.wrong;
            if (fact.wrong > 0)
                c.missedBy << Miss{pupil.name, fact.answers, fact.wrong};
        }
        std::stable_sort(p.toPractise.begin(), p.toPractise.end(), [](const Fact& a, const Fact& b) {
            // Review sorts before TimedTest, by the enum's order.
            if (a.source != b.source)
                return a.source < b.source;
            return worseFirst(a, b);
        });
        std::stable_sort(p.slowButRight.begin(), p.slowButRight.end(),
                         [](const Fact& a, const Fact& b) { return a.medianRightSeconds > b.medianRightSeconds; });
        out.pupils << p;
    }
    for (auto& [factKey, c] : classFacts) {
        // Such class facts stay in the map, but they never reach the output.
        if (c.answers < EnoughAnswers || c.wrong == 0)
            continue;
        c.source = factKey.first;
        c.fact = factKey.second;
        c.operation = operationOf(c.fact);
        std::stable_sort(c.missedBy.begin(), c.missedBy.end(), worseFirst<Miss>);
        out.classFacts << c;
    }
    std::stable_sort(out.classFacts.begin(), out.classFacts.end(), worseFirst<ClassFact>);
    return out;
}

QList<PupilFacts> forPupils(const QList<ResultsReader::Result>& results)
{
    // Runs the full analysis and discards the class facts.
    return analyse(results).pupils;
}

QList<ClassFact> forClass(const QList<ResultsReader::Result>& results)
{
    // Runs the full analysis and discards the pupils' facts.
    return analyse(results).classFacts;
}

} // namespace FactsToPractise
