// The notices: their places, their sounds and what their buttons do.
#include "kit/FormsTesting.h"
#include "kit/Forms.h"
#include "kit/KeysTesting.h"
#include "app/Main.h"
#include "kit/SoundCue.h"
#include "kit/WebPage.h"
#include "notices/About.h"
#include "notices/AreYouSure.h"
#include "notices/Notice.h"
#include "notices/NoName.h"
#include "notices/PrintedToFile.h"
#include "timedtest/MentalIntro.h"
#include "timedtest/MentalTest.h"

#include <QTest>

class NoticesTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSound;
private slots:
    void init()
    {
        fixedSound = Sound::fixBackend(&recorder);
        recorder.cues.clear();
    }
    void cleanup() { FormsTesting::closeAll(); }

    void layouts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Opps") << "Opps"
                              << "Whoops" << QSize(450, 301) << "GoBackButton" << QRect(300, 200, 126, 88);
        QTest::newRow("NoName back") << "NoName"
                                     << "No Name Entered" << QSize(517, 382) << "GoBackButton"
                                     << QRect(32, 272, 448, 88);
        QTest::newRow("NoName class") << "NoName"
                                      << "No Name Entered" << QSize(517, 382) << "ClassPlayButton"
                                      << QRect(32, 176, 448, 88);
        QTest::newRow("SaveComplete") << "SaveComplete"
                                      << "Results Saved" << QSize(517, 382) << "OkButton" << QRect(176, 304, 155, 60);
        QTest::newRow("NoFacts") << "NoFacts"
                                 << "Please Choose The Math Facts" << QSize(548, 354) << "OkButton"
                                 << QRect(200, 264, 155, 60);
        QTest::newRow("AreYouSure yes") << "AreYouSure"
                                        << "Are You Sure You Want To Quit?" << QSize(480, 284) << "YesButton"
                                        << QRect(280, 176, 126, 88);
        QTest::newRow("AreYouSure no") << "AreYouSure"
                                       << "Are You Sure You Want To Quit?" << QSize(480, 284) << "NoButton"
                                       << QRect(72, 176, 126, 88);
        QTest::newRow("About OK") << "About"
                                  << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "OkButton"
                                  << QRect(492, 376, 155, 60);
        QTest::newRow("About link") << "About"
                                    << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "WebsiteLink"
                                    << QRect(112, 312, 427, 52);
    }
    void layouts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QString, button);
        QFETCH(QRect, place);
        Form* form = showByKind(kind);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->size(), client);
        auto* pressed = form->findChild<PictureButton*>(button);
        QVERIFY(pressed);
        QCOMPARE(pressed->geometry(), place);
    }

    void singleButtonNoticesCloseThemselves()
    {
        Forms::show<Opps>()->dismiss();
        Forms::show<SaveComplete>()->dismiss();
        Forms::show<About>()->OkButton_Click();
        Forms::show<NoName>()->GoBackButton_Click();
        QVERIFY(Forms::openForms().isEmpty());
    }

    void showingAnOpenNoticeOnlyBringsItToTheFront()
    {
        Opps* first = Forms::show<Opps>();
        QCOMPARE(Forms::show<Opps>(), first);
        QCOMPARE(Forms::show<Opps>(), first);
        QCOMPARE(Forms::openForms().size(), 1);
    }

    void noFactsPlaysOpenThenClose()
    {
        NoFacts* notice = Forms::show<NoFacts>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\OPEN.WAV")});
        notice->button()->click();
        QCOMPARE(recorder.cues, (QStringList{QStringLiteral("\\OPEN.WAV"), QStringLiteral("\\CLOSE.WAV")}));
        QVERIFY(!Forms::isOpen<NoFacts>());
    }

    void areYouSureYesLeavesExactlyOneFreshMainMenu()
    {
        Main* oldMain = Forms::show<Main>();
        QPointer<Main> watch(oldMain);
        Forms::show<About>();
        Forms::show<Opps>();
        AreYouSure* sure = Forms::show<AreYouSure>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\Pop.WAV")});
        sure->YesButton_Click();
        const QList<Form*> open = Forms::openForms();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->kind(), QStringLiteral("Main"));
        QVERIFY(open.first()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
    }

    void areYouSureNoLeavesEverythingElse()
    {
        Forms::show<Main>();
        Forms::show<About>();
        Forms::show<AreYouSure>()->NoButton_Click();
        QCOMPARE(Forms::openForms().size(), 2);
        QVERIFY(!Forms::isOpen<AreYouSure>());
    }

    void websiteLinkOpensTheMakersPageAndKeepsAbout()
    {
        QList<QUrl> opened;
        const SeamGuard fixedOpener = WebPage::fixOpener([&opened](const QUrl& url) { opened << url; });
        Forms::show<About>()->WebsiteLink_Click();
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(WebPage::MakerPage))});
        QVERIFY(Forms::isOpen<About>());
    }

    // Escape is the button that only closes: OK, Go Back, No. The window below is in front again
    // with the keyboard, and nothing of what the other button does has happened.
    void escapeClosesANoticeAsItsGentlestButton_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QStringList>("cues");
        QTest::newRow("About: OK") << "About"
                                   << "Main" << QStringList{};
        QTest::newRow("Are You Sure: No") << "AreYouSure"
                                          << "Main" << QStringList{"\\Pop.WAV"};
        QTest::newRow("No Name: Go Back") << "NoName"
                                          << "MentalIntro" << QStringList{};
        QTest::newRow("Whoops: Go Back") << "Opps"
                                         << "MentalTest" << QStringList{};
        QTest::newRow("No Facts: OK") << "NoFacts"
                                      << "Main" << QStringList{"\\OPEN.WAV", "\\CLOSE.WAV"};
        QTest::newRow("Save Complete: OK") << "SaveComplete"
                                           << "Main" << QStringList{};
        QTest::newRow("Printed To File: OK") << "PrintedToFile"
                                             << "Main" << QStringList{};
    }
    void escapeClosesANoticeAsItsGentlestButton()
    {
        QFETCH(QString, notice);
        QFETCH(QString, below);
        QFETCH(QStringList, cues);
        Form* under = showByKind(below);
        QVERIFY(QTest::qWaitForWindowActive(under));
        Form* shown = showByKind(notice);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        KeysTesting::press(Qt::Key_Escape, true); // a held Escape's repeats close nothing
        QVERIFY(Forms::isOpen(shown));
        KeysTesting::press(Qt::Key_Escape);
        QCOMPARE(FormsTesting::openKinds(), QStringList{below});
        QCOMPARE(recorder.cues, cues);
        QVERIFY(QTest::qWaitForWindowActive(under));
    }

private:
    Form* showByKind(const QString& kind)
    {
        if (kind == QLatin1String("Opps"))
            return Forms::show<Opps>();
        if (kind == QLatin1String("NoName"))
            return Forms::show<NoName>();
        if (kind == QLatin1String("SaveComplete"))
            return Forms::show<SaveComplete>();
        if (kind == QLatin1String("NoFacts"))
            return Forms::show<NoFacts>();
        if (kind == QLatin1String("AreYouSure"))
            return Forms::show<AreYouSure>();
        if (kind == QLatin1String("PrintedToFile"))
            return Forms::show<PrintedToFile>();
        if (kind == QLatin1String("Main"))
            return Forms::show<Main>();
        if (kind == QLatin1String("MentalIntro"))
            return Forms::show<MentalIntro>();
        if (kind == QLatin1String("MentalTest"))
            return Forms::show<MentalTest>();
        return Forms::show<About>();
    }
    RecordingSoundBackend recorder;
};

QTEST_MAIN(NoticesTest)
#include "notices_test.moc"
