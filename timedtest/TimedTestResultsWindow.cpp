#include "timedtest/TimedTestResultsWindow.h"

#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/ResultsSaving.h"
#include "kit/Twips.h"
#include "notices/SavingNotices.h"

#include <QLabel>
#include <QPainter>

namespace {

// Outer width of the window on screen, and the narrower one used while printing so that the
// button strip (from Left 10680) falls outside the page; the frame takes the difference.
constexpr int OuterWidth = 12705;
constexpr int PrintOuterWidth = 10665;
constexpr int ClientWidth = 12615;
constexpr int ClientHeight = 8685;
constexpr int FrameWidth = OuterWidth - ClientWidth;

constexpr int LabelHeight = 360;
constexpr int RowTop = 1560;
constexpr int RowPitch = 480;
constexpr int HeadingTop = 1080;
constexpr int RuleRight = 10560;

constexpr layout::Place Places[] = {
    {"StudentNamELBL", 120, 120, 5055, LabelHeight},
    {"TimeLBL", 5880, 120, 2280, LabelHeight},
    {"MyTime", 8160, 120, 1200, LabelHeight},
    {"Label1", 9360, 120, 1320, LabelHeight},
    {"DateLBL", 120, 480, 5055, LabelHeight},
    {"NumberCorrect", 5880, 480, 2280, LabelHeight},
    {"ScoreLBL", 8160, 480, 600, LabelHeight},
    {"Label3", 8760, 480, 1080, LabelHeight},
    {"TotalLBL", 9840, 480, 720, LabelHeight},

    {"Label4", 120, HeadingTop, 2160, LabelHeight},
    {"YourAns", 2280, HeadingTop, 2040, LabelHeight},
    {"Label5", 4320, HeadingTop, 3120, LabelHeight},
    {"Label6", 7440, HeadingTop, 3120, LabelHeight},

    {"SaveResults", 10680, 120},
    {"PrintResults", 10680, 1560},
    {"ExitButton", 10680, 7320},
};

int rowTop(int n)
{
    return RowTop + RowPitch * (n - 1);
}

// The four columns of the fifteen rows; a row's labels lie at its top.
enum Column { Question, Answer, CorrectAnswer, Verdict };
constexpr layout::Place Columns[] = {
    {"Q", 120, 0, 1575, LabelHeight},
    {"Ans", 2280, 0, 1575, LabelHeight},
    {"Cans", 4680, 0, 1575, LabelHeight},
    {"Correct", 7920, 0, 1575, LabelHeight},
};

QRect rowRect(int n, Column column)
{
    layout::Place place = Columns[column];
    place.top = rowTop(n);
    return place.rect();
}

} // namespace

int TimedTestResultsWindow::fullWidth()
{
    return twips::px(ClientWidth);
}
int TimedTestResultsWindow::printWidth()
{
    return twips::px(PrintOuterWidth - FrameWidth);
}

