/*
 * Gives every window its shared behaviour: a fixed client size, a background picture or a plain
 * white fill, controls placed by name from a layout table, an Escape handler and a short guard
 * against clicks after showing. showEvent starts the clock that takesClicks measures against one
 * guard length shared by all windows, which fixClickGuard can swap. A title-bar close goes through
 * Forms::close, so the registry drops the window and deletes it later. The first paint hands the
 * window's hidden pictures to Pictures::drawAhead.
 */
#include "kit/Form.h"

#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/Pictures.h"
#include "kit/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {
Seam<int>& clickGuard()
{
    // One value for all windows, made on first use; fixClickGuard replaces it for as long as the
    // returned guard is held.
    static Seam<int> seam(Form::ClickGuardMs);
    return seam;
}
} // namespace

Form::Form(const char* kind, const QString& caption, QSize clientPx, const QString& background)
    : m_kind(QString::fromLatin1(kind))
    , m_background(background, {})
{
    Accessibility::install();
    setObjectName(m_kind);
    setWindowTitle(caption);
    setFixedSize(clientPx);
    // Forms::close removes the window from the registry and calls deleteLater, so Qt's own
    // delete-on-close stays off and only one path disposes of it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!background.isEmpty()) {
        // The background picture covers the whole client area.
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

void Form::markAsDialog(const QString& words)
{
    m_dialog = true;
    setAccessibleDescription(words);
    // On a later call the existing SpokenWords is renamed rather than a second one made.
    if (m_words)
        m_words->setAccessibleName(words);
    else
        m_words = new SpokenWords(this, words);
}

void Form::setBackground(const QString& picture)
{
    // Repaints only when setPicture reports a change.
    if (m_background.setPicture(picture))
        update();
}

void Form::announce()
{
    if (m_words)
        Accessibility::alert(m_words);
}

QTimer* Form::makeTimer(const char* name, int intervalMs)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

PictureButton* Form::addButton(const char* name, const QString& picture, const QString& words,
                               std::function<void()> handler, const QString& templateText)
{
    auto* button = new PictureButton(this, QString::fromLatin1(name), picture, Pictures::naturalSize(picture), words,
                                     templateText);
    // Only the position comes from the layout table; the size is the picture's natural size.
    button->move(placeOf(name).pos());
    connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    return button;
}

Picture* Form::addPicture(const char* name, const QString& picture, const QString& words, const QString& templateText)
{
    auto* shown =
        new Picture(this, QString::fromLatin1(name), picture, Pictures::naturalSize(picture), words, templateText);
    shown->move(placeOf(name).pos());
    return shown;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar discards the window exactly as the program's own Close does.
    if (Forms::isOpen(this))
        Forms::close(this);
    event->accept();
}

void Form::showEvent(QShowEvent* event)
{
    m_shown.start();
    QWidget::showEvent(event);
}

bool Form::takesClicks() const
{
    // A window never shown takes clicks at once. With the 300 ms default, a click 120 ms after
    // showing is ignored and one at 300 ms is taken.
    return !m_shown.isValid() || m_shown.elapsed() >= clickGuard().current();
}

SeamGuard Form::fixClickGuard(int ms)
{
    return clickGuard().replace(ms);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_onEscape) {
        // A held Escape closes one window, not the next one too.
        if (!event->isAutoRepeat())
            m_onEscape();
        // Escape is consumed even when auto-repeated, so QWidget never sees it while a handler is
        // set.
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::paintEvent(QPaintEvent*)
{
    // Once the window is on screen, its hidden pictures are drawn in the idle turns that follow, so
    // they never hold up its first appearance.
    if (!m_drawnAhead) {
        m_drawnAhead = true;
        Pictures::drawAhead(this);
    }
    // A window without a picture is filled white by the palette set in the constructor.
    if (m_background.picture().isEmpty())
        return;
    QPainter painter(this);
    m_background.paint(painter, rect());
}
