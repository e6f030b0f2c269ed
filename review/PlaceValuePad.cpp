// The place-value pad of the practice window: three rows of digit buttons, a tile per place
// above them, and the composing of the answer from the tiles.
#include "review/PracticeWindow.h"

#include "kit/Twips.h"
#include "core/PracticeRules.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const char* const DigitWords[10] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const int ParkedLeft = 13680;
const int RowTopC = 5760;
const int RowTopB = 6480;
const int RowTopA = 7200;
const int TileTop = 4250;

int digitLeft(int digit)
{
    return 3840 + 720 * digit;
}

void park(QWidget* widget)
{
    widget->move(twips::pos(ParkedLeft, 0));
}

// The place a row writes into: its box, its blank tile and a tile per digit.
struct Place {
    QWidget* box;
    Picture* blank;
    std::array<Picture*, 10>* tiles;
};

void setUpPlace(const Place& place, int left)
{
    place.box->move(twips::pos(left, TileTop));
    place.blank->show();
    for (Picture* tile : *place.tiles)
        tile->hide();
    place.box->show();
}

// Index of each place in the window's digits per place.
enum PlaceIndex { HundredsPlace = 0, TensPlace = 1, OnesPlace = 2 };

void showRow(QWidget* box, int top)
{
    box->move(twips::pos(digitLeft(0), top));
    box->show();
}
} // namespace

void PracticeWindow::buildPad()
{
    auto makeBack = [this](const char* name, const QString& picture, const QString& words) {
        return new Picture(this, QString::fromLatin1(name), picture, Pictures::naturalSize(picture), words);
    };
    HundredBack =
        makeBack("HundredBack", QStringLiteral("review/back_hundreds"), QStringLiteral("Hundreds, Tens, Ones"));
    TenBack = makeBack("TenBack", QStringLiteral("review/back_tens"), QStringLiteral("Tens, Ones"));
    OneBack = makeBack("OneBack", QStringLiteral("review/back_ones"), QStringLiteral("Ones"));
    for (Picture* back : {HundredBack, TenBack, OneBack})
        back->setBackdrop(background());

    auto makeRow = [this](QWidget*& box, std::array<PictureButton*, 10>& row, char letter, const QString& place) {
        box = new QWidget(this);
        box->setObjectName(QStringLiteral("Row") + QLatin1Char(letter));
        const QSize tile = Pictures::naturalSize(QStringLiteral("review/digit_tile"));
        box->setFixedSize(twips::px(digitLeft(9) - digitLeft(0)) + tile.width(), tile.height());
        for (int digit = 0; digit <= 9; ++digit) {
            const QString name = QString::fromLatin1(DigitWords[digit]) + QLatin1Char(letter);
            const QString text = QString::number(digit);
            row[digit] = new PictureButton(box, name, QStringLiteral("review/digit_tile"), tile,
                                           text + QStringLiteral(" ") + place, text);
            row[digit]->move(twips::px(digitLeft(digit) - digitLeft(0)), 0);
            connect(row[digit], &QAbstractButton::clicked, this, [this, letter, digit] { Digit_Click(letter, digit); });
        }
        park(box);
        box->hide();
    };
    makeRow(RowBoxC, DigitC, 'C', QStringLiteral("hundreds"));
    makeRow(RowBoxB, DigitB, 'B', QStringLiteral("tens"));
    makeRow(RowBoxA, DigitA, 'A', QStringLiteral("ones"));

    auto makePlace = [this](QWidget*& box, Picture*& blank, std::array<Picture*, 10>& tiles, const char* stem,
                            const QString& picture, const QString& place) {
        box = new QWidget(this);
        box->setObjectName(QString::fromLatin1(stem) + QStringLiteral("Place"));
        const QSize size = Pictures::naturalSize(picture);
        box->setFixedSize(size);
        blank = new Picture(box, QString::fromLatin1(stem) + QStringLiteral("Blank"), picture, size,
                            place + QStringLiteral(": empty"), QString());
        for (int digit = 0; digit <= 9; ++digit) {
            tiles[digit] = new Picture(box, QString::fromLatin1(stem) + QString::number(digit), picture, size,
                                       place + QStringLiteral(": ") + QString::number(digit), QString::number(digit));
        }
        park(box);
        box->hide();
    };
    makePlace(HundredBox, HundredBlank, Hundred, "Hundred", QStringLiteral("review/place_hundreds"),
              QStringLiteral("Hundreds"));
    makePlace(TenBox, TenBlank, Ten, "Ten", QStringLiteral("review/place_tens"), QStringLiteral("Tens"));
    makePlace(OneBox, OneBlank, One, "One", QStringLiteral("review/place_ones"), QStringLiteral("Ones"));
}

void PracticeWindow::CheckNumCharactersONE()
{
    if (m_session.rightAnswer().size() != 1)
        return;
    showRow(RowBoxA, RowTopA);
    OneBack->move(twips::pos(2160, 7120));
    OneBack->show();
    m_placeDigits[OnesPlace] = practice::Blank;
    setUpPlace({OneBox, OneBlank, &One}, 6000);
}

void PracticeWindow::CheckNumCharactersTEN()
{
    if (m_session.rightAnswer().size() != 2)
        return;
    showRow(RowBoxB, RowTopB);
    showRow(RowBoxA, RowTopA);
    TenBack->move(twips::pos(2160, 6360));
    OneBack->move(twips::pos(2160, 7120));
    TenBack->show();
    OneBack->show();
    m_placeDigits[TensPlace] = practice::Blank;
    setUpPlace({TenBox, TenBlank, &Ten}, 5280);
    m_placeDigits[OnesPlace] = practice::Blank;
    setUpPlace({OneBox, OneBlank, &One}, 6600);
}

