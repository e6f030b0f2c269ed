#include "timedtest/TimedTestResultsWindow.h"

#include "kit/Accessibility.h"

#include "kit/FittedWords.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/Twips.h"
#include "notices/SavingNotices.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int ClientWidth = 12615;
constexpr int ClientHeight = 8685;
// The printed page: the client area left of the button strip (from Left 10680).
constexpr int PageWidth = 10575;

constexpr int LabelHeight = 360;
constexpr int RowTop = 1560;
constexpr int RowPitch = 480;
constexpr int HeadingTop = 1080;
constexpr int RuleRight = 10560;

constexpr layout::Place Places[] = {
    {"pupilNameLabel", 120, 120, 5055, LabelHeight},
    {"timeTakenCaption", 5880, 120, 2280, LabelHeight},
    {"secondsTakenLabel", 8160, 120, 1200, LabelHeight},
    {"secondsWordLabel", 9360, 120, 1320, LabelHeight},
    {"dateLabel", 120, 480, 5055, LabelHeight},
    {"numberCorrectCaption", 5880, 480, 2280, LabelHeight},
    {"scoreLabel", 8160, 480, 600, LabelHeight},
    {"outOfLabel", 8760, 480, 1080, LabelHeight},
    {"totalLabel", 9840, 480, 720, LabelHeight},

    {"questionHeading", 120, HeadingTop, 2160, LabelHeight},
    {"answerHeading", 2280, HeadingTop, 2040, LabelHeight},
    {"correctAnswerHeading", 4320, HeadingTop, 3120, LabelHeight},
    {"verdictHeading", 7440, HeadingTop, 3120, LabelHeight},

    {"saveButton", 10680, 120},
    {"printButton", 10680, 1560},
    {"exitButton", 10680, 7320},
};

int rowTop(int n)
{
    return RowTop + RowPitch * (n - 1);
}

// The four columns of the fifteen rows; a row's labels lie at its top.
enum Column { Question, Answer, CorrectAnswer, Verdict };
constexpr layout::Place Columns[] = {
    {"questionLabels", 120, 0, 1575, LabelHeight},
    {"answerLabels", 2280, 0, 1575, LabelHeight},
    {"correctAnswerLabels", 4680, 0, 1575, LabelHeight},
    {"verdictLabels", 7920, 0, 1575, LabelHeight},
};

QRect rowRect(int n, Column column)
{
    layout::Place place = Columns[column];
    place.top = rowTop(n);
    return place.rect();
}

} // namespace

