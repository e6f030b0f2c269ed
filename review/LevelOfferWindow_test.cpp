// The progress monitor and the two level-change windows, driven through real levels: set-up,
// practice, the offer, and going on or staying.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/SoundCue.h"
#include "review/EasierLevelOffer.h"
#include "review/HarderLevelOffer.h"
#include "review/LevelReportWindow.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"
#include "core/PracticeSession.h"
#include "core/banks/QuestionBanks.h"
#include "testsupport/RecordingSoundBackend.h"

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
    auto* setup = Forms::show<ReviewSetupWindow>();
    const std::pair<char16_t, const char*> faces[] = {{u'a', "AdditionFact"},
                                                      {u's', "SubtractionFact"},
                                                      {u'm', "MultiplicationFact"},
                                                      {u'd', "DivisionFact"},
                                                      {u'f', "AllFact"}};
    for (const auto& [letter, face] : faces) {
        if (ops.contains(letter))
            setup->findChild<PictureButton*>(QString::fromLatin1(face))->click();
    }
    setup->Lvl_Click(level);
    setup->StudentNameTXT->setText(name);
    setup->STARTButton_Click();
    return static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
}

LevelOfferWindow* openOffer()
{
    if (Form* harder = Forms::find(QString::fromLatin1(HarderLevelOffer::Kind)))
        return static_cast<LevelOfferWindow*>(harder);
    return static_cast<LevelOfferWindow*>(Forms::find(QString::fromLatin1(EasierLevelOffer::Kind)));
}

// Presents the next question and answers it on the pad, right or left blank (wrong).
void answer(PracticeWindow* practice, bool right)
{
    practice->Target_Click();
    if (right) {
        const QString digits = practice->session().rightAnswer();
        const char rows[] = {'C', 'B', 'A'};
        for (int i = 0; i < digits.size(); ++i)
            practice->Digit_Click(rows[3 - digits.size() + i], digits[i].digitValue());
    }
    practice->CheckAns_Click();
}

// Lets the Correct!/Sorry! pause run out.
void endPause(PracticeWindow* practice)
{
    for (int tick = 0; tick < 2; ++tick) {
        if (practice->CorrectTimer->isActive())
            practice->CorrectTimer_Timer();
        else if (practice->WrongTimer->isActive())
            practice->WrongTimer_Timer();
    }
}

// Answers `right` questions right, then `wrong` ones wrong, as a pupil who stays at every offer.
void answerMany(PracticeWindow* practice, int right, int wrong)
{
    for (int n = 0; n < right + wrong; ++n) {
        answer(practice, n < right);
        if (LevelOfferWindow* offer = openOffer())
            offer->StayButton_Click();
        endPause(practice);
    }
}

bool targetsHidden(PracticeWindow* practice)
{
    for (int n = 1; n <= 5; ++n)
        if (!practice->Target[n]->isHidden())
            return false;
    return true;
}

} // namespace

class LevelsTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedFolder, fixedSound;

    QTemporaryDir folder;
    RecordingSoundBackend recorder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        fixedFolder = AppFolder::fixPath(folder.path());
        fixedSound = Sound::fixBackend(&recorder);
    }
    void init() { recorder.cues.clear(); }
    void cleanup() { FormsTesting::closeAll(); }

    void offersAtExactlyTwenty_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("rightBefore");
        QTest::addColumn<QString>("wrongBefore");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("offer");
        QTest::newRow("20th right, level 2 of 39") << "a" << 2 << "39"
                                                   << "19"
                                                   << "0" << true << "HarderLevelOffer";
        QTest::newRow("20th wrong, level 3 of 39") << "a" << 3 << "39"
                                                   << "0"
                                                   << "19" << false << "EasierLevelOffer";
        QTest::newRow("20th right, level 1 of 40") << "as" << 1 << "40"
                                                   << "19"
                                                   << "3" << true << "HarderLevelOffer";
        QTest::newRow("20th wrong, level 4 of 40") << "md" << 4 << "40"
                                                   << "5"
                                                   << "19" << false << "EasierLevelOffer";
        QTest::newRow("20th right, level 4 of 38") << "s" << 4 << "38"
                                                   << "19"
                                                   << "0" << true << "HarderLevelOffer";
        QTest::newRow("20th wrong, level 1 of 38") << "s" << 1 << "38"
                                                   << "0"
                                                   << "19" << false << "EasierLevelOffer";
        QTest::newRow("20th right, level 5") << "a" << 5 << "39"
                                             << "19"
                                             << "0" << true << "";
        QTest::newRow("20th wrong, level 5") << "a" << 5 << "39"
                                             << "0"
                                             << "19" << false << "";
        QTest::newRow("21st right") << "a" << 2 << "39"
                                    << "20"
                                    << "0" << true << "";
        QTest::newRow("21st wrong") << "a" << 2 << "39"
                                    << "0"
                                    << "20" << false << "";
        QTest::newRow("19th right") << "a" << 2 << "39"
                                    << "18"
                                    << "0" << true << "";
        // After staying at an offer its count stands at 20; an answer the other way offers nothing.
        QTest::newRow("a wrong answer while 20 right") << "a" << 2 << "39"
                                                       << "20"
                                                       << "5" << false << "";
        QTest::newRow("a right answer while 20 wrong") << "a" << 2 << "39"
                                                       << "5"
                                                       << "20" << true << "";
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
        QCOMPARE(practice->TotalCountLBL2->text(), total);
        answerMany(practice, rightBefore.toInt(), wrongBefore.toInt());
        QCOMPARE(practice->CorrectCountLBL->text(), rightBefore);
        QCOMPARE(practice->IncorrectCountLBL->text(), wrongBefore);
        recorder.cues.clear();
        answer(practice, right);

        QVERIFY(Forms::isOpen(practice));
        LevelOfferWindow* window = openOffer();
        if (offer.isEmpty()) {
            QVERIFY(!window);
            QVERIFY(practice->ReviewTimer->isActive());
            QVERIFY(!targetsHidden(practice));
            return;
        }
        QVERIFY(window);
        QCOMPARE(window->kind(), offer);
        QVERIFY(window->isVisible());
        // The current level's plate, and only it.
        QCOMPARE(window->levelLeft().levelPractised(), level);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(window->LvlBanner[n]->isHidden(), n != level);
        // The practice is paused under it: feedback frozen on screen, clock stopped, no targets.
        QVERIFY(!practice->CorrectTimer->isActive());
        QVERIFY(!practice->WrongTimer->isActive());
        QVERIFY(!practice->ReviewTimer->isActive());
        QVERIFY(targetsHidden(practice));
        QCOMPARE(practice->CorrectBanner->isHidden(), !right);
        QCOMPARE(practice->SorryBanner->isHidden(), right);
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
        QPointer<PracticeWindow> practice = startLevel(QStringLiteral("a"), 2, QStringLiteral("Anna"));
        QCOMPARE(practice->session().total(), 39);
        answerMany(practice, 19, 19);
        QCOMPARE(practice->session().pool().size(), 1);
        recorder.cues.clear();
        answer(practice, right);
        QVERIFY(!Forms::isOpen(practice.data()));
        QVERIFY(!openOffer());
        QVERIFY(Forms::find(QString::fromLatin1(LevelReportWindow::Kind)));
        QVERIFY(!recorder.cues.contains(QStringLiteral("\\APPLAUSE.WAV")));
    }

    void stayResumesTheFrozenCountdown_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("stay after the 20th right") << true << false;
        QTest::newRow("stay after the 20th wrong") << false << false;
        QTest::newRow("title bar close after the 20th right") << true << true;
    }
    void stayResumesTheFrozenCountdown()
    {
        QFETCH(bool, right);
        QFETCH(bool, titleBar);
        PracticeWindow* practice = startLevel(QStringLiteral("a"), 3, QStringLiteral("Anna"));
        answerMany(practice, right ? 19 : 0, right ? 0 : 19);
        for (int second = 0; second < 57; ++second)
            practice->ReviewTimer_Timer();
        answer(practice, right);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        QTimer* feedback = right ? practice->CorrectTimer : practice->WrongTimer;
        QVERIFY(!feedback->isActive());

        if (titleBar)
            window->close();
        else
            window->StayButton_Click();

        QVERIFY(!Forms::isOpen(window));
        QVERIFY(feedback->isActive());
        QVERIFY(!(right ? practice->WrongTimer : practice->CorrectTimer)->isActive());
        QVERIFY(practice->ReviewTimer->isActive());
        QVERIFY(!targetsHidden(practice));
        QCOMPARE(practice->Time->text(), QStringLiteral("57"));
        practice->ReviewTimer_Timer();
        QCOMPARE(practice->Time->text(), QStringLiteral("58"));

        // The pause runs to its end as usual: the banner goes on the second tick.
        Picture* banner = right ? practice->CorrectBanner : practice->SorryBanner;
        right ? practice->CorrectTimer_Timer() : practice->WrongTimer_Timer();
        QVERIFY(!banner->isHidden());
        right ? practice->CorrectTimer_Timer() : practice->WrongTimer_Timer();
        QVERIFY(banner->isHidden());
        QVERIFY(!feedback->isActive());
        QVERIFY(practice->Target[1]->isEnabled());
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
        const QString name = QStringLiteral("  Zo\u00EB ");
        QPointer<PracticeWindow> before = startLevel(QStringLiteral("ad"), from, name);
        answerMany(before, harder ? 19 : 0, harder ? 0 : 19);
        answer(before, harder);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        if (harder)
            static_cast<HarderLevelOffer*>(window)->GoHarder_Click();
        else
            static_cast<EasierLevelOffer*>(window)->GoEasy_Click();

        auto* after = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(after);
        QVERIFY(after != before.data());
        QVERIFY(!Forms::isOpen(window));
        QVERIFY(!Forms::find(QString::fromLatin1(ReviewSetupWindow::Kind)));
        QCOMPARE(Forms::openForms().size(), 1);
        QCOMPARE(after->session().choice().levelPractised(), to);
        QCOMPARE(after->session().choice().name, name);
        QVERIFY(after->session().practises(0));
        QVERIFY(after->session().practises(3));
        QVERIFY(!after->session().practises(1));
        QVERIFY(!after->session().practises(2));
        // A fresh start: a new pool, no record, counts and clock from zero.
        QCOMPARE(after->TotalCountLBL->text(), QStringLiteral("40"));
        QCOMPARE(after->session().pool().size(), 40);
        QVERIFY(after->session().questions().isEmpty());
        QCOMPARE(after->CorrectCountLBL->text(), QStringLiteral("0"));
        QCOMPARE(after->IncorrectCountLBL->text(), QStringLiteral("0"));
        QCOMPARE(after->Time->text(), QStringLiteral("0"));
        QCOMPARE(practice::buildPool(after->session().choice()),
                 banks::bank(banks::Operation::Addition, to) + banks::bank(banks::Operation::Division, to));
    }

    // After an all-facts level the next level is drawn from the four single-operation banks.
    void allFactsThenHarderChain()
    {
        PracticeWindow* first = startLevel(QStringLiteral("f"), 3, QStringLiteral("Class"));
        QCOMPARE(first->TotalCountLBL->text(), QStringLiteral("39"));
        answerMany(first, 19, 0);
        answer(first, true);
        auto* harder = static_cast<HarderLevelOffer*>(Forms::find(QString::fromLatin1(HarderLevelOffer::Kind)));
        QVERIFY(harder);
        QVERIFY(harder->levelLeft().allFacts);
        harder->GoHarder_Click();

        auto* second = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(second && second != first);
        QCOMPARE(second->session().choice().levelPractised(), 4);
        QVERIFY(!second->session().choice().allFacts);
        QCOMPARE(practice::buildPool(second->session().choice()),
                 banks::bank(banks::Operation::Addition, 4) + banks::bank(banks::Operation::Subtraction, 4)
                     + banks::bank(banks::Operation::Division, 4) + banks::bank(banks::Operation::Multiplication, 4));
        QCOMPARE(second->TotalCountLBL->text(), QStringLiteral("40"));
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
        auto* setup = Forms::show<ReviewSetupWindow>();
        setup->findChild<PictureButton*>(QStringLiteral("AllFact"))->click();
        setup->Lvl_Click(5);
        setup->StudentNameTXT->setText(QStringLiteral("Eve"));
        answer(before, harder);
        LevelOfferWindow* window = openOffer();
        QVERIFY(window);
        if (harder)
            static_cast<HarderLevelOffer*>(window)->GoHarder_Click();
        else
            static_cast<EasierLevelOffer*>(window)->GoEasy_Click();

        auto* after = static_cast<PracticeWindow*>(Forms::find(QString::fromLatin1(PracticeWindow::Kind)));
        QVERIFY(after && after != before);
        practice::ReviewChoice expected;
        expected.addition = true;
        expected.level = harder ? 4 : 2;
        expected.name = QStringLiteral("Dan");
        QCOMPARE(after->session().choice(), expected);
        QCOMPARE(practice::buildPool(expected), banks::bank(banks::Operation::Addition, expected.level));
        for (const QString& fact : after->session().pool())
            QVERIFY2(fact.contains(u'+'), qPrintable(fact));
        QVERIFY(!Forms::isOpen<ReviewSetupWindow>());
        QCOMPARE(Forms::openForms().size(), 1);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("harder go") << "HarderLevelOffer"
                                   << "GoHarder" << QRect(400, 328, 163, 117);
        QTest::newRow("harder stay") << "HarderLevelOffer"
                                     << "StayButton" << QRect(24, 328, 163, 117);
        QTest::newRow("harder plate") << "HarderLevelOffer"
                                      << "Lvl3Banner" << QRect(424, 8, 160, 51);
        QTest::newRow("easier go") << "EasierLevelOffer"
                                   << "GoEasy" << QRect(400, 328, 163, 117);
        QTest::newRow("easier stay") << "EasierLevelOffer"
                                     << "StayButton" << QRect(24, 328, 163, 117);
    }
    void layout()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        Form* window = kind == QLatin1String("HarderLevelOffer") ? static_cast<Form*>(Forms::show<HarderLevelOffer>())
                                                                 : static_cast<Form*>(Forms::show<EasierLevelOffer>());
        QCOMPARE(window->windowTitle(), QStringLiteral("What Would You Like To Do?"));
        QCOMPARE(window->size(), QSize(591, 453));
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
    }
};

QTEST_MAIN(LevelsTest)
#include "LevelOfferWindow_test.moc"
