/*
 * Fits a label's words to its width by stepping the font's pixel size down from the label's
 * original size toward a floor of SmallestShare of it, and cuts the words with an ellipsis only at
 * that floor. The original font is stored on the label as a property on the first call, so every
 * later call starts from it rather than from a font an earlier call shrank.
 */
#include "kit/FittedWords.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace FittedWords {

void show(QLabel* label, const QString& words)
{
    // The label's own type, kept from the first time: each fitting starts from it.
    static const char* const OwnFont = "rrOwnFont";
    QVariant own = label->property(OwnFont);
    if (!own.isValid()) {
        own = label->font();
        label->setProperty(OwnFont, own);
    }
    const QFont ownFont = own.value<QFont>();
    // A negative indent counts as zero; the margin is taken off both sides.
    const qreal room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    QFont font = ownFont;
    QString shown = words;
    // When the words fit at the original size, that font is set back, which undoes any shrink from
    // an earlier call.
    if (QFontMetricsF(ownFont).horizontalAdvance(words) > room) {
        const int ownSize = QFontInfo(ownFont).pixelSize();
        // For a 20-pixel font the loop tries 19 down to 14; if 14 is still too wide, the words are
        // elided at 14.
        const int smallest = qMax(1, int(std::ceil(ownSize * SmallestShare)));
        for (int size = ownSize - 1; size >= smallest; --size) {
            font.setPixelSize(size);
            if (QFontMetricsF(font).horizontalAdvance(words) <= room)
                break;
            if (size == smallest)
                shown = QFontMetricsF(font).elidedText(words, Qt::ElideRight, room);
        }
    }
    label->setFont(font);
    label->setText(shown);
    // Assistive tools get the full words even when the shown text is elided.
    label->setAccessibleName(words);
}

} // namespace FittedWords
