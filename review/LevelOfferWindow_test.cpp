// The level-change offer in its two looks, driven through real levels: set-up, practice, the
// offer, and going on or staying.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "review/LevelOfferWindow.h"
#include "review/LevelReportWindow.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"
#include "core/ReviewSession.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"
#include "review/ReviewFlow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Starts a level as a pupil would on the set-up window. `ops` holds letters: a(ddition),
// s(ubtraction), m(ultiplication), d(ivision), f (all facts).
PracticeWindow* startLevel(const QString& ops, int level, const QString& name)
{
    // A fresh set-up window is opened for each level, so choices left on an earlier one do not
    // carry over.
    auto* setup = ReviewFlow::openSetup();
    // Each letter maps to the object name of its face button. A letter not in this table is
    // ignored.
    const std::pair<char16_t, const char*> faces[] = {{u'a', "additionFace"},
                                                      {u's', "subtractionFace"},
                                                      {u'm', "multiplicationFace"},
                                                      {u'd', "divisionFace"},
                                                      {u'f', "allFactsFace"}};
    // Faces are clicked in the table's order, not in the order of `ops`, and each at most once:
    // "da" and "ad" press the same buttons in the same order.
    for (const auto& [letter, face] : faces) {
        if (ops.contains(letter))
            setup->findChild<PictureButton*>(QString::fromLatin1(face))->click();
    }
    // A level with no face button clicks nothing, so the set-up keeps its own level.
    if (auto* levelFace = setup->findChild<PictureButton*>(QStringLiteral("levelFace%1").arg(level)))
        levelFace->click();
    // The name goes in exactly as given, spaces included. goButtonsFollowTheLevelMapping relies on
    // this with "  Zoë ".
    setup->findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(name);
    setup->findChild<PictureButton*>(QStringLiteral("startButton"))->click();
    // The started practice is found by its kind. Callers check the result before using it.
    return static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
}

// The warning gives the name of any part that is not found, so a failed lookup says which part it
// was.
template <class T = QWidget> T* part(QWidget* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no part named %s", qPrintable(name));
    return found;
}
QLabel* label(PracticeWindow* practice, const char* name)
{
    return part<QLabel>(practice, QString::fromLatin1(name));
}
// Timers are found as child objects by name like widgets, which lets the tests fire or inspect the
// practice window's own timers.
QTimer* timer(PracticeWindow* practice, const char* name)
{
    return part<QTimer>(practice, QString::fromLatin1(name));
}
PictureButton* button(QWidget* window, const char* name)
{
    return part<PictureButton>(window, QString::fromLatin1(name));
}

// The harder offer is looked up first. Callers treat the result as a yes-or-no for "an offer is
// open".
LevelOfferWindow* openOffer()
{
    if (Form* harder = Forms::find(QString::fromLatin1(HarderLevelOffer::Kind)))
        return static_cast<LevelOfferWindow*>(harder);
    return static_cast<LevelOfferWindow*>(Forms::find(QString::fromLatin1(EasierLevelOffer::Kind)));
}

// Presents the next question and answers it on the pad, right or left blank (wrong).
void answer(PracticeWindow* practice, bool right)
{
    // Pressing the first target brings up the next question. The pad buttons below answer that
    // question.
    button(practice, "target1")->click();
    if (right) {
        const QString digits = practice->session().rightAnswer();
        // The right answer's digits are lined up at the right, with the ones digit last.
        const char* const places[] = {"hundreds", "tens", "ones"};
        // The index `3 - size + i` right-aligns the digits. For "47": i=0 gives places[1],
        // "tensDigit4", and i=1 gives "onesDigit7". For "120" the buttons are hundredsDigit1,
        // tensDigit2, onesDigit0.
        for (int i = 0; i < digits.size(); ++i)
            part<PictureButton>(practice,
                                QString::fromLatin1(places[3 - digits.size() + i]) + QStringLiteral("Digit")
                                    + QString::number(digits[i].digitValue()))
                ->click();
    }
    // Any offer opens on Check. Callers look for it straight after this call.
    button(practice, "checkAnswerButton")->click();
}

