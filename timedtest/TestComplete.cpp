/*
 * Builds the results window as a fixed grid of bold labels placed in twips: a header with name,
 * date, time and score, a row of column headings, then 15 rows of question, answer, correct answer
 * and verdict, with picture buttons in a strip on the right. Form_Load takes the pupil's name from
 * the still-open test window and stamps the date and time. SeeCorrect fills the verdict column
 * from the answer and correct-answer columns. results() reads every label back into a
 * TimedTest::Results, which saving turns into file lines. Printing hides the buttons and narrows
 * the window, and paintEvent draws the rules between the rows.
 */
#include "timedtest/TestComplete.h"

#include "core/Clock.h"
#include "core/DateTexts.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/ResultsSaving.h"
#include "kit/Twips.h"
#include "timedtest/MentalTest.h"

#include <QLabel>
#include <QPainter>

namespace {

// Outer width of the window on screen, and the narrower one used while printing so that the
// button strip (from Left 10680) falls outside the page; the frame takes the difference.
constexpr int OuterWidth = 12705;
constexpr int PrintOuterWidth = 10665;
constexpr int ClientWidth = 12615;
constexpr int ClientHeight = 8685;
// Here FrameWidth is 12705 - 12615 = 90 twips, so the printed client width is 10665 - 90 = 10575
// twips. That ends before the buttons at Left 10680.
constexpr int FrameWidth = OuterWidth - ClientWidth;

constexpr int LabelHeight = 360;
constexpr int RowTop = 1560;
constexpr int RowPitch = 480;
constexpr int HeadingTop = 1080;
constexpr int RuleRight = 10560;

// Rows count from 1: row 1 is at 1560 and row 15 is at 1560 + 480 × 14 = 8280. Row 15's label ends
// at 8640, inside the 8685 client height.
int rowTop(int n) { return RowTop + RowPitch * (n - 1); }

} // namespace

int TestComplete::fullWidth() { return twips::px(ClientWidth); }
int TestComplete::printWidth() { return twips::px(PrintOuterWidth - FrameWidth); }

TestComplete::TestComplete()
    : Form(Kind, QStringLiteral("Practice Radezo Ruda Assessment Complete"), twips::size(ClientWidth, ClientHeight))
{
    setAccessibleDescription(QStringLiteral("Test results"));
    StudentNamELBL = addLabel("StudentNamELBL", QStringLiteral("Student Name:"), 120, 120, 5055);
    TimeLBL = addLabel("TimeLBL", QStringLiteral("Time To Complete:"), 5880, 120, 2280);
    MyTime = addLabel("MyTime", QStringLiteral("Seconds"), 8160, 120, 1200);
    Label1 = addLabel("Label1", QStringLiteral("Seconds"), 9360, 120, 1320);
    DateLBL = addLabel("DateLBL", QStringLiteral("Date:"), 120, 480, 5055);
    NumberCorrect = addLabel("NumberCorrect", QStringLiteral("Number Correct:"), 5880, 480, 2280);
    ScoreLBL = addLabel("ScoreLBL", QStringLiteral("0"), 8160, 480, 600);
    Label3 = addLabel("Label3", QStringLiteral("OUT OF"), 8760, 480, 1080);
    TotalLBL = addLabel("TotalLBL", QStringLiteral("15"), 9840, 480, 720);

    Label4 = addLabel("Label4", QStringLiteral("Question Asked:"), 120, HeadingTop, 2160);
    YourAns = addLabel("YourAns", QStringLiteral("Your Answer:"), 2280, HeadingTop, 2040);
    Label5 = addLabel("Label5", QStringLiteral("Correct Answer:"), 4320, HeadingTop, 3120);
    Label6 = addLabel("Label6", QStringLiteral("Correct Or Incorrect:"), 7440, HeadingTop, 3120);

    // Index 0 of each row array stays null. The correct-answer column is filled now from the
    // answer list at n - 1, while the other three columns only show their design caption until
    // they are set.
    for (int n = 1; n <= 15; ++n) {
        const QString design = QStringLiteral("Question%1").arg(n);
        const QByteArray q = QStringLiteral("Q%1").arg(n).toLatin1();
        const QByteArray a = QStringLiteral("Ans%1").arg(n).toLatin1();
        const QByteArray c = QStringLiteral("Cans%1").arg(n).toLatin1();
        const QByteArray v = QStringLiteral("Correct%1").arg(n).toLatin1();
        // addLabel copies the name into a QString before the loop's QByteArray goes away.
        Q[n] = addLabel(q.constData(), design, 120, rowTop(n), 1575);
        Ans[n] = addLabel(a.constData(), design, 2280, rowTop(n), 1575);
        Cans[n] = addLabel(c.constData(), TimedTest::correctAnswers().at(n - 1), 4680, rowTop(n), 1575);
        Correct[n] = addLabel(v.constData(), design, 7920, rowTop(n), 1575);
    }

    auto button = [this](const char* name, const char* picture, const QString& words, int top,
                         void (TestComplete::*handler)()) {
        // Every button shares the right-hand strip at Left 10680 and differs only in its top.
        return addButton(name, QString::fromLatin1(picture), {126, 88}, words, 10680, top, handler);
    };
    SaveResults = button("SaveResults", "shell/save_results_button", QStringLiteral("Save Results"), 120,
                         &TestComplete::SaveResults_Click);
    PrintResults = button("PrintResults", "shell/print_results_button", QStringLiteral("Print Results"), 1560,
                          &TestComplete::PrintResults_Click);
    ExitButton = button("ExitButton", "shell/exit_button", QStringLiteral("Exit"), 7320,
                        &TestComplete::ExitButton_Click);
}

