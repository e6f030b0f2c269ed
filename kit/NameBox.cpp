/*
 * Strips control characters and line or paragraph separators from a line edit's text each time it
 * is validated. The cursor is kept after the same remaining characters.
 */
#include "kit/NameBox.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

class ControlCharacterFilter final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (isControl(input.at(i)))
                continue;
            kept.append(input.at(i));
            if (i < pos)
                ++keptBeforeCursor;
        }
        input = kept;
        // The cursor moves back once for each character dropped before it: "ab\tc" with the cursor
        // at 4 becomes "abc" with the cursor at 3.
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

} // namespace

namespace NameBox {

void refuseControlCharacters(QLineEdit* box)
{
    // The validator is parented to the box, so it is deleted along with it.
    box->setValidator(new ControlCharacterFilter(box));
}

} // namespace NameBox
