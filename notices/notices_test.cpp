// The notices: their places, their sounds and what their buttons do.
#include "testsupport/FormsTesting.h"
#include "kit/Forms.h"
#include "testsupport/KeysTesting.h"
#include "kit/SoundCue.h"
#include "kit/WebPage.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/Notice.h"
#include "notices/NoNameNotice.h"
#include "notices/PrintedToFileNotice.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/BackdropWindow.h"

#include <QTest>

using FormsTesting::child;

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
        // Where each button stands is the layout test's; here its size, which its picture gives.
        QTest::addColumn<QSize>("buttonSize");
        QTest::newRow("UnansweredNotice") << "UnansweredNotice"
                                          << "Whoops" << QSize(450, 301) << "goBackButton" << QSize(126, 88);
        QTest::newRow("NoNameNotice back") << "NoNameNotice"
                                           << "No Name Entered" << QSize(517, 382) << "goBackButton" << QSize(448, 88);
        QTest::newRow("NoNameNotice class")
            << "NoNameNotice"
            << "No Name Entered" << QSize(517, 382) << "playAsClassButton" << QSize(448, 88);
        QTest::newRow("SaveCompleteNotice") << "SaveCompleteNotice"
                                            << "Results Saved" << QSize(517, 382) << "okButton" << QSize(155, 60);
        QTest::newRow("NoFactsNotice") << "NoFactsNotice"
                                       << "Please Choose The Math Facts" << QSize(548, 354) << "okButton"
                                       << QSize(155, 60);
        QTest::newRow("ConfirmQuitNotice yes")
            << "ConfirmQuitNotice"
            << "Are You Sure You Want To Quit?" << QSize(480, 284) << "yesButton" << QSize(126, 88);
        QTest::newRow("ConfirmQuitNotice no")
            << "ConfirmQuitNotice"
            << "Are You Sure You Want To Quit?" << QSize(480, 284) << "noButton" << QSize(126, 88);
        QTest::newRow("About OK") << "AboutWindow"
                                  << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "okButton"
                                  << QSize(155, 60);
        QTest::newRow("About link") << "AboutWindow"
                                    << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "websiteLink"
                                    << QSize(427, 52);
    }
    void layouts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QString, button);
        QFETCH(QSize, buttonSize);
        Form* form = showByKind(kind);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->size(), client);
        auto* pressed = form->findChild<PictureButton*>(button);
        QVERIFY(pressed);
        QCOMPARE(pressed->size(), buttonSize);
    }

    void singleButtonNoticesCloseThemselves()
    {
        child<PictureButton>(Forms::show<UnansweredNotice>(), "goBackButton")->click();
        child<PictureButton>(Forms::show<SaveCompleteNotice>(), "okButton")->click();
        child<PictureButton>(Forms::show<AboutWindow>(), "okButton")->click();
        child<PictureButton>(Forms::show<NoNameNotice>(), "goBackButton")->click();
        QVERIFY(Forms::openForms().isEmpty());
    }

    void showingAnOpenNoticeOnlyBringsItToTheFront()
    {
        UnansweredNotice* first = Forms::show<UnansweredNotice>();
        QCOMPARE(Forms::show<UnansweredNotice>(), first);
        QCOMPARE(Forms::show<UnansweredNotice>(), first);
        QCOMPARE(Forms::openForms().size(), 1);
    }

    void noFactsPlaysOpenThenClose()
    {
        NoFactsNotice* notice = Forms::show<NoFactsNotice>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\OPEN.WAV")});
        child<PictureButton>(notice, "okButton")->click();
        QCOMPARE(recorder.cues, (QStringList{QStringLiteral("\\OPEN.WAV"), QStringLiteral("\\CLOSE.WAV")}));
        QVERIFY(!Forms::isOpen<NoFactsNotice>());
    }

    void areYouSureYesLeavesExactlyOneFreshHome()
    {
        const SeamGuard home = FormsTesting::homeIs<BackdropWindow>();
        BackdropWindow* oldMain = Forms::show<BackdropWindow>();
        QPointer<BackdropWindow> watch(oldMain);
        Forms::show<AboutWindow>();
        Forms::show<UnansweredNotice>();
        ConfirmQuitNotice* sure = Forms::show<ConfirmQuitNotice>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\Pop.WAV")});
        child<PictureButton>(sure, "yesButton")->click();
        const QList<Form*> open = Forms::openForms();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->kind(), QStringLiteral("BackdropWindow"));
        QVERIFY(open.first()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
    }

    void areYouSureNoLeavesEverythingElse()
    {
        Forms::show<BackdropWindow>();
        Forms::show<AboutWindow>();
        child<PictureButton>(Forms::show<ConfirmQuitNotice>(), "noButton")->click();
        QCOMPARE(Forms::openForms().size(), 2);
        QVERIFY(!Forms::isOpen<ConfirmQuitNotice>());
    }

    void websiteLinkOpensTheMakersPageAndKeepsAbout()
    {
        QList<QUrl> opened;
        const SeamGuard fixedOpener = WebPage::fixOpener([&opened](const QUrl& url) { opened << url; });
        child<PictureButton>(Forms::show<AboutWindow>(), "websiteLink")->click();
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(WebPage::MakerPage))});
        QVERIFY(Forms::isOpen<AboutWindow>());
    }

    // Escape is the button that only closes: OK, Go Back, No. The window below is in front again
    // with the keyboard, and nothing of what the other button does has happened.
    void escapeClosesANoticeAsItsGentlestButton_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QStringList>("cues");
        QTest::newRow("About: OK") << "AboutWindow"
                                   << "BackdropWindow" << QStringList{};
        QTest::newRow("Are You Sure: No") << "ConfirmQuitNotice"
                                          << "BackdropWindow" << QStringList{"\\Pop.WAV"};
        QTest::newRow("No Name: Go Back") << "NoNameNotice"
                                          << "BackdropWindow" << QStringList{};
        QTest::newRow("Whoops: Go Back") << "UnansweredNotice"
                                         << "BackdropWindow" << QStringList{};
        QTest::newRow("No Facts: OK") << "NoFactsNotice"
                                      << "BackdropWindow" << QStringList{"\\OPEN.WAV", "\\CLOSE.WAV"};
        QTest::newRow("Save Complete: OK") << "SaveCompleteNotice"
                                           << "BackdropWindow" << QStringList{};
        QTest::newRow("Printed To File: OK") << "PrintedToFileNotice"
                                             << "BackdropWindow" << QStringList{};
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
        if (kind == QLatin1String("UnansweredNotice"))
            return Forms::show<UnansweredNotice>();
        if (kind == QLatin1String("NoNameNotice"))
            return Forms::show<NoNameNotice>();
        if (kind == QLatin1String("SaveCompleteNotice"))
            return Forms::show<SaveCompleteNotice>();
        if (kind == QLatin1String("NoFactsNotice"))
            return Forms::show<NoFactsNotice>();
        if (kind == QLatin1String("ConfirmQuitNotice"))
            return Forms::show<ConfirmQuitNotice>();
        if (kind == QLatin1String("PrintedToFileNotice"))
            return Forms::show<PrintedToFileNotice>();
        if (kind == QLatin1String("BackdropWindow"))
            return Forms::show<BackdropWindow>();
        return Forms::show<AboutWindow>();
    }
    RecordingSoundBackend recorder;
};

QTEST_MAIN(NoticesTest)
#include "notices_test.moc"
