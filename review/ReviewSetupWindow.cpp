#include "review/ReviewSetupWindow.h"

#include "kit/NameBox.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "notices/Notice.h"
#include "review/ReviewFlow.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const layout::Place Layout[] = {
    {"FactsBack", 140, 840},
    {"TypeBack", 120, 3720},
    {"ChooseLevelBack", 6000, 3720},
    {"AdditionFact", 360, 1440},
    {"SubtractionFact", 3000, 1440},
    {"MultiplicationFact", 5640, 1440},
    {"DivisionFact", 8400, 1440},
    {"AllFact", 11040, 1440},
    // Below the client area: the pupil never sees the presentation choices.
    {"NumberFact", 360, 8280, 1995, 1680},
    {"BaseTenFact", 3000, 8280, 1995, 1680},
    {"Lvl1", 7680, 5640},
    {"Lvl2", 8520, 5640},
    {"Lvl3", 9360, 5640},
    {"Lvl4", 10200, 5640},
    {"Lvl5", 11040, 5640},
    {"StudentNameTXT", 600, 4560, 4815, 615},
    {"EraseName", 1200, 5220},
    {"PlayAsAClass", 600, 6240},
    {"GoBackButton", 9120, 6650},
    {"STARTButton", 11400, 6650},
};

const char* const LevelNames[6] = {"", "Lvl1", "Lvl2", "Lvl3", "Lvl4", "Lvl5"};

struct OperationFace {
    const char* name;
    const char* picture;
    const char* words;
    bool practice::ReviewChoice::*chosen;
};
const OperationFace Operations[] = {
    {"AdditionFact", "review/op_addition", "Addition", &practice::ReviewChoice::addition},
    {"SubtractionFact", "review/op_subtraction", "Subtraction", &practice::ReviewChoice::subtraction},
    {"MultiplicationFact", "review/op_multiplication", "Multiplication", &practice::ReviewChoice::multiplication},
    {"DivisionFact", "review/op_division", "Division", &practice::ReviewChoice::division},
    {"AllFact", "review/op_allfacts", "All Facts", &practice::ReviewChoice::allFacts},
};

void showPair(PictureButton* plain, PictureButton* ticked, bool chosen)
{
    PictureButton* shown = chosen ? ticked : plain;
    PictureButton* hidden = chosen ? plain : ticked;
    shown->show();
    // A face chosen by Space hands the focus to its twin, so the next Space undoes it.
    if (hidden->hasFocus())
        shown->setFocus(Qt::TabFocusReason);
    hidden->hide();
}

} // namespace

