#include "timedtest/TimedTestWindow.h"

#include "kit/Accessibility.h"
#include "kit/FocusRing.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/Notice.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The caption in the pupil's language (the program's name stays as it is).
QString caption()
{
    return TimedTestWindow::tr("%1 Test - Timed Test 60 Seconds ").arg(programShortName());
}

constexpr layout::Place Places[] = {
    {"getReadyBanner", 2640, 2280}, {"countdownThree", 5400, 3600},
    {"countdownTwo", 5400, 3600},   {"countdownOne", 5400, 3600},
    {"startBanner", 4560, 3720},    {"clockFaces", 10440, 120}, // every clock picture, one over the other
    {"doneButton", 10320, 6480},    {"eraseAllButton", 8040, 6480},
};
// Where two pictures go later: get-ready waits off the window, START moves up when the questions show.
constexpr layout::Place GetReadyParked{"getReadyBanner", 12600, 0};
constexpr layout::Place StartBannerAtTop{"startBanner", 4560, 0};

// Row n's green bar: rows 1 … 8 down the left, 9 … 15 down the right, 720 twips apart.
QPoint barTwips(int n)
{
    return n <= 8 ? QPoint(240, 1080 + 720 * (n - 1)) : QPoint(7080, 1320 + 720 * (n - 9));
}

// The other controls of a row, from the top left corner of its bar.
enum RowPart { QuestionText, AnswerBox, EraseButton };
constexpr layout::Place RowParts[] = {
    {"questionLabels", 900, 90, 1800, 450},
    {"answerBoxes", 2760, 0, 1095, 495},
    {"eraseAnswerButtons", 4080, 0},
};

layout::Place rowPlace(int n, RowPart part)
{
    const QPoint bar = barTwips(n);
    layout::Place place = RowParts[part];
    place.left += bar.x();
    place.top += bar.y() + (part == AnswerBox && n == 1 ? 45 : 0);
    return place;
}

// The moments the window calls out the time left by itself: half time, and the last call to finish
// the answer being typed. A sighted pupil glances at the clock about as often; more would talk
// over the questions the pupil is hearing. The start ("60 seconds") and the end ("Time is up!",
// said by the results) are called out too.
bool calledOut(int secondsLeft)
{
    return secondsLeft == 30 || secondsLeft == 10;
}

} // namespace

TimedTestWindow::TimedTestWindow()
    : Form(Kind, caption(), twips::size(12555, 7740), QStringLiteral("timedtest/test_background"))
{
    setAccessibleDescription(tr("Timed Test 60 Seconds"));
    useLayout(Places);
    createRows();
    createPictures();
    doneButton =
        addButton("doneButton", QStringLiteral("timedtest/done_button"), tr("I'm Done!"), &TimedTestWindow::handIn);
    eraseAllButton = addButton("eraseAllButton", QStringLiteral("timedtest/erase_all_button"), tr("Erase All Answers"),
                               &TimedTestWindow::eraseAllAnswers);

    // Tab goes down the answer boxes in row order, and on to the buttons from left to right.
    for (int n = 1; n < TimedTest::Rows; ++n)
        setTabOrder(answerBoxes[n], answerBoxes[n + 1]);
    setTabOrder(eraseAllButton, doneButton);

    timeWords = new Announcer(this);

    popInTimer = makeTimer("popInTimer", 25);
    connect(popInTimer, &QTimer::timeout, this, &TimedTestWindow::popInTick);
    clockTimer = makeTimer("clockTimer", 1000);
    connect(clockTimer, &QTimer::timeout, this, &TimedTestWindow::clockTick);
}

