#include "kit/FocusRing.h"

#include "kit/Pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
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

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (Pictures::isPrintDevice(painter))
            return;
        // The rounded corners of the inner band would reach into the control's own corners.
        const int depth = focusDepth(AroundABox);
        painter.setClipRegion(QRegion(rect()).subtracted(rect().adjusted(depth, depth, -depth, -depth)));
        paintFocusRing(painter, rect(), AroundABox);
    }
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
        const int depth = focusDepth(AroundABox);
        m_ring->setGeometry(focused->geometry().adjusted(-depth, -depth, depth, depth));
        m_ring->raise();
        m_ring->show();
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

void paintOnPicture(QPainter& painter, const QRect& area)
{
    paintFocusRing(painter, area, OnAPicture);
}

} // namespace FocusRing
