#pragma once
// What assistive technology (a screen reader) is told about the program: each window is a window or
// a dialog named by its caption, a picture is an image named by the words it shows, the words of a
// notice are read as its text, and a verdict or an offer is announced as an alert.
#include <QString>
#include <QWidget>

namespace Accessibility {

// Installs the program's accessible interfaces once; every window does it as it is made.
void install();

// Announces `widget`, whose accessible name holds the words to say, as an alert.
void alert(QWidget* widget);

// A question as a screen reader should say it: its figures and signs as shown, without the runs of
// blanks that line it up or the "=" after it ("6  X 9 =" is "6 X 9").
QString spokenQuestion(const QString& shown);

// A widget that is announced (a verdict banner) is an alert, not a picture; set before it is shown.
void markAsAlert(QWidget* widget);

} // namespace Accessibility

// The words a window's background picture shows, for assistive technology only: it lies under
// every control, takes no clicks and draws nothing.
class SpokenWords : public QWidget {
    Q_OBJECT
public:
    SpokenWords(QWidget* window, const QString& words);
};
