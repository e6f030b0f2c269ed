#pragma once
// The place-value pad of the practice window: a row of digit buttons per place, a tile per place
// above them that shows the digit chosen, and the backs that name the rows. It draws a PadEntry
// and tells of the digits clicked; the window keeps the entry. Enter on a digit is left to the
// window, where it is Check Answer.
#include "core/PadEntry.h"
#include "kit/Pictures.h"

#include <QWidget>

#include <array>

class PlaceValuePad : public QWidget {
    Q_OBJECT
public:
    // The pad lies over the whole of `window`'s client area, so that its parts stand at the
    // window's own places; only the parts on show take clicks. It starts put away.
    PlaceValuePad(QWidget* window, const QString& windowBackground);

    // The rows, backs and tiles of `entry`'s places, each tile showing its digit or blank. An entry
    // without places puts the pad away.
    void draw(const review::PadEntry& entry);
    // Every row, back and tile goes.
    void putAway();
    // The places on show as their tiles say them: "Tens: 4, Ones: empty".
    QString spokenPlaces() const;

signals:
    void digitClicked(review::PadEntry::Place place, int digit);

private:
    using Place = review::PadEntry::Place;
    // Indexed by Place: hundreds, tens, ones.
    std::array<Picture*, 3> backs{};
    // Each digit row and each place's stack of tiles sits in a box of its own, so a row comes and
    // goes, and a place moves, as one widget: a click then costs one show, not ten.
    std::array<QWidget*, 3> rows{};
    std::array<std::array<PictureButton*, 10>, 3> digitButtons{};
    std::array<QWidget*, 3> places{};
    std::array<Picture*, 3> blankTiles{};
    std::array<std::array<Picture*, 10>, 3> digitTiles{};

    void createBacks(const QString& windowBackground);
    void createRow(Place place);
    void createPlace(Place place);
    void showTile(Place place, int digit);
    // The tile on show for `place`: its digit's, or the blank one.
    Picture* shownTile(Place place) const;
    // Clicks on the window go through wherever no part of the pad is on show.
    void updateMask();
};
