#pragma once
// The place-value pad's entry for one question: which places the answer takes, the digit chosen in
// each, and the answer they make. The pad widget draws it; nothing here needs a window.
#include <QString>

#include <array>

namespace review {

class PadEntry {
public:
    enum Place { Hundreds = 0, Tens = 1, Ones = 2 };
    // No digit chosen in a place.
    static constexpr int Blank = -1;

    // No question up: no places.
    PadEntry() = default;
    // The places of a question whose right answer is `rightAnswer`: one per character, ones always
    // among them. An answer of any other length than 1 to 3 gives no places.
    explicit PadEntry(const QString& rightAnswer);

    int places() const { return m_places; }
    bool uses(Place place) const { return m_places > 0 && place >= 3 - m_places; }
    // The digit chosen in `place`, or Blank.
    int digit(Place place) const { return m_digits[place]; }

    // A digit button: the digit replaces whatever the place held. A place the question does not use
    // takes nothing.
    void choose(Place place, int digit);
    // A digit key: it fills the highest place still blank, so a two-digit answer's first digit is
    // its tens. A full pad takes no more (false).
    bool type(int digit);
    // Every used place blank again.
    void erase();

    // The number the tiles show, as the pupil's answer: a hundreds nought writes nothing, a tens or
    // ones nought writes its place, a blank place adds nothing; nothing chosen is the empty text.
    QString answer() const;

private:
    int m_places = 0;
    std::array<int, 3> m_digits{Blank, Blank, Blank};
};

} // namespace review
