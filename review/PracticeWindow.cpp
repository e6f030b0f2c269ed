#include "review/PracticeWindow.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/ConfirmQuitNotice.h"
#include "review/EasierLevelOffer.h"
#include "review/HarderLevelOffer.h"
#include "core/PracticeRules.h"

#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <initializer_list>

namespace {
const layout::Place Layout[] = {
    {"Target1", 0, 1560},
    {"Target2", 5280, 960},
    {"Target3", 2880, 4080},
    {"Target4", 7440, 3960},
    {"Target5", 10320, 1560},
    {"Lvl1Banner", 0, 0},
    {"Lvl2Banner", 0, 0},
    {"Lvl3Banner", 0, 0},
    {"Lvl4Banner", 0, 0},
    {"Lvl5Banner", 0, 0},
    {"NumCorrectBanner", 2640, 120},
    {"CorrectCountLBL", 3360, 480, 690, 390},
    {"Label1", 4080, 480, 1170, 390},
    {"TotalCountLBL", 5280, 480, 690, 390},
    {"NumIncorrectBanner", 6840, 120},
    {"IncorrectCountLBL", 7680, 480, 570, 390},
    {"Label3", 8280, 480, 1170, 390},
    {"TotalCountLBL2", 9480, 480, 690, 390},
    {"Image1", 11040, 0},
    {"Time", 11040, 360, 2250, 450},
    // Where the question area stands while a question is up; it is parked outside otherwise.
    {"QBackground", 2640, 1320},
    {"QuestionLBL", 3360, 2280, 7350, 1620},
    {"HowToDoLBL", 2880, 3840, 7500, 330},
    {"GoBackButton", 8800, 1335},
    {"EraseAns", 2760, 4320},
    {"CheckAns", 8760, 4320},
    {"AnsTXT", 0, 0, 1200, 600},
    {"CorrectBanner", 3720, 2160},
    {"SorryBanner", 3720, 2160},
    {"ExitButton", 11520, 6720},
};
// Left of every parked control: outside the client area.
const int ParkedLeft = 13680;

void park(QWidget* widget)
{
    widget->move(twips::pos(ParkedLeft, 0));
}

// The question: navy figures with a white rim, so they stand out from the light and the darker end
// of the panel alike. Rimmed glyphs are costly to stroke, so each character is drawn
// once and reused; a new question then only places a few ready pictures.
class QuestionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QFontMetricsF metrics(font());
        const qreal baseline = (height() + metrics.capHeight()) / 2.0;
        QPainter painter(this);
        qreal x = 6;
        for (QChar character : text()) {
            if (!character.isSpace()) {
                const QPixmap& glyph = glyphFor(character, metrics);
                painter.drawPixmap(QPointF(x - Margin, baseline - metrics.ascent() - Margin), glyph);
            }
            x += metrics.horizontalAdvance(character);
        }
    }

private:
    static constexpr int Margin = 6;

    const QPixmap& glyphFor(QChar character, const QFontMetricsF& metrics)
    {
        const qreal dpr = devicePixelRatioF();
        if (m_glyphFont != font() || m_glyphDpr != dpr) {
            m_glyphs.clear();
            m_glyphFont = font();
            m_glyphDpr = dpr;
        }
        auto found = m_glyphs.find(character);
        if (found != m_glyphs.end())
            return *found;
        const QSizeF size(metrics.horizontalAdvance(character) + 2 * Margin, metrics.height() + 2 * Margin);
        QPixmap glyph((size * dpr).toSize());
        glyph.setDevicePixelRatio(dpr);
        glyph.fill(Qt::transparent);
        QPainterPath path;
        path.addText(Margin, Margin + metrics.ascent(), font(), QString(character));
        QPainter painter(&glyph);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.fillPath(path, palette().color(foregroundRole()));
        return *m_glyphs.insert(character, glyph);
    }

    QHash<QChar, QPixmap> m_glyphs;
    QFont m_glyphFont;
    qreal m_glyphDpr = 0;
};

void styleLabel(QLabel* label, const QString& text, int pixelSize, const QString& colour,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    label->setText(text);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    // A palette rather than a style sheet: labels that change with every answer repaint faster.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    label->setAlignment(alignment);
}
} // namespace

