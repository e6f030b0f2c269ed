#include "tools/WordContrast.h"

#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

// Drawn at twice the picture's size, so that even thin letters have pixels they cover whole.
constexpr int Scale = 2;
// A letter's pixel is one its fill covers whole (as much as it covers anywhere), not an edge blended
// with the face.
constexpr double CoreCover = 0.98;
// The figure is the contrast that all but this share of the letters' pixels reach, so that a few
// pixels where a letter crosses a line of its own colour (an underline) do not decide it.
constexpr double LowShare = 0.05;

double linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QImage draw(const QDomDocument& document, QSize size)
{
    QSvgRenderer renderer(document.toByteArray(-1));
    QImage image(size * Scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QList<QDomElement> textElements(const QDomDocument& document)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < nodes.size(); ++i)
        elements << nodes.at(i).toElement();
    return elements;
}

QDomDocument copyOf(const QDomDocument& document)
{
    return document.cloneNode(true).toDocument();
}

// The picture with the text elements `indices` given one flat colour, fill and outline alike.
QDomDocument painted(const QDomDocument& document, const QList<int>& indices, const QString& colour)
{
    QDomDocument copy = copyOf(document);
    const QList<QDomElement> texts = textElements(copy);
    for (int i : indices) {
        QDomElement text = texts[i];
        text.setAttribute(QStringLiteral("fill"), colour);
        if (text.hasAttribute(QStringLiteral("stroke")))
            text.setAttribute(QStringLiteral("stroke"), colour);
    }
    return copy;
}

QDomDocument without(const QDomDocument& document, const QList<int>& indices)
{
    QDomDocument copy = copyOf(document);
    const QList<QDomElement> texts = textElements(copy);
    for (int i : indices)
        texts[i].parentNode().removeChild(texts[i]);
    return copy;
}

// How many pixels in the picture's own units one unit of the SVG's user space is, upright.
double verticalScale(const QDomElement& root)
{
    const double height = root.attribute(QStringLiteral("height")).toDouble();
    const QStringList viewBox = root.attribute(QStringLiteral("viewBox")).simplified().split(QLatin1Char(' '));
    if (viewBox.size() == 4 && viewBox[3].toDouble() > 0 && height > 0)
        return height / viewBox[3].toDouble();
    return 1.0;
}

double fontSize(QDomElement element)
{
    for (; !element.isNull(); element = element.parentNode().toElement())
        if (element.hasAttribute(QStringLiteral("font-size")))
            return element.attribute(QStringLiteral("font-size")).toDouble();
    return 0;
}

wordcontrast::Words measureLine(const QDomDocument& document, QSize size, const QImage& whole, const QList<int>& line)
{
    const QDomElement top = textElements(document)[line.last()];
    wordcontrast::Words words;
    words.text = top.text().simplified();
    words.sizePx = fontSize(top) * verticalScale(document.documentElement());

    // The letters' cover of each pixel: the same picture with their fill white and then black.
    const QImage onWhite = draw(painted(document, {line.last()}, QStringLiteral("#FFFFFF")), size);
    const QImage onBlack = draw(painted(document, {line.last()}, QStringLiteral("#000000")), size);
    const QImage face = draw(without(document, line), size);
    QList<double> cover(qsizetype(whole.width()) * whole.height());
    double most = 0;
    for (int y = 0; y < whole.height(); ++y) {
        const auto* w = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const auto* k = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            const int spread = (qRed(w[x]) - qRed(k[x])) + (qGreen(w[x]) - qGreen(k[x])) + (qBlue(w[x]) - qBlue(k[x]));
            const double c = spread / (3.0 * 255.0);
            cover[qsizetype(y) * whole.width() + x] = c;
            most = std::max(most, c);
        }
    }
    if (most <= 0)
        return words;

    struct Pixel {
        QRgb word;
        QRgb face;
        double contrast;
    };
    QList<Pixel> letters;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (cover[qsizetype(y) * whole.width() + x] >= CoreCover * most) {
                const QRgb word = whole.pixel(x, y);
                const QRgb under = face.pixel(x, y);
                letters.append({word, under, wordcontrast::contrast(word, under)});
            }
    if (letters.isEmpty())
        return words;
    std::sort(letters.begin(), letters.end(), [](const Pixel& a, const Pixel& b) { return a.contrast < b.contrast; });
    words.contrast = letters[qsizetype(LowShare * letters.size())].contrast;
    const auto typical = [&letters](auto colourOf) {
        QList<QRgb> colours;
        for (const Pixel& p : letters)
            colours << colourOf(p);
        std::sort(colours.begin(), colours.end(), [](QRgb a, QRgb b) {
            return wordcontrast::relativeLuminance(a) < wordcontrast::relativeLuminance(b);
        });
        return colours[colours.size() / 2];
    };
    words.wordColour = typical([](const Pixel& p) { return p.word; });
    words.faceColour = typical([](const Pixel& p) { return p.face; });
    return words;
}

} // namespace

namespace wordcontrast {

double relativeLuminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<Words> measure(const QByteArray& svg, const QString& templateText)
{
    QByteArray source = svg;
    source.replace("{{TEXT}}", templateText.toHtmlEscaped().toUtf8());
    QDomDocument document;
    if (!document.setContent(source))
        return {};
    const QSize size = QSvgRenderer(source).defaultSize();
    if (size.isEmpty())
        return {};

    // A line of words is every <text> with the same parent, place and words: an outline drawn
    // first and the fill on top of it.
    const QList<QDomElement> texts = textElements(document);
    QList<QList<int>> lines;
    for (int i = 0; i < texts.size(); ++i) {
        const auto same = [&](const QList<int>& line) {
            const QDomElement& first = texts[line.first()];
            return first.parentNode() == texts[i].parentNode()
                && first.attribute(QStringLiteral("x")) == texts[i].attribute(QStringLiteral("x"))
                && first.attribute(QStringLiteral("y")) == texts[i].attribute(QStringLiteral("y"))
                && first.text() == texts[i].text();
        };
        const auto found = std::find_if(lines.begin(), lines.end(), same);
        if (found != lines.end())
            found->append(i);
        else
            lines.append(QList<int>{i});
    }

    const QImage whole = draw(document, size);
    QList<Words> measured;
    for (const QList<int>& line : lines)
        measured << measureLine(document, size, whole, line);
    return measured;
}

} // namespace wordcontrast
