/*
 * Turns parsed results into one Summary per pupil. summarise() walks the results oldest first and
 * groups them under PupilNames::key. It adds each timed test's score to the pupil's list. For a
 * review it gets the level from reviewLevel(), which looks every question up in a table of bank
 * questions per level, built once on first use. After grouping it orders pupils by key and derives
 * each trend with trendOf(). The other functions give operation names and trends in the words of
 * the language in force at the time of the call.
 */
#include "teacher/reading/PupilSummary.h"

#include "teacher/reading/FactsToPractise.h"
#include "core/banks/FactString.h"
#include "core/banks/QuestionBanks.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace PupilSummary {

using ResultsReader::Kind;
using ResultsReader::Result;

namespace {

// The questions of every bank of each level, as a results file shows them and as FactsToPractise
// writes a fact (for a file whose blanks were changed).
const std::array<QSet<QString>, 5>& questionsByLevel()
{
    // Built once, on the first call, by a function-local static; later calls reuse it. Level n
    // lives at index n-1, and each set holds a question both as read from the bank and in
    // normalFact's form, so a results file written either way finds it.
    static const std::array<QSet<QString>, 5> levels = [] {
        std::array<QSet<QString>, 5> out;
        const auto add = [&out](int level, const QStringList& items) {
            for (const QString& item : items) {
                const QString question = banks::readFact(item).question.trimmed();
                out[std::size_t(level - 1)] << question << FactsToPractise::normalFact(question);
            }
        };
        // Each level gathers the four operation banks and that level's all-facts bank into one
        // set, so a review of one operation and a review of all facts are looked up in the same
        // place.
        for (int level = 1; level <= 5; ++level) {
            for (const banks::Operation op : {banks::Operation::Addition, banks::Operation::Subtraction,
                                              banks::Operation::Multiplication, banks::Operation::Division})
                add(level, banks::bank(op, level));
            const banks::AllFactsBank& all = banks::allFactsBank(level);
            for (const QStringList* items : {&all.multi, &all.div, &all.sub, &all.add})
                add(level, *items);
        }
        return out;
    }();
    return levels;
}

} // namespace

const QStringList& operationNames()
{
    static const QStringList names{QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                   QStringLiteral("Multiplication"), QStringLiteral("Division")};
    return names;
}

QString operationText(int index)
{
    // The words are the window's; operationNames() keeps the files' English.
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("PupilSummary", "Addition"), QT_TRANSLATE_NOOP("PupilSummary", "Subtraction"),
        QT_TRANSLATE_NOOP("PupilSummary", "Multiplication"), QT_TRANSLATE_NOOP("PupilSummary", "Division")};
    // An index outside 0…3 gives an empty string; translate() runs at each call, so the words
    // follow the translation loaded at that moment.
    return index >= 0 && index < int(std::size(words)) ? QCoreApplication::translate("PupilSummary", words[index])
                                                       : QString();
}

QString operationText(const QString& fileWord)
{
    // The file's word must match one of the English names exactly, case included; "Addition" comes
    // back translated, any other word comes back unchanged.
    const qsizetype index = operationNames().indexOf(fileWord);
    return index >= 0 ? operationText(int(index)) : fileWord;
}

int reviewLevel(const Result& review)
{
    // Without this check, all_of over empty rows and answers would be true and level 1 would be
    // returned for a review that asked nothing.
    if (review.kind != Kind::Review || (review.rows.isEmpty() && review.answers.isEmpty()))
        return 0;
    // Lowest level first, so questions found in the banks of several levels give the lowest of
    // them.
    for (int level = 1; level <= 5; ++level) {
        const QSet<QString>& known = questionsByLevel()[std::size_t(level - 1)];
        const auto inLevel = [&known](const QString& question) {
            return known.contains(question) || known.contains(FactsToPractise::normalFact(question));
        };
        // Rows and answers must all be in this level's set; one question outside it fails the
        // whole level and the search moves up.
        const bool all = std::all_of(review.rows.begin(), review.rows.end(),
                                     [&inLevel](const ResultsReader::Row& row) { return inLevel(row.question); })
            && std::all_of(review.answers.begin(), review.answers.end(),
                           [&inLevel](const ResultsReader::Answer& answer) { return inLevel(answer.question()); });
        if (all)
            return level;
    }
    return 0;
}