void TimedTestWindow::createRows()
{
    QFont questionFont(QStringLiteral("Liberation Sans"));
    questionFont.setBold(true);
    questionFont.setPixelSize(20);
    QFont answerFont(QStringLiteral("Liberation Sans"));
    answerFont.setBold(true);
    const QString bar = QStringLiteral("timedtest/row_bar");
    const QString erase = QStringLiteral("timedtest/erase_answer_button");

    for (int n = 1; n <= TimedTest::Rows; ++n) {
        const QString mark = QStringLiteral("Q%1)").arg(n);
        rowBars[n] = new Picture(this, QStringLiteral("rowBars%1").arg(n), bar, Pictures::naturalSize(bar), mark, mark);
        rowBars[n]->move(twips::pos(barTwips(n).x(), barTwips(n).y()));

        questionLabels[n] = new QLabel(this);
        questionLabels[n]->setObjectName(QStringLiteral("questionLabels%1").arg(n));
        questionLabels[n]->setFont(questionFont);
        questionLabels[n]->setTextFormat(Qt::PlainText);
        questionLabels[n]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        questionLabels[n]->setGeometry(rowPlace(n, QuestionText).rect());

        answerBoxes[n] = new QLineEdit(this);
        answerBoxes[n]->setObjectName(QStringLiteral("answerBoxes%1").arg(n));
        // A screen reader cannot see the question beside the box, so the box says it.
        answerBoxes[n]->setAccessibleName(
            tr("Question %1: %2").arg(n).arg(Accessibility::spokenQuestion(TimedTest::questions().at(n - 1))));
        // Tab back to an answer says the question first, then the answer, without "selected".
        Accessibility::focusWithoutSelecting(answerBoxes[n]);
        answerBoxes[n]->setFont(answerFont);
        answerBoxes[n]->setAlignment(Qt::AlignCenter);
        // A 22-point answer fills the box; a frame and margins would cut off its figures.
        answerBoxes[n]->setFrame(false);
        answerBoxes[n]->setTextMargins(0, 0, 0, 0);
        answerBoxes[n]->setGeometry(rowPlace(n, AnswerBox).rect());
        // The box only shows what the pupil types; the answer itself is the session's.
        connect(answerBoxes[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { m_session.setAnswer(n, text); });

        eraseAnswerButtons[n] = new PictureButton(this, QStringLiteral("eraseAnswerButtons%1").arg(n), erase,
                                                  Pictures::naturalSize(erase), tr("Erase Answer %1").arg(n));
        eraseAnswerButtons[n]->move(rowPlace(n, EraseButton).pos());
        connect(eraseAnswerButtons[n], &QAbstractButton::clicked, this, [this, n] { eraseAnswer(n); });
    }
}

void TimedTestWindow::createPictures()
{
    const QString face = QStringLiteral("timedtest/clock_face");
    getReadyBanner = addPicture("getReadyBanner", QStringLiteral("timedtest/get_ready"),
                                tr("Relax and Good Luck! Test will begin in.."));
    countdownThree = addPicture("countdownThree", face, QStringLiteral("3"), QStringLiteral("3"));
    countdownTwo = addPicture("countdownTwo", face, QStringLiteral("2"), QStringLiteral("2"));
    countdownOne = addPicture("countdownOne", face, QStringLiteral("1"), QStringLiteral("1"));
    startBanner = addPicture("startBanner", QStringLiteral("timedtest/start_banner"), tr("START"));
    // A screen reader says each step of the countdown as it shows.
    for (Picture* step : {getReadyBanner, countdownThree, countdownTwo, countdownOne, startBanner})
        Accessibility::markAsAnnounced(step);
    for (int i = 0; i < int(clockFaces.size()); ++i) {
        const int value = TimedTest::Session::Seconds - i; // 60 … 1, then 0 for "00" and -1 for the dashes
        const QString text = TimedTest::clockText(value);
        clockFaces[i] = new Picture(this, QStringLiteral("clockFaces%1").arg(i), face, Pictures::naturalSize(face),
                                    value < 0 ? tr("time is up") : text, text);
        clockFaces[i]->move(placeOf("clockFaces").pos());
    }
    // The clock's pictures come and go each second; this status line over them stays, so flat
    // review and the status-line command always find the time left.
    clockWords = new SpokenWords(this, {});
    clockWords->setObjectName(QStringLiteral("clockWords"));
    clockWords->setProperty("rrStatusLine", true);
    clockWords->setGeometry(QRect(placeOf("clockFaces").pos(), Pictures::naturalSize(face)));
    // The focus ring around the answer box below the clock (row 9) reaches up into the clock's
    // place: it stays out of it, so that the clock only ever shows its own face (or nothing, before
    // the first second).
    FocusRing::keepOut(clockWords);
}

QString TimedTestWindow::timeLeftWords() const
{
    const int left = m_clockShown;
    if (m_session.finished() || left <= 0)
        return tr("Time is up!");
    return left == 1 ? tr("1 second left") : tr("%1 seconds left").arg(left);
}

QString TimedTestWindow::clockStatus() const
{
    const int left = m_clockShown;
    if (m_session.finished() || left <= 0)
        return tr("Time is up!");
    return left == 1 ? tr("Time left: 1 second") : tr("Time left: %1 seconds").arg(left);
}

void TimedTestWindow::sayTimeLeft()
{
    timeWords->say(timeLeftWords());
}

Picture* TimedTestWindow::clockPicture(int value) const
{
    return clockFaces.at(TimedTest::Session::Seconds - value);
}

void TimedTestWindow::onCreated()
{
    restart({});
    setWindowTitle(caption());
}

void TimedTestWindow::begin(const QString& name)
{
    restart(name);
    setWindowTitle(caption() + QStringLiteral(" --") + name);
}

void TimedTestWindow::restart(const QString& name)
{
    m_session = TimedTest::Session(name);
    typedAhead.clear();
    m_clockShown = TimedTest::Session::Seconds;
    clockWords->setAccessibleName(clockStatus());
    for (Picture* clock : clockFaces)
        clock->hide();
    hideRows();
    clockTimer->stop();
    popInTimer->start();
    for (QWidget* w : {static_cast<QWidget*>(startBanner), static_cast<QWidget*>(countdownThree),
                       static_cast<QWidget*>(countdownTwo), static_cast<QWidget*>(countdownOne),
                       static_cast<QWidget*>(doneButton), static_cast<QWidget*>(eraseAllButton)})
        w->hide();
}

void TimedTestWindow::hideRows()
{
    getReadyBanner->hide();
    getReadyBanner->move(GetReadyParked.pos());
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        QFont font = answerBoxes[n]->font();
        font.setPointSize(22);
        answerBoxes[n]->setFont(font);
        answerBoxes[n]->clear();
        answerBoxes[n]->setEnabled(false);
        answerBoxes[n]->hide();
        questionLabels[n]->hide();
        rowBars[n]->hide();
        eraseAnswerButtons[n]->hide();
    }
}

