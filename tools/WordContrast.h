#pragma once
// Measures how well the words of a picture stand out from the face they are drawn on. The SVG is
// drawn as the program draws it, once as it is and once without the words, and the colour of each
// letter's pixels is compared with the colour beneath them by the relative-luminance contrast of
// WCAG 2. An outline drawn around the letters is not counted as their face.
#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

namespace wordcontrast {

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(QRgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast(QRgb a, QRgb b);

// Words of this size in pixels and larger need only the contrast for large text.
constexpr double LargeTextPx = 24.0;
constexpr double NeededNormal = 4.5;
constexpr double NeededLarge = 3.0;

// One line of words on a picture (a <text> element, together with the outline drawn beneath it).
struct Words {
    QString text;
    double sizePx = 0; // the letters' size as drawn at the picture's own size
    QRgb wordColour = 0; // the typical colour of the letters' pixels
    QRgb faceColour = 0; // the typical colour beneath them
    double contrast = 0; // the low end over the letters' pixels (the 5th percentile)
    double needed() const { return sizePx >= LargeTextPx ? NeededLarge : NeededNormal; }
    bool passes() const { return contrast >= needed(); }
};

// Every line of words of one picture, in the order the SVG draws them. A template's {{TEXT}} is
// replaced by `templateText` first. Pixels where the picture is see-through count as white.
QList<Words> measure(const QByteArray& svg, const QString& templateText = QStringLiteral("8"));

} // namespace wordcontrast
