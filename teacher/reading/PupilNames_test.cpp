// Pupils as a teacher counts them: one pupil whatever the case or the blanks around the name, and
// names in the order of the desktop's language.
#include "teacher/reading/PupilNames.h"

#include <QTest>

// Each test slot has a _data slot that declares columns and rows; QTest runs the test once per
// row, and QFETCH reads that row's values by column name.
class PupilNamesTest : public QObject {
    Q_OBJECT
private slots:
    void onePupilWhateverTheSpelling_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << "Mia"
                              << "mia" << true;
        QTest::newRow("blanks around") << " Mia "
                                       << "MIA" << true;
        // The two spellings must give one key, so key() has to fold case in a way that also
        // matches the final-sigma form the row names.
        QTest::newRow("Greek capitals and a final sigma") << "\u03A3\u0391\u03A3"
                                                          << "\u03C3\u03B1\u03C2" << true;
        // key() keeps accents, so an accented spelling stays another pupil; only searchKey() lets
        // the two meet.
        QTest::newRow("an accent is another name") << "Mia"
                                                   << "M\u00EDa" << false;
        QTest::newRow("another name") << "Mia"
                                      << "Mira" << false;
    }
    void onePupilWhateverTheSpelling()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(PupilNames::key(a) == PupilNames::key(b), same);
    }

    // Typed to find a pupil, accents and case do not count; the grouping key still tells them apart.
    void aPupilFoundWithoutAccents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("no accent") << "elodie"
                                   << "\u00C9lodie" << true;
        // The name holds a separate combining mark, so searchKey() must drop combining marks as
        // well as accents built into a single letter.
        QTest::newRow("decomposed accent") << "Elodie"
                                           << "E\u0301lodie" << true;
        QTest::newRow("blanks and case") << " ZOE "
                                         << "Zo\u00EB" << true;
        // Only case differs here: searchKey() must keep letters outside the Latin script while it
        // strips accents.
        QTest::newRow("Cyrillic kept") << "\u0434\u0438\u043C\u0430"
                                       << "\u0414\u0438\u043C\u0430" << true;
        // The typed text must match the whole key; the start of a longer name does not find it.
        QTest::newRow("another name") << "leon"
                                      << "Leonie" << false;
    }
    void aPupilFoundWithoutAccents()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QCOMPARE(PupilNames::searchKey(typed) == PupilNames::searchKey(name), found);
    }

    void namesInTheDesktopsOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // Case does not decide first: "adam" comes before "Ben", and an accented capital sorts
        // with its base letter.
        QTest::newRow("French accents") << "fr_FR" << QStringList{"Zo\u00EB", "\u00C9lodie", "adam", "Ben"}
                                        << QStringList{"adam", "Ben", "\u00C9lodie", "Zo\u00EB"};
        QTest::newRow("Swedish \u00C5 after Z")
            << "sv_SE" << QStringList{"\u00C5sa", "Zara", "Anna"} << QStringList{"Anna", "Zara", "\u00C5sa"};
        QTest::newRow("no language set") << "C" << QStringList{"Zo\u00EB", "\u00C9lodie", "adam"}
                                         << QStringList{"adam", "\u00C9lodie", "Zo\u00EB"};
        // Digit runs compare as numbers, so 9 comes before 10, where character order would put
        // "Group 10" first.
        QTest::newRow("numbers as numbers")
            << "en_GB" << QStringList{"Group 10", "Group 9"} << QStringList{"Group 9", "Group 10"};
    }
    void namesInTheDesktopsOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        // The locale in force is saved here and put back before QCOMPARE, which leaves the slot on
        // failure; putting it back after would leave this row's locale set for the rows that
        // follow.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // compare() < 0 turns the three-way result into the strict ordering std::sort needs.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
        QLocale::setDefault(before);
        QCOMPARE(names, sorted);
    }
};

QTEST_GUILESS_MAIN(PupilNamesTest)
#include "PupilNames_test.moc"
