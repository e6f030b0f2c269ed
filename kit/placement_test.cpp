// Where a window opens: centred over the window that opened it, inside the screen's free area.
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"

#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {
// A small window that opens a larger one, as a menu opens a results window or a notice.
class Opener : public Form {
public:
    static constexpr const char* Kind = "Opener";
    Opener()
        : Form(Kind, QStringLiteral("Opener"), QSize(200, 120))
    { }
};
class Opened : public Form {
public:
    static constexpr const char* Kind = "Opened";
    Opened()
        : Form(Kind, QStringLiteral("Opened"), QSize(360, 240))
    { }
};

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormsTesting::closeAll(); }

    // The opener stands at one place of the screen (a nudge of the aligned place, so it can stand
    // partly off the screen); the opened window is flush with the edges in `flush` and centred over
    // the opener along the other directions.
    void opensOverItsOpenerInsideTheScreen_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QPoint>("nudge");
        QTest::addColumn<int>("flush");
        QTest::newRow("middle") << int(Qt::AlignCenter) << QPoint() << 0;
        QTest::newRow("left edge") << int(Qt::AlignLeft | Qt::AlignVCenter) << QPoint() << int(Qt::LeftEdge);
        QTest::newRow("right edge") << int(Qt::AlignRight | Qt::AlignVCenter) << QPoint() << int(Qt::RightEdge);
        QTest::newRow("top edge") << int(Qt::AlignTop | Qt::AlignHCenter) << QPoint() << int(Qt::TopEdge);
        QTest::newRow("bottom edge") << int(Qt::AlignBottom | Qt::AlignHCenter) << QPoint() << int(Qt::BottomEdge);
        QTest::newRow("top left corner") << int(Qt::AlignTop | Qt::AlignLeft) << QPoint()
                                         << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("bottom right corner")
            << int(Qt::AlignBottom | Qt::AlignRight) << QPoint() << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("partly off the right")
            << int(Qt::AlignRight | Qt::AlignVCenter) << QPoint(150, 0) << int(Qt::RightEdge);
        QTest::newRow("partly above the top")
            << int(Qt::AlignTop | Qt::AlignHCenter) << QPoint(0, -90) << int(Qt::TopEdge);
        QTest::newRow("near the left, room enough") << int(Qt::AlignLeft | Qt::AlignVCenter) << QPoint(100, 0) << 0;
    }
    void opensOverItsOpenerInsideTheScreen()
    {
        QFETCH(int, align);
        QFETCH(QPoint, nudge);
        QFETCH(int, flush);
        Opener* opener = Forms::show<Opener>();
        QVERIFY(QTest::qWaitForWindowExposed(opener));
        const QRect at =
            QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(align), opener->frameGeometry().size(), available());
        opener->move(at.topLeft() + nudge);
        QCOMPARE(opener->frameGeometry().topLeft(), at.topLeft() + nudge);

        Opened* opened = Forms::show<Opened>();
        const QRect placed = opened->frameGeometry();
        const QRect over = opener->frameGeometry();
        QVERIFY2(available().contains(placed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        const Qt::Edges edges(flush);
        if (edges & Qt::LeftEdge)
            QCOMPARE(placed.left(), available().left());
        else if (edges & Qt::RightEdge)
            QCOMPARE(placed.right(), available().right());
        else
            QVERIFY(qAbs(placed.center().x() - over.center().x()) <= 1);
        if (edges & Qt::TopEdge)
            QCOMPARE(placed.top(), available().top());
        else if (edges & Qt::BottomEdge)
            QCOMPARE(placed.bottom(), available().bottom());
        else
            QVERIFY(qAbs(placed.center().y() - over.center().y()) <= 1);
    }

    // With no window to take it from, the first window's frame is not known before it shows: it is
    // off the middle by no more than its frame.
    void firstWindowOpensInTheMiddleOfTheFreeArea()
    {
        Opened* first = Forms::show<Opened>();
        const QRect placed = first->frameGeometry();
        QVERIFY(available().contains(placed));
        QVERIFY(qAbs(placed.center().x() - available().center().x()) <= 1 + placed.width() - first->width());
        QVERIFY(qAbs(placed.center().y() - available().center().y()) <= 1 + placed.height() - first->height());
    }

    void showingAnOpenWindowAgainLeavesItWhereItIs()
    {
        Forms::show<Opener>();
        Opened* opened = Forms::show<Opened>();
        opened->move(available().topLeft() + QPoint(5, 7));
        Forms::show<Opened>();
        QCOMPARE(opened->frameGeometry().topLeft(), available().topLeft() + QPoint(5, 7));
    }

    // A window larger than the free area keeps its title bar and top left corner on the screen.
    void largerThanTheFreeArea()
    {
        const QRect free(0, 0, 800, 600);
        QCOMPARE(Forms::placement(QSize(1000, 700), QRect(300, 200, 200, 100), free).topLeft(), QPoint(0, 0));
        QCOMPARE(Forms::placement(QSize(1000, 300), QRect(300, 450, 200, 100), free).topLeft(), QPoint(0, 300));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