TimedTestResultsWindow::TimedTestResultsWindow()
    : Form(Kind, tr("Practice %1 Assessment Complete").arg(programShortName()), twips::size(ClientWidth, ClientHeight))
{
    setAccessibleDescription(tr("Test results"));
    useLayout(Places);
    pupilNameLabel = place(makeLabel(tr("Student Name:")), "pupilNameLabel");
    timeTakenCaption = place(makeLabel(tr("Time To Complete:")), "timeTakenCaption");
    secondsTakenLabel = place(makeLabel(tr("Seconds")), "secondsTakenLabel");
    secondsWordLabel = place(makeLabel(tr("Seconds")), "secondsWordLabel");
    dateLabel = place(makeLabel(tr("Date:")), "dateLabel");
    numberCorrectCaption = place(makeLabel(tr("Number Correct:")), "numberCorrectCaption");
    scoreLabel = place(makeLabel(QStringLiteral("0")), "scoreLabel");
    outOfLabel = place(makeLabel(tr("OUT OF")), "outOfLabel");
    totalLabel = place(makeLabel(QString::number(TimedTest::Rows)), "totalLabel");

    questionHeading = place(makeLabel(tr("Question Asked:")), "questionHeading");
    answerHeading = place(makeLabel(tr("Your Answer:")), "answerHeading");
    correctAnswerHeading = place(makeLabel(tr("Correct Answer:")), "correctAnswerHeading");
    verdictHeading = place(makeLabel(tr("Correct Or Incorrect:")), "verdictHeading");

    // A longer translation of a caption is set smaller to fit its place.
    for (QLabel* caption : {timeTakenCaption, secondsWordLabel, numberCorrectCaption, outOfLabel, questionHeading,
                            answerHeading, correctAnswerHeading, verdictHeading})
        FittedWords::show(caption, caption->text());

    for (int n = 1; n <= TimedTest::Rows; ++n) {
        const QString design = QStringLiteral("Question%1").arg(n);
        auto rowLabel = [this, n](Column column, const QString& caption) {
            QLabel* label = makeLabel(caption);
            label->setObjectName(QString::fromLatin1(Columns[column].name) + QString::number(n));
            label->setGeometry(rowRect(n, column));
            return label;
        };
        questionLabels[n] = rowLabel(Question, design);
        answerLabels[n] = rowLabel(Answer, design);
        correctAnswerLabels[n] = rowLabel(CorrectAnswer, TimedTest::correctAnswers().at(n - 1));
        verdictLabels[n] = rowLabel(Verdict, design);
    }

    saveButton = addButton("saveButton", QStringLiteral("shell/save_results_button"), tr("Save Results"),
                           &TimedTestResultsWindow::saveResultsFile);
    printButton = addButton("printButton", QStringLiteral("shell/print_results_button"), tr("Print Results"),
                            &TimedTestResultsWindow::printResults);
    exitButton =
        addButton("exitButton", QStringLiteral("shell/exit_button"), tr("Exit"), &TimedTestResultsWindow::closeResults);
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

void TimedTestResultsWindow::showResults(const TimedTest::Results& results, bool timeRanOut)
{
    // Said once, with Save Results as the window opens on it; the focus back on it after a notice
    // says the button alone, so the score is not repeated after each OK.
    Accessibility::sayWithFocus(
        saveButton,
        (timeRanOut ? tr("Time is up!") + QLatin1Char(' ') : QString())
            + Accessibility::spokenScore(results.name, results.score, results.total, results.timeTaken));
    m_results = results;
    m_saving.forget();
    FittedWords::show(pupilNameLabel, tr("Student Name: %1").arg(results.name));
    secondsTakenLabel->setText(results.timeTaken);
    dateLabel->setText(tr("Date: %1").arg(results.date));
    scoreLabel->setText(results.score);
    totalLabel->setText(results.total);
    for (int n = 1; n <= TimedTest::Rows; ++n) {
        const TimedTest::Row& row = results.rows.at(n - 1);
        questionLabels[n]->setText(row.question);
        answerLabels[n]->setText(row.answer);
        // A blank answer shows nothing; heard as nothing, the row would sound answered.
        answerLabels[n]->setAccessibleName(row.answer.trimmed().isEmpty() ? tr("no answer") : QString());
        correctAnswerLabels[n]->setText(row.correct);
        // The file keeps the English verdict; the window shows it in the pupil's language.
        bool right = false;
        verdictLabels[n]->setText(
            ResultsFormat::readVerdict(row.verdict, &right) ? (right ? tr("Correct") : tr("Incorrect")) : row.verdict);
    }
    // The window opens on Save Results, never on Exit: the Enter that finished the test, held
    // down, must not close it unsaved.
    saveButton->setFocus(Qt::TabFocusReason);
}

void TimedTestResultsWindow::saveResultsFile()
{
    m_saving.save({TimedTest::resultsFilePrefix(),
                   m_results.name,
                   TimedTest::resultsFileSuffix(m_results.date, m_results.time),
                   TimedTest::resultsLines(m_results),
                   {}},
                  showSaveOutcome);
}

void TimedTestResultsWindow::printResults()
{
    // The page is the window as the pupil sees it, left of the buttons.
    printResultsWindow(this, twips::px(PageWidth), TimedTest::resultsFilePrefix() + m_results.name, printButton);
}

void TimedTestResultsWindow::closeResults()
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
    for (int n = 1; n <= TimedTest::Rows; ++n)
        rule(rowTop(n) + LabelHeight + 60);
}