PracticeWindow::PracticeWindow()
    : Form(Kind, QStringLiteral("Begin Radezo Ruda Review"), twips::size(13485, 8040),
           QStringLiteral("review/practice_background"))
{
    useLayout(Layout);
    setAccessibleDescription(QStringLiteral("Begin Radezo Ruda Review"));

    // The targets lie lowest: the question panel and the pad come up over them.
    for (int target = 1; target <= 5; ++target) {
        const QByteArray name = "Target" + QByteArray::number(target);
        Target[target] = addButton(name.constData(), QStringLiteral("review/target"),
                                   QStringLiteral("Target: click for a question"), [this, target] {
                                       m_lastTarget = target;
                                       Target_Click();
                                   });
    }

    for (int level = 1; level <= 5; ++level) {
        const QString words = QStringLiteral("Level %1").arg(level);
        const QByteArray name = "Lvl" + QByteArray::number(level) + "Banner";
        LvlBanner[level] = addPicture(name.constData(), QStringLiteral("review/level_plate"), words, words);
    }

    const QString white = QStringLiteral("#FFFFFF");
    auto label = [this](const char* name, const QString& text, int pixelSize, const QString& colour,
                        Qt::Alignment alignment, QLabel* created = nullptr) {
        QLabel* shown = place(created ? created : new QLabel(this), name);
        styleLabel(shown, text, pixelSize, colour, alignment);
        return shown;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    NumCorrectBanner = addPicture("NumCorrectBanner", QStringLiteral("review/num_correct_banner"),
                                  QStringLiteral("Number of Questions Correct"));
    CorrectCountLBL = label("CorrectCountLBL", QStringLiteral("0"), 22, white, right);
    Label1 = label("Label1", QStringLiteral("Out of "), 20, white, centred);
    TotalCountLBL = label("TotalCountLBL", QStringLiteral("0"), 22, white, left);
    NumIncorrectBanner = addPicture("NumIncorrectBanner", QStringLiteral("review/num_incorrect_banner"),
                                    QStringLiteral("Number of Questions Incorrect"));
    IncorrectCountLBL = label("IncorrectCountLBL", QStringLiteral("0"), 22, white, right);
    Label3 = label("Label3", QStringLiteral("Out of "), 20, white, centred);
    TotalCountLBL2 = label("TotalCountLBL2", QStringLiteral("0"), 22, white, left);
    Image1 = addPicture("Image1", QStringLiteral("review/time_plate"), QStringLiteral("Time In Seconds"));
    Time = label("Time", QStringLiteral("0"), 24, white, Qt::AlignCenter);

    QBackground = addPicture("QBackground", QStringLiteral("review/question_panel"));
    // The panel and the pad's backs come and go with every question: drawn on their slice of the
    // background, they do not make the background and the targets beneath them repaint.
    QBackground->setBackdrop(background());
    // Drawn as a picture, the question is told to a screen reader by its accessible name.
    QuestionLBL =
        label("QuestionLBL", QStringLiteral("Question"), 96, QStringLiteral("#1B3A6B"), left, new QuestionLabel(this));
    HowToDoLBL = label("HowToDoLBL", QStringLiteral("Click in your answer in the box below."), 18,
                       QStringLiteral("#1B3A6B"), left);
    GoBackButton = addButton("GoBackButton", QStringLiteral("review/go_back_button"), QStringLiteral("Go Back"),
                             &PracticeWindow::GoBackButton_Click);
    EraseAns = addButton("EraseAns", QStringLiteral("review/erase_answer_button"), QStringLiteral("Erase Answer"),
                         &PracticeWindow::EraseAns_Click);
    CheckAns = addButton("CheckAns", QStringLiteral("review/check_answer_button"), QStringLiteral("Check Answer"),
                         &PracticeWindow::CheckAns_Click);

    // The answer field is a store the pad writes into; it stays outside the window, hidden, and the
    // pupil answers on the pad only, so it takes no focus and a screen reader never meets it.
    AnsTXT = place(new QLineEdit(this), "AnsTXT");
    AnsTXT->setText(QStringLiteral("Answer"));
    AnsTXT->setFocusPolicy(Qt::NoFocus);
    connect(AnsTXT, &QLineEdit::textChanged, this, &PracticeWindow::AnsTXT_Change);

    // Parked outside the window until a question places them.
    for (QWidget* parked : std::initializer_list<QWidget*>{QBackground, QuestionLBL, HowToDoLBL, GoBackButton, EraseAns,
                                                           CheckAns, AnsTXT})
        park(parked);

    buildPad();

    CorrectBanner = addPicture("CorrectBanner", QStringLiteral("review/correct_banner"), QStringLiteral("Correct!"));
    SorryBanner = addPicture("SorryBanner", QStringLiteral("review/sorry_banner"), QStringLiteral("Sorry!"));
    for (Picture* banner : {CorrectBanner, SorryBanner}) {
        Accessibility::markAsAlert(banner);
        park(banner);
        banner->hide();
    }

    ExitButton = addButton("ExitButton", QStringLiteral("shell/exit_button"), QStringLiteral("Exit"),
                           &PracticeWindow::ExitButton_Click);

    QuestionTimer = makeTimer("QuestionTimer", 1000);
    connect(QuestionTimer, &QTimer::timeout, this, &PracticeWindow::QuestionTimer_Timer);
    ReviewTimer = makeTimer("ReviewTimer", 1000);
    connect(ReviewTimer, &QTimer::timeout, this, &PracticeWindow::ReviewTimer_Timer);
    CorrectTimer = makeTimer("CorrectTimer", 1000);
    connect(CorrectTimer, &QTimer::timeout, this, &PracticeWindow::CorrectTimer_Timer);
    WrongTimer = makeTimer("WrongTimer", 1000);
    connect(WrongTimer, &QTimer::timeout, this, &PracticeWindow::WrongTimer_Timer);
}

void PracticeWindow::Form_Load()
{
    HideOnes();
    HideTens();
    HideHundreds();
    QFont answerFont = AnsTXT->font();
    answerFont.setPointSize(24);
    AnsTXT->setFont(answerFont);
    HidePositions();
    // 72 points is 96 pixels on a 96-dot screen; the size is set in pixels so the question
    // keeps its place on the panel at any screen density.
    QFont questionFont = QuestionLBL->font();
    questionFont.setPixelSize(96);
    QuestionLBL->setFont(questionFont);
    for (int level = 1; level <= 5; ++level)
        LvlBanner[level]->hide();
    AnsTXT->clear();
    WrongTimer->stop();
    CorrectTimer->stop();
    hideQuestionArea();
    setTargetsEnabled(true);
    GoBackButton->hide();
    ReviewTimer->start();
    QuestionTimer->stop();
}

PracticeWindow* PracticeWindow::startLevel(const practice::ReviewChoice& choice)
{
    // An offer over the level that ends goes with it: its Stay would resume the wrong level.
    Forms::close<EasierLevelOffer>();
    Forms::close<HarderLevelOffer>();
    Forms::close<PracticeWindow>();
    PracticeWindow* window = Forms::show<PracticeWindow>();
    window->begin(practice::PracticeSession(choice));
    return window;
}

void PracticeWindow::begin(practice::PracticeSession session)
{
    m_session = std::move(session);
    const int level = m_session.choice().levelPractised();
    for (int n = 1; n <= 5; ++n)
        LvlBanner[n]->setHidden(n != level);
    AnsTXT->clear();
    WrongTimer->stop();
    CorrectTimer->stop();
    m_feedback = Feedback::None;
    hideQuestionArea();
    setTargetsEnabled(true);
    const QString total = QString::number(m_session.total());
    TotalCountLBL->setText(total);
    TotalCountLBL2->setText(total);
    showCounts();
}

void PracticeWindow::showCounts()
{
    CorrectCountLBL->setText(QString::number(m_session.correctCount()));
    IncorrectCountLBL->setText(QString::number(m_session.incorrectCount()));
    Time->setText(QString::number(m_session.levelSeconds()));
}

void PracticeWindow::setTargetsEnabled(bool enabled)
{
    for (int target = 1; target <= 5; ++target)
        Target[target]->setEnabled(enabled);
}

void PracticeWindow::setTargetsShown(bool shown)
{
    for (int target = 1; target <= 5; ++target)
        Target[target]->setVisible(shown);
}

void PracticeWindow::hideQuestionArea()
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{QuestionLBL, HowToDoLBL, EraseAns, CheckAns, AnsTXT, QBackground})
        widget->hide();
}

