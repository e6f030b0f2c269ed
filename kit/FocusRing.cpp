#include "kit/FocusRing.h"

#include "kit/Language.h"
#include "kit/PictureWords.h"
#include "kit/Pictures.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QWidget>
#include <QtMath>

#include <array>

namespace {
// The focus ring: a dark, a light and a dark band, so that one of them stands out on any face, on
// any border and on whatever lies around a picture that is not a rectangle. The light band is white,
// not the yellow that frames a ticked choice. On a picture the inner dark band, on the face, is the
// widest; around a text box the ring lies on the window, which may be dark (the test's green rows,
// the practice window's violet), and the light band is the widest.
struct FocusBand {
    QColor colour;
    qreal width;
};
using FocusBands = std::array<FocusBand, 3>;
const QColor FocusDark(0x1B, 0x3A, 0x6B);
const QColor FocusLight(0xFF, 0xFF, 0xFF);
const FocusBands OnAPicture{{{FocusDark, 2}, {FocusLight, 2}, {FocusDark, 3}}};
// On a picture whose words come within the ring's depth of its edge (Check Answer's two lines fill
// all but four pixels of its height): a thinner ring in the empty border, which still has a white
// band two pixels wide between dark edges.
const FocusBands OnAPictureThin{{{FocusDark, 1}, {FocusLight, 2}, {FocusDark, 1}}};
const FocusBands AroundABox{{{FocusDark, 2}, {FocusLight, 3}, {FocusDark, 2}}};
constexpr qreal FocusCorner = 10;

// How far the ring reaches in from the edge of what it is drawn on.
int focusDepth(const FocusBands& bands)
{
    qreal depth = 0;
    for (const FocusBand& band : bands)
        depth += band.width;
    return qCeil(depth);
}

// Marks a place that no ring enters (see FocusRing::keepOut).
const char* const KeepOut = "rrKeepsFocusRingsOut";

// Where a picture button draws its face, in its own coordinates: the pixels of its picture that are
// not see-through (kept once for each picture, words and size).
QRegion drawnArea(const PictureButton& button)
{
    static QHash<QString, QRegion> areas;
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(Language::current(), button.picture(), button.templateText())
                            .arg(button.width())
                            .arg(button.height());
    auto it = areas.constFind(key);
    if (it == areas.constEnd()) {
        const QImage face = Pictures::pixmap(button.picture(), button.size(), 1.0, button.templateText()).toImage();
        it = areas.insert(
            key, face.hasAlphaChannel() ? QRegion(QBitmap::fromImage(face.createAlphaMask())) : QRegion(face.rect()));
    }
    return *it;
}

// Where the other pictures of the window lie over `control`, in its own coordinates: the
// pictures stacked above it (or above the container it is in) and shown. A picture laid over the
// controls counts with its whole box, so that a ring beneath one never shows through its
// see-through corners (the Correct! banner over the tops of Check Answer and Erase Answer); another
// button only where its face is drawn, since the boxes of neighbours may overlap where neither draws
// (the practice targets' corners), and a ring cut off there looks broken. A place kept clear of
// rings counts too, shown or not, above or below.
QRegion coveredFromAbove(const QWidget* control)
{
    QRegion covered;
    for (const QWidget* level = control; level && !level->isWindow(); level = level->parentWidget()) {
        const QWidget* parent = level->parentWidget();
        if (!parent)
            break;
        const QObjectList& siblings = parent->children();
        const qsizetype own = siblings.indexOf(level);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (!sibling || sibling == level || sibling->isWindow() || sibling->isHidden())
                continue;
            const QPoint origin = control->mapFrom(parent, sibling->pos());
            if (sibling->property(KeepOut).toBool() || (i > own && qobject_cast<const Picture*>(sibling)))
                covered += QRect(origin, sibling->size());
            else if (const auto* button = qobject_cast<const PictureButton*>(sibling); button && i > own)
                covered += drawnArea(*button).translated(origin);
        }
    }
    return covered;
}

