#include "kit/PictureWords.h"

#include "kit/ProgramVersion.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace {

// A <text> element on one line: its attributes and its words (the pictures keep them so).
const QRegularExpression& textElement()
{
    static const QRegularExpression element(
        QStringLiteral("<text([^>]*)>((?:[^<]|<tspan[^>]*>[^<]*</tspan>)*)</text>"));
    return element;
}

// A part of the words set apart (a word in another colour) is a <tspan> in the picture, and
// <em>…</em> in the message, which a translator moves with its words.
const QRegularExpression& span()
{
    static const QRegularExpression part(QStringLiteral("(<tspan[^>]*>)([^<]*)</tspan>"));
    return part;
}

QString unescaped(QString words);

// The message of an element's content, and the <tspan> opening tags of its parts in order.
struct Message {
    QString words;
    QStringList spans;
};

Message message(const QString& content)
{
    Message found;
    qsizetype from = 0;
    auto it = span().globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.words += unescaped(content.mid(from, match.capturedStart() - from)) + QLatin1String("<em>")
            + unescaped(match.captured(2)) + QLatin1String("</em>");
        found.spans << match.captured(1);
        from = match.capturedEnd();
    }
    found.words += unescaped(content.mid(from));
    return found;
}

// The words as they are drawn, without the marks of their parts.
QString plain(QString words)
{
    return words.remove(QLatin1String("<em>")).remove(QLatin1String("</em>"));
}

QString attribute(const QString& attributes, const QString& key)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|\\s)%1=\"([^\"]*)\"").arg(key));
    return pattern.match(attributes).captured(1);
}

QString withAttribute(QString attributes, const QString& key, const QString& value)
{
    const QRegularExpression pattern(QStringLiteral("((?:^|\\s)%1=\")[^\"]*(\")").arg(key));
    return attributes.replace(pattern, QStringLiteral("\\1%1\\2").arg(value));
}

QString unescaped(QString words)
{
    return words.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// Words a translator has nothing to do with: those the program fills in, figures and signs alone,
// the program's name and a web address, which are the same in every language.
bool isForTranslators(const QString& words)
{
    static const QRegularExpression figuresAlone(QStringLiteral("^[\\s\\d.,:+\\-×÷=()]*$"));
    static const QRegularExpression webAddress(QStringLiteral("^\\s*https?://\\S+\\s*$"));
    return !words.contains(QLatin1String("{{TEXT}}")) && !figuresAlone.match(words).hasMatch()
        && words.trimmed() != programName() && !webAddress.match(words).hasMatch();
}

qreal textWidth(const QString& attributes, qreal size, const QString& words)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(attribute(attributes, QStringLiteral("font-weight")) == QLatin1String("bold"));
    font.setPixelSize(qMax(1, qRound(size * 16)));
    // Measured 16 times larger: a font's whole-pixel sizes would round small type badly.
    return QFontMetricsF(font).horizontalAdvance(words) / 16;
}

// How wide the words of an element may be: at least as wide as the English words, and beyond them
// at most two letters' widths more on each side, never past the picture's edge.
qreal room(const QString& attributes, qreal size, qreal englishWidth, qreal pictureWidth)
{
    const qreal x = attribute(attributes, QStringLiteral("x")).toDouble();
    const QString anchor = attribute(attributes, QStringLiteral("text-anchor"));
    const qreal margin = size / 2;
    qreal toEdge = pictureWidth - x - margin;
    if (anchor == QLatin1String("middle"))
        toEdge = 2 * (qMin(x, pictureWidth - x) - margin);
    else if (anchor == QLatin1String("end"))
        toEdge = x - margin;
    if (x == 0 || toEdge <= 0) // placed by a transform: only its own width is known
        toEdge = englishWidth + 2 * size;
    return qMax(englishWidth, qMin(toEdge, englishWidth + 2 * size));
}

