/*
 * Runs the sixty-second timed test: a 25 ms pop timer brings the fifteen rows in one by one, then
 * a one-second timer shows a 3-2-1 countdown, the START banner and a falling clock, and the test
 * ends when the clock runs out or the pupil presses Done. The progress of both timers is held in
 * the text fields Poup and ScrollCount, and CounterSeconds counts the seconds the questions were
 * up. Form_Load resets the rows and starts the pop timer, the pop timer starts the clock timer,
 * and Finish hands questions and answers to a fresh TestComplete window for marking before closing
 * this one.
 */
#include "timedtest/MentalTest.h"

#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/Notice.h"
#include "timedtest/TestComplete.h"
#include "core/TimedTestResults.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Row n's green bar: rows 1 … 8 down the left, 9 … 15 down the right.
QPoint barTwips(int n)
{
    // Rows are 720 twips apart; the right column starts 240 twips lower than the left, so row 9
    // sits at (7080, 1320) beside row 1 at (240, 1080).
    return n <= 8 ? QPoint(240, 1080 + 720 * (n - 1)) : QPoint(7080, 1320 + 720 * (n - 9));
}

// Face index 0 reads "60" and index 59 reads "1"; index 60 reads "00" and index 61 reads "--",
// which is why the clock has 62 faces.
QString clockText(int index)
{
    if (index < 60)
        return QString::number(60 - index);
    return index == 60 ? QStringLiteral("00") : QStringLiteral("--");
}

} // namespace

MentalTest::MentalTest()
    : Form(Kind, QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds "), {837, 516},
           QStringLiteral("timedtest/test_background"))
{
    setAccessibleDescription(QStringLiteral("Timed Test 60 Seconds"));
    QFont questionFont(QStringLiteral("Liberation Sans"));
    questionFont.setBold(true);
    questionFont.setPixelSize(20);
    QFont answerFont(QStringLiteral("Liberation Sans"));
    answerFont.setBold(true);

    // Rows are numbered 1 … 15 so that n matches the row names and TimedTest::questions().at(n -
    // 1).
    for (int n = 1; n <= 15; ++n) {
        const QPoint bar = barTwips(n);
        QBack[n] = new Picture(this, QStringLiteral("Q%1Back").arg(n), QStringLiteral("timedtest/row_bar"), {268, 41},
                               QStringLiteral("Q%1)").arg(n), QStringLiteral("Q%1)").arg(n));
        QBack[n]->move(twips::pos(bar.x(), bar.y()));

        Q[n] = new QLabel(this);
        Q[n]->setObjectName(QStringLiteral("Q%1").arg(n));
        Q[n]->setFont(questionFont);
        Q[n]->setTextFormat(Qt::PlainText);
        Q[n]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        // The question label, answer box and erase button are placed as offsets from the row's
        // bar, so moving a bar moves its whole row.
        Q[n]->setGeometry(twips::rect(bar.x() + 900, bar.y() + 90, 1800, 450));

        Ans[n] = new QLineEdit(this);
        Ans[n]->setObjectName(QStringLiteral("Ans%1").arg(n));
        Ans[n]->setAccessibleName(QStringLiteral("Answer %1").arg(n));
        Ans[n]->setFont(answerFont);
        Ans[n]->setAlignment(Qt::AlignCenter);
        // A 22-point answer fills the box; a frame and margins would cut off its figures.
        Ans[n]->setFrame(false);
        Ans[n]->setTextMargins(0, 0, 0, 0);
        Ans[n]->setGeometry(twips::rect(bar.x() + 2760, bar.y() + (n == 1 ? 45 : 0), 1095, 495));

        EraseAnswer[n] = new PictureButton(this, QStringLiteral("EraseAnswer%1").arg(n),
                                           QStringLiteral("timedtest/erase_answer_button"), {74, 41},
                                           QStringLiteral("Erase Answer %1").arg(n));
        EraseAnswer[n]->move(twips::pos(bar.x() + 4080, bar.y()));
        connect(EraseAnswer[n], &QAbstractButton::clicked, this, [this, n] { EraseAnswer_Click(n); });
    }

    GetReady = new Picture(this, QStringLiteral("GetReady"), QStringLiteral("timedtest/get_ready"), {492, 177},
                           QStringLiteral("Relax and Good Luck! Test will begin in.."));
    GetReady->move(twips::pos(2640, 2280));
    auto countdown = [this](const char* name, const QString& digit) {
        auto* picture = new Picture(this, QString::fromLatin1(name), QStringLiteral("timedtest/clock_face"), {137, 78},
                                    digit, digit);
        picture->move(twips::pos(5400, 3600));
        return picture;
    };
    Three = countdown("Three", QStringLiteral("3"));
    Two = countdown("Two", QStringLiteral("2"));
    One = countdown("One", QStringLiteral("1"));
    StartBanner = new Picture(this, QStringLiteral("StartBanner"), QStringLiteral("timedtest/start_banner"), {233, 69},
                              QStringLiteral("START"));
    StartBanner->move(twips::pos(4560, 3720));
    // All 62 faces are stacked at one spot at the top right; ScrollTime_Timer hides them all and
    // then shows at most one.
    for (int i = 0; i < 62; ++i) {
        const QString text = clockText(i);
        TimeTrack[i] = new Picture(this, QStringLiteral("TimeTrack%1").arg(i), QStringLiteral("timedtest/clock_face"),
                                   {137, 78}, text == QLatin1String("--") ? QStringLiteral("time is up") : text, text);
        TimeTrack[i]->move(twips::pos(10440, 120));
    }
    DoneButton = addButton("DoneButton", QStringLiteral("timedtest/done_button"), {137, 74}, QStringLiteral("I'm Done!"),
                           10320, 6480, &MentalTest::DoneButton_Click);
    EraseAllAnswers = addButton("EraseAllAnswers", QStringLiteral("timedtest/erase_all_button"), {137, 74},
                                QStringLiteral("Erase All Answers"), 8040, 6480, &MentalTest::EraseAllAnswers_Click);

    // Tab goes down the answer boxes in row order.
    for (int n = 1; n < 15; ++n)
        setTabOrder(Ans[n], Ans[n + 1]);

    PopTimer = makeTimer("PopTimer", 25);
    connect(PopTimer, &QTimer::timeout, this, &MentalTest::PopTimer_Timer);
    ScrollTime = makeTimer("ScrollTime", 1000);
    connect(ScrollTime, &QTimer::timeout, this, &MentalTest::ScrollTime_Timer);
}