void PracticeWindow::ShowTargets()
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{QuestionLBL, HowToDoLBL, EraseAns, CheckAns, QBackground, GoBackButton})
        widget->show();
    setTargetsEnabled(false);
}

void PracticeWindow::PickAQuestion()
{
    SoundCue(QStringLiteral("\\OPEN.WAV"));
    m_session.present();
    QuestionLBL->setText(m_session.question());
    QuestionLBL->setAccessibleName(Accessibility::spokenQuestion(m_session.question()));
    for (QWidget* widget : std::initializer_list<QWidget*>{QuestionLBL, HowToDoLBL, EraseAns, CheckAns, QBackground})
        widget->show();
    setTargetsEnabled(false);
}

void PracticeWindow::Target_Click()
{
    // An empty pool has no question to give; the level's end is handled after the last answer.
    if (!m_session.hasQuestions())
        return;
    ShowTargets();
    PickAQuestion();
    ShowPositions();
    // The question's seconds count from here.
    QuestionTimer->start();
    // Enter checks the answer the digit keys build; Tab leads on to the pad and Go Back.
    CheckAns->setFocus(Qt::TabFocusReason);
}

void PracticeWindow::CheckAns_Click()
{
    // A second press during the Correct!/Sorry! pause, or a press with no question up, would judge a
    // question never asked.
    if (inFeedbackPause() || !m_session.awaitingAnswer())
        return;
    AnsTXT->hide();
    AnsTXT->setEnabled(false);
    TranslateAns();
    SeeCorrect();
    if (!Forms::isOpen(this))
        return;
    HideOnes();
    HideTens();
    HideHundreds();
    ClearPlaces();
}

