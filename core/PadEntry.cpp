#include "core/PadEntry.h"

namespace review {

PadEntry::PadEntry(const QString& rightAnswer)
    : m_places(rightAnswer.size() >= 1 && rightAnswer.size() <= 3 ? int(rightAnswer.size()) : 0)
{ }

void PadEntry::choose(Place place, int digit)
{
    if (uses(place) && digit >= 0 && digit <= 9)
        m_digits[place] = digit;
}

bool PadEntry::type(int digit)
{
    if (digit < 0 || digit > 9)
        return false;
    for (int place = 3 - m_places; place < 3 && m_places > 0; ++place) {
        if (m_digits[place] == Blank) {
            m_digits[place] = digit;
            return true;
        }
    }
    return false;
}

void PadEntry::erase()
{
    m_digits = {Blank, Blank, Blank};
}

QString PadEntry::answer() const
{
    // Built up place by place as a number: a place that writes nothing leaves the text empty, so
    // a nought in the hundreds alone gives no answer at all, while one in the tens or ones gives "0".
    QString text;
    int value = 0;
    if (m_digits[Hundreds] >= 1) {
        value += 100 * m_digits[Hundreds];
        text = QString::number(value);
    }
    for (Place place : {Tens, Ones}) {
        if (m_digits[place] != Blank) {
            value += (place == Tens ? 10 : 1) * m_digits[place];
            text = QString::number(value);
        }
    }
    return text;
}

} // namespace review
