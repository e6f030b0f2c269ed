#include "review/LevelReportWindow.h"

#include "core/ResultsFormat.h"
#include "kit/Accessibility.h"

#include "kit/FittedWords.h"
#include "kit/Forms.h"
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

// The column headings, one set over each block, each heading as wide in both blocks: from its own
// left to the column's rule in the narrower block. They may take two or three lines, down to the
// heading rule, and break only between words. A heading that fits one line keeps to one.
struct Heading {
    const char* name;
    const char* text;
    int left[2]; // in the left block, in the right block
    int top;
    int width;
};
constexpr int HeadingHeight = 1860 - 1080 - 30;
const Heading Headings[] = {
    {"questionHeading", QT_TRANSLATE_NOOP("LevelReportWindow", "Question Asked:"), {0, 6360}, 1080, 1160},
    {"answerHeading", QT_TRANSLATE_NOOP("LevelReportWindow", "Your Answer:"), {1440, 7560}, 1080, 1160},
    {"rightAnswerHeading", QT_TRANSLATE_NOOP("LevelReportWindow", "Correct Answer:"), {2640, 9000}, 1080, 1160},
    {"verdictHeading", QT_TRANSLATE_NOOP("LevelReportWindow", "Correct Or Incorrect:"), {3840, 10200}, 1080, 1400},
    {"secondsHeading", QT_TRANSLATE_NOOP("LevelReportWindow", "Time To Answer"), {5400, 11690}, 960, 840},
};
// The headings' type: "Your Answer:" fits its column on one line.
constexpr int HeadingPixels = 11;

QFont reportFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

const layout::Place Layout[] = {
    {"pupilNameLabel", 120, 120, 5055, 255},
    {"dateLabel", 120, 480, 5055, 255},
    {"timeTakenCaption", 7800, 120, 2175, 255},
    {"timeTakenLabel", 10080, 120, 855, 255},
    {"secondsCaption", 11280, 120, 1095, 255},
    {"scoreCaption", 7800, 480, 2175, 255},
    {"scoreLabel", 10080, 480, 495, 255},
    {"outOfCaption", 10680, 480, 975, 255},
    {"totalLabel", 11760, 480, 615, 255},
    {"saveButton", 12600, 120},
    {"printButton", 12600, 1560},
    {"exitButton", 12600, 6600},
};
} // namespace

LevelReportWindow::LevelReportWindow()
    : Form(Kind, tr("Here are your results"), twips::size(WidthTwips, HeightTwips))
{
    useLayout(Layout);
    createHeader();
    createColumnHeadings();
    createRows();

    saveButton = addButton("saveButton", QStringLiteral("shell/save_results_button"), tr("Save Results"),
                           &LevelReportWindow::saveReport);
    printButton = addButton("printButton", QStringLiteral("shell/print_results_button"), tr("Print Results"),
                            &LevelReportWindow::printReport);
    exitButton =
        addButton("exitButton", QStringLiteral("shell/exit_button"), tr("Exit"), &LevelReportWindow::closeReport);
}

