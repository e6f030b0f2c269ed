/*
 * Builds the review set-up window and keeps its faces in step with one ReviewChoice, m_choice.
 * Every operation or level click goes to a core rule, review::clickOperation or
 * review::clickLevel. The FaceClick that rule returns replaces m_choice whole, and showChoice then
 * re-ticks every face from it. The name is never stored in m_choice: choice() reads it from the
 * box at the moment it is asked. Start, by button or by Enter in the name box, refuses a choice
 * with no operation. Otherwise it tidies the name in the box, hands choice() to the callback given
 * to setOnStart, and closes the window.
 */
#include "review/ReviewSetupWindow.h"

#include "core/PupilName.h"
#include "kit/NameBox.h"
#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/SoundCue.h"
#include "notices/Notice.h"
#include "review/ChoiceFace.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// What the three step panels say.
const char* const StepWords[] = {
    QT_TRANSLATE_NOOP("ReviewSetupWindow", "Step 1: Choose the facts you want to review"),
    QT_TRANSLATE_NOOP("ReviewSetupWindow", "Step 2: Enter your name, or play as a class"),
    QT_TRANSLATE_NOOP("ReviewSetupWindow", "Step 3: Choose your level. 1 is easiest, 5 is difficult"),
};

using review::OperationFace;

// Places by control name, in twips. The test finds them at one fifteenth as pixels: allFactsFace
// at (11040, 1440) stands at (736, 96). Only nameBox also gives a size here.
const layout::Place Layout[] = {
    {"factsPanel", 140, 840},         {"namePanel", 120, 3720},          {"levelPanel", 6000, 3720},
    {"additionFace", 360, 1440},      {"subtractionFace", 3000, 1440},   {"multiplicationFace", 5640, 1440},
    {"divisionFace", 8400, 1440},     {"allFactsFace", 11040, 1440},     {"levelFace1", 7680, 5640},
    {"levelFace2", 8520, 5640},       {"levelFace3", 9360, 5640},        {"levelFace4", 10200, 5640},
    {"levelFace5", 11040, 5640},      {"nameBox", 600, 4560, 4815, 615}, {"eraseNameButton", 1200, 5220},
    {"playAsClassButton", 600, 6240}, {"goBackButton", 9120, 6650},      {"startButton", 11400, 6650},
};

// Indexed by level number, so LevelFaceNames[level] and levelFaces[level] agree. Entry 0 is never
// read, because both loops run from 1 to 5.
const char* const LevelFaceNames[6] = {"", "levelFace1", "levelFace2", "levelFace3", "levelFace4", "levelFace5"};

// name is both the face's object name and its key in Layout. picture is the picture's resource
// stem, and words is the text handed, translated, to the face.
struct OperationFacePicture {
    const char* name;
    const char* picture;
    const char* words;
};
// In the order of review::OperationFace.
const OperationFacePicture OperationFaces[] = {
    {"additionFace", "review/op_addition", QT_TRANSLATE_NOOP("ReviewSetupWindow", "Addition")},
    {"subtractionFace", "review/op_subtraction", QT_TRANSLATE_NOOP("ReviewSetupWindow", "Subtraction")},
    {"multiplicationFace", "review/op_multiplication", QT_TRANSLATE_NOOP("ReviewSetupWindow", "Multiplication")},
    {"divisionFace", "review/op_division", QT_TRANSLATE_NOOP("ReviewSetupWindow", "Division")},
    {"allFactsFace", "review/op_allfacts", QT_TRANSLATE_NOOP("ReviewSetupWindow", "All Facts")},
};

// Operation faces play the first sound and level faces the second, each only when the rule's
// FaceClick asks for it. The test shows un-ticking subtraction stays silent.
const QString OperationClick = QStringLiteral("\\Click1.WAV");
const QString LevelClick = QStringLiteral("\\Click2.WAV");

} // namespace

