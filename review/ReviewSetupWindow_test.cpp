// The review set-up: the choosing rules, the name, and what the start step hands to practice.
#include "testsupport/FormsTesting.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "notices/Notice.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"
#include "review/ReviewFlow.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The set-up's control called `name`, as a pupil reaches it.
template <class T = PictureButton> T* control(ReviewSetupWindow* setup, const QString& name)
{
    // findChild searches all descendants by object name. A missing control ends the whole run
    // through qFatal, not just the one test.
    auto* found = setup->findChild<T*>(name);
    if (!found)
        qFatal("the set-up has no control %s", qPrintable(name));
    return found;
}

QLineEdit* nameBox(ReviewSetupWindow* setup)
{
    return control<QLineEdit>(setup, QStringLiteral("nameBox"));
}

// The faces by the names the pupil sees: "add", "sub", "multi", "div", "all"; "L3" for a level.
QString faceName(const QString& stem)
{
    // "L3" becomes "levelFace3". The digit is not checked, so an unknown level makes a name that
    // control() then fails to find.
    if (stem.startsWith(QLatin1Char('L')))
        return QStringLiteral("levelFace") + stem.mid(1);
    // Short names in the words of the test rows, paired with the object names the window gives its
    // faces.
    const std::pair<const char*, const char*> faces[] = {{"add", "additionFace"},
                                                         {"sub", "subtractionFace"},
                                                         {"multi", "multiplicationFace"},
                                                         {"div", "divisionFace"},
                                                         {"all", "allFactsFace"}};
    for (const auto& [short_name, face] : faces)
        if (stem == QLatin1String(short_name))
            return QLatin1String(face);
    // Any other stem ends the run.
    qFatal("unknown choice %s", qPrintable(stem));
}