QList<Summary> summarise(const QList<Result>& results)
{
    // Oldest first, so that the first spelling is the one kept and the last test is the latest.
    QList<const Result*> byTime;
    byTime.reserve(results.size());
    for (const Result& r : results)
        byTime << &r;
    // stable_sort keeps results with the same date and time in the order they were given; pointers
    // are sorted so the results themselves stay untouched.
    std::stable_sort(byTime.begin(), byTime.end(), [](const Result* a, const Result* b) {
        return std::tie(a->date, a->time) < std::tie(b->date, b->time);
    });
    QHash<QString, Summary> pupils;
    for (const Result* r : byTime) {
        const QString key = PupilNames::key(r->pupil);
        // operator[] default-constructs a Summary the first time a key is met; sessions still
        // being 0 is what marks that first time.
        Summary& s = pupils[key];
        if (s.sessions == 0)
            s.pupil = r->pupil.trimmed();
        ++s.sessions;
        s.lastPractised = s.lastPractised.isValid() ? std::max(s.lastPractised, r->date) : r->date;
        if (r->kind == Kind::Test) {
            ++s.tests;
            s.testScores << r->score;
            // Results run oldest first, so the last assignment leaves the latest test's score, as
            // it does for testTotal; bestTest starts at -1, so any score replaces it.
            s.latestTest = r->score;
            s.bestTest = std::max(s.bestTest, r->score);
            s.testTotal = r->total;
            continue;
        }
        // A review whose level is 0 leaves every level as it was through std::max, yet it still
        // counts as a session.
        const int level = reviewLevel(*r);
        for (const QString& operation : r->operations) {
            // Operation names not among the four are skipped; an all-facts review names all four
            // and raises each of them.
            const qsizetype index = operationNames().indexOf(operation);
            if (index >= 0)
                s.levels[std::size_t(index)] = std::max(s.levels[std::size_t(index)], level);
        }
    }
    QStringList keys = pupils.keys();
    // Keys sort by QString's own code-unit comparison, not by PupilNames::compare, e.g. "adam"
    // before "zoe".
    std::sort(keys.begin(), keys.end());
    QList<Summary> out;
    out.reserve(keys.size());
    for (const QString& key : keys) {
        Summary& s = pupils[key];
        // The trend is worked out only once all of a pupil's scores are in, oldest first as
        // trendOf() expects.
        s.trend = trendOf(s.testScores);
        out << s;
    }
    return out;
}

Trend trendOf(const QList<int>& scores)
{
    // n is the number of tests on each side: at most TrendTests, and half the scores rounded down,
    // so one score gives 0 (NotYet), five scores give 2, and seven give 3.
    const qsizetype n = std::min<qsizetype>(TrendTests, scores.size() / 2);
    if (n == 0)
        return Trend::NotYet;
    double recent = 0, before = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // recent sums the last n scores and before sums the n just ahead of them; any older score
        // plays no part. For example, with 4, 5, 7, 6, n is 2, recent is 6+7=13, before is 5+4=9,
        // and the change is (13-9)/2=2, which is Up.
        recent += scores[scores.size() - 1 - i];
        before += scores[scores.size() - 1 - n - i];
    }
    const double change = (recent - before) / double(n);
    // Both bounds are inclusive: a mean change of exactly 1 is Up, and exactly -1 is Down.
    return change >= TrendPoints ? Trend::Up : change <= -TrendPoints ? Trend::Down : Trend::Same;
}

QString trendRule()
{
    // arg() fills both %1 markers with TrendTests.
    return QCoreApplication::translate("PupilSummary",
                                       "Trend: the mean of a pupil's last %1 timed tests against the %1 before (the "
                                       "later half against the earlier with fewer tests); rising or falling by a "
                                       "point or more")
        .arg(TrendTests);
}

QString trendText(Trend trend)
{
    switch (trend) {
    case Trend::Up: return QCoreApplication::translate("PupilSummary", "\u2191 rising");
    case Trend::Same: return QCoreApplication::translate("PupilSummary", "\u2192 steady");
    case Trend::Down: return QCoreApplication::translate("PupilSummary", "\u2193 falling");
    case Trend::NotYet: break;
    }
    return {};
}

QString trendWords(Trend trend)
{
    switch (trend) {
    case Trend::Up:
        return QCoreApplication::translate("PupilSummary", "rising: the latest tests are better than the ones before");
    case Trend::Same:
        return QCoreApplication::translate("PupilSummary",
                                           "steady: the latest tests are about as good as the ones before");
    case Trend::Down:
        return QCoreApplication::translate("PupilSummary", "falling: the latest tests are lower than the ones before");
    case Trend::NotYet: break;
    }
    // NotYet still gets a sentence here for a screen reader, whereas trendText() gives nothing for
    // it.
    return QCoreApplication::translate("PupilSummary", "only one timed test or none");
}

} // namespace PupilSummary
