// How the class overview's window copes with a large folder: `overview_bench --write FILES FOLDER`
// fills FOLDER with FILES results files (a class of thirty; both kinds; the lines of the program's
// own writer, without its flush to the disk, so that 100,000 files take seconds); `overview_bench
// FOLDER` opens the overview window over it and prints when the first rows showed, the longest
// time its event loop did not answer while reading, the whole reading, and how soon a new file
// appears. bench/overview_bench.sh runs both for 5,000, 20,000 and 100,000 files, with the CSV.
#include "teacher/overview/OverviewWindow.h"
#include "core/DateTexts.h"
#include "core/ResultsFile.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "testsupport/SampleRecords.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

const QStringList Pupils{"Anna", "Ben",  "Cara", "Dan", "Eve",  "Finn",     "Gus",  "Hana", "Ivo", "Jo-Ann Lee",
                         "Kit",  "Lena", "Mo",   "Nia", "Oli",  "Pia",      "Quin", "Rae",  "Sam", "Tia",
                         "Uma",  "Vic",  "Wes",  "Xan", "Yara", "Zo\u00EB", "Ada",  "Bo",   "Cy",  "Class"};

void writeFile(const QString& folder, const QString& name, const QStringList& lines)
{
    QString path = QDir(folder).filePath(name);
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(name.chopped(4) + QStringLiteral(" (%1).txt").arg(n));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(ResultsFormat::joinCrLf(lines));
}

void writeOne(const QString& folder, int n, QRandomGenerator& random)
{
    const QString pupil = Pupils[n % Pupils.size()];
    const QString time = QStringLiteral("%1-%2 %3")
                             .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(2) ? QStringLiteral("PM") : QStringLiteral("AM"));
    const QString date = dateText(QDate(2026, 9, 1).addDays(n / 40), QLocale(QLocale::English));
    if (n % 3 == 0) {
        const TimedTest::Results test = SampleRecords::timedTest(
            pupil, date, time, QString::number(20 + random.bounded(40)),
            [&random](int, const QString& right) { return random.bounded(5) ? right : QStringLiteral("3"); });
        writeFile(folder,
                  TimedTest::resultsFilePrefix() + safeNamePart(pupil, 200)
                      + TimedTest::resultsFileSuffix(test.date, test.time),
                  TimedTest::resultsLines(test));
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
    const ReviewResultsFile::Record level =
        SampleRecords::review(pupil, date, time, operations, QString::number(300 + random.bounded(400)), facts);
    writeFile(folder,
              ReviewResultsFile::fileNamePrefix() + safeNamePart(pupil, 200) + ReviewResultsFile::fileNameSuffix(level),
              ReviewResultsFile::lines(level, ReviewResultsFile::Layout::ThirtyNine));
}

// The window's thread's own time, in milliseconds: what it worked, whatever else ran on the machine.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest gap between the turns of the event loop, measured by a timer that asks for a turn
// every millisecond; and the most the window's thread worked within one gap. On a busy machine a
// gap is longer than the work in it: the other programs had the processor meanwhile.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double gap = m_sinceTurn.nsecsElapsed() / 1e6;
            const double worked = threadMilliseconds() - m_workedAtTurn;
            if (gap > m_longest) {
                m_longest = gap;
                m_longestAt = m_sinceStart.nsecsElapsed() / 1e6;
            }
            m_mostWorked = std::max(m_mostWorked, worked);
            m_sinceTurn.restart();
            m_workedAtTurn = threadMilliseconds();
        });
        m_sinceTurn.start();
        m_sinceStart.start();
        m_workedAtTurn = threadMilliseconds();
        m_timer.start();
    }
    double longest() const { return m_longest; }
    // When the longest stall ended, in milliseconds since the meter started or was reset.
    double longestAt() const { return m_longestAt; }
    // The most the window's thread worked between two turns.
    double mostWorked() const { return m_mostWorked; }
    void reset()
    {
        m_longest = 0;
        m_mostWorked = 0;
        m_sinceTurn.restart();
        m_sinceStart.restart();
        m_workedAtTurn = threadMilliseconds();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    QElapsedTimer m_sinceStart;
    double m_workedAtTurn = 0;
    double m_longest = 0;
    double m_longestAt = 0;
    double m_mostWorked = 0;
};

// Tells which events cost the window's thread more than 50 ms of its own time: what a turn that
// long ran (the receiver's class and name, the event's type), outermost last.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const int type = int(event->type());
        const double start = threadMilliseconds();
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        const double worked = threadMilliseconds() - start;
        if (worked > 50)
            std::printf("  long turn: %.0f ms in %s \"%s\" (event %d, depth %d)\n", worked,
                        receiver->metaObject()->className(), qPrintable(receiver->objectName()), type, m_depth);
        return done;
    }