void PracticeWindow::SeeCorrect()
{
    QuestionTimer->stop();
    if (m_session.judge(AnsTXT->text())) {
        m_feedback = Feedback::Correct;
        CorrectBanner->move(placeOf("CorrectBanner").pos());
        CorrectBanner->show();
        Accessibility::alert(CorrectBanner);
        CorrectTimer->start();
    } else {
        m_feedback = Feedback::Wrong;
        SorryBanner->move(placeOf("SorryBanner").pos());
        SorryBanner->show();
        Accessibility::alert(SorryBanner);
        WrongTimer->start();
    }
    showCounts();
    EndLVL();
    if (!Forms::isOpen(this))
        return;
    MonitorProgress();
}

void PracticeWindow::CorrectReset()
{
    AnsTXT->clear();
    CorrectBanner->hide();
    SorryBanner->hide();
    park(CorrectBanner);
    park(SorryBanner);
    GoBackButton->hide();
}

void PracticeWindow::CorrectTimer_Timer()
{
    feedbackStep(CorrectTimer);
}

void PracticeWindow::WrongTimer_Timer()
{
    feedbackStep(WrongTimer);
}

// Both feedback timers count the same pause down; the one that runs ends it.
void PracticeWindow::feedbackStep(QTimer* feedbackTimer)
{
    AnsTXT->hide();
    if (m_session.tickFeedback()) {
        CorrectReset();
        hideQuestionArea();
        setTargetsEnabled(true);
        feedbackTimer->stop();
        m_feedback = Feedback::None;
        // Ready for the next question: never left on Exit, where Space or Enter would ask to leave.
        focusTarget();
    }
}

void PracticeWindow::focusTarget()
{
    if (Target[m_lastTarget]->isEnabled() && Target[m_lastTarget]->isVisible())
        Target[m_lastTarget]->setFocus(Qt::TabFocusReason);
}

void PracticeWindow::returnFocus()
{
    if (m_session.awaitingAnswer() && !inFeedbackPause())
        CheckAns->setFocus(Qt::TabFocusReason);
    else if (!inFeedbackPause())
        focusTarget();
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace: EraseAns_Click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter judges one question, never the next one too.
        if (!event->isAutoRepeat())
            CheckAns_Click();
        return;
    default: Form::keyPressEvent(event);
    }
}

void PracticeWindow::holdForOffer()
{
    m_heldForOffer = true;
    CorrectTimer->stop();
    WrongTimer->stop();
    ReviewTimer->stop();
    setTargetsShown(false);
}

void PracticeWindow::resumeAfterOffer()
{
    if (!m_heldForOffer)
        return;
    m_heldForOffer = false;
    if (m_feedback == Feedback::None)
        return;
    (m_feedback == Feedback::Correct ? CorrectTimer : WrongTimer)->start();
    ReviewTimer->start();
    setTargetsShown(true);
}

void PracticeWindow::GoBackButton_Click()
{
    // Going back during the pause, or with no question up, would take away the records of a question
    // already judged.
    if (inFeedbackPause() || !m_session.awaitingAnswer())
        return;
    SoundCue(QStringLiteral("\\CLOSE.WAV"));
    m_session.goBack();
    QuestionTimer->stop();
    AnsTXT->clear();
    WrongTimer->stop();
    CorrectTimer->stop();
    hideQuestionArea();
    setTargetsEnabled(true);
    GoBackButton->hide();
    HideHundreds();
    HideTens();
    HideOnes();
    ClearPlaces();
}

void PracticeWindow::ExitButton_Click()
{
    Forms::show<ConfirmQuitNotice>();
}

void PracticeWindow::QuestionTimer_Timer()
{
    m_session.tickQuestion();
}

void PracticeWindow::ReviewTimer_Timer()
{
    m_session.tickLevel();
    Time->setText(QString::number(m_session.levelSeconds()));
}
