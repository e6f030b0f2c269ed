#pragma once
// The focus ring of every control: dark, light and dark bands, shown while the pupil's last input was
// the keyboard. A picture button draws it on its own face; any other control that has the focus (a
// text box) gets one drawn on the window just outside its edge.
class PictureButton;
class QPainter;
class QRect;
class QWidget;

namespace FocusRing {
// Whether the pupil's last input was a key, so that the focused control shows its ring. The first
// call starts watching the input.
bool lastInputWasKey();
// The ring a picture button draws inside its edge, in the border its words leave free: thinner on a
// picture whose words come near its edge, never over a word (its face drawn at `face`), and not
// where another picture of the window lies over the button.
void paintOnPicture(QPainter& painter, const PictureButton& button, const QRect& face);
// No ring of a control beside `place` (a sibling of it, or of a container it is in) enters the
// place's box, whatever shows there: the timed test's clock, whose faces come and go each second,
// never shows a piece of the ring around the answer box below it.
void keepOut(QWidget* place);
} // namespace FocusRing
