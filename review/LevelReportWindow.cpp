#include "review/LevelReportWindow.h"

#include "core/Clock.h"
#include "core/DateTexts.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/ResultsSaving.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/SavingNotices.h"

#include <QPainter>

namespace {

constexpr int RowsPerBlock = 20;
constexpr int RowHeight = 255;
constexpr int CellWidth = 1215;
constexpr int TimeWidth = 855;
// Lefts of the five cells of a row: question, answer, right answer, verdict, seconds.
constexpr int LeftBlock[5] = {120, 1440, 2640, 3960, 5280};
constexpr int RightBlock[5] = {6360, 7680, 9000, 10320, 11640};

// Rows 1 and 21 at 1920, rows 20 and 40 at 7605, evenly between.
int rowTop(int placeInBlock)
{
    return 1920 + (placeInBlock - 1) * (7605 - 1920) / (RowsPerBlock - 1);
}

// Where the ruled lines go, in twips.
constexpr int HeaderRule = 840;
constexpr int HeadingRule = 1860;
constexpr int BlockRule = 6270;
constexpr int ColumnRules[8] = {1400, 2600, 3800, 5240, 7520, 8960, 10160, 11600};

QFont reportFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

const layout::Place Layout[] = {
    {"StudentNamELBL", 120, 120, 5055, 255},
    {"DateLBL", 120, 480, 5055, 255},
    {"Label1_1", 7800, 120, 2175, 255},
    {"MyTime", 10080, 120, 855, 255},
    {"Label1_0", 11280, 120, 1095, 255},
    {"Label1_2", 7800, 480, 2175, 255},
    {"ScoreLBL", 10080, 480, 495, 255},
    {"Label3", 10680, 480, 975, 255},
    {"TotalLBL", 11760, 480, 615, 255},
    // Headings may take two or three lines: they have the room down to the heading rule.
    {"TitleLBL_0", 0, 1080, 1380, 750},
    {"TitleLBL_1", 1440, 1080, 1140, 750},
    {"Label5", 2640, 1080, 1200, 750},
    {"Label6", 3840, 1080, 1380, 750},
    {"Label2", 5400, 960, 840, 870},
    {"Label29", 6360, 1080, 1180, 750},
    {"Label30", 7560, 1080, 1380, 750},
    {"Label31", 9000, 1080, 1200, 750},
    {"Label32", 10200, 1080, 1380, 750},
    {"Label7", 11690, 960, 860, 870},
    {"SaveResults", 12600, 120},
    {"PrintResults", 12600, 1560},
    {"ExitButton", 12600, 6600},
    // The hand-over fields sit in the button column, beyond the printed width.
    {"Facts_0", 12600, 3000, 1890, 255},
    {"Facts_1", 12600, 3300, 1890, 255},
    {"Facts_2", 12600, 3600, 1890, 255},
    {"Facts_3", 12600, 3900, 1890, 255},
    {"Date2LBL", 12600, 4200, 1890, 255},
    {"TimeLBL2", 12600, 4500, 1890, 255},
    {"StudentNameTXT", 12600, 4800, 1890, 375},
};
} // namespace