void LevelReportWindow::createHeader()
{
    pupilNameLabel = addLabel("pupilNameLabel", tr("Student Name: %1").arg(QString()));
    dateLabel = addLabel("dateLabel", tr("Date: %1").arg(QString()));
    QLabel* timeTakenCaption = addLabel("timeTakenCaption", tr("Time To Complete:"));
    timeTakenLabel = addLabel("timeTakenLabel", tr("Seconds"));
    QLabel* secondsCaption = addLabel("secondsCaption", tr("Seconds"));
    QLabel* scoreCaption = addLabel("scoreCaption", tr("Number Correct:"));
    scoreLabel = addLabel("scoreLabel", QStringLiteral("0"));
    QLabel* outOfCaption = addLabel("outOfCaption", tr("OUT OF"));
    totalLabel = addLabel("totalLabel", tr("Total"));
    for (QLabel* header : {pupilNameLabel, dateLabel, secondsCaption, timeTakenCaption, scoreCaption, timeTakenLabel,
                           scoreLabel, outOfCaption, totalLabel})
        header->setFont(reportFont(14));
    // A longer translation of a caption is set smaller to fit its place.
    for (QLabel* caption : {timeTakenCaption, secondsCaption, scoreCaption, outOfCaption})
        FittedWords::show(caption, caption->text());
    timeTakenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scoreLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void LevelReportWindow::createColumnHeadings()
{
    for (int block = 0; block < 2; ++block) {
        for (const Heading& heading : Headings) {
            const int height = HeadingHeight + (1080 - heading.top);
            QLabel* label =
                addLabel(QLatin1String(heading.name) + QLatin1String(block == 0 ? "Left" : "Right"), tr(heading.text),
                         twips::rect(heading.left[block], heading.top, heading.width, height));
            label->setFont(reportFont(HeadingPixels));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            label->setContentsMargins(4, 0, 2, 2);
        }
    }
}

void LevelReportWindow::createRows()
{
    for (int n = 1; n <= Rows; ++n) {
        const int* lefts = n <= RowsPerBlock ? LeftBlock : RightBlock;
        const int top = rowTop(n <= RowsPerBlock ? n : n - RowsPerBlock);
        auto cell = [&](const char* name, const char* text, int column, int width) {
            QLabel* label = addLabel(QLatin1String(name) + QString::number(n), QString::fromLatin1(text),
                                     twips::rect(lefts[column], top, width, RowHeight));
            label->setFont(reportFont(13));
            // Rows 1 and 21 lie level: in flat review each is read as a line of its own.
            Accessibility::readInBand(label,
                                      n <= RowsPerBlock ? Accessibility::Band::Upper : Accessibility::Band::Lower);
            return label;
        };
        questionCells[n] = cell("questionCell", "Question1", 0, CellWidth);
        answerCells[n] = cell("answerCell", "Question1", 1, CellWidth);
        rightAnswerCells[n] = cell("rightAnswerCell", "Question1", 2, CellWidth);
        verdictCells[n] = cell("verdictCell", "Question1", 3, CellWidth);
        secondsCells[n] = cell("secondsCell", "Time", 4, TimeWidth);
    }
}

QLabel* LevelReportWindow::addLabel(const char* name, const QString& text)
{
    return addLabel(QString::fromLatin1(name), text, placeOf(name).rect());
}

QLabel* LevelReportWindow::addLabel(const QString& name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every cell shows its text as it is; a name like "<b>" is not markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void LevelReportWindow::onCreated()
{
    SoundCue(QStringLiteral("\\ENDLVL.WAV"));
}

void LevelReportWindow::showLevel(ReviewResultsFile::Record level)
{
    m_record = std::move(level);
    m_saving.forget();
    // The record's date as the file holds it, after "Date: " in the pupil's language.
    dateLabel->setText(m_record.dateText.isEmpty() ? QString() : tr("Date: %1").arg(m_record.dateText));
    timeTakenLabel->setText(m_record.timeTaken);
    FittedWords::show(pupilNameLabel, tr("Student Name: %1").arg(m_record.name));
    totalLabel->setText(m_record.total);
    scoreLabel->setText(m_record.score);
    // Every level fills exactly its own rows, whatever its length.
    showRows(ReviewResultsFile::rowsForTotal(m_record.total));
    // Said once, with Save Results as the window opens on it.
    Accessibility::sayWithFocus(
        saveButton, Accessibility::spokenScore(m_record.name, m_record.score, m_record.total, m_record.timeTaken));
    // The report opens on Save Results, never on Exit: a held Enter must not close it unsaved.
    saveButton->setFocus(Qt::TabFocusReason);
}

void LevelReportWindow::showRows(int count)
{
    count = qBound(0, count, int(Rows));
    for (int n = 1; n <= count; ++n) {
        const ReviewResultsFile::Row row = m_record.rows.value(n - 1);
        questionCells[n]->setText(row.question);
        // The file keeps its English words; the report shows them in the pupil's language.
        // "No Answer" in another language may be longer than the column: set smaller to fit.
        FittedWords::show(answerCells[n], row.answer == ResultsFormat::NoAnswer ? tr("No Answer") : row.answer);
        rightAnswerCells[n]->setText(row.rightAnswer);
        bool right = false;
        verdictCells[n]->setText(
            ResultsFormat::readVerdict(row.verdict, &right) ? (right ? tr("Correct") : tr("Incorrect")) : row.verdict);
        secondsCells[n]->setText(row.seconds);
    }
    for (int n = 1; n <= Rows; ++n)
        for (QLabel* cell : {questionCells[n], answerCells[n], rightAnswerCells[n], verdictCells[n], secondsCells[n]})
            cell->setVisible(n <= count);
    update();
}

void LevelReportWindow::saveReport()
{
    const std::optional<ReviewResultsFile::Layout> layout = ReviewResultsFile::layoutFor(m_record.total);
    // A report never filled from a level has nothing to save.
    if (!layout)
        return;
    m_saving.save({ReviewResultsFile::fileNamePrefix(),
                   m_record.name,
                   ReviewResultsFile::fileNameSuffix(m_record),
                   ReviewResultsFile::lines(m_record, *layout),
                   {}},
                  showSaveOutcome);
}

void LevelReportWindow::printReport()
{
    // The page is the report as the pupil sees it, both blocks, left of the buttons.
    printResultsWindow(this, twips::px(PageWidthTwips), ReviewResultsFile::fileNamePrefix() + m_record.name,
                       printButton);
}

void LevelReportWindow::closeReport()
{
    Forms::close(this);
}

void LevelReportWindow::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    const int reportWidth = twips::px(PageWidthTwips);

    // Every other row lightly banded, so a row reads across without a ruler.
    const int lastRowBottom = twips::px(rowTop(RowsPerBlock) + 300);
    for (int block = 0; block < 2; ++block) {
        const int left = block == 0 ? 0 : twips::px(BlockRule) + 1;
        const int right = block == 0 ? twips::px(BlockRule) - 1 : reportWidth - 2;
        for (int k = 1; k <= RowsPerBlock; ++k) {
            const int n = k + block * RowsPerBlock;
            if (questionCells[n]->isHidden() || k % 2 == 1)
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
            if (questionCells[k + block * RowsPerBlock]->isHidden())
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