void TimedTestWindow::showQuestions()
{
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        questionLabels[n]->setText(TimedTest::questions().at(n - 1));
        questionLabels[n]->show();
        answerBoxes[n]->setEnabled(true);
        answerBoxes[n]->show();
    }
    // The clock starts now: the pupil types the first answer at once. Whatever was typed since
    // START goes into the boxes, as if they had been there.
    // The focus first: a screen reader says the question before what the box holds (a box that
    // changes before it takes the focus, it says only the change).
    const int typedBoxes = std::min(int(typedAhead.size()), int(TimedTest::Rows));
    answerBoxes[std::max(typedBoxes, 1)]->setFocus(Qt::TabFocusReason);
    for (int n = 1; n <= typedBoxes; ++n)
        answerBoxes[n]->setText(typedAhead.at(n - 1));
    typedAhead.clear();
}

void TimedTestWindow::popInTick()
{
    draw(m_session.popTick());
}

void TimedTestWindow::clockTick()
{
    draw(m_session.clockTick());
}

void TimedTestWindow::draw(const TimedTest::Steps& steps)
{
    using TimedTest::Step;
    for (const Step& step : steps) {
        switch (step.what) {
        case Step::ShowRow:
            rowBars[step.value]->show();
            eraseAnswerButtons[step.value]->show();
            break;
        case Step::PopSound: SoundCue(QStringLiteral("\\POP.WAV")); break;
        case Step::ShowGetReady:
            getReadyBanner->move(placeOf("getReadyBanner").pos());
            getReadyBanner->show();
            break;
        case Step::StartClock:
            popInTimer->stop();
            clockTimer->start();
            break;
        case Step::ClearClock:
            countdownThree->hide();
            countdownTwo->hide();
            countdownOne->hide();
            for (Picture* clock : clockFaces)
                clock->hide();
            break;
        case Step::ShowCountdown:
            (step.value == 3 ? countdownThree : step.value == 2 ? countdownTwo : countdownOne)->show();
            break;
        case Step::ShowStartBanner:
            startBanner->move(placeOf("startBanner").pos());
            startBanner->show();
            // The whole minute ahead, said with START (before the first question).
            typedAhead.clear();
            timeWords->say(tr("%1 seconds").arg(TimedTest::Session::Seconds));
            break;
        case Step::StartBannerToTop: startBanner->move(StartBannerAtTop.pos()); break;
        case Step::HideGetReady: getReadyBanner->hide(); break;
        case Step::ShowQuestions: showQuestions(); break;
        case Step::ShowDoneAndEraseAll:
            doneButton->show();
            eraseAllButton->show();
            break;
        case Step::ShowClock:
            clockPicture(step.value)->show();
            m_clockShown = step.value;
            clockWords->setAccessibleName(clockStatus());
            if (calledOut(step.value))
                sayTimeLeft();
            break;
        case Step::CountSecond: break; // counted by the session
        case Step::StopClock: clockTimer->stop(); break;
        case Step::TimeOut:
            finishTest(true); // closes this window: nothing of it is touched after this
            return;
        }
    }
}