// 13515 by 8085 twips; the test expects 901 by 539 pixels.
ReviewSetupWindow::ReviewSetupWindow()
    : Form(Kind, tr("Welcome To %1 Review").arg(programShortName()), twips::size(13515, 8085),
           QStringLiteral("review/setup_background"))
{
    // Must come before the placements below, which look their names up in this table.
    useLayout(Layout);
    setAccessibleDescription(tr("Practise Your Mental Math Facts"));

    // Panels first so every face lies on top of them.
    addPicture("factsPanel", QStringLiteral("review/facts_panel"), tr(StepWords[0]));
    addPicture("namePanel", QStringLiteral("review/name_panel"), tr(StepWords[1]));
    addPicture("levelPanel", QStringLiteral("review/level_panel"), tr(StepWords[2]));
    createFaces();

    // The box takes the whole rectangle from its layout entry, 4815 by 615 twips.
    nameBox = place(new QLineEdit(this), "nameBox");
    NameBox::refuseControlCharacters(nameBox);
    nameBox->setAccessibleName(tr("Student Name"));
    // Back in the box, the name is read whole.
    Accessibility::readWhole(nameBox);
    // Only a starting text: onCreated clears the box, and the test expects it empty once opened.
    nameBox->setText(tr("Student Name"));
    QFont nameFont(QStringLiteral("Liberation Sans"));
    nameFont.setBold(true);
    nameFont.setPixelSize(22);
    nameBox->setFont(nameFont);

    // Each picture button calls the member function given to it when clicked.
    eraseNameButton = addButton("eraseNameButton", QStringLiteral("review/erase_name_button"), tr("Erase Name"),
                                &ReviewSetupWindow::eraseName);
    playAsClassButton = addButton("playAsClassButton", QStringLiteral("review/class_play_button"),
                                  tr("Play As A Class"), &ReviewSetupWindow::playAsClass);
    goBackButton =
        addButton("goBackButton", QStringLiteral("notices/go_back_button"), tr("Go Back"), &ReviewSetupWindow::goBack);
    startButton =
        addButton("startButton", QStringLiteral("review/start_button"), tr("Start"), &ReviewSetupWindow::startLevel);

    // Tab follows the three steps: the facts, the name, the level, then Go Back and Start.
    QList<QWidget*> order;
    // setTabOrder links neighbours in turn, so the fifteen widgets (five operations, three name
    // controls, five levels, Go Back, Start) make fourteen links.
    for (ChoiceFace* face : operationFaces)
        order << face;
    order << nameBox << eraseNameButton << playAsClassButton;
    for (int level = 1; level <= 5; ++level)
        order << levelFaces[level];
    order << goBackButton << startButton;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// The operation faces are made in the order of review::OperationFace, so index i is cast straight
// to that enum. Each face is only moved to its layout point; its size is left to ChoiceFace.
void ReviewSetupWindow::createFaces()
{
    for (int i = 0; i < 5; ++i) {
        const OperationFacePicture& face = OperationFaces[i];
        const QString picture = QString::fromLatin1(face.picture);
        const auto operation = OperationFace(i);
        ChoiceFace* choice = new ChoiceFace(this, QString::fromLatin1(face.name), ChoiceFace::Kind::CheckBox,
                                            QString::fromLatin1(face.picture), tr(face.words));
        choice->move(placeOf(face.name).pos());
        // The handler reads isChosen as the click arrives and passes it on as `ticked`. The core
        // rule, not the face, decides what the click makes of the choice.
        connect(choice, &QAbstractButton::clicked, this,
                [this, operation, choice] { chooseOperation(operation, choice->isChosen()); });
        operationFaces[i] = choice;
    }
    // All five level faces share one picture and differ by the digit drawn on them.
    for (int level = 1; level <= 5; ++level) {
        const QString digit = QString::number(level);
        ChoiceFace* choice =
            new ChoiceFace(this, QString::fromLatin1(LevelFaceNames[level]), ChoiceFace::Kind::RadioButton,
                           QStringLiteral("review/level_face"), tr("Level %1").arg(level), digit);
        choice->move(placeOf(LevelFaceNames[level]).pos());
        connect(choice, &QAbstractButton::clicked, this,
                [this, level, choice] { chooseLevel(level, choice->isChosen()); });
        levelFaces[level] = choice;
    }
}

// The name comes from the box each time this is called, so edits made after the last click still
// count.
review::ReviewChoice ReviewSetupWindow::choice() const
{
    review::ReviewChoice current = m_choice;
    current.name = nameBox->text();
    return current;
}

// Runs when the window is created: it drops any earlier choice and clears the name. An empty
// m_choice leaves every face plain, as the test expects.
void ReviewSetupWindow::onCreated()
{
    m_choice = {};
    showChoice();
    nameBox->clear();
    // Each step's panel is said with the first of its controls the focus reaches, once a window.
    const QList<QList<QWidget*>> steps = {
        QList<QWidget*>(operationFaces.begin(), operationFaces.end()),
        {nameBox, eraseNameButton, playAsClassButton},
        QList<QWidget*>(levelFaces.begin() + 1, levelFaces.end()),
    };
    // Each step's words are tied to that step's controls, so they are heard when the focus reaches
    // the first of them.
    for (int step = 0; step < 3; ++step)
        Accessibility::sayWithFocus(steps[step], tr(StepWords[step]));
}

// Every face is set, not just the clicked one, because a click can change others. In the test, add
// is un-ticked by later operation clicks, and a new level un-ticks the old one.
void ReviewSetupWindow::showChoice()
{
    for (int i = 0; i < 5; ++i)
        operationFaces[i]->setChosen(review::isChosen(m_choice, OperationFace(i)));
    for (int level = 1; level <= 5; ++level)
        levelFaces[level]->setChosen(m_choice.level == level);
}

// The rule receives the current choice and whether the face was ticked, and it returns the new
// choice together with whether to sound.
void ReviewSetupWindow::chooseOperation(OperationFace face, bool ticked)
{
    takeClick(review::clickOperation(m_choice, face, ticked), OperationClick);
}

void ReviewSetupWindow::chooseLevel(int level, bool ticked)
{
    takeClick(review::clickLevel(m_choice, level, ticked), LevelClick);
}

// m_choice is replaced before showChoice runs, so the faces show the rule's result, not the raw
// click.
void ReviewSetupWindow::takeClick(const review::FaceClick& click, const QString& sound)
{
    m_choice = click.choice;
    showChoice();
    if (click.sounds)
        SoundCue(sound);
}

void ReviewSetupWindow::eraseName()
{
    nameBox->clear();
}

// The test expects the box to read "Class" afterwards.
void ReviewSetupWindow::playAsClass()
{
    nameBox->setText(pupil::className());
}

void ReviewSetupWindow::goBack()
{
    Forms::close(this);
}

// With no operation ticked, only the NoFactsNotice opens. The set-up stays open with its level and
// name kept.
void ReviewSetupWindow::startLevel()
{
    if (!m_choice.anyOperation()) {
        Forms::show<NoFactsNotice>();
        return;
    }
    // pupil::reviewName turns an empty box into "Class" and leaves blanks or a typed name as they
    // are. The result is written back before choice() runs, since choice() reads the box.
    const QString name = pupil::reviewName(nameBox->text());
    if (name != nameBox->text())
        nameBox->setText(name);

    // A level already running ends here, unsaved: its window closes and a fresh one takes this
    // choice, so one pupil's answers never run on into another's level.
    if (m_onStart)
        m_onStart(choice());
    // Closes whether or not a start callback was set.
    Forms::close(this);
}

void ReviewSetupWindow::returnFocus()
{
    // Back from the notice that no facts were chosen: to the first of them.
    operationFaces[0]->setFocus(Qt::TabFocusReason);
}

// Both Return and the keypad Enter start from the name box. An auto-repeated press is swallowed
// without starting again, so holding the key starts only one level. Neither kind of press reaches
// Form.
void ReviewSetupWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == nameBox) {
        if (!event->isAutoRepeat())
            startLevel();
        return;
    }
    // Every other key, and Enter outside the name box, is handled as Form handles it.
    Form::keyPressEvent(event);
}