void PracticeWindow::CheckNumCharactersHUNDRED()
{
    if (m_session.rightAnswer().size() != 3)
        return;
    showRow(RowBoxC, RowTopC);
    showRow(RowBoxB, RowTopB);
    showRow(RowBoxA, RowTopA);
    // The hundreds back carries all three row names; the other two only take their places.
    HundredBack->move(twips::pos(840, 5640));
    TenBack->move(twips::pos(2160, 6360));
    OneBack->move(twips::pos(2160, 7120));
    HundredBack->show();
    m_placeDigits[HundredsPlace] = practice::Blank;
    setUpPlace({HundredBox, HundredBlank, &Hundred}, 4680);
    m_placeDigits[TensPlace] = practice::Blank;
    setUpPlace({TenBox, TenBlank, &Ten}, 6000);
    m_placeDigits[OnesPlace] = practice::Blank;
    setUpPlace({OneBox, OneBlank, &One}, 7320);
}

void PracticeWindow::HideOnes()
{
    OneBack->hide();
    RowBoxA->hide();
}

void PracticeWindow::HideTens()
{
    TenBack->hide();
    RowBoxB->hide();
    RowBoxA->hide();
}

void PracticeWindow::HideHundreds()
{
    HundredBack->hide();
    RowBoxC->hide();
    RowBoxB->hide();
    RowBoxA->hide();
}

void PracticeWindow::HidePositions()
{
    m_placeDigits = {practice::Blank, practice::Blank, practice::Blank};
    for (QWidget* widget : std::initializer_list<QWidget*>{QBackground, GoBackButton, CheckAns, AnsTXT, EraseAns,
                                                           QuestionLBL, HowToDoLBL, HundredBack, TenBack, OneBack})
        park(widget);
    for (QWidget* box : {RowBoxA, RowBoxB, RowBoxC, HundredBox, TenBox, OneBox})
        park(box);
    for (Picture* blank : {HundredBlank, TenBlank, OneBlank})
        blank->hide();
    for (auto* tiles : {&Hundred, &Ten, &One}) {
        for (Picture* tile : *tiles)
            tile->hide();
    }
}

void PracticeWindow::ShowPositions()
{
    QBackground->move(placeOf("QBackground").pos());
    GoBackButton->move(placeOf("GoBackButton").pos());
    CheckAns->move(placeOf("CheckAns").pos());
    EraseAns->move(placeOf("EraseAns").pos());
    QuestionLBL->move(placeOf("QuestionLBL").pos());
    HowToDoLBL->move(placeOf("HowToDoLBL").pos());
    for (QWidget* widget :
         std::initializer_list<QWidget*>{QBackground, GoBackButton, CheckAns, EraseAns, QuestionLBL, HowToDoLBL})
        widget->show();
    CheckNumCharactersONE();
    CheckNumCharactersHUNDRED();
    CheckNumCharactersTEN();
}

void PracticeWindow::ClearPlaces()
{
    m_placeDigits = {practice::Blank, practice::Blank, practice::Blank};
    for (Picture* blank : {HundredBlank, TenBlank, OneBlank})
        blank->hide();
    for (auto* tiles : {&Hundred, &Ten, &One}) {
        for (Picture* tile : *tiles)
            tile->hide();
    }
    for (QWidget* box : {HundredBox, TenBox, OneBox}) {
        box->hide();
        park(box);
    }
}

void PracticeWindow::Digit_Click(char row, int digit)
{
    if (digit < 0 || digit > 9)
        return;
    Picture* blank = nullptr;
    std::array<Picture*, 10>* tiles = nullptr;
    switch (row) {
    case 'A':
        blank = OneBlank;
        tiles = &One;
        m_placeDigits[OnesPlace] = digit;
        break;
    case 'B':
        blank = TenBlank;
        tiles = &Ten;
        m_placeDigits[TensPlace] = digit;
        break;
    case 'C':
        blank = HundredBlank;
        tiles = &Hundred;
        m_placeDigits[HundredsPlace] = digit;
        break;
    default: return;
    }
    blank->hide();
    for (int other = 0; other <= 9; ++other) {
        if (other != digit)
            (*tiles)[other]->hide();
    }
    (*tiles)[digit]->show();
}

void PracticeWindow::EraseAns_Click()
{
    // During the pause the pad is put away; bringing it back would leave it over the targets. With
    // no question up (Backspace between questions) there is no pad to clear.
    if (inFeedbackPause() || !m_session.awaitingAnswer())
        return;
    AnsTXT->clear();
    CheckNumCharactersHUNDRED();
    CheckNumCharactersTEN();
    CheckNumCharactersONE();
}

void PracticeWindow::TranslateAns()
{
    AnsTXT->setText(practice::composeAnswer(AnsTXT->text(), m_placeDigits[HundredsPlace], m_placeDigits[TensPlace],
                                            m_placeDigits[OnesPlace]));
}

void PracticeWindow::AnsTXT_Change()
{
    const QString filtered = practice::filterAnswerField(AnsTXT->text());
    if (filtered != AnsTXT->text())
        AnsTXT->setText(filtered);
}

void PracticeWindow::typeDigit(int digit)
{
    // The rules of the pause hold for keys as for clicks: the pad is put away then.
    if (inFeedbackPause() || !m_session.awaitingAnswer())
        return;
    const int places = int(m_session.rightAnswer().size());
    static constexpr char Rows[] = {'C', 'B', 'A'};
    // Highest place first: a two-digit answer's first digit is its tens. A full pad takes no more;
    // Backspace empties it.
    for (int place = 3 - places; place < 3; ++place) {
        if (place >= 0 && m_placeDigits[place] == practice::Blank) {
            Digit_Click(Rows[place], digit);
            return;
        }
    }
}