void TimedTestWindow::handIn()
{
    // A blank is an answer; only a box with nothing in it at all holds the test up.
    if (!m_session.allAnswered()) {
        Forms::show<UnansweredNotice>();
        return;
    }
    finishTest(false);
}

void TimedTestWindow::eraseAllAnswers()
{
    m_session.eraseAllAnswers();
    for (int n = 1; n <= TimedTest::Rows; ++n)
        answerBoxes[n]->setText(m_session.answer(n));
}

void TimedTestWindow::eraseAnswer(int row)
{
    m_session.eraseAnswer(row);
    answerBoxes[row]->setText(m_session.answer(row));
}

void TimedTestWindow::finishTest(bool timeRanOut)
{
    const std::optional<TimedTest::Results> results = m_session.finish();
    if (!results)
        return;
    // A results window still open from an earlier test would otherwise take this test's rows on
    // top of its own: old score counted on, old date and time, the earlier file overwritten.
    Forms::close<TimedTestResultsWindow>();
    Forms::show<TimedTestResultsWindow>()->showResults(*results, timeRanOut);
    Forms::close(this);
}

void TimedTestWindow::returnFocus()
{
    // Back from "Whoops": to the first box still empty.
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        if (answerBoxes[n]->isEnabled() && answerBoxes[n]->isVisible() && answerBoxes[n]->text().isEmpty()) {
            answerBoxes[n]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TimedTestWindow::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+T says the time left, whatever has the focus (a box or a button passes it on to here).
    if (event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
        if (!event->isAutoRepeat())
            sayTimeLeft();
        return;
    }
    // From START until the boxes show (one tick), what the pupil types is kept for the boxes: Enter
    // goes on to the next one, as it will in the boxes.
    if (startBanner->isVisible() && !answerBoxes[1]->isVisible() && !event->isAutoRepeat()) {
        if (typedAhead.isEmpty())
            typedAhead.append(QString());
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typedAhead.append(QString());
        else if (event->key() == Qt::Key_Backspace)
            typedAhead.last().chop(1);
        else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            typedAhead.last() += event->text();
        else
            Form::keyPressEvent(event);
        return;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Form::keyPressEvent(event);
        return;
    }
    // A held Enter would run through the boxes to I'm Done!.
    if (event->isAutoRepeat())
        return;
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        if (focusWidget() != answerBoxes[n])
            continue;
        if (n < TimedTest::Rows)
            answerBoxes[n + 1]->setFocus(Qt::TabFocusReason);
        else
            handIn();
        return;
    }
}
