// Test seams: a replacement lasts exactly as long as its guard, whatever order guards end in.
#include "core/Clock.h"
#include "core/Seam.h"

#include <QTest>

class SeamTest : public QObject {
    Q_OBJECT
private slots:
    void guardsEndInAnyOrder()
    {
        Seam<int> seam(1);
        {
            SeamGuard first = seam.replace(2);
            SeamGuard second = seam.replace(3);
            QCOMPARE(seam.current(), 3);
            first = SeamGuard(); // the earlier replacement ends first
            QCOMPARE(seam.current(), 3);
        }
        QCOMPARE(seam.current(), 1);
    }

    // A fixture that fixes a seam again in every init() keeps only the latest replacement.
    void reassigningAGuardKeepsTheNewReplacement()
    {
        Seam<int> seam(1);
        SeamGuard held = seam.replace(2);
        held = seam.replace(3);
        QCOMPARE(seam.current(), 3);
        SeamGuard moved = std::move(held);
        QCOMPARE(seam.current(), 3);
        moved = SeamGuard();
        QCOMPARE(seam.current(), 1);
    }

    void theClockComesBack()
    {
        const QDateTime fixed(QDate(2026, 12, 10), QTime(15, 45));
        {
            const SeamGuard clock = Clock::fixSource([fixed] { return fixed; });
            QCOMPARE(Clock::now(), fixed);
        }
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(SeamTest)
#include "Seam_test.moc"
