/*
 * Turns a named SVG picture into pixels for widgets. The source is read from resources, its words
 * are replaced for the current language, any {{TEXT}} is filled in, and the result is rendered at
 * a given size and device pixel ratio. The source, renderer and pixmap caches are each keyed by
 * the current language, so a change of language never reuses another's drawing. English pictures
 * without a template, at ratio 1, come from images stored at build time. PictureFace holds a
 * widget's picture and last pixmap; Picture and PictureButton paint through it, while print
 * devices get vectors.
 */
#include "kit/Pictures.h"

#include "kit/FocusRing.h"
#include "kit/Form.h"
#include "kit/Language.h"
#include "kit/PictureWords.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QResource>
#include <QSvgRenderer>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace {

QByteArray svgSource(const QString& name, const QString& text)
{
    // The pictures name their face as a CSS-style list, which Qt Svg takes as one family name.
    static const bool substituted = [] {
        // The static initialiser runs once per process, before the first picture is read.
        QFont::insertSubstitution(QStringLiteral("Liberation Sans, Arial, sans-serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(substituted);
    // Kept with their words in the language in force.
    static QHash<QString, QByteArray> sources;
    // Text is not in the key, because the template is filled only after the cached source is
    // copied.
    const QString key = Language::current() + QLatin1Char('/') + name;
    auto it = sources.find(key);
    if (it == sources.end()) {
        QFile file(Pictures::path(name));
        QByteArray data;
        if (file.open(QIODevice::ReadOnly))
            data = PictureWords::translated(name, file.readAll());
        it = sources.insert(key, data);
    }
    QByteArray data = *it;
    if (!data.isEmpty())
        data.replace("{{TEXT}}", text.toHtmlEscaped().toUtf8());
    return data;
}

QSvgRenderer* renderer(const QString& name, const QString& text)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    // The unit separator keeps fields apart, so a name and text cannot run together into another
    // key.
    const QString key = Language::current() + QLatin1Char('\x1f') + name + QLatin1Char('\x1f') + text;
    auto it = renderers.find(key);
    if (it == renderers.end()) {
        const QByteArray data = svgSource(name, text);
        std::shared_ptr<QSvgRenderer> r;
        if (!data.isEmpty()) {
            r = std::make_shared<QSvgRenderer>(data);
            // An unparsable picture is stored as null, so it is not parsed again, and paintVector
            // draws the missing-picture box.
            if (!r->isValid())
                r.reset();
        }
        it = renderers.insert(key, r);
    }
    // shared_ptr keeps each renderer at a fixed address even when the hash grows, so the raw
    // pointer returned stays valid.
    return it->get();
}

void paintMissing(QPainter& painter, const QRectF& target, const QString& words)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1B, 0x3A, 0x6B), 2));
    painter.setBrush(QColor(0xFF, 0xF8, 0xE7));
    painter.drawRoundedRect(target.adjusted(1, 1, -1, -1), 8, 8);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // The type is a third of the height, kept between 9 and 22: 60 units high gives 20, and 90
    // gives 22.
    font.setPixelSize(qBound(9, int(target.height() / 3), 22));
    painter.setFont(font);
    painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap, words);
    painter.restore();
}

void paintVector(QPainter& painter, const QRectF& target, const QString& name, const QString& text)
{
    if (QSvgRenderer* r = renderer(name, text))
        r->render(&painter, target);
    else
        paintMissing(painter, target, text.isEmpty() ? name.section(QLatin1Char('/'), -1) : text);
}

// A picture drawn when the program was built (see tools/prerender.cpp), or a null image.
QImage prerendered(const QString& name, QSize size)
{
    const QResource resource(QStringLiteral(":/prerendered/%1.pixels").arg(name));
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.uncompressedData();
    // Reads four bytes at `at` as an unsigned little-endian number.
    const auto number = [&bytes](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | quint8(bytes[at + i]);
        return value;
    };
    // The layout is the "RRPX" mark, then width, height and image format at offsets 4, 8 and 12,
    // then pixel rows from offset 16.
    if (bytes.size() < 16 || !bytes.startsWith("RRPX"))
        return {};
    const QSize stored(int(number(4)), int(number(8)));
    const auto format = QImage::Format(number(12));
    // Anything but the exact size asked for, one of two formats, and exactly 16 + w*h*4 bytes is
    // refused, so the copy below never reads past the data. For example, 207×183 needs 151540
    // bytes.
    if (stored != size || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || bytes.size() != 16 + qsizetype(stored.width()) * stored.height() * 4)
        return {};
    QImage image(stored, format);
    for (int y = 0; y < stored.height(); ++y)
        memcpy(image.scanLine(y), bytes.constData() + 16 + qsizetype(y) * stored.width() * 4, stored.width() * 4);
    return image;
}

} // namespace

