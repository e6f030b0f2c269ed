#pragma once
// The focus ring of every control: dark, light and dark bands, shown while the pupil's last input was
// the keyboard. A picture button draws it on its own face; any other control that has the focus (a
// text box) gets one drawn on the window just outside its edge.
class QPainter;
class QRect;

namespace FocusRing {
// Whether the pupil's last input was a key, so that the focused control shows its ring. The first
// call starts watching the input.
bool lastInputWasKey();
// The ring a picture button draws over its face, inside `area`.
void paintOnPicture(QPainter& painter, const QRect& area);
} // namespace FocusRing
