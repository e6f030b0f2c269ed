#include "timedtest/TimedTestWindow.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/Notice.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString Caption = QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds ");

constexpr layout::Place Places[] = {
    {"GetReady", 2640, 2280},    {"Three", 5400, 3600},           {"Two", 5400, 3600}, {"One", 5400, 3600},
    {"StartBanner", 4560, 3720}, {"TimeTrack", 10440, 120}, // every clock picture, one over the other
    {"DoneButton", 10320, 6480}, {"EraseAllAnswers", 8040, 6480},
};
// Where two pictures go later: get-ready waits off the window, START moves up when the questions show.
constexpr layout::Place GetReadyParked{"GetReady", 12600, 0};
constexpr layout::Place StartBannerAtTop{"StartBanner", 4560, 0};

// Row n's green bar: rows 1 … 8 down the left, 9 … 15 down the right, 720 twips apart.
QPoint barTwips(int n)
{
    return n <= 8 ? QPoint(240, 1080 + 720 * (n - 1)) : QPoint(7080, 1320 + 720 * (n - 9));
}

// The other controls of a row, from the top left corner of its bar.
enum RowPart { QuestionText, AnswerBox, EraseButton };
constexpr layout::Place RowParts[] = {
    {"Q", 900, 90, 1800, 450},
    {"Ans", 2760, 0, 1095, 495},
    {"EraseAnswer", 4080, 0},
};

layout::Place rowPlace(int n, RowPart part)
{
    const QPoint bar = barTwips(n);
    layout::Place place = RowParts[part];
    place.left += bar.x();
    place.top += bar.y() + (part == AnswerBox && n == 1 ? 45 : 0);
    return place;
}

} // namespace

