// A random-input soak of the real windows: from the main menu, with a fixed seed, it clicks the
// visible buttons of the open windows, types into their boxes, presses keys and advances their
// timers, and after every event checks what must always hold:
//   - one open window per kind;
//   - a practice level's record lists in step, its counts equal to its judged answers, its pool
//     plus its judged answers equal to its total;
//   - a results window or marks report shows the pupil whose test or level produced it.
// Prints the events run, the window kinds reached and the faults found; exits 1 on a fault.
//
//   rr_soak [--events N] [--seed S]
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "app/MainMenu.h"
#include "core/TimedTestSession.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "kit/Printing.h"
#include "kit/SoundCue.h"
#include "kit/WebPage.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <random>

namespace {

class Quiet : public SoundBackend {
public:
    void play(const QString&, const QString&) override { }
};

// Controls a pupil could reach: shown, enabled and inside the window (not parked outside it).
template <class W> QList<W*> reachable(Form* form)
{
    QList<W*> found;
    for (W* widget : form->findChildren<W*>()) {
        if (widget->isVisibleTo(form) && widget->isEnabled()
            && form->rect().contains(widget->mapTo(form, widget->rect().center())))
            found << widget;
    }
    return found;
}

// The buttons a pupil who keeps going presses in a window, by the start of their names: the soak
// presses one of them most of the time, so that levels and tests run to their ends.
QStringList pupilsNextSteps(const QString& kind)
{
    if (kind == QLatin1String("PracticeWindow"))
        return {QStringLiteral("target"), QStringLiteral("checkAnswerButton")};
    if (kind == QLatin1String("EasierLevelOffer") || kind == QLatin1String("HarderLevelOffer")
        || kind == QLatin1String("ConfirmQuitNotice"))
        return {QStringLiteral("stayButton"), QStringLiteral("noButton")};
    return {};
}

struct Soak {
    explicit Soak(unsigned seed)
        : random(seed)
    { }
    std::mt19937 random;
    QSet<QString> kindsReached;
    long faults = 0;
    qsizetype mostJudged = 0; // the most answers judged in one level
    // Who the open test and practice level belong to, so a results window can be checked.
    QString lastTestName;
    QString lastLevelName;
    const TimedTestResultsWindow* checkedResults = nullptr;
    const LevelReportWindow* checkedMarks = nullptr;

