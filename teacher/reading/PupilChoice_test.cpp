// Choosing one pupil by the name typed: the whole name, letter case and accents aside, never a
// pupil whose name holds it; the names near it when none or several fit.
#include "teacher/reading/PupilChoice.h"

#include <QTest>

// Checks PupilChoice::choose row by row against the chosen pupil, the names near and the several
// flag.
class PupilChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choose_data()
    {
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QStringList>("near");
        QTest::addColumn<bool>("several");
        // Hannah holds "anna" inside it, so these rows show that only the whole name, not a part
        // of it, chooses a pupil.
        const QStringList anna{"Hannah", "Anna", "Annabel"};
        const QStringList leon{"Leonie", "Leon"};
        const QStringList elodie{QStringLiteral("\u00C9lodie"), "Zo\u00EB"};
        QTest::newRow("Anna, not Hannah") << anna << "anna"
                                          << "Anna" << QStringList{} << false;
        QTest::newRow("Hannah, not Anna") << anna << "HANNAH"
                                          << "Hannah" << QStringList{} << false;
        QTest::newRow("Leon, not Leonie") << leon << "Leon"
                                          << "Leon" << QStringList{} << false;
        QTest::newRow("Leonie") << leon << " leonie "
                                << "Leonie" << QStringList{} << false;
        QTest::newRow("accents aside") << elodie << "elodie" << QStringLiteral("\u00C9lodie") << QStringList{} << false;
        QTest::newRow("accent typed") << elodie << "Zo\u00EB"
                                      << "Zo\u00EB" << QStringList{} << false;
        // "ann" is no whole name, so every name that holds it is near, in PupilNames::compare
        // order.
        QTest::newRow("a part is no choice") << anna << "ann"
                                             << "" << QStringList{"Anna", "Annabel", "Hannah"} << false;
        // "loen" is "leon" with two neighbouring letters swapped, one slip, so Leon is near but
        // not chosen.
        QTest::newRow("a slip is near, not chosen") << leon << "Loen"
                                                    << "" << QStringList{"Leon"} << false;
        QTest::newRow("nobody near") << anna << "Zed"
                                     << "" << QStringList{} << false;
        // A four-letter key allows one slip only: "lena" is two slips from "loen" (drop the o, add
        // an a), so it is left out.
        QTest::newRow("short names are not near by two slips")
            << QStringList{"Ben", "Lena", "Leon", "Zo\u00EB"} << "Loen"
            << "" << QStringList{"Leon"} << false;
        // Eleven letters allow two slips: x changed to k and an s added.
        QTest::newRow("a longer name two slips away") << QStringList{"Maximilian", "Max"} << "Maksimilian"
                                                      << "" << QStringList{"Maximilian"} << false;
        // Blanks trim to an empty key, and the near search is skipped for an empty key, so nothing
        // is near.
        QTest::newRow("nothing typed") << anna << "  "
                                       << "" << QStringList{} << false;
        // Both spellings fold to "elodie", so no pupil is chosen and both are listed as near.
        QTest::newRow("two pupils fit") << QStringList{QStringLiteral("\u00C9lodie"), "Elodie", "Ben"} << "ELODIE"
                                        << "" << QStringList{"Elodie", QStringLiteral("\u00C9lodie")} << true;
    }
    void choose()
    {
        QFETCH(QStringList, pupils);
        QFETCH(QString, typed);
        QFETCH(QString, pupil);
        QFETCH(QStringList, near);
        QFETCH(bool, several);
        const PupilChoice::Choice choice = PupilChoice::choose(typed, pupils);
        QCOMPARE(choice.pupil, pupil);
        QCOMPARE(choice.near, near);
        QCOMPARE(choice.several, several);
    }
};

QTEST_GUILESS_MAIN(PupilChoiceTest)
#include "PupilChoice_test.moc"