LevelReportWindow::LevelReportWindow()
    : Form(Kind, QStringLiteral("Here are your results"), twips::size(WidthTwips, HeightTwips))
{
    useLayout(Layout);
    StudentNamELBL = addLabel("StudentNamELBL", QStringLiteral("Student Name: "));
    DateLBL = addLabel("DateLBL", QStringLiteral("Date: "));
    Label1[1] = addLabel("Label1_1", QStringLiteral("Time To Complete:"));
    MyTime = addLabel("MyTime", QStringLiteral("Seconds"));
    Label1[0] = addLabel("Label1_0", QStringLiteral("Seconds"));
    Label1[2] = addLabel("Label1_2", QStringLiteral("Number Correct:"));
    ScoreLBL = addLabel("ScoreLBL", QStringLiteral("0"));
    Label3 = addLabel("Label3", QStringLiteral("OUT OF"));
    TotalLBL = addLabel("TotalLBL", QStringLiteral("Total"));
    for (QLabel* header :
         {StudentNamELBL, DateLBL, Label1[0], Label1[1], Label1[2], MyTime, ScoreLBL, Label3, TotalLBL})
        header->setFont(reportFont(14));
    MyTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScoreLBL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto heading = [this](const char* name, const char* text) {
        QLabel* label = addLabel(name, QString::fromLatin1(text));
        label->setFont(reportFont(12));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setContentsMargins(4, 0, 2, 2);
        return label;
    };
    TitleLBL[0] = heading("TitleLBL_0", "Question Asked:");
    TitleLBL[1] = heading("TitleLBL_1", "Your Answer:");
    Label5 = heading("Label5", "Correct Answer:");
    Label6 = heading("Label6", "Correct Or Incorrect:");
    Label2 = heading("Label2", "Time To Answer");
    Label29 = heading("Label29", "Question Asked:");
    Label30 = heading("Label30", "Your Answer:");
    Label31 = heading("Label31", "Correct Answer:");
    Label32 = heading("Label32", "Correct Or Incorrect:");
    Label7 = heading("Label7", "Time To Answer");

    for (int n = 1; n <= Rows; ++n) {
        const int* lefts = n <= RowsPerBlock ? LeftBlock : RightBlock;
        const int top = rowTop(n <= RowsPerBlock ? n : n - RowsPerBlock);
        const QByteArray number = QByteArray::number(n);
        auto cell = [&](const char* prefix, const char* text, int column, int width) {
            QLabel* label = addLabel(QByteArray(prefix + number).constData(), QString::fromLatin1(text),
                                     twips::rect(lefts[column], top, width, RowHeight));
            label->setFont(reportFont(13));
            return label;
        };
        Q[n] = cell("Q", "Question1", 0, CellWidth);
        Ans[n] = cell("Ans", "Question1", 1, CellWidth);
        Cans[n] = cell("Cans", "Question1", 2, CellWidth);
        Correct[n] = cell("Correct", "Question1", 3, CellWidth);
        Time[n] = cell("Time", "Time", 4, TimeWidth);
    }

    SaveResults = addButton("SaveResults", QStringLiteral("shell/save_results_button"), QStringLiteral("Save Results"),
                            &LevelReportWindow::SaveResults_Click);
    PrintResults = addButton("PrintResults", QStringLiteral("shell/print_results_button"),
                             QStringLiteral("Print Results"), &LevelReportWindow::PrintResults_Click);
    ExitButton = addButton("ExitButton", QStringLiteral("shell/exit_button"), QStringLiteral("Exit"),
                           &LevelReportWindow::ExitButton_Click);

    // The hand-over fields sit in the button column, beyond the printed width.
    Facts[0] = addLabel("Facts_0", QStringLiteral("Addition"));
    Facts[1] = addLabel("Facts_1", QStringLiteral("Subtraction"));
    Facts[2] = addLabel("Facts_2", QStringLiteral("Multiplication"));
    Facts[3] = addLabel("Facts_3", QStringLiteral("Division"));
    Date2LBL = addLabel("Date2LBL", QString());
    TimeLBL2 = addLabel("TimeLBL2", QStringLiteral("Time"));
    StudentNameTXT = place(new QLineEdit(this), "StudentNameTXT");
}

QLabel* LevelReportWindow::addLabel(const char* name, const QString& text)
{
    return addLabel(name, text, placeOf(name).rect());
}

