// The pupils' lines and the facts to practise over many files: "<name>\0<bytes>\0<name>\0<bytes>…",
// each file read as the overview reads it. Every pupil's counts add up, no median goes negative
// or past the times it is taken from, and the same files give the same summaries twice.
#include "fuzz/FuzzChecks.h"
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/PupilSummary.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

#include <algorithm>

using namespace FuzzChecks;

namespace {

// Flattens the summaries and the facts into one text, one line per summary, per pupil and per
// fact, so two runs can be compared as strings. Trend becomes its int, the last practice an ISO
// date, and the four levels "a,b,c,d".
QString describe(const QList<PupilSummary::Summary>& summaries, const QList<FactsToPractise::PupilFacts>& facts)
{
    QString text;
    for (const PupilSummary::Summary& s : summaries)
        text +=
            QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                .arg(s.pupil)
                .arg(s.tests)
                .arg(s.latestTest)
                .arg(s.bestTest)
                .arg(s.testTotal)
                .arg(int(s.trend))
                .arg(s.sessions)
                .arg(s.lastPractised.toString(Qt::ISODate))
                .arg(QStringLiteral("%1,%2,%3,%4").arg(s.levels[0]).arg(s.levels[1]).arg(s.levels[2]).arg(s.levels[3]));
    for (const FactsToPractise::PupilFacts& p : facts) {
        text += p.pupil + QLatin1Char(' ') + QString::number(p.usualSeconds) + QLatin1Char('\n');
        // Both lists of a pupil are written alike through pointers, facts to practise first, then
        // the slow but right ones.
        for (const QList<FactsToPractise::Fact>* list : {&p.toPractise, &p.slowButRight})
            for (const FactsToPractise::Fact& f : *list)
                text += QStringLiteral("%1 %2 %3 %4 %5\n")
                            .arg(f.fact)
                            .arg(f.answers)
                            .arg(f.wrong)
                            .arg(f.right)
                            .arg(f.medianRightSeconds);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The parts alternate name and content. Only full pairs are read: "a\0x\0b" splits into three
    // parts, so only i = 0 runs and the lone name "b" is dropped.
    const QList<QByteArray> parts = bytesOf(data, size).split('\0');
    QList<ResultsReader::Result> results;
    // One pool is shared by every file's reading.
    ResultsReader::StringPool pool;
    // The longest row time over all files read. It bounds every median and usual time checked
    // below.
    int longest = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const ResultsReader::Reading reading =
            ResultsReader::readBytes(parts[i + 1], ResultsFolder::decodeName(parts[i]), &pool);
        // A file that does not read is left out of results, so it counts as no session.
        if (!reading.ok)
            continue;
        checkResult(reading.result);
        results << reading.result;
        for (const ResultsReader::Row& row : reading.result.rows)
            longest = std::max(longest, row.seconds);
    }
    const QList<PupilSummary::Summary> summaries = PupilSummary::summarise(results);
    const QList<FactsToPractise::PupilFacts> facts = FactsToPractise::forPupils(results);
    // Each result must land in exactly one pupil's sessions. The per-pupil sums must add up to the
    // number of files that read.
    int sessions = 0;
    for (const PupilSummary::Summary& s : summaries) {
        sessions += s.sessions;
        require(s.tests >= 0 && s.tests <= s.sessions, "timed tests among the sessions");
        require(s.latestTest <= s.bestTest, "the latest score no better than the best");
        require(s.bestTest <= s.testTotal, "the best score no higher than its total");
        for (const int level : s.levels)
            require(level >= 0 && level <= 5, "a review level from 0 to 5");
    }
    require(sessions == results.size(), "every result counted once");
    for (const FactsToPractise::PupilFacts& p : facts) {
        // The usual time is either -1 or lies between 0 and the longest row seen.
        require(p.usualSeconds == -1 || (p.usualSeconds >= 0 && p.usualSeconds <= longest),
                "the usual time among the times");
        for (const QList<FactsToPractise::Fact>* list : {&p.toPractise, &p.slowButRight})
            for (const FactsToPractise::Fact& f : *list) {
                // Wrong and right answers together never exceed the answers to that fact.
                require(f.wrong >= 0 && f.right >= 0 && f.wrong + f.right <= f.answers, "a fact's counts");
                require(f.medianRightSeconds == -1 || (f.medianRightSeconds >= 0 && f.medianRightSeconds <= longest),
                        "a fact's median among the times");
            }
    }
    // Summarising the same results a second time must give the same text, order included.
    require(describe(summaries, facts)
                == describe(PupilSummary::summarise(results), FactsToPractise::forPupils(results)),
            "the same files summed up the same twice");
    return 0;
}
