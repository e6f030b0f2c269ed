#pragma once
// What assistive technology (a screen reader) is told about the program: each window is a window or
// a dialog named by its caption, a picture is an image named by the words it shows, the words of a
// notice are read as its text, and a verdict, a countdown step or an offer is announced.
//
// Qt 6.4 has no call that makes a screen reader say something. What Orca 43 does say: a
// notification the moment it shows, and a control that takes the focus (its name, role and
// description). A new description of the focused control it does not say: Qt's event for it
// makes Orca fail. The program speaks through the first two.
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace Accessibility {

// Installs the program's accessible interfaces once; every window does it as it is made.
void install();

// Announces `widget`, whose accessible name holds the words to say, as an alert.
void alert(QWidget* widget);

// A question as a screen reader should say it: its figures and signs as shown, without the runs of
// blanks that line it up or the "=" after it ("6  X 9 =" is "6 X 9").
QString spokenQuestion(const QString& shown);

// A result as a screen reader says it when its window opens: "Kim: 13 out of 15 correct, in 42
// seconds."
QString spokenScore(const QString& name, const QString& score, const QString& total, const QString& seconds);

// Words said with `control` as it takes the focus next (a window that opens on it says them
// whether its activation reaches the screen reader before or after the focus), and for "where am
// I" while it keeps the focus; once the focus has left it, it describes itself as before. With
// several controls, the one the focus lands on says them, and leaving it silences all of them.
void sayWithFocus(QWidget* control, const QString& words);
void sayWithFocus(const QList<QWidget*>& controls, const QString& words);

// What `control` describes now is not said again once the focus has left it (a question already
// judged); a description set meanwhile stays.
void forgetOnLeaving(QWidget* control);

// `box` takes the focus from Tab and Shift+Tab without its text selected, the cursor after it: a
// screen reader says the box's name, then what it holds, never "selected" first.
// Reads it whole, as readWhole() does.
void focusWithoutSelecting(QLineEdit* box);

// A screen reader reads what `box` holds whole as the focus comes to it: Qt's own line edit tells
// Orca 43 text attributes that run over no characters, and Orca read "20" as "2", "Kim" as "K".
void readWhole(QLineEdit* box);

// What `button` describes, worked out by `words` whenever a screen reader asks: for a control whose
// description follows what another shows (a digit of the pad, what its place holds), without an
// event each time that changes. Set before anything asks about the button.
void describeWhenAsked(QAbstractButton* button, std::function<QString()> words);

// A cell of a report of two blocks side by side (rows 1 and 21 level): told to assistive technology
// as the upper or the lower part of its place, so that in flat review each block's row is a line of
// its own. Set before anything asks about the cell.
enum class Band { Upper, Lower };
void readInBand(QLabel* cell, Band band);

// A label of a dialog whose words the dialog's description says as it opens (a notice's folder):
// flat review reads it, but it is not said a second time. Set before anything asks about it.
void saidByItsWindow(QLabel* label);

// A picture that is announced (a verdict banner, a countdown step) is a notification, not an
// image, so a screen reader says its words each time it shows; set before it is shown.
void markAsAnnounced(QWidget* widget);

} // namespace Accessibility

// Words said to a screen reader as they change (what the pad holds, typed digit by digit): a
// notification of one pixel that draws nothing and shows again with each say().
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    void say(const QString& words);
};

// The words a window's background picture shows, for assistive technology only: it lies under
// every control, takes no clicks and draws nothing.
class SpokenWords : public QWidget {
    Q_OBJECT
public:
    SpokenWords(QWidget* window, const QString& words);
};