namespace Pictures {

bool isPrintDevice(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    // PDF and QPicture engines record the drawing, so these devices are given vectors rather than
    // pixmaps.
    return engine && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::Picture);
}

QString path(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap pixmap(const QString& name, QSize size, qreal dpr, const QString& text)
{
    // Qt keeps 10 MB of pixmaps by default: two window backgrounds on a large screen fill that, and
    // pictures with words then had to be drawn from their SVG again at the next click.
    static const bool roomy = [] {
        // The limit is in kilobytes, so this is 96 MB, and a larger existing limit is never
        // lowered.
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), 96 * 1024));
        return true;
    }();
    Q_UNUSED(roomy);
    const QString key = QStringLiteral("rr|%1|%2|%3|%4x%5|%6")
                            .arg(Language::current(), name, text)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Pictures that are not templates were drawn at their own size, in English, when the program
    // was built.
    QImage image;
    // Stored images hold English, untemplated pictures at ratio 1 only, so every other case is
    // drawn here.
    if (text.isEmpty() && dpr == 1.0 && Language::current().isEmpty())
        image = prerendered(name, size);
    if (image.isNull()) {
        // The image is size times dpr in pixels: 100×50 at 1.5 gives 150×75. Its device pixel
        // ratio lets painting use logical units.
        image = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintVector(painter, QRectF(QPointF(0, 0), QSizeF(size)), name, text);
    }
    // A picture without see-through pixels (a window background) is drawn by plain copying.
    bool opaque = !image.isNull() && image.format() == QImage::Format_ARGB32_Premultiplied;
    // The scan stops at the first pixel that is not fully opaque. RGB32 images from the build skip
    // it and stay as they are.
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    if (opaque)
        image.convertTo(QImage::Format_RGB32);
    const QPixmap drawn = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, drawn);
    return drawn;
}

QSize naturalSize(const QString& name)
{
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(name);
    if (it != sizes.constEnd())
        return *it;
    // The outer <svg> element names the picture's size in pixels: width="207" height="183".
    const QByteArray source = svgSource(name, {});
    const qsizetype start = source.indexOf("<svg");
    const qsizetype end = start < 0 ? -1 : source.indexOf('>', start);
    QSize size;
    if (end > start) {
        const QByteArray element = source.mid(start, end - start);
        auto attribute = [&element](const char* key) {
            // The leading blank keeps " width=" from matching inside "stroke-width=".
            const QByteArray pattern = QByteArray(" ") + key + "=\"";
            const qsizetype at = element.indexOf(pattern);
            if (at < 0)
                return 0;
            const qsizetype from = at + pattern.size();
            // A non-integer such as "207.5" reads as 0, making the size empty.
            return element.mid(from, element.indexOf('"', from) - from).toInt();
        };
        size = QSize(attribute("width"), attribute("height"));
    }
    // A zero or missing dimension is cached as an invalid QSize, so later calls skip the parsing.
    return *sizes.insert(name, size.isValid() && !size.isEmpty() ? size : QSize());
}

void drawAhead(QWidget* window)
{
    // QPointer lets a widget deleted before its turn be skipped.
    QList<QPointer<QWidget>> pending;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<Picture*>(widget) || qobject_cast<PictureButton*>(widget))
            pending.append(widget);
    }
    // The timer is parented to the window, so it goes away with it.
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("drawAheadTimer"));
    timer->setInterval(0);
    // The lambda owns its own copy of the list and counter. Widgets already drawn are passed
    // within the same turn; the first that actually draws ends the turn.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pending, next = qsizetype(0)]() mutable {
        // One picture a turn of the event loop: a click that comes meanwhile is answered first.
        while (next < pending.size()) {
            QWidget* widget = pending.at(next++);
            if (!widget)
                continue;
            const qreal dpr = widget->devicePixelRatioF();
            if (auto* picture = qobject_cast<Picture*>(widget); picture && picture->drawAhead(dpr))
                return;
            if (auto* button = qobject_cast<PictureButton*>(widget); button && button->drawAhead(dpr))
                return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

} // namespace Pictures

bool PictureFace::setPicture(const QString& picture)
{
    // Returns whether the picture changed; a change drops the pixmap so the next paint redraws it.
    if (picture == m_picture)
        return false;
    m_picture = picture;
    m_drawn = QPixmap();
    return true;
}

