#pragma once
// The program's pictures: SVG files compiled in as resources, drawn once per size and reused.
#include <QAbstractButton>
#include <QWidget>

class QPainter;

namespace Pictures {
// Resource path of a picture name such as "shell/start_button".
QString path(const QString& name);
// The picture drawn at `size` device-independent pixels for a screen of ratio `dpr`. A template
// picture has the literal {{TEXT}} replaced by `text`. A missing picture gives a plain card that
// shows `text` (or the name), so a window still reads without it.
QPixmap pixmap(const QString& name, QSize size, qreal dpr, const QString& text = {});
// The size in pixels the picture's SVG file gives itself, or an invalid size for a missing picture.
QSize naturalSize(const QString& name);
// Draws, in the idle turns of the event loop after `window` appears, the face of every picture in it
// that is not drawn yet, the hidden ones too (the pad's tiles, the feedback banners), so the click
// that first shows one does not wait for its SVG.
void drawAhead(QWidget* window);
// Whether `painter` draws a page (a print or a PDF) rather than the screen: a page gets vectors and
// no focus ring.
bool isPrintDevice(QPainter& painter);
} // namespace Pictures

// What a picture widget shows: a picture name and the text for its template, drawn once for the
// widget's size and kept until either changes.
class PictureFace {
public:
    PictureFace(const QString& picture, const QString& text)
        : m_picture(picture)
        , m_text(text)
    { }

    const QString& picture() const { return m_picture; }
    const QString& text() const { return m_text; }
    // Whether the face changed.
    bool setPicture(const QString& picture);
    void paint(QPainter& painter, const QRect& target);
    // Whether the face is drawn for `size` on a screen of ratio `dpr`; drawing it if not.
    bool isDrawnFor(QSize size, qreal dpr) const;
    void drawFor(QSize size, qreal dpr);

private:
    QString m_picture;
    QString m_text;
    QPixmap m_drawn;
};

// A picture that does not react to clicks.
class Picture : public QWidget {
    Q_OBJECT
public:
    // `words` are what the picture says, for screen readers.
    Picture(QWidget* parent, const QString& objectName, const QString& picture, QSize sizePx, const QString& words = {},
            const QString& templateText = {});

    QString picture() const { return m_face.picture(); }
    QString templateText() const { return m_face.text(); }
    // Draws the picture on its own slice of the window's background picture, as one opaque picture,
    // so that showing or changing it repaints nothing beneath it. Only for a picture with nothing
    // but the background under its see-through parts.
    void setBackdrop(const QString& windowBackground);
    // Draws the face for the picture's size now if it is not drawn yet; whether it had to.
    bool drawAhead(qreal dpr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureFace m_face;
    QString m_backdrop;
    QPixmap m_composed; // the picture on its backdrop, for m_composedAt
    QPoint m_composedAt;
};

// A picture that reacts to one click, takes the focus with Tab and is pressed with Space or Enter.
// While it has the focus and the last input was a key, it shows a ring of dark, light and dark bands.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& objectName, const QString& picture, QSize sizePx,
                  const QString& words, const QString& templateText = {});

    QString picture() const { return m_face.picture(); }
    void setPicture(const QString& picture)
    {
        if (m_face.setPicture(picture))
            update();
    }
    QString templateText() const { return m_face.text(); }
    // Draws the face for the button's size now if it is not drawn yet; whether it had to.
    bool drawAhead(qreal dpr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    PictureFace m_face;
};
