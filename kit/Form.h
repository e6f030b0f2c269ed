#pragma once
// Base of every window: knows its kind, its client size and its load handler.
#include "kit/Layout.h"
#include "kit/Pictures.h"

#include "core/Seam.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

class Form : public QWidget {
    Q_OBJECT
public:
    // clientPx is the client area in pixels; background is a picture name ("shell/main_background")
    // or empty for a plain white window.
    Form(const char* kind, const QString& caption, QSize clientPx, const QString& background = {});

    QString kind() const { return m_kind; }
    QString background() const { return m_background.picture(); }

    // Runs once when the window is created, whether it is shown or only touched.
    virtual void onCreated() { }

    // A window ignores clicks for a moment after it appears, so that the second click of a quick
    // double click on the button that opened it does not land on whatever lies under the pointer.
    static constexpr int ClickGuardMs = 300;
    bool takesClicks() const;
    // Tests set how long the guard lasts for as long as they hold the seam guard.
    static SeamGuard fixClickGuard(int ms);
    // A notice or an offer: a dialog to assistive technology, which reads its words as its text.
    bool isDialog() const { return m_dialog; }
    // Every control's name and place in this window, as its code laid them out.
    layout::Table layoutTable() const { return m_layout; }
    // The window is in front again after a notice over it closed: the focus goes to the control
    // the pupil most likely wants next. By default the control that had it keeps it.
    virtual void returnFocus() { }

protected:
    // Makes this window a dialog whose background picture says `words`; again, for a window whose
    // picture changed.
    void markAsDialog(const QString& words);
    // Another background picture of the same size, for a window with a second look.
    void setBackground(const QString& picture);
    // Announces the dialog's words as an alert, for an offer that comes up unasked.
    void announce();
    // What Escape does in this window: the button that only closes it (OK, Go Back, No, Stay).
    void onEscape(std::function<void()> handler) { m_onEscape = std::move(handler); }
    void keyPressEvent(QKeyEvent* event) override;
    // The table the add and place helpers below take places from.
    void useLayout(layout::Table table) { m_layout = table; }
    const layout::Place& placeOf(const char* name) const { return layout::find(m_layout, QLatin1StringView(name)); }
    // Puts a control that is not a picture at its place and size from the table, by its name.
    template <class W> W* place(W* widget, const char* name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(placeOf(name).rect());
        return widget;
    }
    // A picture button or a picture at its place from the table, at the size its SVG gives.
    PictureButton* addButton(const char* name, const QString& picture, const QString& words,
                             std::function<void()> handler, const QString& templateText = {});
    template <class W>
    PictureButton* addButton(const char* name, const QString& picture, const QString& words, void (W::*handler)())
    {
        return addButton(name, picture, words, [this, handler] { (static_cast<W*>(this)->*handler)(); });
    }
    Picture* addPicture(const char* name, const QString& picture, const QString& words = {},
                        const QString& templateText = {});

    // A timer named as the window calls it, owned by the window so closing it stops the timer.
    QTimer* makeTimer(const char* name, int intervalMs);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_kind;
    PictureFace m_background;
    layout::Table m_layout;
    QElapsedTimer m_shown;
    bool m_dialog = false;
    bool m_drawnAhead = false;
    QWidget* m_words = nullptr;
    std::function<void()> m_onEscape;
};

// One window kind per look: a window class built from a look (a struct whose `kind` names the kind
// in the registry), so that Forms::show<KindOf<Notice, notices::NoFactsNotice>>() and the like
// open one window of each look.
template <class Window, const auto& L> class KindOf final : public Window {
public:
    static constexpr const char* Kind = L.kind;
    KindOf()
        : Window(L)
    { }
};