// WCAG 2 contrast of two colours: (lighter + 0.05) / (darker + 0.05).
double contrast(QRgb a, QRgb b)
{
    // WCAG relative luminance: each sRGB channel is linearised, then weighted for red, green and
    // blue.
    auto luminance = [](QRgb colour) {
        auto linear = [](int channel) {
            const double c = channel / 255.0;
            // Values at or below 0.04045 are on the straight part of the sRGB curve. For example,
            // channel 255 gives 1.0 and channel 0 gives 0.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance always goes on top, so the ratio is at least 1. White against black
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A picture's colour at a point of its SVG, drawn at its own size as the window draws it.
QRgb colourAt(const QString& picture, QPointF point, const QString& text = {})
{
    // "_ticked" is seven characters. A ticked picture is therefore drawn at its plain face's
    // natural size, so the same point means the same place in both pictures.
    const QString face = picture.endsWith(QLatin1String("_ticked")) ? picture.chopped(7) : picture;
    // Drawn at scale 1.0, one SVG unit is one pixel. toPoint rounds, so (108.75, 22.75) reads the
    // pixel at (109, 23).
    const QImage drawn = Pictures::pixmap(picture, Pictures::naturalSize(face), 1.0, text).toImage();
    return drawn.pixel(point.toPoint());
}

// Whether a face shows its ticked picture; its checked state, for assistive technology, must agree.
std::optional<bool> tickedFace(ReviewSetupWindow* setup, const QString& stem)
{
    // Gives nullopt for a hidden face, or for one whose picture and checked state disagree.
    // Callers therefore see either case as a failure.
    auto* face = qobject_cast<PictureButton*>(control(setup, faceName(stem)));
    if (!face || !face->isVisibleTo(setup))
        return std::nullopt;
    const bool ticked = face->picture().endsWith(QLatin1String("_ticked"));
    if (ticked != face->isChecked())
        return std::nullopt;
    return ticked;
}

// Clicks a face: "add" while it is plain, "add*" while it is ticked, "L3" and "L3*" for level 3.
void clickChoice(ReviewSetupWindow* setup, const QString& choice)
{
    // "L3*" gives the stem "L3" and expects it ticked. The QCOMPARE fails when the face is not in
    // the state the row claims before the click.
    const bool ticked = choice.endsWith(QLatin1Char('*'));
    const QString stem = ticked ? choice.chopped(1) : choice;
    QCOMPARE(tickedFace(setup, stem), std::optional<bool>(ticked));
    control(setup, faceName(stem))->click();
}

// What the window shows as chosen, in the same words.
QStringList chosenNow(ReviewSetupWindow* setup)
{
    // Lists the operations first and then the levels, in the order the test rows write them.
    QStringList chosen;
    QStringList faces{"add", "sub", "multi", "div", "all"};
    for (int level = 1; level <= 5; ++level)
        faces << QStringLiteral("L%1").arg(level);
    for (const QString& face : faces) {
        const std::optional<bool> ticked = tickedFace(setup, face);
        // A hidden or inconsistent face replaces the whole list with a message, so the comparison
        // fails and names that face.
        if (!ticked)
            return {QStringLiteral("face of ") + face + QStringLiteral(" hidden, or its look and state disagree")};
        if (*ticked)
            chosen << face;
    }
    return chosen;
}

QStringList bankOf(banks::Operation op, int level)
{
    QStringList items;
    banks::loadBank(op, level, items);
    return items;
}

// Takes `source` by value and removes each match. A pool holding an item twice needs it twice in
// the source: pool {a, a} against source {a, b} is false.
bool isDrawnFrom(QStringList pool, QStringList source)
{
    for (const QString& item : pool) {
        const qsizetype at = source.indexOf(item);
        if (at < 0)
            return false;
        source.removeAt(at);
    }
    return true;
}
} // namespace

// cleanup closes every form after each test. Each test therefore starts from a fresh set-up opened
// through ReviewFlow::openSetup, which wires Start to a level.
class SetupTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSeeds, fixedSound, noClickGuard;
private slots:
    // Per test: recorded sounds are cleared, the click guard is fixed at 0, sound goes to the
    // recorder, and the seeds are fixed. The seed source starts at 1 and counts up on each call,
    // so every test's pools repeat from run to run.
    void init()
    {
        recorder.cues.clear();
        noClickGuard = Form::fixClickGuard(0);
        fixedSound = Sound::fixBackend(&recorder);
        quint32 seed = 1;
        fixedSeeds = review::fixSeeds([seed]() mutable { return seed++; });
    }
    void cleanup() { FormsTesting::closeAll(); }

    void opensWithNothingChosenAndAnEmptyName()
    {
        // Opening through the flow, not by constructing the window, sets up Start the way the
        // program does.
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        QCOMPARE(chosenNow(setup), QStringList{});
        QCOMPARE(nameBox(setup)->text(), QString());
        // Nothing shown lies outside the client area.
        for (QWidget* child : setup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(setup))
                QVERIFY2(setup->rect().contains(child->geometry()), qPrintable(child->objectName()));
        // These are the layout's twips divided by fifteen. startButton at (11400, 6650) lands at
        // (760, 443), with 6650 / 15 = 443.3 dropped to 443.
        QCOMPARE(setup->size(), QSize(901, 539));
        QCOMPARE(control(setup, "allFactsFace")->geometry(), QRect(736, 96, 133, 112));
        QCOMPARE(control(setup, "levelFace5")->geometry(), QRect(736, 376, 45, 46));
        QCOMPARE(control(setup, "startButton")->geometry(), QRect(760, 443, 126, 88));
    }

    // The rules of every face are the core's (ReviewChoice_test); the window shows what they
    // chose and plays their sounds: Click1 for the operations, Click2 for the levels, and none
    // for un-ticking subtraction.
    void choosingRules_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("sounds");
        const QString c1 = QStringLiteral("\\Click1.WAV");
        const QString c2 = QStringLiteral("\\Click2.WAV");
        // Traced: add, sub and div each play Click1, and L3 plays Click2, while sub* plays
        // nothing. That gives Click1, Click1, Click2, Click1. Subtraction is un-ticked by sub*,
        // and add no longer shows at the end, leaving div and L3.
        QTest::newRow("operations, a level, and subtraction un-ticked")
            << QStringList{"add", "sub", "L3", "sub*", "div"} << QStringList{"div", "L3"}
            << QStringList{c1, c1, c2, c1};
    }
    void choosingRules()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, sounds);
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        for (const QString& click : clicks)
            clickChoice(setup, click);
        QCOMPARE(chosenNow(setup), chosen);
        QCOMPARE(recorder.cues, sounds);
        // Beyond the faces shown, the choice the window hands on carries division and level 3.
        QCOMPARE(setup->choice().division, true);
        QCOMPARE(setup->choice().level, 3);
    }

    // The chosen look stands out (non-text contrast of 3 : 1): the chosen face against the plain
    // one at the same point, and the tick against its badge.
    void theChosenLookReachesThreeToOne_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("against");
        QTest::addColumn<QPointF>("againstPoint");
        // Same point in the chosen and the plain picture: the fill must change enough to notice.
        QTest::newRow("a chosen level's fill")
            << "review/level_face_ticked" << QPointF(7, 40) << "review/level_face" << QPointF(7, 40);
        // Two points of the same ticked picture, the tick and its badge around it.
        QTest::newRow("a level's tick") << "review/level_face_ticked" << QPointF(31.1, 13.2)
                                        << "review/level_face_ticked" << QPointF(33.5, 7);
        QTest::newRow("a level's badge on its fill")
            << "review/level_face_ticked" << QPointF(33.5, 7) << "review/level_face_ticked" << QPointF(7, 40);
        for (const char* operation : {"addition", "subtraction", "multiplication", "division", "allfacts"}) {
            const QString plain = QStringLiteral("review/op_") + QLatin1String(operation);
            const QString ticked = plain + QStringLiteral("_ticked");
            // For operations, the ring is checked at one point of the chosen and the plain
            // picture, and the tick against its badge.
            QTest::newRow(qPrintable(QStringLiteral("the ring of chosen ") + QLatin1String(operation)))
                << ticked << QPointF(4.5, 56) << plain << QPointF(4.5, 56);
            QTest::newRow(qPrintable(QStringLiteral("the tick of chosen ") + QLatin1String(operation)))
                << ticked << QPointF(108.75, 22.75) << ticked << QPointF(113, 11);
        }
    }
    void theChosenLookReachesThreeToOne()
    {
        QFETCH(QString, picture);
        QFETCH(QPointF, point);
        QFETCH(QString, against);
        QFETCH(QPointF, againstPoint);
        // Every row is drawn with the digit 3, as level 3's face would show.
        const QString digit = QStringLiteral("3");
        const double ratio = contrast(colourAt(picture, point, digit), colourAt(against, againstPoint, digit));
        // On failure the ratio is shown to two decimals.
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void clicksReachTheHandlers()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        // Real mouse events, not click(), so the handlers connected to each face's clicked signal
        // run as they do for a pupil. Clicking both faces again un-ticks them.
        QTest::mouseClick(control(setup, "multiplicationFace"), Qt::LeftButton);
        QTest::mouseClick(control(setup, "levelFace2"), Qt::LeftButton);
        QCOMPARE(chosenNow(setup), (QStringList{"multi", "L2"}));
        QTest::mouseClick(control(setup, "levelFace2"), Qt::LeftButton);
        QTest::mouseClick(control(setup, "multiplicationFace"), Qt::LeftButton);
        QCOMPARE(chosenNow(setup), QStringList{});
    }

    void nameButtons()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        // The class name is "Class". Neither name button plays a sound.
        control(setup, "playAsClassButton")->click();
        QCOMPARE(nameBox(setup)->text(), QStringLiteral("Class"));
        control(setup, "eraseNameButton")->click();
        QCOMPARE(nameBox(setup)->text(), QString());
        QCOMPARE(recorder.cues, QStringList{});
    }

    void startWithoutAnOperationOnlyReminds()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("L2"));
        nameBox(setup)->setText(QStringLiteral("Ann"));
        // A level and a name, but no operation.
        control(setup, "startButton")->click();
        QVERIFY(Forms::isOpen<NoFactsNotice>());
        QVERIFY(Forms::isOpen(setup));
        QVERIFY(!Forms::isOpen<PracticeWindow>());
        // The refused start keeps the choice and the name as they were.
        QCOMPARE(chosenNow(setup), QStringList{"L2"});
        QCOMPARE(nameBox(setup)->text(), QStringLiteral("Ann"));
    }

    // The pool a start leaves behind, for each kind of choice.
    void poolSizes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("level");
        // The four flags are read back as add, sub, div, multi.
        QTest::addColumn<QStringList>("flags"); // add, sub, div, multi
        QTest::addColumn<QStringList>("source"); // the banks the pool must come from
        const QString Y = QStringLiteral("YES");
        const QStringList none{"No Addition", "No Subtraction", "No Division", "No Multiplication"};
        // With no level face clicked, the level practised is 1.
        QTest::newRow("addition, no level")
            << QStringList{"add"} << 39 << 1 << QStringList{Y, none[1], none[2], none[3]}
            << bankOf(banks::Operation::Addition, 1);
        QTest::newRow("multiplication, no level")
            << QStringList{"multi"} << 39 << 1 << QStringList{none[0], none[1], none[2], Y}
            << bankOf(banks::Operation::Multiplication, 1);
        QTest::newRow("addition, level 2")
            << QStringList{"add", "L2"} << 39 << 2 << QStringList{Y, none[1], none[2], none[3]}
            << bankOf(banks::Operation::Addition, 2);
        // Subtraction and division rows expect 38 where addition expects 39. The row names give
        // those banks as 39 items.
        QTest::newRow("subtraction level 1: 39-item bank")
            << QStringList{"sub", "L1"} << 38 << 1 << QStringList{none[0], Y, none[2], none[3]}
            << bankOf(banks::Operation::Subtraction, 1);
        QTest::newRow("subtraction level 4: 39-item bank")
            << QStringList{"sub", "L4"} << 38 << 4 << QStringList{none[0], Y, none[2], none[3]}
            << bankOf(banks::Operation::Subtraction, 4);
        QTest::newRow("division level 2: 39-item bank")
            << QStringList{"div", "L2"} << 38 << 2 << QStringList{none[0], none[1], Y, none[3]}
            << bankOf(banks::Operation::Division, 2);
        QStringList allFacts3;
        banks::loadAllFacts(3, allFacts3, allFacts3, allFacts3, allFacts3);
        QTest::newRow("all facts level 3")
            << QStringList{"all", "L3"} << 39 << 3 << QStringList{Y, Y, Y, Y} << allFacts3;
        // Two operations at once give a pool of 40.
        QTest::newRow("addition and division level 5")
            << QStringList{"add", "div", "L5"} << 40 << 5 << QStringList{Y, none[1], Y, none[3]}
            << bankOf(banks::Operation::Addition, 5) + bankOf(banks::Operation::Division, 5);
        QStringList allFacts1;
        banks::loadAllFacts(1, allFacts1, allFacts1, allFacts1, allFacts1);
        // Choosing all facts and then addition puts the addition bank in twice and the all-facts
        // lists in twice, so the source allows each item that many times.
        QTest::newRow("all facts then addition, no level")
            << QStringList{"all", "add"} << 40 << 1
            << QStringList{Y, Y, Y, Y} // the addition list goes in twice: once for addition, once for all facts
            << bankOf(banks::Operation::Addition, 1) + bankOf(banks::Operation::Addition, 1) + allFacts1 + allFacts1;
    }
    void poolSizes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, pool);
        QFETCH(int, level);
        QFETCH(QStringList, flags);
        QFETCH(QStringList, source);
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        for (const QString& click : clicks)
            clickChoice(setup, click);
        nameBox(setup)->setText(QStringLiteral("Ann"));
        // Start closes the set-up and opens a PracticeWindow through the callback openSetup
        // installed.
        control(setup, "startButton")->click();

        QVERIFY(!Forms::isOpen(setup));
        auto* practice = Forms::get<PracticeWindow>();
        // The pool's size is also what both total labels show.
        QCOMPARE(practice->session().pool().size(), pool);
        QCOMPARE(practice->findChild<QLabel*>(QStringLiteral("correctTotalLabel"))->text(), QString::number(pool));
        QCOMPARE(practice->findChild<QLabel*>(QStringLiteral("incorrectTotalLabel"))->text(), QString::number(pool));
        QCOMPARE(practice->session().choice().levelPractised(), level);
        // Only the plate of the level practised is visible.
        for (int other = 1; other <= 5; ++other)
            QCOMPARE(practice->findChild<QWidget*>(QStringLiteral("levelPlate%1").arg(other))->isVisibleTo(practice),
                     other == level);
        const QString Y = QStringLiteral("YES");
        // practises indexes division as 3 and multiplication as 2, while the flags list division
        // third. This is why the indexes run 0, 1, 3, 2.
        QCOMPARE((QStringList{practice->session().practises(0) ? Y : QStringLiteral("No Addition"),
                              practice->session().practises(1) ? Y : QStringLiteral("No Subtraction"),
                              practice->session().practises(3) ? Y : QStringLiteral("No Division"),
                              practice->session().practises(2) ? Y : QStringLiteral("No Multiplication")}),
                 flags);
        QVERIFY(isDrawnFrom(practice->session().pool(), source));
        QCOMPARE(practice->session().choice().name, QStringLiteral("Ann"));
        // Ready for the first question: targets on, question area away, counts at nought.
        for (int target = 1; target <= 5; ++target)
            QVERIFY(practice->findChild<QWidget*>(QStringLiteral("target%1").arg(target))->isEnabled());
        QVERIFY(!practice->findChild<QWidget*>(QStringLiteral("questionLabel"))->isVisibleTo(practice));
        QVERIFY(!practice->findChild<QWidget*>(QStringLiteral("questionPanel"))->isVisibleTo(practice));
        QVERIFY(!practice->findChild<QWidget*>(QStringLiteral("checkAnswerButton"))->isVisibleTo(practice));
        QCOMPARE(practice->findChild<QLabel*>(QStringLiteral("correctCountLabel"))->text(), QStringLiteral("0"));
        QCOMPARE(practice->findChild<QLabel*>(QStringLiteral("incorrectCountLabel"))->text(), QStringLiteral("0"));
        // The level clock is already running before the first question is asked.
        QVERIFY(practice->findChild<QTimer*>(QStringLiteral("levelTimer"))->isActive());
    }

    void anOperationWithAllFactsIsLoadedTwice()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("all"));
        clickChoice(setup, QStringLiteral("add"));
        control(setup, "startButton")->click();
        auto* practice = Forms::get<PracticeWindow>();
        // Addition's list holds its bank of 40 and all facts' ten, and goes into the pool twice.
        const QStringList whole = review::buildPool(practice->session().choice());
        // 50 + 50 + 10 + 10 + 10 = 130. Addition's list of 50 comes first, twice, then three lists
        // of ten.
        QCOMPARE(whole.size(), 50 + 50 + 10 + 10 + 10);
        // The two addition copies are identical and stand side by side at the front.
        QCOMPARE(whole.mid(0, 50), whole.mid(50, 50));
    }

    void startNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("handed");
        // An empty box hands "Class" on. Blanks and a typed name pass as they are, accents and
        // apostrophe included.
        QTest::newRow("empty means the class") << QString() << QStringLiteral("Class");
        QTest::newRow("blanks are a name") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("a name as typed") << QStringLiteral("Zoë O'Neil") << QStringLiteral("Zoë O'Neil");
    }
    void startNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, handed);
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("div"));
        nameBox(setup)->setText(typed);
        control(setup, "startButton")->click();
        QCOMPARE(Forms::get<PracticeWindow>()->session().choice().name, handed);
    }

    // Start while a level runs ends that level unsaved and starts the new pupil's level afresh:
    // nothing of the first level (records, counts, clock, plate) runs on into the second.
    void startWhileALevelRunsStartsAfresh()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("add"));
        clickChoice(setup, QStringLiteral("L1"));
        nameBox(setup)->setText(QStringLiteral("Dan"));
        control(setup, "startButton")->click();
        QPointer<PracticeWindow> dan = Forms::get<PracticeWindow>();
        // Two answers, each on target1 and then Check Answer, with the feedback timer fired so the
        // next question comes.
        for (int n = 0; n < 2; ++n) {
            dan->findChild<QAbstractButton*>(QStringLiteral("target1"))->click();
            dan->findChild<QAbstractButton*>(QStringLiteral("checkAnswerButton"))->click();
            TimersTesting::fire(dan, "feedbackTimer", review::ReviewSession::FeedbackSeconds);
        }
        // Fired once, so Dan's clock has moved. Eve's level-time label reading "0" then shows the
        // clock did not carry over.
        TimersTesting::fire(dan, "levelTimer");
        QCOMPARE(dan->session().questions().size(), 2);

        setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("sub"));
        clickChoice(setup, QStringLiteral("L2"));
        nameBox(setup)->setText(QStringLiteral("Eve"));
        control(setup, "startButton")->click();

        // QTRY_VERIFY keeps processing events until it passes, so a deletion that happens later in
        // the event loop still counts.
        QTRY_VERIFY(dan.isNull());
        auto* eve = Forms::get<PracticeWindow>();
        // Only Eve's practice window is left: the set-up closed on Start and Dan's window is gone.
        QCOMPARE(Forms::openForms().size(), 1);
        QCOMPARE(eve->session().choice().name, QStringLiteral("Eve"));
        QCOMPARE(eve->session().choice().levelPractised(), 2);
        QVERIFY(eve->session().questions().isEmpty());
        for (int level = 1; level <= 5; ++level)
            QCOMPARE(eve->findChild<QWidget*>(QStringLiteral("levelPlate%1").arg(level))->isVisibleTo(eve), level == 2);
        QCOMPARE(eve->findChild<QLabel*>(QStringLiteral("incorrectCountLabel"))->text(), QStringLiteral("0"));
        QCOMPARE(eve->findChild<QLabel*>(QStringLiteral("levelTimeLabel"))->text(), QStringLiteral("0"));
        QVERIFY(isDrawnFrom(eve->session().pool(), bankOf(banks::Operation::Subtraction, 2)));
        // Subtraction fills the second of the record's four operation slots, padded with a space
        // on each side.
        QCOMPARE(eve->session().record().operations,
                 (std::array<QString, 4>{QString(), QStringLiteral(" Subtraction "), QString(), QString()}));
    }

    void goBackClosesOnlyTheSetUp()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        clickChoice(setup, QStringLiteral("add"));
        control(setup, "goBackButton")->click();
        QVERIFY(!Forms::isOpen(setup));
        // Go Back starts nothing.
        QVERIFY(!Forms::isOpen<PracticeWindow>());
    }

    void aFixedSeedGivesTheSamePool()
    {
        auto startOnce = [] {
            // Each run fixes seeds from 42 upwards. The guard puts the fixture's seeds back when
            // the lambda returns.
            quint32 seed = 42;
            const SeamGuard levelSeeds = review::fixSeeds([seed]() mutable { return seed++; });
            ReviewSetupWindow* setup = ReviewFlow::openSetup();
            clickChoice(setup, QStringLiteral("add"));
            clickChoice(setup, QStringLiteral("sub"));
            control(setup, "startButton")->click();
            const QStringList pool = Forms::get<PracticeWindow>()->session().pool();
            // Everything is closed so the second run starts as the first did.
            FormsTesting::closeAll();
            return pool;
        };
        const QStringList first = startOnce();
        QCOMPARE(first.size(), 40);
        // The same seeds give the same 40 items in the same order.
        QCOMPARE(startOnce(), first);
        // Shuffled before the cut: the pool is not simply the first 40 items loaded.
        QVERIFY(first != bankOf(banks::Operation::Addition, 1).mid(0, 40));
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(SetupTest)
#include "ReviewSetupWindow_test.moc"
