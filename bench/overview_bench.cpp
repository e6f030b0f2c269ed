// How long the class overview takes to open over a folder of results: writes FILES results
// (default 5,000: a class of thirty, a year of tests and review levels) with the program's own
// writer into a folder, then reads the folder and opens the overview window over it, and prints
// the figures. `overview_bench [FILES] [FOLDER]` keeps the folder when one is named.
#include "app/Overview.h"
#include "core/DateTexts.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QStringList Pupils{"Anna", "Ben",  "Cara", "Dan", "Eve",  "Finn",     "Gus",  "Hana", "Ivo", "Jo-Ann Lee",
                         "Kit",  "Lena", "Mo",   "Nia", "Oli",  "Pia",      "Quin", "Rae",  "Sam", "Tia",
                         "Uma",  "Vic",  "Wes",  "Xan", "Yara", "Zo\u00EB", "Ada",  "Bo",   "Cy",  "Class"};

void writeOne(const QString& folder, int n, QRandomGenerator& random)
{
    const QString pupil = Pupils[n % Pupils.size()];
    const QString time = QStringLiteral("%1-%2 %3")
                             .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(2) ? QStringLiteral("PM") : QStringLiteral("AM"));
    const QString date = dateText(QDate(2026, 9, 1).addDays(n / 40), QLocale(QLocale::English));
    if (n % 3 == 0) {
        SampleRecords::writeTimedTest(
            folder,
            SampleRecords::timedTest(
                pupil, date, time, QString::number(20 + random.bounded(40)),
                [&random](int, const QString& right) { return random.bounded(5) ? right : QStringLiteral("3"); }));
        return;
    }
    QList<ReviewResultsFile::Row> facts;
    for (int i = 0; i < 39; ++i) {
        const int a = 1 + random.bounded(12), b = 1 + random.bounded(12);
        const int right = a * b;
        const bool hard = (a == 7 || b == 8) && random.bounded(2);
        facts << SampleRecords::reviewRow(QStringLiteral("%1  x  %2 ").arg(a).arg(b),
                                          QString::number(hard ? right + 1 : right), QString::number(right),
                                          hard ? 6 + random.bounded(9) : 1 + random.bounded(5));
    }
    std::array<bool, 4> operations{};
    operations[std::size_t(n % 4)] = true;
    SampleRecords::writeReview(
        folder,
        SampleRecords::review(pupil, date, time, operations, QString::number(300 + random.bounded(400)), facts));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    QRandomGenerator random(2026);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < files; ++n)
        writeOne(folder, n, random);
    std::printf("wrote %d results files in %.1f s\n", files, clock.elapsed() / 1000.0);

    for (int run = 1; run <= 3; ++run) {
        clock.restart();
        const ClassOverview::Folder read = ClassOverview::read(folder);
        const double readMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        OverviewWindow window(folder);
        window.show();
        QCoreApplication::processEvents();
        const double openMs = clock.nsecsElapsed() / 1e6;
        std::printf("run %d: read %lld results in %.0f ms; overview window opened and drawn in %.0f ms\n", run,
                    static_cast<long long>(read.results.size()), readMs, openMs);
    }
    return 0;
}
