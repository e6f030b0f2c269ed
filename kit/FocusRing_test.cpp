// Picture buttons: the focus ring stands out on every face, and shows from the first key press on
// however the button got the focus.
#include "testsupport/FocusRingTesting.h"
#include "kit/FocusRing.h"
#include "kit/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

namespace {
// A window of the program's sky colour holding one picture button, active and ready for keys.
struct Host {
    explicit Host(const QString& picture)
    {
        QPalette sky = window.palette();
        sky.setColor(QPalette::Window, QColor(0x8E, 0xCD, 0xF5));
        window.setPalette(sky);
        window.setAutoFillBackground(true);
        const QSize size = Pictures::naturalSize(picture);
        button = new PictureButton(&window, QStringLiteral("Probe"), picture, size, QStringLiteral("Probe"),
                                   QStringLiteral("8"));
        button->move(margin, margin);
        window.resize(size + QSize(2 * margin, 2 * margin));
        window.show();
        window.activateWindow();
    }
    // A click on the window's background: the last input is the mouse, the focus stays.
    void click() { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(1, 1)); }
    void key() { QTest::keyClick(button, Qt::Key_Shift); }

    static constexpr int margin = 12;
    QWidget window;
    PictureButton* button;
};

// The pixels a picture's words change, drawn at its own size: the picture with its <text> elements
// against the picture without them.
QList<QPoint> wordPixels(const QString& picture, const QString& templateText)
{
    QFile file(Pictures::path(picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{TEXT}}"), templateText);
    const QRegularExpression text(QStringLiteral("<text[^>]*>.*?</text>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QSize size = Pictures::naturalSize(picture);
    const auto draw = [size](const QString& source) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(source.toUtf8());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    };
    const QImage with = draw(svg);
    const QImage without = draw(QString(svg).remove(text));
    QList<QPoint> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                pixels << QPoint(x, y);
    return pixels;
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // A text box's caret stays put, so that two pictures of a focused box differ only by the ring.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void focusRingStandsOutOnEveryFace_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("orange Addition") << "review/op_addition";
        QTest::newRow("orange Addition ticked") << "review/op_addition_ticked";
        QTest::newRow("green OK") << "notices/ok_button";
        QTest::newRow("red Exit") << "shell/exit_button";
        QTest::newRow("main menu Start") << "shell/start_button";
        QTest::newRow("light blue Erase Answer") << "review/erase_answer_button";
        QTest::newRow("green Check Answer") << "review/check_answer_button";
        QTest::newRow("small Erase Answer") << "timedtest/erase_answer_button";
        QTest::newRow("digit tile") << "review/digit_tile";
        QTest::newRow("level face ticked") << "review/level_face_ticked";
        QTest::newRow("target") << "review/target";
        QTest::newRow("thumbnail") << "shell/test_thumbnail";
        QTest::newRow("Yes") << "notices/yes_button";
        QTest::newRow("No") << "notices/no_button";
        QTest::newRow("I'm Done") << "timedtest/done_button";
        QTest::newRow("Go To Next Level") << "review/go_harder_button";
    }
    void focusRingStandsOutOnEveryFace()
    {
        QFETCH(QString, picture);
        Host host(picture);
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        host.click();
        host.button->setFocus(Qt::TabFocusReason);
        const QImage plain = FocusRingTesting::shown(host.button);
        // Reached with Tab after a key press: the way a ring has always shown.
        host.key();
        host.button->clearFocus();
        host.button->setFocus(Qt::TabFocusReason);
        QString missing;
        QVERIFY2(FocusRingTesting::ringAllAround(FocusRingTesting::shown(host.button), plain, &missing),
                 qPrintable(missing));
    }

    // A ring never lies over a word, not even on a picture whose words fill it to a few pixels of
    // its edge (Check Answer, Erase Answer: two lines in 44 pixels).
    void ringLeavesEveryWordAsItWas_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("Check Answer") << "review/check_answer_button";
        QTest::newRow("Erase Answer") << "review/erase_answer_button";
        QTest::newRow("small Erase Answer") << "timedtest/erase_answer_button";
        QTest::newRow("Go Back") << "review/go_back_button";
        QTest::newRow("OK") << "notices/ok_button";
        QTest::newRow("I'm Done") << "timedtest/done_button";
        QTest::newRow("Erase All Answers") << "timedtest/erase_all_button";
        QTest::newRow("Go To Next Level") << "review/go_harder_button";
        QTest::newRow("Stay At This Level") << "review/stay_button";
        QTest::newRow("Play As A Class") << "review/class_play_button";
        QTest::newRow("digit tile") << "review/digit_tile";
        QTest::newRow("Addition") << "review/op_addition";
    }
    void ringLeavesEveryWordAsItWas()
    {
        QFETCH(QString, picture);
        const QList<QPoint> words = wordPixels(picture, QStringLiteral("8"));
        QVERIFY2(!words.isEmpty(), "the picture has words");
        Host host(picture);
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        host.click();
        host.button->setFocus(Qt::TabFocusReason);
        const QImage plain = FocusRingTesting::shown(host.button);
        host.key();
        const QImage ringed = FocusRingTesting::shown(host.button);
        QString missing;
        QVERIFY2(FocusRingTesting::ringAllAround(ringed, plain, &missing), qPrintable(missing));
        int covered = 0;
        for (const QPoint& at : words)
            covered += ringed.pixel(at) != plain.pixel(at) ? 1 : 0;
        QCOMPARE(covered, 0);
    }

    // A picture stacked over part of a focused button (the Correct! banner over the tops of Check
    // Answer and Erase Answer) hides the ring there, see-through corners and all; the ring shows
    // whole again when the picture goes.
    void pictureAboveTheButtonHidesItsRingThere()
    {
        Host host(QStringLiteral("review/check_answer_button"));
        host.window.resize(host.window.width() + 360, host.window.height() + 160);
        host.button->move(360, 150);
        auto* banner = new Picture(&host.window, QStringLiteral("banner"), QStringLiteral("review/correct_banner"),
                                   Pictures::naturalSize(QStringLiteral("review/correct_banner")));
        // Over the button's top left corner, as the banner lies over Check Answer.
        banner->move(host.button->pos() + QPoint(24, 6) - QPoint(banner->width(), banner->height()));
        banner->show();
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        host.click();
        host.button->setFocus(Qt::TabFocusReason);
        const QRect under = banner->geometry();
        const QImage plain = host.window.grab(under).toImage();
        const QImage plainButton = FocusRingTesting::shown(host.button);
        host.key();
        QCOMPARE(host.window.grab(under).toImage(), plain);
        banner->hide();
        QString missing;
        QVERIFY2(FocusRingTesting::ringAllAround(FocusRingTesting::shown(host.button), plainButton, &missing),
                 qPrintable(missing));
    }

    // The ring around a text box keeps to the box's place in the window's stack: a picture above the
    // box lies above its ring too, and a place kept clear (the timed test's clock) gets no ring
    // even with nothing shown in it.
    void ringAroundATextBoxStaysUnderPicturesAboveIt_data()
    {
        QTest::addColumn<bool>("faceShown");
        QTest::addColumn<bool>("keptClear");
        QTest::newRow("a face above the box") << true << false;
        QTest::newRow("a face in a place kept clear") << true << true;
        QTest::newRow("an empty place kept clear") << false << true;
    }
    void ringAroundATextBoxStaysUnderPicturesAboveIt()
    {
        QFETCH(bool, faceShown);
        QFETCH(bool, keptClear);
        QWidget window;
        window.resize(300, 200);
        auto* box = new QLineEdit(&window);
        box->setGeometry(40, 110, 73, 33);
        auto* face = new Picture(&window, QStringLiteral("clockFace"), QStringLiteral("timedtest/clock_face"),
                                 QSize(137, 78), {}, QStringLiteral("42"));
        face->move(80, 30); // its bottom edge 3 pixels above the box, as the clock stands over row 9
        face->setVisible(faceShown);
        if (keptClear) {
            auto* place = new QWidget(&window);
            place->setGeometry(face->geometry());
            place->lower();
            FocusRing::keepOut(place);
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(1, 1));
        box->setFocus(Qt::OtherFocusReason);
        const QImage plain = window.grab(face->geometry()).toImage();
        QTest::keyClick(box, Qt::Key_Shift);
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("FocusRing"))->isVisible());
        QCOMPARE(window.grab(face->geometry()).toImage(), plain);
    }

    // The ring follows the last input, not the way the focus came: a window's first button, the
    // button a closed notice hands the focus back to and a button reached with Tab all show it.
    void ringShowsAfterAKeyWhateverBroughtTheFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("keyFirst");
        QTest::newRow("Tab, then a key") << int(Qt::TabFocusReason) << false;
        QTest::newRow("window's first button, then a key") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("given by the program, then a key") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("a key, then a notice closes") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("a key, then given by the program") << int(Qt::OtherFocusReason) << true;
    }
    void ringShowsAfterAKeyWhateverBroughtTheFocus()
    {
        QFETCH(int, reason);
        QFETCH(bool, keyFirst);
        Host host(QStringLiteral("review/op_addition"));
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        host.click();
        const QImage plain = FocusRingTesting::shown(host.button);
        if (keyFirst)
            QTest::keyClick(&host.window, Qt::Key_Shift);
        host.button->setFocus(Qt::FocusReason(reason));
        if (!keyFirst)
            host.key();
        QVERIFY(host.button->hasFocus());
        QString missing;
        QVERIFY2(FocusRingTesting::ringAllAround(FocusRingTesting::shown(host.button), plain, &missing),
                 qPrintable(missing));
        // A click puts it away again, the focus staying where it is.
        host.click();
        QVERIFY(host.button->hasFocus());
        QCOMPARE(FocusRingTesting::shown(host.button), plain);
    }

    // A text box draws no ring of its own: the ring stands around it on the window, on every colour
    // a text box stands on, and goes with a click.
    void ringAroundAFocusedTextBox_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("white report") << QColor(Qt::white);
        QTest::newRow("sky") << QColor(0x8E, 0xCD, 0xF5);
        QTest::newRow("green test row") << QColor(0x1F, 0x80, 0x46);
        QTest::newRow("violet") << QColor(0x6A, 0x4C, 0x9E);
        QTest::newRow("cream card") << QColor(0xFF, 0xF8, 0xE7);
    }
    void ringAroundAFocusedTextBox()
    {
        QFETCH(QColor, window);
        Host host(QStringLiteral("review/digit_tile"));
        QPalette colour = host.window.palette();
        colour.setColor(QPalette::Window, window);
        host.window.setPalette(colour);
        host.window.resize(240, 160);
        auto* box = new QLineEdit(&host.window);
        box->setGeometry(80, 90, 120, 36); // clear of the host's button
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        host.click();
        box->setFocus(Qt::OtherFocusReason);
        const QRect around = box->geometry().adjusted(-8, -8, 8, 8);
        const QImage plain = host.window.grab(around).toImage();
        QTest::keyClick(box, Qt::Key_Shift);
        QString missing;
        QVERIFY2(FocusRingTesting::ringAllAround(host.window.grab(around).toImage(), plain, &missing),
                 qPrintable(missing));
        // The box itself is not covered: what is typed stays as it was.
        const QRect inside(box->mapTo(&host.window, QPoint(0, 0)) - around.topLeft(), box->size());
        QCOMPARE(host.window.grab(around).toImage().copy(inside), plain.copy(inside));
        host.click();
        QVERIFY(box->hasFocus());
        QCOMPARE(host.window.grab(around).toImage(), plain);
    }
};

QTEST_MAIN(PicturesTest)
#include "FocusRing_test.moc"