// Lets the Correct!/Sorry! pause run out.
void endPause(PracticeWindow* practice)
{
    // Two ticks end the pause, as stayResumesTheFrozenCountdown shows. A tick fires only while the
    // timer runs, so a pause that is already over is left alone.
    for (int tick = 0; tick < 2; ++tick) {
        if (timer(practice, "feedbackTimer")->isActive())
            TimersTesting::fire(practice, "feedbackTimer");
    }
}

// Answers `right` questions right, then `wrong` ones wrong, as a pupil who stays at every offer.
void answerMany(PracticeWindow* practice, int right, int wrong)
{
    // The first `right` answers are right, then the rest are wrong. For example, right=5 and
    // wrong=19 gives 5 right answers and then 19 wrong ones.
    for (int n = 0; n < right + wrong; ++n) {
        answer(practice, n < right);
        // Stay must come before endPause. While an offer is open the feedback timer is frozen, so
        // the pause could not run out until the offer closes.
        if (LevelOfferWindow* offer = openOffer())
            button(offer, "stayButton")->click();
        endPause(practice);
    }
}

// True only when all five targets are hidden, which is how the paused practice looks under an
// offer.
bool targetsHidden(PracticeWindow* practice)
{
    for (int n = 1; n <= 5; ++n)
        if (!part(practice, QStringLiteral("target%1").arg(n))->isHidden())
            return false;
    return true;
}

} // namespace

// Each test starts a real level through the set-up window and works the windows by their object
// names.
class LevelsTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedFolder, fixedSound;

    // The app folder is pointed here for the whole run, so nothing the levels write lands outside
    // the temporary folder.
    QTemporaryDir folder;
    // Receives every cue played, so tests can check which sounds an offer made.
    RecordingSoundBackend recorder;

