// The focus ring on the real windows: the main menu's first button shows it from the first key press,
// and the button that gets the focus back when a notice closes shows it too.
#include "app/MainMenu.h"
#include "testsupport/FocusRingTesting.h"
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "notices/Notice.h"

#include <QApplication>
#include <QTest>

class FocusRingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormsTesting::closeAll(); }

    void firstButtonAndAfterANotice()
    {
        MainMenu* main = Forms::show<MainMenu>();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto* first = qobject_cast<PictureButton*>(QApplication::focusWidget());
        QVERIFY2(first, "the main menu opens with a picture button in focus");
        QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(1, 1));
        const QImage plain = FocusRingTesting::shown(first);

        QString missing;
        QTest::keyClick(first, Qt::Key_Shift);
        QVERIFY2(FocusRingTesting::ringAllAround(FocusRingTesting::shown(first), plain, &missing),
                 qPrintable(QStringLiteral("first button: ") + missing));

        // A notice over the menu, closed from the keyboard; the desktop makes the menu active again.
        UnansweredNotice* notice = Forms::show<UnansweredNotice>();
        QVERIFY(QTest::qWaitForWindowActive(notice));
        auto* goBack = FormsTesting::child<PictureButton>(notice, "goBackButton");
        QTest::keyClick(goBack, Qt::Key_Shift);
        goBack->click();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY2(FocusRingTesting::ringAllAround(FocusRingTesting::shown(first), plain, &missing),
                 qPrintable(QStringLiteral("after the notice: ") + missing));
    }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