// Finds a face by its text with a linear search and returns nullptr when no face has that text, so
// the caller must pass clockText's form, such as "37" and not "037".
Picture* MentalTest::clockPicture(const QString& text) const
{
    for (int i = 0; i < 62; ++i)
        if (clockText(i) == text)
            return TimeTrack[i];
    return nullptr;
}

void MentalTest::Form_Load()
{
    for (Picture* clock : TimeTrack)
        clock->hide();
    AnswerSetup();
    // Stopping the clock timer here keeps a tick left over from an earlier run from moving the
    // countdown while the rows are still popping in.
    ScrollTime->stop();
    PopTimer->start();
    for (QWidget* w : {static_cast<QWidget*>(StartBanner), static_cast<QWidget*>(Three), static_cast<QWidget*>(Two),
                       static_cast<QWidget*>(One), static_cast<QWidget*>(DoneButton),
                       static_cast<QWidget*>(EraseAllAnswers)})
        w->hide();
    setWindowTitle(QStringLiteral("Radezo Ruda Test - Timed Test 60 Seconds "));
}

void MentalTest::AnswerSetup()
{
    GetReady->hide();
    // While hidden, GetReady is parked at x = 12600; PopTimer moves it back before it shows again.
    GetReady->move(twips::pos(12600, 0));
    for (int n = 1; n <= 15; ++n) {
        QFont font = Ans[n]->font();
        font.setPointSize(22);
        Ans[n]->setFont(font);
        Ans[n]->clear();
        // The answer boxes stay disabled and hidden until DefaultProg, so nothing can be typed
        // during the pop-in or the countdown.
        Ans[n]->setEnabled(false);
        Ans[n]->hide();
        Q[n]->hide();
        QBack[n]->hide();
        EraseAnswer[n]->hide();
    }
}

// The bars and erase buttons are already showing from PopTimer_Timer; this fills in the question
// texts and opens the answer boxes.
void MentalTest::DefaultProg()
{
    for (int n = 1; n <= 15; ++n) {
        Q[n]->setText(TimedTest::questions().at(n - 1));
        Q[n]->show();
        Ans[n]->setEnabled(true);
        Ans[n]->show();
    }
}

