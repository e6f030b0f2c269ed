// Choosing one pupil by the name typed: the whole name, letter case and accents aside, never a
// pupil whose name holds it; the names near it when none or several fit.
#include "teacher/reading/PupilChoice.h"

#include <QTest>

class PupilChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choose_data()
    {
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QStringList>("near");
        const QStringList anna{"Hannah", "Anna", "Annabel"};
        const QStringList leon{"Leonie", "Leon"};
        const QStringList elodie{QStringLiteral("\u00C9lodie"), "Zo\u00EB"};
        QTest::newRow("Anna, not Hannah") << anna << "anna"
                                          << "Anna" << QStringList{};
        QTest::newRow("Hannah, not Anna") << anna << "HANNAH"
                                          << "Hannah" << QStringList{};
        QTest::newRow("Leon, not Leonie") << leon << "Leon"
                                          << "Leon" << QStringList{};
        QTest::newRow("Leonie") << leon << " leonie "
                                << "Leonie" << QStringList{};
        QTest::newRow("accents aside") << elodie << "elodie" << QStringLiteral("\u00C9lodie") << QStringList{};
        QTest::newRow("accent typed") << elodie << "Zo\u00EB"
                                      << "Zo\u00EB" << QStringList{};
        QTest::newRow("a part is no choice") << anna << "ann"
                                             << "" << QStringList{"Anna", "Annabel", "Hannah"};
        QTest::newRow("a slip is near, not chosen") << leon << "Loen"
                                                    << "" << QStringList{"Leon"};
        QTest::newRow("nobody near") << anna << "Zed"
                                     << "" << QStringList{};
        QTest::newRow("nothing typed") << anna << "  "
                                       << "" << QStringList{};
        QTest::newRow("two pupils fit") << QStringList{QStringLiteral("\u00C9lodie"), "Elodie", "Ben"} << "ELODIE"
                                        << "" << QStringList{"Elodie", QStringLiteral("\u00C9lodie")};
    }
    void choose()
    {
        QFETCH(QStringList, pupils);
        QFETCH(QString, typed);
        QFETCH(QString, pupil);
        QFETCH(QStringList, near);
        const PupilChoice::Choice choice = PupilChoice::choose(typed, pupils);
        QCOMPARE(choice.pupil, pupil);
        QCOMPARE(choice.near, near);
    }
};

QTEST_GUILESS_MAIN(PupilChoiceTest)
#include "PupilChoice_test.moc"
