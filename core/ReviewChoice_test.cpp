// The set-up window's choosing rules: what each face makes of the choice, and which clicks sound.
#include "core/ReviewChoice.h"

#include <QTest>

using review::OperationFace;
using review::ReviewChoice;

namespace {

// A choice in the words the faces use: "add", "sub", "multi", "div", "all", and "L3" for level 3.
// Every choice belongs to Ann, so a row also shows that no click touches the name.
ReviewChoice choiceOf(const QString& words)
{
    // Starts from an empty choice (no operations, level 0) named Ann, so the words only ever set
    // flags and the level.
    ReviewChoice choice;
    choice.name = QStringLiteral("Ann");
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "L3" gives level 3, while "L" alone or "Lx" gives 0 because toInt fails. Such a word
        // still passes through the operation tests below and matches none of them.
        if (word.startsWith(QLatin1Char('L')))
            choice.level = word.mid(1).toInt();
        // Each flag is or-ed in, so a repeated word or any word order gives the same choice.
        choice.addition |= word == QLatin1String("add");
        choice.subtraction |= word == QLatin1String("sub");
        choice.multiplication |= word == QLatin1String("multi");
        choice.division |= word == QLatin1String("div");
        choice.allFacts |= word == QLatin1String("all");
    }
    return choice;
}

// The inverse of choiceOf in a fixed order (add, sub, multi, div, all, then the level), so results
// do not depend on click order: "add div" plus "sub" reads back as "add sub div".
QString wordsOf(const ReviewChoice& choice)
{
    QStringList words;
    const std::pair<bool, const char*> operations[] = {{choice.addition, "add"},
                                                       {choice.subtraction, "sub"},
                                                       {choice.multiplication, "multi"},
                                                       {choice.division, "div"},
                                                       {choice.allFacts, "all"}};
    for (const auto& [chosen, word] : operations)
        if (chosen)
            words << QLatin1String(word);
    // Level 0 writes nothing, so a cleared level reads back exactly like one never chosen.
    if (choice.level != 0)
        words << QStringLiteral("L%1").arg(choice.level);
    // The name is written only when it is no longer Ann, so a click that altered it would make the
    // words differ from the expected ones.
    if (choice.name != QLatin1String("Ann"))
        words << QStringLiteral("name ") + choice.name;
    return words.join(QLatin1Char(' '));
}

// A click on a face: "sub" for the plain subtraction face, "sub*" for its ticked face, "L3" and
// "L3*" for the faces of level 3.
review::FaceClick click(const ReviewChoice& current, const QString& face)
{
    // A trailing star marks the ticked face and is stripped before the stem is matched; "L0*" is
    // the ticked face of level 0.
    const bool ticked = face.endsWith(QLatin1Char('*'));
    const QString stem = ticked ? face.chopped(1) : face;
    // Level faces go to clickLevel with whatever number follows the L, including numbers such as 0
    // or 6 that no face has.
    if (stem.startsWith(QLatin1Char('L')))
        return review::clickLevel(current, stem.mid(1).toInt(), ticked);
    const std::pair<const char*, OperationFace> faces[] = {{"add", OperationFace::Addition},
                                                           {"sub", OperationFace::Subtraction},
                                                           {"multi", OperationFace::Multiplication},
                                                           {"div", OperationFace::Division},
                                                           {"all", OperationFace::AllFacts}};
    for (const auto& [word, operation] : faces)
        if (stem == QLatin1String(word))
            return review::clickOperation(current, operation, ticked);
    // A face word that matches nothing aborts the run instead of letting a row pass untested.
    qFatal("no face is called %s", qPrintable(face));
}

} // namespace

class ReviewChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void faceClicks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("an operation joins the ones chosen") << "add div"
                                                            << "sub"
                                                            << "add sub div" << true;
        QTest::newRow("an operation chosen again stays chosen") << "add"
                                                                << "add"
                                                                << "add" << true;
        QTest::newRow("all facts replaces the four") << "add multi"
                                                     << "all"
                                                     << "all" << true;
        // A plain single-operation face only adds its own flag, so All Facts stays chosen.
        QTest::newRow("an operation after all facts keeps it") << "all"
                                                               << "add"
                                                               << "add all" << true;
        // The ticked division face clears addition and All Facts as well, not only division.
        QTest::newRow("a ticked face clears every operation") << "add div all"
                                                              << "div*"
                                                              << "" << true;
        QTest::newRow("ticked all facts clears too") << "sub all"
                                                     << "all*"
                                                     << "" << true;
        // Among the operation faces, this is the only click expected to make no sound.
        QTest::newRow("ticked subtraction clears silently") << "add sub"
                                                            << "sub*"
                                                            << "" << false;
        QTest::newRow("operations leave the level alone") << "L5"
                                                          << "multi"
                                                          << "multi L5" << true;
        QTest::newRow("clearing operations leaves the level alone") << "add L5"
                                                                    << "add*"
                                                                    << "L5" << true;
        QTest::newRow("a level is chosen") << "add"
                                           << "L2"
                                           << "add L2" << true;
        QTest::newRow("levels are exclusive") << "L2"
                                              << "L4"
                                              << "L4" << true;
        QTest::newRow("a ticked level clears the level") << "div L3"
                                                         << "L3*"
                                                         << "div" << true;
        // A level with no face leaves the choice as it was, and the click is silent.
        QTest::newRow("no level 6") << "add L2"
                                    << "L6"
                                    << "add L2" << false;
        // Even a ticked face for level 0 changes nothing, so it cannot clear level 2.
        QTest::newRow("no level 0") << "add L2"
                                    << "L0*"
                                    << "add L2" << false;
    }
    void faceClicks()
    {
        QFETCH(QString, before);
        QFETCH(QString, face);
        QFETCH(QString, after);
        QFETCH(bool, sounds);
        // Rebuilds the choice before the click from its words, clicks the face, then compares both
        // the resulting words and whether the click sounded.
        const review::FaceClick result = click(choiceOf(before), face);
        QCOMPARE(wordsOf(result.choice), after);
        QCOMPARE(result.sounds, sounds);
    }

    // Each ticked face stands for its own flag, all facts included.
    void tickedFacesShowTheChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QList<bool>>("ticked"); // add, sub, multi, div, all
        QTest::newRow("nothing") << "" << QList<bool>{false, false, false, false, false};
        QTest::newRow("subtraction and division") << "sub div" << QList<bool>{false, true, false, true, false};
        QTest::newRow("all facts and addition") << "add all" << QList<bool>{true, false, false, false, true};
        // The level in the choice ticks no operation face.
        QTest::newRow("multiplication") << "multi L1" << QList<bool>{false, false, true, false, false};
    }
    void tickedFacesShowTheChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QList<bool>, ticked);
        // Faces are checked in the same order as the ticked column, so the two lists compare entry
        // by entry.
        const OperationFace faces[] = {OperationFace::Addition, OperationFace::Subtraction,
                                       OperationFace::Multiplication, OperationFace::Division, OperationFace::AllFacts};
        QList<bool> shown;
        for (OperationFace face : faces)
            shown << review::isChosen(choiceOf(choice), face);
        QCOMPARE(shown, ticked);
    }
};

// Runs the slots without creating a QApplication, since nothing tested needs a window.
QTEST_APPLESS_MAIN(ReviewChoiceTest)
#include "ReviewChoice_test.moc"