TimedTestWindow::TimedTestWindow()
    : Form(Kind, Caption, twips::size(12555, 7740), QStringLiteral("timedtest/test_background"))
{
    setAccessibleDescription(QStringLiteral("Timed Test 60 Seconds"));
    useLayout(Places);
    createRows();
    createPictures();
    DoneButton = addButton("DoneButton", QStringLiteral("timedtest/done_button"), QStringLiteral("I'm Done!"),
                           &TimedTestWindow::DoneButton_Click);
    EraseAllAnswers = addButton("EraseAllAnswers", QStringLiteral("timedtest/erase_all_button"),
                                QStringLiteral("Erase All Answers"), &TimedTestWindow::EraseAllAnswers_Click);

    // Tab goes down the answer boxes in row order.
    for (int n = 1; n < 15; ++n)
        setTabOrder(Ans[n], Ans[n + 1]);

    PopTimer = makeTimer("PopTimer", 25);
    connect(PopTimer, &QTimer::timeout, this, &TimedTestWindow::PopTimer_Timer);
    ScrollTime = makeTimer("ScrollTime", 1000);
    connect(ScrollTime, &QTimer::timeout, this, &TimedTestWindow::ScrollTime_Timer);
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

    for (int n = 1; n <= 15; ++n) {
        const QString mark = QStringLiteral("Q%1)").arg(n);
        QBack[n] = new Picture(this, QStringLiteral("Q%1Back").arg(n), bar, Pictures::naturalSize(bar), mark, mark);
        QBack[n]->move(twips::pos(barTwips(n).x(), barTwips(n).y()));

        Q[n] = new QLabel(this);
        Q[n]->setObjectName(QStringLiteral("Q%1").arg(n));
        Q[n]->setFont(questionFont);
        Q[n]->setTextFormat(Qt::PlainText);
        Q[n]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        Q[n]->setGeometry(rowPlace(n, QuestionText).rect());

        Ans[n] = new QLineEdit(this);
        Ans[n]->setObjectName(QStringLiteral("Ans%1").arg(n));
        // A screen reader cannot see the question beside the box, so the box says it.
        Ans[n]->setAccessibleName(QStringLiteral("Question %1: %2")
                                      .arg(n)
                                      .arg(Accessibility::spokenQuestion(TimedTest::questions().at(n - 1))));
        Ans[n]->setFont(answerFont);
        Ans[n]->setAlignment(Qt::AlignCenter);
        // A 22-point answer fills the box; a frame and margins would cut off its figures.
        Ans[n]->setFrame(false);
        Ans[n]->setTextMargins(0, 0, 0, 0);
        Ans[n]->setGeometry(rowPlace(n, AnswerBox).rect());
        // The box only shows what the pupil types; the answer itself is the session's.
        connect(Ans[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { m_session.setAnswer(n, text); });

        EraseAnswer[n] = new PictureButton(this, QStringLiteral("EraseAnswer%1").arg(n), erase,
                                           Pictures::naturalSize(erase), QStringLiteral("Erase Answer %1").arg(n));
        EraseAnswer[n]->move(rowPlace(n, EraseButton).pos());
        connect(EraseAnswer[n], &QAbstractButton::clicked, this, [this, n] { EraseAnswer_Click(n); });
    }
}

void TimedTestWindow::createPictures()
{
    const QString face = QStringLiteral("timedtest/clock_face");
    GetReady = addPicture("GetReady", QStringLiteral("timedtest/get_ready"),
                          QStringLiteral("Relax and Good Luck! Test will begin in.."));
    Three = addPicture("Three", face, QStringLiteral("3"), QStringLiteral("3"));
    Two = addPicture("Two", face, QStringLiteral("2"), QStringLiteral("2"));
    One = addPicture("One", face, QStringLiteral("1"), QStringLiteral("1"));
    StartBanner = addPicture("StartBanner", QStringLiteral("timedtest/start_banner"), QStringLiteral("START"));
    for (int i = 0; i < 62; ++i) {
        const int value = 60 - i; // 60 … 1, then 0 for "00" and -1 for the dashes
        const QString text = TimedTest::clockText(value);
        TimeTrack[i] = new Picture(this, QStringLiteral("TimeTrack%1").arg(i), face, Pictures::naturalSize(face),
                                   value < 0 ? QStringLiteral("time is up") : text, text);
        TimeTrack[i]->move(placeOf("TimeTrack").pos());
    }
}

Picture* TimedTestWindow::clockPicture(int value) const
{
    return TimeTrack.at(60 - value);
}

void TimedTestWindow::Form_Load()
{
    restart({});
    setWindowTitle(Caption);
}

void TimedTestWindow::begin(const QString& name)
{
    restart(name);
    setWindowTitle(QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds  --") + name);
}

void TimedTestWindow::restart(const QString& name)
{
    m_session = TimedTest::Session(name);
    for (Picture* clock : TimeTrack)
        clock->hide();
    AnswerSetup();
    ScrollTime->stop();
    PopTimer->start();
    for (QWidget* w :
         {static_cast<QWidget*>(StartBanner), static_cast<QWidget*>(Three), static_cast<QWidget*>(Two),
          static_cast<QWidget*>(One), static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(EraseAllAnswers)})
        w->hide();
}

void TimedTestWindow::AnswerSetup()
{
    GetReady->hide();
    GetReady->move(GetReadyParked.pos());
    for (int n = 1; n <= 15; ++n) {
        QFont font = Ans[n]->font();
        font.setPointSize(22);
        Ans[n]->setFont(font);
        Ans[n]->clear();
        Ans[n]->setEnabled(false);
        Ans[n]->hide();
        Q[n]->hide();
        QBack[n]->hide();
        EraseAnswer[n]->hide();
    }
}

void TimedTestWindow::DefaultProg()
{
    for (int n = 1; n <= 15; ++n) {
        Q[n]->setText(TimedTest::questions().at(n - 1));
        Q[n]->show();
        Ans[n]->setEnabled(true);
        Ans[n]->show();
    }
    // The clock starts now: the pupil types the first answer at once.
    Ans[1]->setFocus(Qt::TabFocusReason);
}

void TimedTestWindow::PopTimer_Timer()
{
    draw(m_session.popTick());
}

void TimedTestWindow::ScrollTime_Timer()
{
    draw(m_session.clockTick());
}

void TimedTestWindow::draw(const TimedTest::Steps& steps)
{
    using TimedTest::Step;
    for (const Step& step : steps) {
        switch (step.what) {
        case Step::ShowRow:
            QBack[step.value]->show();
            EraseAnswer[step.value]->show();
            break;
        case Step::PopSound: SoundCue(QStringLiteral("\\POP.WAV")); break;
        case Step::ShowGetReady:
            GetReady->move(placeOf("GetReady").pos());
            GetReady->show();
            break;
        case Step::StartClock:
            PopTimer->stop();
            ScrollTime->start();
            break;
        case Step::ClearClock:
            Three->hide();
            Two->hide();
            One->hide();
            for (Picture* clock : TimeTrack)
                clock->hide();
            break;
        case Step::ShowCountdown: (step.value == 3 ? Three : step.value == 2 ? Two : One)->show(); break;
        case Step::ShowStartBanner:
            StartBanner->move(placeOf("StartBanner").pos());
            StartBanner->show();
            break;
        case Step::StartBannerToTop: StartBanner->move(StartBannerAtTop.pos()); break;
        case Step::HideGetReady: GetReady->hide(); break;
        case Step::ShowQuestions: DefaultProg(); break;
        case Step::ShowDoneAndEraseAll:
            DoneButton->show();
            EraseAllAnswers->show();
            break;
        case Step::ShowClock: clockPicture(step.value)->show(); break;
        case Step::CountSecond: break; // counted by the session
        case Step::StopClock: ScrollTime->stop(); break;
        case Step::TimeOut:
            Finish(); // closes this window: nothing of it is touched after this
            return;
        }
    }
}

void TimedTestWindow::DoneButton_Click()
{
    // A blank is an answer; only a box with nothing in it at all holds the test up.
    if (!m_session.allAnswered()) {
        Forms::show<UnansweredNotice>();
        return;
    }
    Finish();
}

void TimedTestWindow::EraseAllAnswers_Click()
{
    m_session.eraseAllAnswers();
    for (int n = 1; n <= 15; ++n)
        Ans[n]->setText(m_session.answer(n));
}

void TimedTestWindow::EraseAnswer_Click(int row)
{
    m_session.eraseAnswer(row);
    Ans[row]->setText(m_session.answer(row));
}

void TimedTestWindow::Finish()
{
    const std::optional<TimedTest::Results> results = m_session.finish();
    if (!results)
        return;
    // A results window still open from an earlier test would otherwise take this test's rows on
    // top of its own: old score counted on, old date and time, the earlier file overwritten.
    Forms::close<TimedTestResultsWindow>();
    Forms::show<TimedTestResultsWindow>()->showResults(*results);
    Forms::close(this);
}

void TimedTestWindow::returnFocus()
{
    // Back from "Whoops": to the first box still empty.
    for (int n = 1; n <= 15; ++n) {
        if (Ans[n]->isEnabled() && Ans[n]->isVisible() && Ans[n]->text().isEmpty()) {
            Ans[n]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TimedTestWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Form::keyPressEvent(event);
        return;
    }
    // A held Enter would run through the boxes to I'm Done!.
    if (event->isAutoRepeat())
        return;
    for (int n = 1; n <= 15; ++n) {
        if (focusWidget() != Ans[n])
            continue;
        if (n < 15)
            Ans[n + 1]->setFocus(Qt::TabFocusReason);
        else
            DoneButton_Click();
        return;
    }
}
