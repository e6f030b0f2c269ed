// Every window's layout table against the window it lays out: each name in the table is a control
// of that window, and each control at rest stands at its place. The window tests need not re-type
// these places in pixels.
#include "app/WindowKinds.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/RecordingSoundBackend.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// The controls a table entry names: the control of that name, or a numbered family laid out at one
// place ("clockFaces" for clockFaces0 … clockFaces61), whose names are the key with a number in it.
QList<QWidget*> named(const Form* form, const QString& key)
{
    if (auto* control = form->findChild<QWidget*>(key))
        return {control};
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<QWidget*> family;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        QString name = control->objectName();
        if (name != key && name.contains(number) && name.remove(number) == key)
            family << control;
    }
    return family;
}

} // namespace

Q_DECLARE_METATYPE(std::function<Form*()>)

class LayoutTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSound;
private slots:
    void init() { fixedSound = Sound::fixBackend(&recorder); }
    void cleanup() { FormsTesting::closeAll(); }

    void everyControlStandsAtItsPlace_data()
    {
        QTest::addColumn<std::function<Form*()>>("open");
        EveryWindowKind::forEach([]<class Window>() {
            QTest::newRow(Window::Kind) << std::function<Form*()>([] { return Forms::show<Window>(); });
        });
    }
    void everyControlStandsAtItsPlace()
    {
        QFETCH(std::function<Form*()>, open);
        const Form* form = open();
        QVERIFY(!form->layoutTable().empty());
        for (const layout::Place& place : form->layoutTable()) {
            const QString key = QString::fromLatin1(place.name);
            const QList<QWidget*> controls = named(form, key);
            QVERIFY2(!controls.isEmpty(), qPrintable(key + QStringLiteral(" names no control")));
            for (const QWidget* control : controls) {
                const QString which = control->objectName();
                QVERIFY2(control->parentWidget() == form, qPrintable(which + QStringLiteral(" is not on the window")));
                // A picture that waits off the window until its moment (get ready, the verdicts) is
                // hidden there; its place is where it comes in.
                if (!form->rect().intersects(control->geometry())) {
                    QVERIFY2(!control->isVisibleTo(form), qPrintable(which + QStringLiteral(" shows off the window")));
                    continue;
                }
                QCOMPARE(control->pos(), place.pos());
                if (place.width > 0)
                    QCOMPARE(control->size(), place.rect().size());
            }
        }
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