// The two halves of `words` split at the blank nearest their middle (never at a no-break space), or
// nothing without one.
QStringList twoLines(const QString& words)
{
    const int middle = int(words.size() / 2);
    int best = -1;
    for (int i = 0; i < words.size(); ++i)
        if (words.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    if (best < 0)
        return {};
    return {words.left(best).trimmed(), words.mid(best + 1).trimmed()};
}

// A <text> element holding `words`, their marked parts as the picture's <tspan> elements.
QString element(const QString& attributes, const QString& words, const QStringList& spans = {})
{
    QString content;
    qsizetype next = 0;
    static const QRegularExpression mark(QStringLiteral("(<em>|</em>)"));
    bool open = false;
    qsizetype from = 0;
    auto it = mark.globalMatch(words);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        content += words.mid(from, match.capturedStart() - from).toHtmlEscaped();
        from = match.capturedEnd();
        if (match.captured(1) == QLatin1String("<em>") && !open && next < spans.size()) {
            content += spans.at(next++);
            open = true;
        } else if (match.captured(1) == QLatin1String("</em>") && open) {
            content += QLatin1String("</tspan>");
            open = false;
        }
    }
    content += words.mid(from).toHtmlEscaped();
    if (open)
        content += QLatin1String("</tspan>");
    return QStringLiteral("<text%1>%2</text>").arg(attributes, content);
}

// The smallest size a fitted word is set in, as a share of the picture's own size.
constexpr qreal SmallestShare = 0.72;

} // namespace

namespace PictureWords {

QStringList words(const QByteArray& svg)
{
    QStringList found;
    auto it = textElement().globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) {
        const QString english = message(it.next().captured(2)).words;
        if (isForTranslators(plain(english)) && !found.contains(english))
            found << english;
    }
    return found;
}

QByteArray translated(const QString& picture, const QByteArray& svg)
{
    if (QCoreApplication::instance() == nullptr)
        return svg;
    const QString source = QString::fromUtf8(svg);
    static const QRegularExpression widthAttribute(QStringLiteral("<svg[^>]*\\swidth=\"([\\d.]+)\""));
    const qreal pictureWidth = widthAttribute.match(source).captured(1).toDouble();
    const QByteArray context = picture.toUtf8();

    QString out;
    bool changed = false;
    qsizetype from = 0;
    auto it = textElement().globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(source).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString attributes = match.captured(1);
        const Message content = message(match.captured(2));
        const QString& english = content.words;
        const QString words = isForTranslators(plain(english))
            ? QCoreApplication::translate(context.constData(), english.toUtf8().constData())
            : english;
        if (words == english) {
            out += match.captured(0);
            continue;
        }
        changed = true;
        const qreal size = attribute(attributes, QStringLiteral("font-size")).toDouble();
        const qreal englishWidth = textWidth(attributes, size, plain(english));
        const qreal space = room(attributes, size, englishWidth, pictureWidth);
        const qreal width = textWidth(attributes, size, plain(words));
        const qreal share = qMin(1.0, space / width);
        // Two lines where one would be set too small, when that gives the larger type. The
        // picture's height beside the line is not known, so two lines together take no more
        // height than 1.24 lines of the picture's own size.
        // (Words with a part set apart stay on one line: a break could fall inside the part.)
        const QStringList lines = share < SmallestShare && content.spans.isEmpty() ? twoLines(words) : QStringList{};
        const qreal widest = lines.size() == 2
            ? qMax(textWidth(attributes, size, lines[0]), textWidth(attributes, size, lines[1]))
            : width;
        const qreal lineShare = std::min({1.0, space / widest, 0.62});
        if (lines.size() == 2 && lineShare > share) {
            const qreal lineSize = size * lineShare;
            const qreal y = attribute(attributes, QStringLiteral("y")).toDouble();
            const qreal middle = y - size * 0.36; // the middle of the English line's capitals
            for (int i = 0; i < 2; ++i) {
                const qreal baseline = middle + (i == 0 ? -0.22 : 0.98) * lineSize;
                QString lineAttributes =
                    withAttribute(attributes, QStringLiteral("font-size"), QString::number(lineSize, 'f', 2));
                lineAttributes = withAttribute(lineAttributes, QStringLiteral("y"), QString::number(baseline, 'f', 2));
                out += element(lineAttributes, lines[i]);
            }
            continue;
        }
        out += element(
            share < 1.0 ? withAttribute(attributes, QStringLiteral("font-size"), QString::number(size * share, 'f', 2))
                        : attributes,
            words, content.spans);
    }
    if (!changed)
        return svg;
    out += QStringView(source).mid(from);
    return out.toUtf8();
}

} // namespace PictureWords
