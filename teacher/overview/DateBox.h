#pragma once
// A date box that takes a whole date typed in, "2026-12-05", however it was reached. Its own
// editing moves on to the month by itself after four digits of a year, and the "-" typed next
// would then skip the month: such a "-" is passed over, and a whole date typed since the box took
// the keyboard is the date. Reached by Tab, the box starts at the year; Tab leaves it at once (the
// arrow keys go from year to month to day), so that a date box is one stop on the way.
#include <QDateEdit>

class DateBox : public QDateEdit {
public:
    DateBox(const QString& name, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QString m_typed; // the digits and dashes typed since the box took the keyboard
};