bool PictureFace::isDrawnFor(QSize size, qreal dpr) const
{
    // The pixmap is reused only when both ratio and logical size match.
    return !m_drawn.isNull() && m_drawn.devicePixelRatio() == dpr && m_drawn.deviceIndependentSize() == QSizeF(size);
}

void PictureFace::drawFor(QSize size, qreal dpr)
{
    if (!isDrawnFor(size, dpr))
        m_drawn = Pictures::pixmap(m_picture, size, dpr, m_text);
}

void PictureFace::paint(QPainter& painter, const QRect& target)
{
    if (Pictures::isPrintDevice(painter)) {
        paintVector(painter, target, m_picture, m_text);
        return;
    }
    // With no device, the ratio is taken as 1.
    drawFor(target.size(), painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    painter.drawPixmap(target.topLeft(), m_drawn);
}

Picture::Picture(QWidget* parent, const QString& objectName, const QString& picture, QSize sizePx, const QString& words,
                 const QString& templateText)
    : QWidget(parent)
    , m_face(picture, templateText)
{
    setObjectName(objectName);
    setFixedSize(sizePx);
    setAccessibleName(words);
    // Mouse events pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool Picture::drawAhead(qreal dpr)
{
    // Returns true only when it drew, which tells drawAhead's timer to yield the turn.
    if (m_face.isDrawnFor(size(), dpr))
        return false;
    m_face.drawFor(size(), dpr);
    return true;
}

bool PictureButton::drawAhead(qreal dpr)
{
    if (m_face.isDrawnFor(size(), dpr))
        return false;
    m_face.drawFor(size(), dpr);
    return true;
}

void Picture::setBackdrop(const QString& windowBackground)
{
    m_backdrop = windowBackground;
    m_composed = QPixmap();
    // With a backdrop every pixel is painted here, so Qt may skip clearing the area first.
    setAttribute(Qt::WA_OpaquePaintEvent, !windowBackground.isEmpty());
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backdrop.isEmpty() || Pictures::isPrintDevice(painter)) {
        m_face.paint(painter, rect());
        return;
    }
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const qreal dpr = devicePixelRatioF();
    // The composed pixmap is reused until the widget's place in the window or the ratio changes.
    if (m_composed.isNull() || m_composedAt != at || m_composed.devicePixelRatio() != dpr) {
        QPixmap composed(size() * dpr);
        composed.setDevicePixelRatio(dpr);
        QPainter compose(&composed);
        // The window background, drawn at window size, is shifted by the widget's offset so that
        // the piece behind it lines up.
        compose.drawPixmap(-at, Pictures::pixmap(m_backdrop, window()->size(), dpr));
        m_face.paint(compose, rect());
        compose.end();
        m_composed = composed;
        m_composedAt = at;
    }
    painter.drawPixmap(0, 0, m_composed);
}

PictureButton::PictureButton(QWidget* parent, const QString& objectName, const QString& picture, QSize sizePx,
                             const QString& words, const QString& templateText)
    : QAbstractButton(parent)
    , m_face(picture, templateText)
{
    setObjectName(objectName);
    setFixedSize(sizePx);
    setText(words);
    setAccessibleName(words);
    setToolTip(words);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    FocusRing::lastInputWasKey(); // start watching before the first key press
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect target = rect();
    // A pressed button is drawn 1 unit right and 2 down.
    if (isDown())
        target.translate(1, 2);
    m_face.paint(painter, target);
    // The ring appears only when keyboard focus came from a key press, and never on print devices.
    if (hasFocus() && FocusRing::lastInputWasKey() && !Pictures::isPrintDevice(painter))
        FocusRing::paintOnPicture(painter, *this, target);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored, so holding Return clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

namespace {
// A button of a window that has only just appeared ignores the mouse (see Form::takesClicks).
bool windowJustAppeared(const QWidget* button)
{
    // Only Form windows can refuse clicks; any other window always takes them.
    const auto* form = qobject_cast<const Form*>(button->window());
    return form && !form->takesClicks();
}
} // namespace

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (windowJustAppeared(this)) {
        // Accepting keeps the ignored press from reaching the parent widget.
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (windowJustAppeared(this)) {
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void PictureButton::changeEvent(QEvent* event)
{
    // A picture button looks the same enabled or not; repainting it then would only cost time.
    if (event->type() == QEvent::EnabledChange)
        return;
    QAbstractButton::changeEvent(event);
}
