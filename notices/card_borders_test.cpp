// Every control of a notice, and of About, lies inside the border drawn around its card, however
// the window's picture draws that card.
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/NoNameNotice.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"

#include <QTest>

#include <algorithm>

namespace {

Form* showByKind(const QString& kind)
{
    if (kind == QLatin1String("SaveCompleteNotice"))
        return Forms::show<SaveCompleteNotice>();
    if (kind == QLatin1String("SaveFailedNotice"))
        return Forms::show<SaveFailedNotice>();
    if (kind == QLatin1String("PrintFailedNotice"))
        return Forms::show<PrintFailedNotice>();
    if (kind == QLatin1String("NoFactsNotice"))
        return Forms::show<NoFactsNotice>();
    if (kind == QLatin1String("UnansweredNotice"))
        return Forms::show<UnansweredNotice>();
    if (kind == QLatin1String("NoNameNotice"))
        return Forms::show<NoNameNotice>();
    if (kind == QLatin1String("ConfirmQuitNotice"))
        return Forms::show<ConfirmQuitNotice>();
    if (kind == QLatin1String("PrintedToFileNotice"))
        return Forms::show<PrintedToFileNotice>();
    return Forms::show<AboutWindow>();
}

// The card's border is drawn in dark ink on the light sky around the card and the light card.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 90;
}

// The pixels of the window's picture that lie inside the card's border: everything the sky around
// the window's corners cannot reach without crossing ink.
QList<bool> insideTheCard(const QImage& background)
{
    const int w = background.width();
    const int h = background.height();
    QList<bool> outside(qsizetype(w) * h, false);
    QList<QPoint> todo{QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const qsizetype at = qsizetype(p.y()) * w + p.x();
        if (outside[at] || isInk(background.pixel(p)))
            continue;
        outside[at] = true;
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    QList<bool> inside(outside.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            inside[qsizetype(y) * w + x] = !outside[qsizetype(y) * w + x] && !isInk(background.pixel(x, y));
    return inside;
}

// The pixels a control covers: a picture's own shape, any other control's whole rectangle.
QImage coverOf(QWidget* control)
{
    QString picture;
    QString text;
    if (auto* button = qobject_cast<PictureButton*>(control)) {
        picture = button->picture();
        text = button->templateText();
    } else if (auto* shown = qobject_cast<Picture*>(control)) {
        picture = shown->picture();
        text = shown->templateText();
    }
    if (picture.isEmpty()) {
        QImage whole(control->size(), QImage::Format_ARGB32);
        whole.fill(Qt::black);
        return whole;
    }
    return Pictures::pixmap(picture, control->size(), 1.0, text).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CardBordersTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormsTesting::closeAll(); }

    void everyControlLiesInsideTheCard_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"SaveCompleteNotice", "SaveFailedNotice", "PrintFailedNotice", "NoFactsNotice", "UnansweredNotice",
              "NoNameNotice", "ConfirmQuitNotice", "PrintedToFileNotice", "AboutWindow"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void everyControlLiesInsideTheCard()
    {
        QFETCH(QString, kind);
        Form* form = showByKind(kind);
        const QImage background = Pictures::pixmap(form->background(), form->size(), 1.0).toImage();
        const QList<bool> inside = insideTheCard(background);
        // The card is most of the window: a picture whose border the sky leaks through fails here.
        QVERIFY(std::count(inside.begin(), inside.end(), true) > inside.size() / 2);

        const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            // The words told to a screen reader cover the window but are never drawn.
            if (!control->isVisibleTo(form) || control->objectName() == QLatin1String("SpokenWords"))
                continue;
            const QImage cover = coverOf(control);
            int across = 0;
            QPoint first;
            for (int y = 0; y < cover.height(); ++y)
                for (int x = 0; x < cover.width(); ++x) {
                    if (qAlpha(cover.pixel(x, y)) < 128)
                        continue;
                    const QPoint at = control->geometry().topLeft() + QPoint(x, y);
                    const bool in = form->rect().contains(at) && inside[qsizetype(at.y()) * form->width() + at.x()];
                    if (!in && across++ == 0)
                        first = at;
                }
            QVERIFY2(across == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels on the card's border or outside it, the first at %3,%4")
                                    .arg(control->objectName())
                                    .arg(across)
                                    .arg(first.x())
                                    .arg(first.y())));
        }
    }
};

QTEST_MAIN(CardBordersTest)
#include "card_borders_test.moc"