ReviewSetupWindow::ReviewSetupWindow()
    : Form(Kind, QStringLiteral("Welcome To Radezo Ruda Review"), twips::size(13515, 8085),
           QStringLiteral("review/setup_background"))
{
    useLayout(Layout);
    setAccessibleDescription(QStringLiteral("Practise Your Mental Math Facts"));

    // Panels first so every face lies on top of them.
    FactsBack = addPicture("FactsBack", QStringLiteral("review/facts_panel"),
                           QStringLiteral("Step 1: Choose the facts you want to review"));
    TypeBack = addPicture("TypeBack", QStringLiteral("review/name_panel"),
                          QStringLiteral("Step 2: Enter your name, or play as a class"));
    ChooseLevelBack = addPicture("ChooseLevelBack", QStringLiteral("review/level_panel"),
                                 QStringLiteral("Step 3: Choose your level. 1 is easiest, 5 is difficult"));

    PictureButton** faces[][2] = {{&AdditionFact, &AdditionFactSELECT},
                                  {&SubtractionFact, &SubtractionFactSELECT},
                                  {&MultiplicationFact, &MultiplicationFactSELECT},
                                  {&DivisionFact, &DivisionFactSELECT},
                                  {&AllFact, &AllFactSELECT}};
    for (int i = 0; i < 5; ++i) {
        const OperationFace& operation = Operations[i];
        const QString picture = QString::fromLatin1(operation.picture);
        const QString words = QString::fromLatin1(operation.words);
        const auto chosen = operation.chosen;
        *faces[i][0] = addButton(operation.name, picture, words, [this, chosen] { chooseOperation(chosen); });
        const QByteArray tickedName = QByteArray(operation.name) + "SELECT";
        *faces[i][1] = new PictureButton(this, QString::fromLatin1(tickedName), picture + QStringLiteral("_ticked"),
                                         Pictures::naturalSize(picture), words + QStringLiteral(", chosen"));
        (*faces[i][1])->move(placeOf(operation.name).pos());
        // Un-ticking subtraction is the one that makes no sound.
        const bool withSound = chosen != &practice::ReviewChoice::subtraction;
        connect(*faces[i][1], &QAbstractButton::clicked, this, [this, withSound] { clearOperations(withSound); });
    }

    // The presentation pair keeps no handlers: it is out of reach and only the start step sets it.
    // Below the client area, it stays hidden, so neither Tab nor a screen reader meets it.
    auto presentation = [this](const char* name, const QString& picture, const QString& words) {
        auto* face = new PictureButton(this, QString::fromLatin1(name), picture, placeOf(name).rect().size(), words);
        face->move(placeOf(name).pos());
        face->setFocusPolicy(Qt::NoFocus);
        face->hide();
        return face;
    };
    NumberFact =
        presentation("NumberFact", QStringLiteral("review/number_fact"), QStringLiteral("Show questions in numbers"));
    NumberFactSELECT = presentation("NumberFact", QStringLiteral("review/number_fact_ticked"),
                                    QStringLiteral("Show questions in numbers, chosen"));
    NumberFactSELECT->setObjectName(QStringLiteral("NumberFactSELECT"));
    BaseTenFact = presentation("BaseTenFact", QStringLiteral("review/baseten_fact"),
                               QStringLiteral("Show questions in base-ten blocks"));
    BaseTenFactSELECT = presentation("BaseTenFact", QStringLiteral("review/baseten_fact_ticked"),
                                     QStringLiteral("Show questions in base-ten blocks, chosen"));
    BaseTenFactSELECT->setObjectName(QStringLiteral("BaseTenFactSELECT"));

    for (int level = 1; level <= 5; ++level) {
        const QString digit = QString::number(level);
        const QString words = QStringLiteral("Level ") + digit;
        Lvl[level] = addButton(
            LevelNames[level], QStringLiteral("review/level_face"), words, [this, level] { Lvl_Click(level); }, digit);
        LvlSELECT[level] = addButton(
            LevelNames[level], QStringLiteral("review/level_face_ticked"), words + QStringLiteral(", chosen"),
            [this, level] { LvlSELECT_Click(level); }, digit);
        LvlSELECT[level]->setObjectName(QString::fromLatin1(LevelNames[level]) + QStringLiteral("SELECT"));
    }

    StudentNameTXT = place(new QLineEdit(this), "StudentNameTXT");
    NameBox::refuseControlCharacters(StudentNameTXT);
    StudentNameTXT->setAccessibleName(QStringLiteral("Student Name"));
    StudentNameTXT->setText(QStringLiteral("Student Name"));
    QFont nameFont(QStringLiteral("Liberation Sans"));
    nameFont.setBold(true);
    nameFont.setPixelSize(22);
    StudentNameTXT->setFont(nameFont);

    EraseName = addButton("EraseName", QStringLiteral("review/erase_name_button"), QStringLiteral("Erase Name"),
                          &ReviewSetupWindow::EraseName_Click);
    PlayAsAClass = addButton("PlayAsAClass", QStringLiteral("review/class_play_button"),
                             QStringLiteral("Play As A Class"), &ReviewSetupWindow::PlayAsAClass_Click);
    GoBackButton = addButton("GoBackButton", QStringLiteral("notices/go_back_button"), QStringLiteral("Go Back"),
                             &ReviewSetupWindow::GoBackButton_Click);
    STARTButton = addButton("STARTButton", QStringLiteral("review/start_button"), QStringLiteral("Start"),
                            &ReviewSetupWindow::STARTButton_Click);

    // Tab follows the three steps: the facts, the name, the level, then Go Back and Start.
    QList<QWidget*> order;
    for (int i = 0; i < 5; ++i)
        order << *faces[i][0] << *faces[i][1];
    order << StudentNameTXT << EraseName << PlayAsAClass;
    for (int level = 1; level <= 5; ++level)
        order << Lvl[level] << LvlSELECT[level];
    order << GoBackButton << STARTButton;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

practice::ReviewChoice ReviewSetupWindow::choice() const
{
    practice::ReviewChoice current = m_choice;
    current.name = StudentNameTXT->text();
    return current;
}

void ReviewSetupWindow::Form_Load()
{
    OptionsSetup();
    BaseTenFactSELECT->hide();
    BaseTenFact->hide();
    StudentNameTXT->clear();
}

void ReviewSetupWindow::OptionsSetup()
{
    m_choice = {};
    showChoice();
}

void ReviewSetupWindow::showChoice()
{
    showPair(AdditionFact, AdditionFactSELECT, m_choice.addition);
    showPair(SubtractionFact, SubtractionFactSELECT, m_choice.subtraction);
    showPair(MultiplicationFact, MultiplicationFactSELECT, m_choice.multiplication);
    showPair(DivisionFact, DivisionFactSELECT, m_choice.division);
    showPair(AllFact, AllFactSELECT, m_choice.allFacts);
    for (int level = 1; level <= 5; ++level)
        showPair(Lvl[level], LvlSELECT[level], m_choice.level == level);
}

// --- Choosing operations ---

void ReviewSetupWindow::chooseOperation(bool practice::ReviewChoice::*operation)
{
    // A single operation joins the others already chosen; all facts, once chosen, stays chosen.
    // All facts replaces the four single operations.
    if (operation == &practice::ReviewChoice::allFacts)
        m_choice.addition = m_choice.subtraction = m_choice.multiplication = m_choice.division = false;
    m_choice.*operation = true;
    showChoice();
    SoundCue(QStringLiteral("\\Click1.WAV"));
}

void ReviewSetupWindow::clearOperations(bool withSound)
{
    m_choice.addition = m_choice.subtraction = m_choice.multiplication = m_choice.division = false;
    m_choice.allFacts = false;
    showChoice();
    if (withSound)
        SoundCue(QStringLiteral("\\Click1.WAV"));
}

// --- Choosing the level ---

void ReviewSetupWindow::Lvl_Click(int level)
{
    if (level < 1 || level > 5)
        return;
    m_choice.level = level;
    showChoice();
    SoundCue(QStringLiteral("\\Click2.WAV"));
}

void ReviewSetupWindow::LvlSELECT_Click(int level)
{
    if (level < 1 || level > 5)
        return;
    m_choice.level = 0;
    showChoice();
    SoundCue(QStringLiteral("\\Click2.WAV"));
}

// --- Name and leaving ---

void ReviewSetupWindow::EraseName_Click()
{
    StudentNameTXT->clear();
}

void ReviewSetupWindow::PlayAsAClass_Click()
{
    StudentNameTXT->setText(QStringLiteral("Class"));
}

void ReviewSetupWindow::GoBackButton_Click()
{
    Forms::close(this);
}

// --- The start step ---

void ReviewSetupWindow::STARTButton_Click()
{
    if (!m_choice.anyOperation()) {
        Forms::show<NoFactsNotice>();
        return;
    }
    if (StudentNameTXT->text().isEmpty())
        StudentNameTXT->setText(QStringLiteral("Class"));

    // A level already running ends here, unsaved: its window closes and a fresh one takes this
    // choice, so one pupil's answers never run on into another's level.
    ReviewFlow::startLevel(choice());
    Forms::close(this);
}

void ReviewSetupWindow::returnFocus()
{
    // Back from the notice that no facts were chosen: to the first of them.
    for (PictureButton* face : {AdditionFact, AdditionFactSELECT}) {
        if (face->isVisible())
            face->setFocus(Qt::TabFocusReason);
    }
}

void ReviewSetupWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == StudentNameTXT) {
        if (!event->isAutoRepeat())
            STARTButton_Click();
        return;
    }
    Form::keyPressEvent(event);
}
