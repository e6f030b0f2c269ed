// How long the class overview takes to open over a folder of results: writes FILES results
// (default 5,000: a class of thirty, a year of tests and review levels) with the program's own
// writer into a folder, then reads the folder and opens the overview window over it, and prints
// the figures. `overview_bench [FILES] [FOLDER]` keeps the folder when one is named.
#include "app/Overview.h"
#include "core/DateTexts.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"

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
    const QDate date = QDate(2026, 9, 1).addDays(n / 40);
    const QString time = QStringLiteral("%1-%2 %3")
                             .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(2) ? QStringLiteral("PM") : QStringLiteral("AM"));
    if (n % 3 == 0) {
        TimedTest::Results r;
        r.name = pupil;
        r.date = dateText(date, QLocale(QLocale::English));
        r.time = time;
        r.timeTaken = QString::number(20 + random.bounded(40));
        int score = 0;
        for (int i = 0; i < TimedTest::Rows; ++i) {
            const QString right = TimedTest::correctAnswers().at(i);
            const QString answer = random.bounded(5) ? right : QStringLiteral("3");
            score += answer == right;
            r.rows[std::size_t(i)] = {TimedTest::questions().at(i), answer, right, TimedTest::verdict(answer, right)};
        }
        r.score = QString::number(score);
        r.total = QStringLiteral("15");
        writeResultsFile(folder, TimedTest::resultsFilePrefix(), pupil, TimedTest::resultsFileSuffix(r.date, r.time),
                         TimedTest::resultsLines(r));
        return;
    }
    ReviewResultsFile::Record r;
    r.name = pupil;
    r.dateText = dateText(date, QLocale(QLocale::English));
    r.dateLine = QStringLiteral("Date: ") + r.dateText;
    r.timeText = time;
    r.operations[std::size_t(n % 4)] = ReviewResultsFile::operationWord(n % 4, true);
    r.timeTaken = QString::number(300 + random.bounded(400));
    int score = 0;
    for (int i = 0; i < 39; ++i) {
        const int a = 1 + random.bounded(12), b = 1 + random.bounded(12);
        const int right = a * b;
        const bool hard = (a == 7 || b == 8) && random.bounded(2);
        const QString answer = hard ? QString::number(right + 1) : QString::number(right);
        score += !hard;
        r.rows << ReviewResultsFile::Row{QStringLiteral("%1  x  %2 ").arg(a).arg(b), answer, QString::number(right),
                                         QString::number(hard ? 6 + random.bounded(9) : 1 + random.bounded(5)),
                                         hard ? QStringLiteral("Incorrect") : QStringLiteral("Correct")};
    }
    r.score = QString::number(score);
    r.total = QStringLiteral("39");
    writeResultsFile(folder, ReviewResultsFile::fileNamePrefix(), pupil, ReviewResultsFile::fileNameSuffix(r),
                     ReviewResultsFile::lines(r, ReviewResultsFile::Layout::ThirtyNine));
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