private:
    int m_depth = 0;
};

} // namespace

int main(int argc, char** argv)
{
    TimedApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--write")) {
        const int files = arguments[2].toInt();
        QDir().mkpath(arguments[3]);
        QRandomGenerator random(2026);
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < files; ++n)
            writeOne(arguments[3], n, random);
        std::printf("wrote %d results files in %.1f s\n", files, clock.elapsed() / 1000.0);
        return 0;
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: overview_bench --write FILES FOLDER | overview_bench FOLDER\n");
        return 2;
    }
    const QString folder = arguments[1];
    QElapsedTimer clock;
    clock.start();
    OverviewWindow window(folder);
    window.show();
    // Stalls are counted from the window's first paint on: while it reads.
    QCoreApplication::processEvents();
    const double shown = clock.nsecsElapsed() / 1e6;
    StallMeter stalls;
    double firstRows = -1;
    // The first rows: in the model, and drawn (the next turn of the loop paints them).
    while (firstRows < 0 && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (window.findChild<QAbstractItemModel*>(QStringLiteral("resultsModel"))->rowCount() > 0) {
            window.findChild<QTableView*>(QStringLiteral("resultsView"))->viewport()->repaint();
            firstRows = clock.nsecsElapsed() / 1e6;
        }
    }
    if (window.waitUntilRead(600000)
        && window.findChild<QAbstractItemModel*>(QStringLiteral("resultsModel"))->rowCount() == 0)
        std::printf("no rows read\n");
    const double whole = clock.nsecsElapsed() / 1e6;
    const double longest = stalls.longest();
    std::printf(
        "%lld results: window shown after %.0f ms, first rows after %.0f ms; read in %.0f ms; longest "
        "stall of the event loop while reading %.0f ms (ending %.0f ms after the first paint); the most "
        "the window's thread worked between two turns %.0f ms\n",
        static_cast<long long>(window.findChild<QAbstractItemModel*>(QStringLiteral("resultsModel"))->rowCount()),
        shown, firstRows, whole, longest, stalls.longestAt(), stalls.mostWorked());

    // What the window does once the reading ended: the last snapshot shown, the columns fitted.
    stalls.reset();
    clock.restart();
    while (clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("after the reading: longest stall %.0f ms, the most worked between two turns %.0f ms\n",
                stalls.longest(), stalls.mostWorked());

    // A click on a heading of "Every result": each column, both ways, timed on the window's thread.
    auto* view = window.findChild<QTableView*>(QStringLiteral("resultsView"));
    for (int column = 0; column < view->model()->columnCount(); ++column)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const double workedBefore = threadMilliseconds();
            clock.restart();
            view->sortByColumn(column, order);
            view->viewport()->repaint();
            std::printf("sort by column %d %s: %.0f ms (the window's thread worked %.0f ms)\n", column,
                        order == Qt::AscendingOrder ? "ascending" : "descending", clock.nsecsElapsed() / 1e6,
                        threadMilliseconds() - workedBefore);
        }
    view->sortByColumn(2, Qt::DescendingOrder);
    QCoreApplication::processEvents();

    // Letters typed into the pupil filter, one at a time, then taken out: each a turn of the window.
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("pupilFilter"));
    for (const QString& typed : {QStringLiteral("a"), QStringLiteral("an"), QString()}) {
        const double workedBefore = threadMilliseconds();
        clock.restart();
        filter->setText(typed);
        view->viewport()->repaint();
        std::printf("pupil filter \"%s\": %lld rows in %.0f ms (the window's thread worked %.0f ms)\n",
                    qPrintable(typed), static_cast<long long>(view->model()->rowCount()), clock.nsecsElapsed() / 1e6,
                    threadMilliseconds() - workedBefore);
        window.waitUntilShown();
    }

    // A new result saved into the folder, as a pupil's program saves it.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        stalls.reset();
        const qsizetype before = window.findChild<QAbstractItemModel*>(QStringLiteral("resultsModel"))->rowCount();
        QRandomGenerator random{quint32(attempt)};
        clock.restart();
        writeOne(folder, 1 + attempt * 3, random);
        while (window.findChild<QAbstractItemModel*>(QStringLiteral("resultsModel"))->rowCount() == before
               && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double appeared = clock.nsecsElapsed() / 1e6;
        window.waitUntilRead();
        std::printf("a new file appeared after %.0f ms (longest stall meanwhile %.0f ms, the most worked "
                    "between two turns %.0f ms)\n",
                    appeared, stalls.longest(), stalls.mostWorked());
    }
    return 0;
}