    QStringList trail; // the last events, shown with a fault
    void note(const QString& event)
    {
        trail << event;
        if (trail.size() > 12)
            trail.removeFirst();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void fault(const char* what, const QString& detail = {})
    {
        ++faults;
        std::fprintf(stderr, "fault: %s %s\n  after: %s\n", what, qPrintable(detail),
                     qPrintable(trail.join(QStringLiteral(" | "))));
    }

    void step()
    {
        const QList<Form*> open = Forms::openForms();
        if (open.isEmpty())
            return;
        // Mostly the window in front, as a pupil works; now and then any open one.
        Form* form = below(100) < 99 ? open.last() : open.at(below(int(open.size())));
        switch (below(10)) {
        case 0:
        case 1:
        case 4: { // a timer of the window runs out
            QList<QTimer*> timers;
            for (QTimer* timer : form->findChildren<QTimer*>())
                if (timer->isActive())
                    timers << timer;
            if (!timers.isEmpty()) {
                QTimer* timer = timers.at(below(int(timers.size())));
                note(form->kind() + QLatin1Char(' ') + timer->objectName());
                QTimerEvent tick(timer->timerId());
                QCoreApplication::sendEvent(timer, &tick);
            }
            break;
        }
        case 2: { // something typed into a box
            const QList<QLineEdit*> boxes = reachable<QLineEdit>(form);
            if (!boxes.isEmpty()) {
                static const char* const texts[] = {"7", "20", "Anna", "", " ", "054", "x", "Class"};
                QLineEdit* box = boxes.at(below(int(boxes.size())));
                note(form->kind() + QStringLiteral(" types in ") + box->objectName());
                box->clear();
                QTest::keyClicks(box, QString::fromLatin1(texts[below(8)]));
            }
            break;
        }
        case 3: { // a key pressed in the window
            static const Qt::Key keys[] = {Qt::Key_Tab,       Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                           Qt::Key_Backspace, Qt::Key_1,     Qt::Key_5,      Qt::Key_0};
            QWidget* focused = form->focusWidget();
            QWidget* target = focused && focused->isVisibleTo(form) && focused->isEnabled() ? focused : form;
            note(form->kind() + QStringLiteral(" key on ") + target->objectName());
            QTest::keyClick(target, keys[below(8)]);
            break;
        }
        default: { // a click on a button; in a level, now and then the next step a pupil would take
            QList<QAbstractButton*> buttons = reachable<QAbstractButton>(form);
            const QStringList nextSteps = pupilsNextSteps(form->kind());
            if (!nextSteps.isEmpty() && below(10) < 9) {
                QList<QAbstractButton*> steps;
                for (QAbstractButton* button : buttons) {
                    for (const QString& step : nextSteps)
                        if (button->objectName().startsWith(step))
                            steps << button;
                }
                if (!steps.isEmpty())
                    buttons = steps;
            }
            if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons.at(below(int(buttons.size())));
                note(form->kind() + QStringLiteral(" clicks ") + button->objectName());
                button->click();
            }
            break;
        }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void check()
    {
        QSet<QString> kinds;
        for (Form* form : Forms::openForms()) {
            if (kinds.contains(form->kind()))
                fault("two windows of one kind:", form->kind());
            kinds << form->kind();
            kindsReached << form->kind();
        }
        if (auto* test = static_cast<TimedTestWindow*>(Forms::find(QString::fromLatin1(TimedTestWindow::Kind))))
            lastTestName = test->session().name();
        if (auto* practice = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)))) {
            const review::ReviewSession& s = practice->session();
            lastLevelName = s.choice().name;
            const qsizetype judged = s.verdicts().size();
            mostJudged = std::max(mostJudged, judged);
            if (s.questions().size() != s.rightAnswers().size() || s.answers().size() != judged
                || s.seconds().size() != judged || s.questions().size() - judged < 0
                || s.questions().size() - judged > 1)
                fault("record lists out of step in the level of",
                      s.choice().name
                          + QStringLiteral(" (asked %1, right answers %2, answers %3, seconds %4, verdicts %5)")
                                .arg(s.questions().size())
                                .arg(s.rightAnswers().size())
                                .arg(s.answers().size())
                                .arg(s.seconds().size())
                                .arg(judged));
            if (s.correctCount() + s.incorrectCount() != judged)
                fault("counts differ from the judged answers in the level of", s.choice().name);
            if (s.pool().size() + judged != s.total())
                fault("pool and judged answers differ from the total in the level of", s.choice().name);
        }
        if (auto* results =
                static_cast<TimedTestResultsWindow*>(Forms::find(QString::fromLatin1(TimedTestResultsWindow::Kind)))) {
            if (results != checkedResults) {
                checkedResults = results;
                if (results->results().name != lastTestName)
                    fault("a results window shows another pupil:", results->results().name + " / " + lastTestName);
            }
        }
        if (auto* marks = static_cast<LevelReportWindow*>(Forms::find(QString::fromLatin1(LevelReportWindow::Kind)))) {
            if (marks != checkedMarks) {
                checkedMarks = marks;
                if (marks->record().name != lastLevelName)
                    fault("a marks report shows another pupil:", marks->record().name + " / " + lastLevelName);
                if (marks->record().rows.size() != marks->record().total.toInt())
                    fault("a marks report with rows not of its level:", marks->record().total);
            }
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random-input soak of the program's windows."));
    parser.addHelpOption();
    const QCommandLineOption eventsOption(QStringLiteral("events"), QStringLiteral("Events to run."),
                                          QStringLiteral("N"), QStringLiteral("3000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the events."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    parser.addOption(eventsOption);
    parser.addOption(seedOption);
    parser.process(app);
    const long events = parser.value(eventsOption).toLong();
    const auto seed = parser.value(seedOption).toUInt();

    QTemporaryDir folder;
    Quiet quiet;
    const SeamGuard fixedFolder = AppFolder::fixPath(folder.path());
    const SeamGuard fixedSound = Sound::fixBackend(&quiet);
    const SeamGuard fixedOpener = WebPage::fixOpener([](const QUrl&) {});
    const SeamGuard fixedPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    std::mt19937 shuffles(seed);
    const SeamGuard fixedSeeds = review::fixSeeds([&shuffles] { return std::uint32_t(shuffles()); });

    Soak soak(seed);
    // Exit on the main menu closes every window; the soak opens the menu again.
    bool reopen = false;
    Forms::setOnLastClosed([&reopen] { reopen = true; });
    const SeamGuard home = FormsTesting::homeIs<MainMenu>();
    Forms::show<MainMenu>();
    for (long n = 0; n < events; ++n) {
        if (reopen || Forms::openForms().isEmpty()) {
            reopen = false;
            Forms::show<MainMenu>();
        }
        soak.step();
        soak.check();
    }

    QStringList kinds(soak.kindsReached.begin(), soak.kindsReached.end());
    kinds.sort();
    std::printf("soak: seed %u, %ld events, %lld window kinds reached (%s), at most %lld answers in one level, "
                "%ld faults\n",
                seed, events, qint64(kinds.size()), qPrintable(kinds.join(QLatin1Char(' '))), qint64(soak.mostJudged),
                soak.faults);
    FormsTesting::closeAll();
    return soak.faults == 0 ? 0 : 1;
}
