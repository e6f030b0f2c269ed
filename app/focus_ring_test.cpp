// The focus ring on the real windows: the main menu's first button shows it from the first key press,
// and the button that gets the focus back when a notice closes shows it too.
#include "app/MainMenu.h"
#include "testsupport/FocusRingTesting.h"
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "notices/Notice.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "core/ReviewSession.h"
#include "kit/SoundCue.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QApplication>
#include <QTest>

namespace {

// A practice level of addition, open on its targets.
PracticeWindow* startPractice()
{
    review::ReviewChoice choice;
    choice.addition = true;
    choice.level = 1;
    choice.name = QStringLiteral("Ann");
    return ReviewFlow::startLevel(
        review::ReviewSession::withPool(choice, {QStringLiteral("2 x 3 = 6"), QStringLiteral("2 x 4 = 8")}));
}

} // namespace

class FocusRingTest : public QObject {
    Q_OBJECT
    RecordingSoundBackend recorder;
    SeamGuard fixedSound;
private slots:
    void initTestCase() { fixedSound = Sound::fixBackend(&recorder); }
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

    // The practice targets' boxes overlap at their corners, where neither target draws: each one's
    // ring is whole there too, corners included, and not cut off by the box of its neighbour.
    void practiceTargetsRingsAreWhole()
    {
        PracticeWindow* practice = startPractice();
        QVERIFY(QTest::qWaitForWindowActive(practice));
        for (int target = 1; target <= 5; ++target) {
            const QByteArray name = "target" + QByteArray::number(target);
            auto* button = FormsTesting::child<PictureButton>(practice, name.constData());
            button->setFocus();
            QTest::mouseClick(practice, Qt::LeftButton, {}, QPoint(1, 1));
            const QImage plain = FocusRingTesting::shown(button);
            QTest::keyClick(button, Qt::Key_Shift);
            const QImage ringed = FocusRingTesting::shown(button);
            // Each corner square the ring turns through shows it.
            const int side = 14;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(ringed.width() - side, 0), QPoint(0, ringed.height() - side),
                  QPoint(ringed.width() - side, ringed.height() - side)}) {
                int changed = 0;
                for (int y = corner.y(); y < corner.y() + side; ++y)
                    for (int x = corner.x(); x < corner.x() + side; ++x)
                        changed += wordcontrast::contrast(ringed.pixel(x, y), plain.pixel(x, y)) >= 3.0 ? 1 : 0;
                QVERIFY2(changed >= side,
                         qPrintable(QStringLiteral("%1: the corner at %2, %3 shows %4 pixels of the ring")
                                        .arg(QString::fromLatin1(name))
                                        .arg(corner.x())
                                        .arg(corner.y())
                                        .arg(changed)));
            }
        }
    }

    // The practice window's Check Answer, judged from the keyboard: the Correct! banner that then
    // lies over its top shows the same with the ring on the button as without it.
    void checkAnswerRingStaysUnderTheBanner()
    {
        PracticeWindow* practice = startPractice();
        QVERIFY(QTest::qWaitForWindowActive(practice));
        FormsTesting::child<PictureButton>(practice, "target1")->click();
        auto* check = FormsTesting::child<PictureButton>(practice, "checkAnswerButton");
        QVERIFY(check->hasFocus());
        QTest::keyClick(check, Qt::Key_Return);
        QWidget* banner = FormsTesting::child<QWidget>(practice, "sorryBanner");
        QVERIFY(banner->isVisible());
        QVERIFY(banner->geometry().intersects(check->geometry()));
        QVERIFY(check->hasFocus());
        const QImage ringed = practice->grab(banner->geometry()).toImage();
        // A click puts the ring away; the banner stays for its two seconds.
        QTest::mouseClick(practice, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(banner->isVisible());
        QCOMPARE(practice->grab(banner->geometry()).toImage(), ringed);
    }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
