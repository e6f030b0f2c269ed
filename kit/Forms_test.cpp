// The window registry: a window is made hidden when first touched and loads once, closing it
// discards it and stops its timers, and the next show starts afresh.
#include "testsupport/FormsTesting.h"

#include <QPointer>
#include <QTest>

using FormsTesting::Probe;

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormsTesting::closeAll(); }

    void touchingCreatesHiddenAndLoadsOnce()
    {
        Probe* probe = Forms::get<Probe>();
        QCOMPARE(probe->loads, 1);
        QVERIFY(!probe->isVisible());
        QCOMPARE(Forms::get<Probe>(), probe);
        QCOMPARE(Forms::show<Probe>(), probe);
        QCOMPARE(probe->loads, 1);
        QVERIFY(probe->isVisible());
    }

    void closeDiscardsStopsTimersAndNextShowStartsAfresh()
    {
        Probe* first = Forms::show<Probe>();
        QVERIFY(first->timer->isActive());
        Forms::close(first);
        QVERIFY(!first->timer->isActive());
        QVERIFY(!Forms::isOpen<Probe>());
        QPointer<Probe> gone(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        Probe* second = Forms::show<Probe>();
        QCOMPARE(second->loads, 1);
    }

    void titleBarCloseDiscardsToo()
    {
        Probe* probe = Forms::show<Probe>();
        probe->close();
        QVERIFY(!Forms::isOpen<Probe>());
    }
};

QTEST_MAIN(FormsTest)
#include "Forms_test.moc"
