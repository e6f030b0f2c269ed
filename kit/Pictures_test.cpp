// Pictures drawn at build time are the pictures the vectors draw, pixel for pixel.
#include "kit/Pictures.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

// Each row names a picture and the size its build-time drawing was made at; the test needs a
// resource for that name and compares it with the SVG drawn at exactly that size.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesDrawnAtBuildTimeMatchTheVectorPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("see-through button") << "shell/exit_button" << QSize(126, 88);
        QTest::newRow("opaque background") << "shell/main_background" << QSize(733, 485);
    }
    void picturesDrawnAtBuildTimeMatchTheVectorPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFile file(Pictures::path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Substitutes Liberation Sans for that family string, so text in the reference drawing is
        // set in one known font.
        QFont::insertSubstitution(QStringLiteral("Liberation Sans, Arial, sans-serif"),
                                  QStringLiteral("Liberation Sans"));
        QSvgRenderer renderer(file.readAll());
        // The reference is drawn on a transparent premultiplied image with antialiasing and smooth
        // scaling, so these settings must match the build-time drawing for the two to be equal
        // pixel for pixel.
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();

        // Without this resource the comparison below would not show that a build-time drawing
        // exists for the name.
        QVERIFY(QResource(QStringLiteral(":/prerendered/%1.pixels").arg(name)).isValid());
        // Converted to the reference's format, so the comparison is between pixels of one format.
        const QImage shown =
            Pictures::pixmap(name, size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown, expected);
        // Another size is drawn from the vectors.
        QCOMPARE(Pictures::pixmap(name, size * 2, 1.0).size(), size * 2);
    }
};

QTEST_MAIN(PicturesTest)
#include "Pictures_test.moc"