QLabel* LevelReportWindow::addLabel(const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every cell shows its text as it is; a name like "<b>" is not markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void LevelReportWindow::Form_Load()
{
    SoundCue(QStringLiteral("\\ENDLVL.WAV"));
    for (QLabel* fact : Facts)
        fact->hide();
    TimeLBL2->hide();
    StudentNameTXT->hide();
    Date2LBL->hide();
    // One reading of the clock, so the date and the time cannot straddle midnight.
    const QDateTime now = Clock::now();
    m_record.dateText = dateText(now.date());
    m_record.dateLine = QStringLiteral("Date: ") + m_record.dateText;
    m_record.timeText = timeText(now.time());
    DateLBL->setText(m_record.dateLine);
    Date2LBL->setText(m_record.dateText);
    TimeLBL2->setText(m_record.timeText);
}

void LevelReportWindow::showLevel(ReviewResultsFile::Record level)
{
    // The report's own date and time, taken as it opened, unless the record brings its own.
    if (level.dateText.isEmpty()) {
        level.dateLine = m_record.dateLine;
        level.dateText = m_record.dateText;
        level.timeText = m_record.timeText;
    }
    m_record = std::move(level);
    m_lastSave = {};
    DateLBL->setText(m_record.dateLine);
    Date2LBL->setText(m_record.dateText);
    TimeLBL2->setText(m_record.timeText);
    MyTime->setText(m_record.timeTaken);
    StudentNamELBL->setText(QStringLiteral("Student Name: ") + m_record.name);
    StudentNameTXT->setText(m_record.name);
    TotalLBL->setText(m_record.total);
    ScoreLBL->setText(m_record.score);
    for (int i = 0; i < 4; ++i)
        Facts[i]->setText(m_record.operations[i]);

    // Every level fills exactly its own rows, whatever its length.
    QStringList questions, answers, rightAnswers, verdicts, seconds;
    for (const ReviewResultsFile::Row& row : m_record.rows) {
        questions << row.question;
        answers << row.answer;
        rightAnswers << row.rightAnswer;
        verdicts << row.verdict;
        seconds << row.seconds;
    }
    fillRows(questions, answers, rightAnswers, verdicts, seconds, rowsForTotal(m_record.total));
    // The report opens on Save Results, never on Exit: a held Enter must not close it unsaved.
    SaveResults->setFocus(Qt::TabFocusReason);
}

int LevelReportWindow::rowsForTotal(const QString& total)
{
    bool ok = false;
    const int value = total.toInt(&ok);
    if (!ok || value < 1 || value > Rows || QString::number(value) != total)
        return 0;
    return value;
}

void LevelReportWindow::showRows(int count)
{
    for (int n = 1; n <= Rows; ++n)
        for (QLabel* cell : {Q[n], Ans[n], Cans[n], Correct[n], Time[n]})
            cell->setVisible(n <= count);
    update();
}

void LevelReportWindow::fillRows(const QStringList& questions, const QStringList& answers,
                                 const QStringList& rightAnswers, const QStringList& verdicts,
                                 const QStringList& seconds, int count)
{
    count = qBound(0, count, int(Rows));
    // List by list, as the record lists are kept.
    for (int n = 1; n <= count; ++n)
        Q[n]->setText(questions.value(n - 1));
    for (int n = 1; n <= count; ++n)
        Ans[n]->setText(answers.value(n - 1));
    for (int n = 1; n <= count; ++n)
        Cans[n]->setText(rightAnswers.value(n - 1));
    for (int n = 1; n <= count; ++n)
        Correct[n]->setText(verdicts.value(n - 1));
    for (int n = 1; n <= count; ++n)
        Time[n]->setText(seconds.value(n - 1));
    showRows(count);
}

void LevelReportWindow::SaveResults_Click()
{
    const QString& total = m_record.total;
    if (total == QLatin1String("40"))
        SaveResults40();
    else if (rowsForTotal(total) > 0)
        // A 39-question level, or a shorter one: the 39-question layout with a row per question.
        SaveResults39();
}

void LevelReportWindow::SaveResults39()
{
    const ReviewResultsFile::Record& r = m_record;
    showSaveOutcome(saveResults(ReviewResultsFile::fileNamePrefix(), r.name, ReviewResultsFile::fileNameSuffix(r),
                                ReviewResultsFile::lines(r, ReviewResultsFile::Layout::ThirtyNine), &m_lastSave));
}

void LevelReportWindow::SaveResults40()
{
    const ReviewResultsFile::Record& r = m_record;
    showSaveOutcome(saveResults(ReviewResultsFile::fileNamePrefix(), r.name, ReviewResultsFile::fileNameSuffix(r),
                                ReviewResultsFile::lines(r, ReviewResultsFile::Layout::Forty), &m_lastSave));
}

void LevelReportWindow::PrintResults_Click()
{
    SaveResults->hide();
    PrintResults->hide();
    StudentNameTXT->hide();
    Date2LBL->hide();
    ExitButton->hide();
    setFixedWidth(twips::px(PrintWidthTwips));

    showPrintOutcome(Printing::printDocument(ReviewResultsFile::printedPage(m_record),
                                             ReviewResultsFile::fileNamePrefix() + m_record.name));

    // The print may have opened a notice that closed every window; leave a closed one alone.
    if (!Forms::isOpen(this))
        return;
    setFixedWidth(twips::px(WidthTwips));
    SaveResults->show();
    PrintResults->show();
    StudentNameTXT->hide();
    Date2LBL->hide();
    ExitButton->show();
}

void LevelReportWindow::ExitButton_Click()
{
    Forms::close(this);
}

void LevelReportWindow::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    const int reportWidth = twips::px(PrintWidthTwips);

    // Every other row lightly banded, so a row reads across without a ruler.
    const int lastRowBottom = twips::px(rowTop(RowsPerBlock) + 300);
    for (int block = 0; block < 2; ++block) {
        const int left = block == 0 ? 0 : twips::px(BlockRule) + 1;
        const int right = block == 0 ? twips::px(BlockRule) - 1 : reportWidth - 2;
        for (int k = 1; k <= RowsPerBlock; ++k) {
            const int n = k + block * RowsPerBlock;
            if (Q[n]->isHidden() || k % 2 == 1)
                continue;
            const int top = twips::px(rowTop(k) - 22);
            painter.fillRect(QRect(QPoint(left, top), QPoint(right, top + twips::px(300) - 1)),
                             QColor(0xEE, 0xF2, 0xF8));
        }
    }

    // Fine rules under each row and between the columns.
    painter.setPen(QPen(QColor(0xB8, 0xBE, 0xC8), 1));
    for (int block = 0; block < 2; ++block) {
        const int left = block == 0 ? 0 : twips::px(BlockRule);
        const int right = block == 0 ? twips::px(BlockRule) : reportWidth;
        for (int k = 1; k <= RowsPerBlock; ++k) {
            if (Q[k + block * RowsPerBlock]->isHidden())
                continue;
            const int y = twips::px(rowTop(k) - 22 + 300);
            painter.drawLine(left, y, right, y);
        }
    }
    for (int x : ColumnRules)
        painter.drawLine(twips::px(x), twips::px(HeaderRule) + 4, twips::px(x), lastRowBottom);

    // Strong rules: under the header, under the headings, between the blocks, round the page.
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    painter.drawLine(0, twips::px(HeaderRule), reportWidth, twips::px(HeaderRule));
    painter.drawLine(0, twips::px(HeadingRule), reportWidth, twips::px(HeadingRule));
    painter.drawLine(twips::px(BlockRule), twips::px(HeaderRule), twips::px(BlockRule), lastRowBottom);
    painter.drawRect(QRect(1, 1, reportWidth - 2, height() - 2));
}