private slots:
    void initTestCase()
    {
        // If no temporary folder could be made, the run stops here, before any seam is fixed.
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
        // The guards keep the seams fixed until the fixture is destroyed.
        fixedSound = Sound::fixBackend(&recorder);
    }
    // Cleared before each test, so `cues` holds only that test's sounds.
    void init() { recorder.cues.clear(); }
    // Every window is closed after each test. The checks that exactly one form is open depend on
    // starting empty.
    void cleanup() { FormsTesting::closeAll(); }

    void offersAtExactlyTwenty_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<int>("level");
        // Counts are strings because they are compared with label texts.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("rightBefore");
        QTest::addColumn<QString>("wrongBefore");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("offer");
        // Which answer offers which level is the core's (core/LevelOffer_test.cpp); these rows show
        // the window for each outcome: a harder level, an easier one, none.
        QTest::newRow("20th right, level 2 of 39") << "a" << 2 << "39"
                                                   << "19"
                                                   << "0" << true << "HarderLevelOffer";
        // Level 4 with multiplication and division: 5 right and then 19 wrong answers, so the next
        // wrong answer is the twentieth.
        QTest::newRow("20th wrong, level 4 of 40") << "md" << 4 << "40"
                                                   << "5"
                                                   << "19" << false << "EasierLevelOffer";
        // Level 5 has nothing harder to offer, so the empty offer means the level simply goes on.
        QTest::newRow("20th right, level 5") << "a" << 5 << "39"
                                             << "19"
                                             << "0" << true << "";
    }
    void offersAtExactlyTwenty()
    {
        QFETCH(QString, ops);
        QFETCH(int, level);
        QFETCH(QString, total);
        QFETCH(QString, rightBefore);
        QFETCH(QString, wrongBefore);
        QFETCH(bool, right);
        QFETCH(QString, offer);
        PracticeWindow* practice = startLevel(ops, level, QStringLiteral("Anna"));
        QVERIFY(practice);
        // Checked before any answer: the level's length, 39 or 40 for these rows.
        QCOMPARE(label(practice, "incorrectTotalLabel")->text(), total);
        // Nineteen of one kind have been answered, so the coming answer is the twentieth.
        answerMany(practice, rightBefore.toInt(), wrongBefore.toInt());
        QCOMPARE(label(practice, "correctCountLabel")->text(), rightBefore);
        QCOMPARE(label(practice, "incorrectCountLabel")->text(), wrongBefore);
        // Only sounds from the twentieth answer remain for the applause check.
        recorder.cues.clear();
        answer(practice, right);

        // The offer opens over the practice window, which stays open beneath it.
        QVERIFY(Forms::isOpen(practice));
        LevelOfferWindow* window = openOffer();
        // With no offer the clock keeps running and the targets stay shown.
        if (offer.isEmpty()) {
            QVERIFY(!window);
            QVERIFY(timer(practice, "levelTimer")->isActive());
            QVERIFY(!targetsHidden(practice));
            return;
        }
        QVERIFY(window);
        QCOMPARE(window->kind(), offer);
        QVERIFY(window->isVisible());
        // The current level's plate, and only it.
        QCOMPARE(window->levelLeft().levelPractised(), level);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(part(window, QStringLiteral("levelPlate%1").arg(n))->isHidden(), n != level);
        // The practice is paused under it: feedback frozen on screen, clock stopped, no targets.
        QVERIFY(!timer(practice, "feedbackTimer")->isActive());
        QVERIFY(!timer(practice, "levelTimer")->isActive());
        QVERIFY(targetsHidden(practice));
        QCOMPARE(part(practice, QStringLiteral("correctBanner"))->isHidden(), !right);
        QCOMPARE(part(practice, QStringLiteral("sorryBanner"))->isHidden(), right);
        // The whole choice of the level comes across.
        QCOMPARE(window->levelLeft(), practice->session().choice());
        // Applause greets the harder level only.
        QCOMPARE(recorder.cues.contains(QStringLiteral("\\APPLAUSE.WAV")), offer == QLatin1String("HarderLevelOffer"));
    }

    // The twentieth right answer that is also the level's last one ends the level instead.
    void noOfferAfterTheLastAnswer_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("20th right") << true;
        QTest::newRow("20th wrong") << false;
    }
    void noOfferAfterTheLastAnswer()
    {
        QFETCH(bool, right);
        // QPointer reads null instead of dangling if the practice window is deleted when the level
        // ends.
        QPointer<PracticeWindow> practice = startLevel(QStringLiteral("a"), 2, QStringLiteral("Anna"));
        // Level 2 addition has 39 questions: 19 right and 19 wrong leave exactly one.
        QCOMPARE(practice->session().total(), 39);
        answerMany(practice, 19, 19);
        // One question left, so the coming answer is both the twentieth of its kind and the last.
        QCOMPARE(practice->session().pool().size(), 1);
        recorder.cues.clear();
        answer(practice, right);
        QVERIFY(!Forms::isOpen(practice.data()));
        QVERIFY(!openOffer());
        QVERIFY(Forms::find(QString::fromLatin1(LevelReportWindow::Kind)));
        // No applause even after a twentieth right answer: the report comes instead of the harder
        // offer.
        QVERIFY(!recorder.cues.contains(QStringLiteral("\\APPLAUSE.WAV")));
    }

    void stayResumesTheFrozenCountdown_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("stay after the 20th right") << true << false;
        QTest::newRow("stay after the 20th wrong") << false << false;
        // The title-bar close goes through the window's closeEvent, which takes it as staying.
        QTest::newRow("title bar close after the 20th right") << true << true;
    }
    void stayResumesTheFrozenCountdown()
    {
        QFETCH(bool, right);
        QFETCH(bool, titleBar);
        PracticeWindow* practice = startLevel(QStringLiteral("a"), 3, QStringLiteral("Anna"));
        answerMany(practice, right ? 19 : 0, right ? 0 : 19);
        // 57 ticks put the clock at 57 before the offer freezes it. After Stay, one tick must read
        // 58, which shows the clock went on from where it stopped rather than from zero.
        TimersTesting::fire(practice, "levelTimer", 57);
        answer(practice, right);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        QTimer* feedback = timer(practice, "feedbackTimer");
        // The pause is frozen while the offer is open. It must run again once the offer closes.
        QVERIFY(!feedback->isActive());

        if (titleBar)
            window->close();
        else
            button(window, "stayButton")->click();

        QVERIFY(!Forms::isOpen(window));
        QVERIFY(feedback->isActive());
        QVERIFY(timer(practice, "levelTimer")->isActive());
        QVERIFY(!targetsHidden(practice));
        // Staying does not tick the clock by itself.
        QCOMPARE(label(practice, "levelTimeLabel")->text(), QStringLiteral("57"));
        TimersTesting::fire(practice, "levelTimer");
        QCOMPARE(label(practice, "levelTimeLabel")->text(), QStringLiteral("58"));

        // The pause runs to its end as usual: the banner goes on the second tick.
        QWidget* banner = part(practice, QLatin1String(right ? "correctBanner" : "sorryBanner"));
        TimersTesting::fire(practice, "feedbackTimer");
        QVERIFY(!banner->isHidden());
        TimersTesting::fire(practice, "feedbackTimer");
        QVERIFY(banner->isHidden());
        QVERIFY(!feedback->isActive());
        QVERIFY(button(practice, "target1")->isEnabled());
        // The counts are untouched, so the offer does not come again at the next answer.
        answer(practice, right);
        QVERIFY(!openOffer());
    }

    void goButtonsFollowTheLevelMapping_data()
    {
        QTest::addColumn<bool>("harder");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("harder 1 to 2") << true << 1 << 2;
        QTest::newRow("harder 2 to 3") << true << 2 << 3;
        QTest::newRow("harder 3 to 4") << true << 3 << 4;
        QTest::newRow("harder 4 to 5") << true << 4 << 5;
        // The easier mapping never goes below 1, so level 1 is offered level 1 again. Harder 5 is
        // absent because level 5 makes no offer.
        QTest::newRow("easier 1 stays 1") << false << 1 << 1;
        QTest::newRow("easier 2 to 1") << false << 2 << 1;
        QTest::newRow("easier 3 to 2") << false << 3 << 2;
        QTest::newRow("easier 4 to 3") << false << 4 << 3;
    }
    void goButtonsFollowTheLevelMapping()
    {
        QFETCH(bool, harder);
        QFETCH(int, from);
        QFETCH(int, to);
        // Leading and trailing spaces and a non-Latin-1-safe letter test that the name is carried
        // over unchanged.
        const QString name = QStringLiteral("  Zo\u00EB ");
        QPointer<PracticeWindow> before = startLevel(QStringLiteral("ad"), from, name);
        answerMany(before, harder ? 19 : 0, harder ? 0 : 19);
        answer(before, harder);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        QCOMPARE(window->kind(), QLatin1String(harder ? "HarderLevelOffer" : "EasierLevelOffer"));
        // Go builds a fresh set-up from the level left and starts the mapped level.
        button(window, "goButton")->click();

        auto* after = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(after);
        QVERIFY(after != before.data());
        QVERIFY(!Forms::isOpen(window));
        // The set-up used for the change is not left open: only the new practice window remains.
        QVERIFY(!Forms::find(QString::fromLatin1(ReviewSetupWindow::Kind)));
        QCOMPARE(Forms::openForms().size(), 1);
        QCOMPARE(after->session().choice().levelPractised(), to);
        QCOMPARE(after->session().choice().name, name);
        // Only the operations chosen for the first level, here a and d, are practised after the
        // change.
        QVERIFY(after->session().practises(0));
        QVERIFY(after->session().practises(3));
        QVERIFY(!after->session().practises(1));
        QVERIFY(!after->session().practises(2));
        // A fresh start: a new pool, no record, counts and clock from zero.
        QCOMPARE(label(after, "correctTotalLabel")->text(), QStringLiteral("40"));
        QCOMPARE(after->session().pool().size(), 40);
        QVERIFY(after->session().questions().isEmpty());
        QCOMPARE(label(after, "correctCountLabel")->text(), QStringLiteral("0"));
        QCOMPARE(label(after, "incorrectCountLabel")->text(), QStringLiteral("0"));
        QCOMPARE(label(after, "levelTimeLabel")->text(), QStringLiteral("0"));
        // The pool is exactly the addition bank followed by the division bank of the new level.
        QCOMPARE(review::buildPool(after->session().choice()),
                 banks::bank(banks::Operation::Addition, to) + banks::bank(banks::Operation::Division, to));
    }

    // After an all-facts level the next level is drawn from the four single-operation banks.
    void allFactsThenHarderChain()
    {
        PracticeWindow* first = startLevel(QStringLiteral("f"), 3, QStringLiteral("Class"));
        // All facts at level 3 gives 39 questions. The level after it, at 4, has 40.
        QCOMPARE(label(first, "correctTotalLabel")->text(), QStringLiteral("39"));
        answerMany(first, 19, 0);
        answer(first, true);
        auto* harder = static_cast<HarderLevelOffer*>(Forms::find(QString::fromLatin1(HarderLevelOffer::Kind)));
        QVERIFY(harder);
        // The level left records all facts, yet the next choice does not, as checked below.
        QVERIFY(harder->levelLeft().allFacts);
        button(harder, "goButton")->click();

        auto* second = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(second && second != first);
        QCOMPARE(second->session().choice().levelPractised(), 4);
        QVERIFY(!second->session().choice().allFacts);
        // The pool is the four single-operation banks of level 4, in this order.
        QCOMPARE(review::buildPool(second->session().choice()),
                 banks::bank(banks::Operation::Addition, 4) + banks::bank(banks::Operation::Subtraction, 4)
                     + banks::bank(banks::Operation::Division, 4) + banks::bank(banks::Operation::Multiplication, 4));
        QCOMPARE(label(second, "correctTotalLabel")->text(), QStringLiteral("40"));
        // The pupil's name carries across, as it does for single operations.
        QCOMPARE(second->session().choice().name, QStringLiteral("Class"));
        for (int operation = 0; operation < 4; ++operation)
            QVERIFY(second->session().practises(operation));
    }

    // A set-up window opened again during the level, showing other choices, plays no part in a
    // level change: the next level keeps the pupil and the operations of the level left.
    void aLevelChangeIgnoresAnOpenSetUp_data()
    {
        QTest::addColumn<bool>("harder");
        QTest::newRow("easier") << false;
        QTest::newRow("harder") << true;
    }
    void aLevelChangeIgnoresAnOpenSetUp()
    {
        QFETCH(bool, harder);
        PracticeWindow* before = startLevel(QStringLiteral("a"), 3, QStringLiteral("Dan"));
        answerMany(before, harder ? 19 : 0, harder ? 0 : 19);
        // A second set-up opened mid-level with other choices: all facts, level 5, another name.
        auto* setup = ReviewFlow::openSetup();
        setup->findChild<PictureButton*>(QStringLiteral("allFactsFace"))->click();
        setup->findChild<PictureButton*>(QStringLiteral("levelFace5"))->click();
        setup->findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(QStringLiteral("Eve"));
        // The twentieth answer of its kind comes after that set-up has been changed.
        answer(before, harder);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        QCOMPARE(window->kind(), QLatin1String(harder ? "HarderLevelOffer" : "EasierLevelOffer"));
        button(window, "goButton")->click();

        auto* after = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(after && after != before);
        review::ReviewChoice expected;
        expected.addition = true;
        // Harder and easier move level 3 one step. The name and the operation come from the level
        // left, not from the set-up.
        expected.level = harder ? 4 : 2;
        expected.name = QStringLiteral("Dan");
        QCOMPARE(after->session().choice(), expected);
        QCOMPARE(review::buildPool(expected), banks::bank(banks::Operation::Addition, expected.level));
        // Every fact in the new pool is an addition, so nothing came from the all-facts choice.
        for (const QString& fact : after->session().pool())
            QVERIFY2(fact.contains(u'+'), qPrintable(fact));
        // The open set-up is closed by the change, leaving the new practice as the only form.
        QVERIFY(!Forms::isOpen<ReviewSetupWindow>());
        QCOMPARE(Forms::openForms().size(), 1);
    }

    // Each look's own words, picture and sound; opened with no level under it, Go is Stay.
    void looks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("goWords");
        QTest::addColumn<QStringList>("cues");
        QTest::newRow("harder") << "HarderLevelOffer"
                                << "review/harder_background"
                                << "Go To Next Level" << QStringList{"\\APPLAUSE.WAV"};
        QTest::newRow("easier") << "EasierLevelOffer"
                                << "review/easier_background"
                                << "Go To Easier Level" << QStringList{};
    }
    void looks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, background);
        QFETCH(QString, goWords);
        QFETCH(QStringList, cues);
        // The two look types differ, so both sides are cast to Form to give the conditional one
        // type.
        Form* window = kind == QLatin1String("HarderLevelOffer") ? static_cast<Form*>(Forms::show<HarderLevelOffer>())
                                                                 : static_cast<Form*>(Forms::show<EasierLevelOffer>());
        // Shown without offer(), so there is no go-on choice and no level under the window.
        QCOMPARE(window->background(), background);
        QCOMPARE(button(window, "goButton")->accessibleName(), goWords);
        QCOMPARE(button(window, "stayButton")->accessibleName(), QStringLiteral("Stay At This Level"));
        QCOMPARE(recorder.cues, cues);
        // Without a go-on choice, Go acts as Stay and closes the window. The form list must then
        // be empty.
        button(window, "goButton")->click();
        QVERIFY(!Forms::isOpen(window));
        QVERIFY(Forms::openForms().isEmpty());
    }

    // Places are checked with every window's layout table (app/layout_test); the sizes come from
    // the pictures.
    void sizes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("size");
        // Button sizes are the same in both looks; the plate is checked in the harder one.
        QTest::newRow("harder go") << "HarderLevelOffer"
                                   << "goButton" << QSize(163, 117);
        QTest::newRow("harder stay") << "HarderLevelOffer"
                                     << "stayButton" << QSize(163, 117);
        QTest::newRow("harder plate") << "HarderLevelOffer"
                                      << "levelPlate3" << QSize(160, 51);
        QTest::newRow("easier go") << "EasierLevelOffer"
                                   << "goButton" << QSize(163, 117);
        QTest::newRow("easier stay") << "EasierLevelOffer"
                                     << "stayButton" << QSize(163, 117);
    }
    void sizes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QSize, size);
        Form* window = kind == QLatin1String("HarderLevelOffer") ? static_cast<Form*>(Forms::show<HarderLevelOffer>())
                                                                 : static_cast<Form*>(Forms::show<EasierLevelOffer>());
        QCOMPARE(window->windowTitle(), QStringLiteral("What Would You Like To Do?"));
        // The 8865 by 6795 twips given to the window come to 591 by 453 pixels, at 15 twips a
        // pixel.
        QCOMPARE(window->size(), QSize(591, 453));
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        // Each control's size is checked against the size of its picture.
        QCOMPARE(widget->size(), size);
    }
};

QTEST_MAIN(LevelsTest)
#include "LevelOfferWindow_test.moc"