TimedTestResultsWindow::TimedTestResultsWindow()
    : Form(Kind, QStringLiteral("Practice Radezo Ruda Assessment Complete"), twips::size(ClientWidth, ClientHeight))
{
    setAccessibleDescription(QStringLiteral("Test results"));
    useLayout(Places);
    StudentNamELBL = place(makeLabel(QStringLiteral("Student Name:")), "StudentNamELBL");
    TimeLBL = place(makeLabel(QStringLiteral("Time To Complete:")), "TimeLBL");
    MyTime = place(makeLabel(QStringLiteral("Seconds")), "MyTime");
    Label1 = place(makeLabel(QStringLiteral("Seconds")), "Label1");
    DateLBL = place(makeLabel(QStringLiteral("Date:")), "DateLBL");
    NumberCorrect = place(makeLabel(QStringLiteral("Number Correct:")), "NumberCorrect");
    ScoreLBL = place(makeLabel(QStringLiteral("0")), "ScoreLBL");
    Label3 = place(makeLabel(QStringLiteral("OUT OF")), "Label3");
    TotalLBL = place(makeLabel(QStringLiteral("15")), "TotalLBL");

    Label4 = place(makeLabel(QStringLiteral("Question Asked:")), "Label4");
    YourAns = place(makeLabel(QStringLiteral("Your Answer:")), "YourAns");
    Label5 = place(makeLabel(QStringLiteral("Correct Answer:")), "Label5");
    Label6 = place(makeLabel(QStringLiteral("Correct Or Incorrect:")), "Label6");

    for (int n = 1; n <= 15; ++n) {
        const QString design = QStringLiteral("Question%1").arg(n);
        auto rowLabel = [this, n](Column column, const QString& caption) {
            QLabel* label = makeLabel(caption);
            label->setObjectName(QString::fromLatin1(Columns[column].name) + QString::number(n));
            label->setGeometry(rowRect(n, column));
            return label;
        };
        Q[n] = rowLabel(Question, design);
        Ans[n] = rowLabel(Answer, design);
        Cans[n] = rowLabel(CorrectAnswer, TimedTest::correctAnswers().at(n - 1));
        Correct[n] = rowLabel(Verdict, design);
    }

    SaveResults = addButton("SaveResults", QStringLiteral("shell/save_results_button"), QStringLiteral("Save Results"),
                            &TimedTestResultsWindow::SaveResults_Click);
    PrintResults = addButton("PrintResults", QStringLiteral("shell/print_results_button"),
                             QStringLiteral("Print Results"), &TimedTestResultsWindow::PrintResults_Click);
    ExitButton = addButton("ExitButton", QStringLiteral("shell/exit_button"), QStringLiteral("Exit"),
                           &TimedTestResultsWindow::ExitButton_Click);
}

QLabel* TimedTestResultsWindow::makeLabel(const QString& caption)
{
    auto* label = new QLabel(caption, this);
    // A pupil's name or answer is shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

void TimedTestResultsWindow::showResults(const TimedTest::Results& results)
{
    m_results = results;
    m_lastSave = {};
    StudentNamELBL->setText(QStringLiteral("Student Name: ") + results.name);
    MyTime->setText(results.timeTaken);
    DateLBL->setText(QStringLiteral("Date: ") + results.date);
    ScoreLBL->setText(results.score);
    TotalLBL->setText(results.total);
    for (int n = 1; n <= 15; ++n) {
        const TimedTest::Row& row = results.rows.at(n - 1);
        Q[n]->setText(row.question);
        Ans[n]->setText(row.answer);
        Cans[n]->setText(row.correct);
        Correct[n]->setText(row.verdict);
    }
    // The window opens on Save Results, never on Exit: the Enter that finished the test, held
    // down, must not close it unsaved.
    SaveResults->setFocus(Qt::TabFocusReason);
}

void TimedTestResultsWindow::SaveResults_Click()
{
    showSaveOutcome(saveResults(TimedTest::resultsFilePrefix(), m_results.name,
                                TimedTest::resultsFileSuffix(m_results.date, m_results.time),
                                TimedTest::resultsLines(m_results), &m_lastSave));
}

void TimedTestResultsWindow::PrintResults_Click()
{
    // The buttons stay off the page: hide them and narrow the window to the part that is printed.
    SaveResults->hide();
    PrintResults->hide();
    ExitButton->hide();
    setFixedWidth(printWidth());
    showPrintOutcome(
        Printing::printDocument(TimedTest::printedPage(m_results), TimedTest::resultsFilePrefix() + m_results.name));
    SaveResults->show();
    PrintResults->show();
    ExitButton->show();
    setFixedWidth(fullWidth());
}

void TimedTestResultsWindow::ExitButton_Click()
{
    Forms::close(this);
}

void TimedTestResultsWindow::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    const int left = twips::px(60);
    const int right = twips::px(RuleRight);
    auto rule = [&](int topTwips) { painter.drawLine(left, twips::px(topTwips), right, twips::px(topTwips)); };
    // Heavier lines frame the header and the column headings; light ones part the rows.
    rule(900);
    rule(HeadingTop + LabelHeight + 60);
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    for (int n = 1; n <= 15; ++n)
        rule(rowTop(n) + LabelHeight + 60);
}