void MentalTest::PopTimer_Timer()
{
    // Poup goes down by one on each 25 ms tick, so a row appears every 250 ms.
    Poup = QString::number(Poup.toInt() - 1);
    const int left = Poup.toInt();
    // A row every tenth tick: "190" brings row 1, "50" row 15.
    if (left >= 50 && left <= 190 && left % 10 == 0) {
        // For example, left = 120 gives n = (200 - 120) / 10 = 8.
        const int n = (200 - left) / 10;
        QBack[n]->show();
        EraseAnswer[n]->show();
        SoundCue(QStringLiteral("\\POP.WAV"));
    }
    // Row 15 appears on the same tick that stops the pop timer and starts the clock timer.
    if (Poup == QLatin1String("50")) {
        PopTimer->stop();
        GetReady->move(twips::pos(2640, 2280));
        GetReady->show();
        ScrollTime->start();
    }
}

void MentalTest::ScrollTime_Timer()
{
    Three->hide();
    Two->hide();
    One->hide();
    for (Picture* clock : TimeTrack)
        clock->hide();

    const int count = ScrollCount.toInt();
    // ScrollCount counts down one per second: 65, 64 and 63 show 3, 2 and 1, 62 shows START, 61
    // shows the questions, 60 … 1 show the clock, 0 shows "00" and -1 ends the test.
    if (ScrollCount == QLatin1String("65")) {
        Three->show();
    } else if (ScrollCount == QLatin1String("64")) {
        Two->show();
    } else if (ScrollCount == QLatin1String("63")) {
        One->show();
    } else if (ScrollCount == QLatin1String("62")) {
        StartBanner->move(twips::pos(4560, 3720));
        StartBanner->show();
    } else if (ScrollCount == QLatin1String("61")) {
        // The banner is moved to the top of the window, not hidden, so it stays in view while the
        // questions are up.
        StartBanner->move(twips::pos(4560, 0));
        GetReady->hide();
        DefaultProg();
        DoneButton->show();
        EraseAllAnswers->show();
    } else if (count >= 1 && count <= 60) {
        clockPicture(ScrollCount)->show();
        // One second is counted for each clock face from 60 down to 1; this count is what Finish
        // passes on as the time taken.
        CounterSeconds = QString::number(CounterSeconds.toInt() + 1);
    } else if (ScrollCount == QLatin1String("0")) {
        clockPicture(QStringLiteral("00"))->show();
    } else if (ScrollCount == QLatin1String("-1")) {
        clockPicture(QStringLiteral("--"))->show();
        ScrollTime->stop();
        Finish();
    }
    // The countdown goes down after every tick, including ticks whose value matches no branch.
    ScrollCount = QString::number(count - 1);
}

void MentalTest::DoneButton_Click()
{
    // A blank is an answer; only a box with nothing in it at all holds the test up.
    for (int n = 1; n <= 15; ++n) {
        // Only a box with no characters at all stops Done; the Opps notice shows and the test goes
        // on.
        if (Ans[n]->text().isEmpty()) {
            Forms::show<Opps>();
            return;
        }
    }
    Finish();
}

void MentalTest::EraseAllAnswers_Click()
{
    for (int n = 1; n <= 15; ++n)
        Ans[n]->clear();
}

void MentalTest::EraseAnswer_Click(int row)
{
    Ans[row]->clear();
}

void MentalTest::Finish()
{
    // Finish can be reached both from Done and from the clock's last tick; once this window has
    // closed, any later call does nothing.
    if (!Forms::isOpen(this))
        return;
    // A results window still open from an earlier test would otherwise take this test's rows on
    // top of its own: old score counted on, old date and time, the earlier file overwritten.
    Forms::close<TestComplete>();
    auto* results = Forms::show<TestComplete>(); // its load step reads our StudentNameTXT
    for (int n = 1; n <= 15; ++n) {
        results->Q[n]->setText(Q[n]->text());
        results->Ans[n]->setText(Ans[n]->text());
    }
    results->MyTime->setText(CounterSeconds);
    results->StudentNamELBL->setText(QStringLiteral("Student Name: ") + StudentNameTXT);
    results->SeeCorrect();
    // SeeCorrect must run first, because the score is counted from the Correct labels it sets,
    // added one at a time onto whatever ScoreLBL already reads.
    for (int n = 1; n <= 15; ++n)
        if (results->Correct[n]->text() == QLatin1String("Correct"))
            results->ScoreLBL->setText(QString::number(results->ScoreLBL->text().toInt() + 1));
    // This window closes only after every value has been copied across, because the copying reads
    // its own labels and boxes.
    Forms::close(this);
}
