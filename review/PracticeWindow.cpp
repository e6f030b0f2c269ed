#include "review/PracticeWindow.h"

#include "kit/Accessibility.h"
#include "kit/FittedWords.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/SoundCue.h"
#include "kit/Twips.h"
#include "notices/ConfirmQuitNotice.h"
#include "review/PlaceValuePad.h"

#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <initializer_list>

namespace {
const layout::Place Layout[] = {
    {"target1", 0, 1560},
    {"target2", 5280, 960},
    {"target3", 2880, 4080},
    {"target4", 7440, 3960},
    {"target5", 10320, 1560},
    {"levelPlate1", 0, 0},
    {"levelPlate2", 0, 0},
    {"levelPlate3", 0, 0},
    {"levelPlate4", 0, 0},
    {"levelPlate5", 0, 0},
    {"correctCountPlate", 2640, 120},
    {"correctCountLabel", 3360, 480, 690, 390},
    {"correctOutOfLabel", 4080, 480, 1170, 390},
    {"correctTotalLabel", 5280, 480, 690, 390},
    {"incorrectCountPlate", 6840, 120},
    {"incorrectCountLabel", 7680, 480, 570, 390},
    {"incorrectOutOfLabel", 8280, 480, 1170, 390},
    {"incorrectTotalLabel", 9480, 480, 690, 390},
    {"levelTimePlate", 11040, 0},
    {"levelTimeLabel", 11040, 360, 2250, 450},
    // Where the question area stands while a question is up; it is parked outside otherwise.
    {"questionPanel", 2640, 1320},
    {"questionLabel", 3360, 2280, 7350, 1620},
    {"howToLabel", 2880, 3840, 7500, 330},
    {"goBackButton", 8800, 1335},
    {"eraseAnswerButton", 2760, 4320},
    {"checkAnswerButton", 8760, 4320},
    {"correctBanner", 3720, 2160},
    {"sorryBanner", 3720, 2160},
    {"exitButton", 11520, 6720},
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
    : Form(Kind, tr("Begin %1 Review").arg(programShortName()), twips::size(13485, 8040),
           QStringLiteral("review/practice_background"))
{
    useLayout(Layout);
    setAccessibleDescription(tr("Begin %1 Review").arg(programShortName()));
    createControls();

    questionTimer = makeTimer("questionTimer", 1000);
    connect(questionTimer, &QTimer::timeout, this, &PracticeWindow::questionTick);
    levelTimer = makeTimer("levelTimer", 1000);
    connect(levelTimer, &QTimer::timeout, this, &PracticeWindow::levelTick);
    feedbackTimer = makeTimer("feedbackTimer", 1000);
    connect(feedbackTimer, &QTimer::timeout, this, &PracticeWindow::feedbackTick);
}

void PracticeWindow::createControls()
{
    // The targets lie lowest: the question panel and the pad come up over them.
    for (int target = 1; target <= 5; ++target) {
        const QByteArray name = "target" + QByteArray::number(target);
        targets[target] = addButton(name.constData(), QStringLiteral("review/target"),
                                    tr("Target: click for a question"), [this, target] { presentQuestion(target); });
    }
    // The five targets look alike; a screen reader tells them apart by where they stand.
    const char* const targetPlaces[] = {"",
                                        QT_TR_NOOP("top left"),
                                        QT_TR_NOOP("top middle"),
                                        QT_TR_NOOP("bottom left"),
                                        QT_TR_NOOP("bottom right"),
                                        QT_TR_NOOP("top right")};
    for (int target = 1; target <= 5; ++target) {
        const QString named = tr("%1, %2").arg(targets[target]->accessibleName(), tr(targetPlaces[target]));
        targets[target]->setAccessibleName(named);
        // Not the tooltip, which would be said after the name.
        targets[target]->setAccessibleDescription(named);
    }

    for (int level = 1; level <= 5; ++level) {
        const QString words = tr("Level %1").arg(level);
        const QByteArray name = "levelPlate" + QByteArray::number(level);
        levelPlates[level] = addPicture(name.constData(), QStringLiteral("review/level_plate"), words, words);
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
    correctCountPlate =
        addPicture("correctCountPlate", QStringLiteral("review/num_correct_banner"), tr("Number of Questions Correct"));
    correctCountLabel = label("correctCountLabel", QStringLiteral("0"), 22, white, right);
    correctOutOfLabel = label("correctOutOfLabel", tr("Out of "), 20, white, centred);
    correctTotalLabel = label("correctTotalLabel", QStringLiteral("0"), 22, white, left);
    incorrectCountPlate = addPicture("incorrectCountPlate", QStringLiteral("review/num_incorrect_banner"),
                                     tr("Number of Questions Incorrect"));
    incorrectCountLabel = label("incorrectCountLabel", QStringLiteral("0"), 22, white, right);
    incorrectOutOfLabel = label("incorrectOutOfLabel", tr("Out of "), 20, white, centred);
    incorrectTotalLabel = label("incorrectTotalLabel", QStringLiteral("0"), 22, white, left);
    // A longer translation of "Out of" is set smaller to fit its place.
    for (QLabel* outOf : {correctOutOfLabel, incorrectOutOfLabel})
        FittedWords::show(outOf, outOf->text());
    levelTimePlate = addPicture("levelTimePlate", QStringLiteral("review/time_plate"), tr("Time In Seconds"));
    levelTimeLabel = label("levelTimeLabel", QStringLiteral("0"), 24, white, Qt::AlignCenter);

    questionPanel = addPicture("questionPanel", QStringLiteral("review/question_panel"));
    // The panel comes and goes with every question: drawn on its slice of the background, it does
    // not make the background and the targets beneath it repaint.
    questionPanel->setBackdrop(background());
    // Drawn as a picture, the question is told to a screen reader by its accessible name.
    questionLabel =
        label("questionLabel", tr("Question"), 96, QStringLiteral("#1B3A6B"), left, new QuestionLabel(this));
    howToLabel = label("howToLabel", tr("Click in your answer in the box below."), 18, QStringLiteral("#1B3A6B"), left);
    goBackButton =
        addButton("goBackButton", QStringLiteral("review/go_back_button"), tr("Go Back"), &PracticeWindow::goBack);
    eraseAnswerButton = addButton("eraseAnswerButton", QStringLiteral("review/erase_answer_button"), tr("Erase Answer"),
                                  &PracticeWindow::eraseAnswer);
    checkAnswerButton = addButton("checkAnswerButton", QStringLiteral("review/check_answer_button"), tr("Check Answer"),
                                  &PracticeWindow::judgeAnswer);
    // Parked outside the window until a question places them.
    for (QWidget* parked : std::initializer_list<QWidget*>{questionPanel, questionLabel, howToLabel, goBackButton,
                                                           eraseAnswerButton, checkAnswerButton})
        park(parked);

    placeValuePad = new PlaceValuePad(this, background());
    connect(placeValuePad, &PlaceValuePad::digitClicked, this, &PracticeWindow::chooseDigit);
    padWords = new Announcer(this);

    correctBanner = addPicture("correctBanner", QStringLiteral("review/correct_banner"), tr("Correct!"));
    sorryBanner = addPicture("sorryBanner", QStringLiteral("review/sorry_banner"), tr("Sorry!"));
    for (Picture* banner : {correctBanner, sorryBanner}) {
        Accessibility::markAsAnnounced(banner);
        park(banner);
        banner->hide();
    }

    exitButton = addButton("exitButton", QStringLiteral("shell/exit_button"), tr("Exit"), &PracticeWindow::askToQuit);
}

void PracticeWindow::onCreated()
{
    // 72 points is 96 pixels on a 96-dot screen; the size is set in pixels so the question
    // keeps its place on the panel at any screen density.
    QFont questionFont = questionLabel->font();
    questionFont.setPixelSize(96);
    questionLabel->setFont(questionFont);
    for (int level = 1; level <= 5; ++level)
        levelPlates[level]->hide();
    showQuestionArea(false);
    setTargetsEnabled(true);
    goBackButton->hide();
    followClocks();
}

void PracticeWindow::begin(review::ReviewSession session)
{
    m_session = std::move(session);
    m_entry = {};
    const int level = m_session.choice().levelPractised();
    for (int n = 1; n <= 5; ++n)
        levelPlates[n]->setHidden(n != level);
    showQuestionArea(false);
    setTargetsEnabled(true);
    // The level the plate shows, said with the target the level opens on (a new level after a
    // change too, as it opens in a new window).
    Accessibility::sayWithFocus(QList<QWidget*>(targets.begin() + 1, targets.end()),
                                levelPlates[level]->accessibleName());
    const QString total = QString::number(m_session.total());
    correctTotalLabel->setText(total);
    incorrectTotalLabel->setText(total);
    showCounts();
    followClocks();
}

void PracticeWindow::followClocks()
{
    // Only a change starts or stops a timer: starting a running one would put its next second off.
    const std::pair<QTimer*, bool> clocks[] = {{questionTimer, m_session.questionClockRuns()},
                                               {levelTimer, m_session.levelClockRuns()},
                                               {feedbackTimer, m_session.feedbackClockRuns()}};
    for (const auto& [timer, runs] : clocks) {
        if (runs != timer->isActive())
            runs ? timer->start() : timer->stop();
    }
}

void PracticeWindow::showCounts()
{
    correctCountLabel->setText(QString::number(m_session.correctCount()));
    incorrectCountLabel->setText(QString::number(m_session.incorrectCount()));
    levelTimeLabel->setText(QString::number(m_session.levelSeconds()));
}

void PracticeWindow::setTargetsEnabled(bool enabled)
{
    for (int target = 1; target <= 5; ++target)
        targets[target]->setEnabled(enabled);
}

void PracticeWindow::setTargetsShown(bool shown)
{
    for (int target = 1; target <= 5; ++target)
        targets[target]->setVisible(shown);
}

void PracticeWindow::showQuestionArea(bool shown)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{questionLabel, howToLabel, eraseAnswerButton,
                                                           checkAnswerButton, questionPanel})
        widget->setVisible(shown);
}

void PracticeWindow::presentQuestion(int target)
{
    m_lastTarget = target;
    // An empty pool has no question to give; the level's end is handled after the last answer.
    if (!m_session.present())
        return;
    SoundCue(QStringLiteral("\\OPEN.WAV"));
    for (QWidget* widget : std::initializer_list<QWidget*>{questionPanel, goBackButton, checkAnswerButton,
                                                           eraseAnswerButton, questionLabel, howToLabel}) {
        widget->move(placeOf(widget->objectName().toLatin1().constData()).pos());
        widget->show();
    }
    questionLabel->setText(m_session.question());
    questionLabel->setAccessibleName(Accessibility::spokenQuestion(m_session.question()));
    m_entry = review::PadEntry(m_session.rightAnswer());
    drawPad(false);
    // The question's seconds count from here.
    followClocks();
    // Enter checks the answer the digit keys build; Tab leads on to the pad and Go Back. A screen
    // reader says the button with its description: the question and the pad's places. The focus
    // goes there before the targets are disabled, straight from the target: a disabled target
    // with the focus would hand it on along the Tab order, each step an event a screen reader reads.
    checkAnswerButton->setFocus(Qt::TabFocusReason);
    setTargetsEnabled(false);
}

void PracticeWindow::judgeAnswer()
{
    // A second press during the Correct!/Sorry! pause, or a press with no question up, is not
    // judged: the session says so.
    const review::ReviewSession::Outcome outcome = m_session.judge(m_entry.answer());
    if (!outcome.judged)
        return;
    // The pad goes away: a digit of it with the focus would hand it on to Exit. The focus waits on
    // Check Answer, which no longer says the question just judged (nor after an offer).
    if (placeValuePad->isAncestorOf(focusWidget()))
        checkAnswerButton->setFocus(Qt::TabFocusReason);
    Accessibility::forgetOnLeaving(checkAnswerButton);
    showVerdict(outcome.right);
    showCounts();
    m_entry = {};
    putPadAway();
    followClocks();
    if (outcome.levelOver) {
        if (m_callbacks.levelOver)
            m_callbacks.levelOver();
        return;
    }
    if (outcome.offer != review::LevelOffer::None) {
        // The offer holds the level: the verdict stays up, its pause and the level clock frozen,
        // and the targets go.
        setTargetsShown(false);
        if (m_callbacks.offer)
            m_callbacks.offer(outcome.offer, m_session.choice());
    }
}

void PracticeWindow::showVerdict(bool right)
{
    Picture* banner = right ? correctBanner : sorryBanner;
    banner->move(placeOf(right ? "correctBanner" : "sorryBanner").pos());
    banner->show();
    Accessibility::alert(banner);
}

void PracticeWindow::hideVerdict()
{
    for (Picture* banner : {correctBanner, sorryBanner}) {
        banner->hide();
        park(banner);
    }
}

void PracticeWindow::feedbackTick()
{
    if (!m_session.tickFeedback())
        return;
    hideVerdict();
    goBackButton->hide();
    showQuestionArea(false);
    setTargetsEnabled(true);
    followClocks();
    // Ready for the next question: never left on Exit, where Space or Enter would ask to leave.
    focusTarget();
}

void PracticeWindow::resumeAfterOffer()
{
    if (!m_session.heldForOffer())
        return;
    m_session.resumeAfterOffer();
    followClocks();
    setTargetsShown(true);
}

void PracticeWindow::focusTarget()
{
    if (targets[m_lastTarget]->isEnabled() && targets[m_lastTarget]->isVisible())
        targets[m_lastTarget]->setFocus(Qt::TabFocusReason);
}

void PracticeWindow::returnFocus()
{
    if (m_session.awaitingAnswer())
        checkAnswerButton->setFocus(Qt::TabFocusReason);
    else if (m_session.phase() == review::ReviewSession::Phase::ChoosingTarget)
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
    case Qt::Key_Backspace: eraseAnswer(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter judges one question, never the next one too.
        if (!event->isAutoRepeat())
            judgeAnswer();
        return;
    default: Form::keyPressEvent(event);
    }
}

void PracticeWindow::goBack()
{
    // Going back during the pause, or with no question up, would take away the records of a question
    // already judged.
    if (!m_session.awaitingAnswer())
        return;
    SoundCue(QStringLiteral("\\CLOSE.WAV"));
    m_session.goBack();
    m_entry = {};
    showQuestionArea(false);
    setTargetsEnabled(true);
    goBackButton->hide();
    putPadAway();
    followClocks();
    // Back to the target the question came from, never to Exit.
    focusTarget();
}

void PracticeWindow::eraseAnswer()
{
    // During the pause the pad is put away; bringing it back would leave it over the targets. With
    // no question up (Backspace between questions) there is no pad to clear.
    if (!m_session.awaitingAnswer())
        return;
    m_entry.erase();
    drawPad(true);
}

void PracticeWindow::chooseDigit(review::PadEntry::Place place, int digit)
{
    if (!m_session.awaitingAnswer())
        return;
    m_entry.choose(place, digit);
    drawPad(true);
}

void PracticeWindow::typeDigit(int digit)
{
    // The rules of the pause hold for keys as for clicks: the pad is put away then.
    if (!m_session.awaitingAnswer())
        return;
    if (m_entry.type(digit))
        drawPad(true);
}

void PracticeWindow::putPadAway()
{
    placeValuePad->putAway();
    // What the pad held goes with it: the verdict is then the one notification on show.
    padWords->hide();
}

void PracticeWindow::drawPad(bool said)
{
    placeValuePad->draw(m_entry);
    // Check Answer, where the focus stands while a question is up, describes the question and what
    // the pad holds: said as the question comes up, and whenever the focus comes back to it.
    const QString places = placeValuePad->spokenPlaces();
    checkAnswerButton->setAccessibleDescription(questionLabel->accessibleName() + QStringLiteral(". ") + places);
    if (said)
        padWords->say(places);
}

void PracticeWindow::askToQuit()
{
    Forms::show<ConfirmQuitNotice>();
}

void PracticeWindow::questionTick()
{
    m_session.tickQuestion();
}

void PracticeWindow::levelTick()
{
    m_session.tickLevel();
    levelTimeLabel->setText(QString::number(m_session.levelSeconds()));
}