QLabel* TestComplete::addLabel(const char* name, const QString& caption, int left, int top, int width)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    // A pupil's name or answer is shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPointSize(12);
    label->setFont(font);
    label->setGeometry(twips::rect(left, top, width, LabelHeight));
    return label;
}

void TestComplete::Form_Load()
{
    // The test window that is finishing is still open and holds the name.
    if (auto* test = static_cast<MentalTest*>(Forms::find(QString::fromLatin1(MentalTest::Kind))))
        StudentNameTXT = test->StudentNameTXT;
    const QDateTime now = Clock::now();
    const QString date = dateText(now.date());
    DateLBL->setText(QStringLiteral("Date: ") + date);
    // The date and time are kept once, at load, so the header, the saved file's suffix and its
    // lines all carry the same moment.
    Date2LBL = date;
    TimeLBL2 = timeText(now.time());
}

void TestComplete::SeeCorrect()
{
    // Each verdict compares the label texts as they stand, so the answers must already be in Ans
    // before this is called.
    for (int n = 1; n <= 15; ++n)
        Correct[n]->setText(TimedTest::verdict(Ans[n]->text(), Cans[n]->text()));
}

TimedTest::Results TestComplete::results() const
{
    TimedTest::Results r;
    r.name = StudentNameTXT;
    r.date = Date2LBL;
    r.time = TimeLBL2;
    r.timeTaken = MyTime->text();
    r.score = ScoreLBL->text();
    r.total = TotalLBL->text();
    for (int n = 1; n <= 15; ++n)
        r.rows[n - 1] = {Q[n]->text(), Ans[n]->text(), Cans[n]->text(), Correct[n]->text()};
    return r;
}

void TestComplete::SaveResults_Click()
{
    saveResults(TimedTest::resultsFilePrefix(), StudentNameTXT, TimedTest::resultsFileSuffix(Date2LBL, TimeLBL2),
                TimedTest::resultsLines(results()));
}

void TestComplete::PrintResults_Click()
{
    // The buttons stay off the page: hide them and narrow the window to the part that is printed.
    SaveResults->hide();
    PrintResults->hide();
    ExitButton->hide();
    // The hide and the narrowing must both come before printWindow, or the buttons would be
    // printed. The steps after it undo both in the same order.
    setFixedWidth(printWidth());
    Printing::printWindow(this, TimedTest::resultsFilePrefix() + StudentNameTXT);
    SaveResults->show();
    PrintResults->show();
    ExitButton->show();
    setFixedWidth(fullWidth());
}

void TestComplete::ExitButton_Click()
{
    Forms::close(this);
}

void TestComplete::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    // The rules run from 60 twips to RuleRight 10560, which stays inside the 10575 printed width.
    const int left = twips::px(60);
    const int right = twips::px(RuleRight);
    auto rule = [&](int topTwips) { painter.drawLine(left, twips::px(topTwips), right, twips::px(topTwips)); };
    // Heavier lines frame the header and the column headings; light ones part the rows.
    rule(900);
    // HeadingTop + 360 + 60 = 1500 sits 60 twips above row 1 at 1560.
    rule(HeadingTop + LabelHeight + 60);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    for (int n = 1; n <= 15; ++n)
        rule(rowTop(n) + LabelHeight + 60);
}
