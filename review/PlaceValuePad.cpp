#include "review/PlaceValuePad.h"

#include "kit/Accessibility.h"
#include "kit/Twips.h"

#include <initializer_list>

namespace {
using review::PadEntry;

const char* const PlaceNames[3] = {"hundreds", "tens", "ones"};
// Where a row's buttons stand and where a place's tile stands, by the places the answer takes.
const int RowTop[3] = {5760, 6480, 7200};
const int TileTop = 4250;
const int TileLeft[4][3] = {{}, {0, 0, 6000}, {0, 5280, 6600}, {4680, 6000, 7320}};
const int BackLeft[3] = {840, 2160, 2160};
const int BackTop[3] = {5640, 6360, 7120};
// Left of every parked part: outside the window.
const int ParkedLeft = 13680;

int digitLeft(int digit)
{
    return 3840 + 720 * digit;
}

QString partName(int place, const char* part, int digit = -1)
{
    QString name = QString::fromLatin1(PlaceNames[place]) + QString::fromLatin1(part);
    return digit < 0 ? name : name + QString::number(digit);
}
} // namespace

PlaceValuePad::PlaceValuePad(QWidget* window, const QString& windowBackground)
    : QWidget(window)
{
    setObjectName(QStringLiteral("placeValuePad"));
    setGeometry(window->rect());
    createBacks(windowBackground);
    for (Place place : {PadEntry::Hundreds, PadEntry::Tens, PadEntry::Ones})
        createRow(place);
    for (Place place : {PadEntry::Hundreds, PadEntry::Tens, PadEntry::Ones})
        createPlace(place);
    hide();
}

void PlaceValuePad::createBacks(const QString& windowBackground)
{
    const char* const pictures[3] = {"review/back_hundreds", "review/back_tens", "review/back_ones"};
    const char* const words[3] = {QT_TR_NOOP("Hundreds, Tens, Ones"), QT_TR_NOOP("Tens, Ones"), QT_TR_NOOP("Ones")};
    for (int place = 0; place < 3; ++place) {
        const QString picture = QString::fromLatin1(pictures[place]);
        backs[place] =
            new Picture(this, partName(place, "Back"), picture, Pictures::naturalSize(picture), tr(words[place]));
        // The backs come and go with every question: drawn on their slice of the window's
        // background, they do not make the background and the targets beneath them repaint.
        backs[place]->setBackdrop(windowBackground);
        backs[place]->move(twips::pos(ParkedLeft, 0));
        backs[place]->hide();
    }
}

void PlaceValuePad::createRow(Place place)
{
    QWidget* row = new QWidget(this);
    rows[place] = row;
    row->setObjectName(partName(place, "Row"));
    const QSize tile = Pictures::naturalSize(QStringLiteral("review/digit_tile"));
    row->setFixedSize(twips::px(digitLeft(9) - digitLeft(0)) + tile.width(), tile.height());
    // "4 tens": the digit and its place.
    const char* const words[3] = {QT_TR_NOOP("%1 hundreds"), QT_TR_NOOP("%1 tens"), QT_TR_NOOP("%1 ones")};
    for (int digit = 0; digit <= 9; ++digit) {
        const QString text = QString::number(digit);
        PictureButton* button =
            new PictureButton(row, partName(place, "Digit", digit), QStringLiteral("review/digit_tile"), tile,
                              tr(words[place]).arg(digit), text);
        button->move(twips::px(digitLeft(digit) - digitLeft(0)), 0);
        connect(button, &QAbstractButton::clicked, this, [this, place, digit] { emit digitClicked(place, digit); });
        // Each digit of the row tells what its place holds: Space on "4 tens" is answered "Tens: 4".
        // Worked out when asked: set with each change, it was ten events a place for every question.
        Accessibility::describeWhenAsked(button, [this, place] { return shownTile(place)->accessibleName(); });
        digitButtons[place][digit] = button;
    }
    row->move(twips::pos(ParkedLeft, 0));
    row->hide();
}

void PlaceValuePad::createPlace(Place place)
{
    const char* const pictures[3] = {"review/place_hundreds", "review/place_tens", "review/place_ones"};
    const char* const words[3] = {QT_TR_NOOP("Hundreds"), QT_TR_NOOP("Tens"), QT_TR_NOOP("Ones")};
    const QString picture = QString::fromLatin1(pictures[place]);
    const QString placeWords = tr(words[place]);
    QWidget* box = new QWidget(this);
    places[place] = box;
    box->setObjectName(partName(place, "Place"));
    const QSize size = Pictures::naturalSize(picture);
    box->setFixedSize(size);
    blankTiles[place] =
        new Picture(box, partName(place, "Blank"), picture, size, tr("%1: empty").arg(placeWords), QString());
    blankTiles[place]->hide();
    for (int digit = 0; digit <= 9; ++digit) {
        digitTiles[place][digit] = new Picture(box, partName(place, "Tile", digit), picture, size,
                                               tr("%1: %2").arg(placeWords).arg(digit), QString::number(digit));
        digitTiles[place][digit]->hide();
    }
    box->move(twips::pos(ParkedLeft, 0));
    box->hide();
}

void PlaceValuePad::draw(const PadEntry& entry)
{
    const int count = entry.places();
    if (count == 0) {
        putAway();
        return;
    }
    for (int place = 0; place < 3; ++place) {
        const bool used = entry.uses(Place(place));
        if (used) {
            rows[place]->move(twips::pos(digitLeft(0), RowTop[place]));
            places[place]->move(twips::pos(TileLeft[count][place], TileTop));
            showTile(Place(place), entry.digit(Place(place)));
        }
        rows[place]->setVisible(used);
        places[place]->setVisible(used);
        // The hundreds back names all three rows; with three places the other two stay away.
        const bool backShown = used && (count < 3 || place == PadEntry::Hundreds);
        if (used)
            backs[place]->move(twips::pos(BackLeft[place], BackTop[place]));
        backs[place]->setVisible(backShown);
    }
    updateMask();
    show();
}

void PlaceValuePad::showTile(Place place, int digit)
{
    blankTiles[place]->setVisible(digit == PadEntry::Blank);
    for (int other = 0; other <= 9; ++other)
        digitTiles[place][other]->setVisible(other == digit);
    // Each digit of the row tells what its place holds: Space on "4 tens" is answered "Tens: 4".
}

Picture* PlaceValuePad::shownTile(Place place) const
{
    for (Picture* tile : digitTiles[place]) {
        if (!tile->isHidden())
            return tile;
    }
    return blankTiles[place];
}

QString PlaceValuePad::spokenPlaces() const
{
    QStringList said;
    for (int place = 0; place < 3; ++place) {
        if (!places[place]->isHidden())
            said << shownTile(Place(place))->accessibleName();
    }
    return said.join(QStringLiteral(", "));
}

void PlaceValuePad::putAway()
{
    hide();
    for (int place = 0; place < 3; ++place) {
        backs[place]->hide();
        rows[place]->hide();
        blankTiles[place]->hide();
        for (Picture* tile : digitTiles[place])
            tile->hide();
        places[place]->hide();
        places[place]->move(twips::pos(ParkedLeft, 0));
    }
}

void PlaceValuePad::updateMask()
{
    QRegion shown;
    for (int place = 0; place < 3; ++place) {
        for (QWidget* part : std::initializer_list<QWidget*>{backs[place], rows[place], places[place]}) {
            if (!part->isHidden())
                shown += part->geometry();
        }
    }
    // A digit chosen changes no part's place: the mask then stays as it is, and nothing repaints
    // for it.
    if (shown != mask())
        setMask(shown);
}