// A picture drawn as the program draws it, with its words or without them.
QImage drawnPicture(const QString& picture, const QString& templateText, QSize size, bool withWords)
{
    QFile file(Pictures::path(picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = PictureWords::translated(picture, file.readAll());
    svg.replace("{{TEXT}}", templateText.toHtmlEscaped().toUtf8());
    if (!withWords) {
        static const QRegularExpression text(QStringLiteral("<text[^>]*>.*?</text>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        svg = QString::fromUtf8(svg).remove(text).toUtf8();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Where a picture's words lie when it is drawn at `size`: every pixel its <text> elements change
// (in the language in force, fitted as the program fits them, a template's text in place), one
// pixel wider all round. Measured once per picture, text and size.
struct WordPlace {
    QRegion area;
    int freeBorder = 0; // the pixels between the picture's edge and its nearest word
};

const WordPlace& wordPlace(const QString& picture, const QString& templateText, QSize size)
{
    static QHash<QString, WordPlace> known;
    const QString key = Language::current() + QLatin1Char('\x1f') + picture + QLatin1Char('\x1f') + templateText
        + QLatin1Char('\x1f') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    WordPlace place;
    place.freeBorder = qMax(size.width(), size.height());
    const QImage with = drawnPicture(picture, templateText, size, true);
    const QImage without = drawnPicture(picture, templateText, size, false);
    if (!with.isNull() && with.size() == without.size()) {
        for (int y = 0; y < size.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
            for (int x = 0; x < size.width();) {
                const auto differs = [&](int at) {
                    return qAbs(qRed(a[at]) - qRed(b[at])) + qAbs(qGreen(a[at]) - qGreen(b[at]))
                        + qAbs(qBlue(a[at]) - qBlue(b[at])) + qAbs(qAlpha(a[at]) - qAlpha(b[at]))
                        > 12;
                };
                if (!differs(x)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < size.width() && differs(x))
                    ++x;
                place.area += QRect(start - 1, y - 1, x - start + 2, 3);
                place.freeBorder = std::min({place.freeBorder, start, y, size.width() - x, size.height() - 1 - y});
            }
        }
    }
    return *known.insert(key, place);
}

void paintFocusRing(QPainter& painter, const QRect& area, const FocusBands& bands)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    qreal inset = 0;
    for (const FocusBand& band : bands) {
        const qreal middle = inset + band.width / 2;
        painter.setPen(QPen(band.colour, band.width));
        painter.drawRoundedRect(QRectF(area).adjusted(middle, middle, -middle, -middle), FocusCorner - inset,
                                FocusCorner - inset);
        inset += band.width;
    }
    painter.restore();
}

// The ring around a focused control that draws none of its own (a text box), on the window just
// outside the control's edge, so that it covers none of the typing.
class RingAround : public QWidget {
public:
    explicit RingAround(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void surround(QWidget* control)
    {
        m_control = control;
        const int depth = focusDepth(AroundABox);
        setGeometry(control->geometry().adjusted(-depth, -depth, depth, depth));
        // At the control's own place in the window's stack: over what lies beneath the control,
        // under what lies above it.
        stackUnder(control);
        update();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (Pictures::isPrintDevice(painter))
            return;
        // The rounded corners of the inner band would reach into the control's own corners. What
        // lies above the control lies above its ring too.
        const int depth = focusDepth(AroundABox);
        QRegion ring = QRegion(rect()).subtracted(rect().adjusted(depth, depth, -depth, -depth));
        if (const QWidget* control = m_control)
            ring -= coveredFromAbove(control).translated(control->mapTo(parentWidget(), QPoint(0, 0)) - pos());
        painter.setClipRegion(ring);
        paintFocusRing(painter, rect(), AroundABox);
    }

private:
    QPointer<QWidget> m_control;
};

// Whether the pupil's last input was the keyboard. The focus ring shows from the first key press on,
// however the focus got where it is (the first button of a window, the button a closed notice gives
// the focus back to), and goes with the next click: focus passed on because a clicked button was
// disabled arrives as "Tab" focus too, and a ring then would only puzzle a mouse user. A picture
// button draws its own ring; any other control that has the focus gets a RingAround.
class InputWatch : public QObject {
public:
    static bool lastWasKey()
    {
        static InputWatch* watch = [] {
            auto* created = new InputWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return watch->m_key;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_focused.data()
            && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)) {
            placeRing();
            return false;
        }
        const bool key = type == QEvent::KeyPress;
        if (!key && type != QEvent::MouseButtonPress)
            return false;
        if (key != m_key) {
            m_key = key;
            // The focused control shows or drops its ring at once, whichever way it got the focus.
            if (QWidget* focused = QApplication::focusWidget())
                focused->update();
            placeRing();
        }
        return false;
    }

private:
    explicit InputWatch(QObject* parent)
        : QObject(parent)
    {
        if (auto* application = qobject_cast<QApplication*>(parent))
            connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                m_focused = now;
                placeRing();
            });
    }

    void placeRing()
    {
        QWidget* focused = m_focused;
        const bool wanted =
            m_key && focused && focused->isVisible() && !focused->isWindow() && !qobject_cast<PictureButton*>(focused);
        if (!wanted) {
            if (m_ring)
                m_ring->hide();
            return;
        }
        if (m_ring && m_ring->parentWidget() != focused->parentWidget())
            delete m_ring.data();
        if (!m_ring)
            m_ring = new RingAround(focused->parentWidget());
        m_ring->surround(focused);
    }

    bool m_key = false;
    QPointer<QWidget> m_focused;
    QPointer<RingAround> m_ring;
};
} // namespace
namespace FocusRing {

bool lastInputWasKey()
{
    return InputWatch::lastWasKey();
}

void keepOut(QWidget* place)
{
    place->setProperty(KeepOut, true);
}

void paintOnPicture(QPainter& painter, const PictureButton& button, const QRect& face)
{
    const WordPlace& words = wordPlace(button.picture(), button.templateText(), face.size());
    const FocusBands& bands = words.freeBorder >= focusDepth(OnAPicture) ? OnAPicture : OnAPictureThin;
    painter.save();
    // Never over a word (a word nearer the edge than even the thin ring keeps it from there), nor
    // where another picture lies over the button.
    painter.setClipRegion(QRegion(button.rect()) - words.area.translated(face.topLeft()) - coveredFromAbove(&button));
    paintFocusRing(painter, button.rect(), bands);
    painter.restore();
}

} // namespace FocusRing
