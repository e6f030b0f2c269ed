#pragma once
// Full screen for a projector or a kiosk: every window scaled up by one factor, so that each of
// them, with the frame a window manager draws round it, fits the screen, over a backdrop that
// covers the screen.
#include <QList>
#include <QMargins>
#include <QSize>

class QWidget;
struct ClassroomOptions;

namespace FullScreen {

// Set in the program started again scaled: the factor it was started with.
inline constexpr const char* ScaleVariable = "RR_FULL_SCREEN_SCALE";

// The client sizes in pixels at 100 % of every window the activities open (the class overview
// fills the screen by itself). Needs the application object.
QList<QSize> windowSizes();

// The largest factor, in thousandths, by which every window of `windows` grown by `frame` fits
// `available` (frame and available in the screen's own pixels).
qreal scaleToFit(const QList<QSize>& windows, QMargins frame, QSize available);

// The factor at or just below `factor` (by less than one per cent, in steps of a hundred-thousandth) at which a window
// the size of a screen of `pixels` (the screen's own) keeps every pixel of it: Qt rounds a window's size to whole
// pixels on the way into the program's pixels and again on the way back, and at most factors a screen-sized window, the
// backdrop, comes back a pixel short of the screen, a black line along its edge.
qreal coveringFactor(qreal factor, QSize pixels);

// Whether this start of the program is scaled to fill the screen (measured, then started again):
// full screen asked for the pupils' windows, and not already the scaled start. The teacher's class
// overview never takes the pupils' scale: it fills the screen at the desktop's own.
bool scalesThisStart(const ClassroomOptions& options);

// Qt scales a whole program by one factor, read as the program starts. The first start measures
// the screen, the windows and the window manager's frame, then starts the program again with
// the factor set; pictures are vectors, so they stay sharp at any factor. Returns only in the
// program started again (or when starting again failed).
void startAgainScaled(int argc, char* argv[]);

// In the program started again: the frame measured by the first start, in the program's scaled
// pixels, for placing a window before its own frame is known.
QMargins measuredFrame();

// The backdrop behind the windows, in the sky colour of the program's pictures, covering the
// primary screen. It is not named like the main menu: only the main menu carries the program's
// name.
QWidget* showBackdrop();

} // namespace FullScreen
