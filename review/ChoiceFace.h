#pragma once
// A choice of the review set-up as one picture button: its plain face, or its ticked face while it
// is chosen. To assistive technology it is a check box (an operation) or a radio button (a level),
// checked while chosen. A click does not change it by itself: the window shows what its choice rules
// decide.
#include "kit/Pictures.h"

class ChoiceFace : public PictureButton {
    Q_OBJECT
public:
    enum class Kind { CheckBox, RadioButton };
    // The ticked face is `picture` + "_ticked", drawn at the plain face's size.
    ChoiceFace(QWidget* parent, const QString& objectName, Kind kind, const QString& picture, const QString& words,
               const QString& templateText = {});

    Kind kind() const { return m_kind; }
    // Shows the ticked or the plain face, checked or not.
    void setChosen(bool chosen);
    bool isChosen() const { return isChecked(); }

protected:
    // The choice rules decide what a click chooses, not the button.
    void nextCheckState() override { }

private:
    Kind m_kind;
    QString m_plain;
};
