// The window operations, the main menu, the sound cues and printing.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "core/Clock.h"
#include "kit/Forms.h"
#include "app/MainMenu.h"
#include "kit/Printing.h"
#include "kit/ResultsSaving.h"
#include "kit/SoundCue.h"
#include "notices/AboutWindow.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "notices/SavingNotices.h"
#include "review/ReviewSetupWindow.h"
#include "timedtest/TimedTestIntro.h"
#include "testsupport/RecordingSoundBackend.h"
#include "review/ReviewFlow.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QResource>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using FormsTesting::child;
using FormsTesting::Probe;

namespace {

// A page as a results window prints it.
// A small window to print: one line of a results page.
struct PageWindow {
    // The cases pass this label and its width to Printing::printClientArea, so what is printed is
    // this one widget's area rather than a whole results window.
    QLabel window{QStringLiteral("5  X 4 = 20")};
    // A fixed 300 by 100 size gives the printed area a known width, whatever the label's text
    // would need.
    PageWindow() { window.resize(300, 100); }
};

} // namespace

// Each private slot is a Qt Test case; init and cleanup run around every one of them, so each case
// starts with the click guard at zero and ends with every form closed.
class ShellTest : public QObject {
    Q_OBJECT
    // Most cases click a window as soon as it is shown, which a pupil could not: the click guard
    // is off but for the case that tests it.
    SeamGuard noClickGuard;
private slots:
    // A delay of 0 lets a case click a window the moment it is shown; the SeamGuard returned is
    // held in the member until cleanup replaces it.
    void init() { noClickGuard = Form::fixClickGuard(0); }
    void cleanup()
    {
        // The held guard is dropped first and then every form still open is closed, so neither a
        // window nor the fixed delay carries over into the next case.
        noClickGuard = {};
        FormsTesting::closeAll();
    }

    // The second click of a double click lands on the window the first one opened: a button
    // under the pointer there ignores it, and takes clicks again once the moment has passed.
    void aNewWindowIgnoresClicksForAMoment()
    {
        // This case alone drops the zero delay, so the real Form::ClickGuardMs applies to every
        // window it opens.
        noClickGuard = {};
        MainMenu* main = Forms::show<MainMenu>();
        // The main menu has just been shown and is itself guarded; waiting out the guard plus a 50
        // ms margin makes the click on aboutButton count.
        QTest::qWait(Form::ClickGuardMs + 50);
        QTest::mouseClick(child<PictureButton>(main, "aboutButton"), Qt::LeftButton);
        auto* about = static_cast<AboutWindow*>(Forms::find(QStringLiteral("AboutWindow")));
        QVERIFY(about);
        // The double click and the single click that follows both land within the guard of the
        // About window that has just opened, so none of them reaches okButton and the window stays
        // open.
        QTest::mouseDClick(child<PictureButton>(about, "okButton"), Qt::LeftButton);
        QTest::mouseClick(child<PictureButton>(about, "okButton"), Qt::LeftButton);
        QVERIFY(Forms::isOpen<AboutWindow>());
        // Once the guard time and the margin have passed, the same button takes a click again and
        // closes the window.
        QTest::qWait(Form::ClickGuardMs + 50);
        QTest::mouseClick(child<PictureButton>(about, "okButton"), Qt::LeftButton);
        QVERIFY(!Forms::isOpen<AboutWindow>());
    }

    // Three forms are opened in a known order; unloadAllForms is given the About window to keep,
    // and the other two must be destroyed in the order they were opened.
    void unloadAllFormsKeepsOneKindAndClosesInOpeningOrder()
    {
        Forms::show<MainMenu>();
        Forms::show<Probe>();
        Forms::show<AboutWindow>();
        // The list is held by a shared pointer so that every lambda copy appends to the same list,
        // and the list lives as long as any connection that still refers to it.
        auto closedOrder = std::make_shared<QStringList>();
        for (Form* form : Forms::openForms())
            connect(form, &QObject::destroyed, this, [closedOrder, kind = form->kind()] { *closedOrder << kind; });
        Forms::unloadAllForms(Forms::find(QStringLiteral("AboutWindow")));
        // Straight after the call only the kept window counts as open, even though the others have
        // not been destroyed yet.
        QCOMPARE(FormsTesting::openKinds(), QStringList{QStringLiteral("AboutWindow")});
        // The closed forms are destroyed only when the posted deferred deletions are delivered;
        // delivering them here fires their destroyed signals before the order is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(*closedOrder, (QStringList{QStringLiteral("MainMenu"), QStringLiteral("Probe")}));
    }

    // The edge case: when the window to keep is the only one open, nothing is closed, including
    // that window.
    void unloadAllFormsWithOnlyTheKeptWindowClosesNothing()
    {
        MainMenu* main = Forms::show<MainMenu>();
        Forms::unloadAllForms(main);
        QCOMPARE(FormsTesting::openKinds(), QStringList{QStringLiteral("MainMenu")});
    }

    void lastWindowClosedEndsTheProgramOnlyWhenNoneIsLeft()
    {
        int ended = 0;
        // The handler only counts its calls; the case checks that it runs once, when no window is
        // left.
        Forms::setOnLastClosed([&ended] { ++ended; });
        MainMenu* main = Forms::show<MainMenu>();
        Forms::show<AboutWindow>();
        // Exit closes the About window as well as the main menu, which leaves no window open.
        child<PictureButton>(main, "exitButton")->click();
        QCOMPARE(FormsTesting::openKinds(), QStringList());
        // The handler is not called during the click, so QTRY_COMPARE keeps processing events
        // until the count reaches 1 or the wait times out.
        QTRY_COMPARE(ended, 1);

        // A handler that closes the last window and opens the next one does not end the program.
        Probe* probe = Forms::show<Probe>();
        // Closing the only window and opening another before the event loop runs must not count as
        // the last window closing; qWait(20) gives any queued check time to run before the count
        // is compared.
        Forms::close(probe);
        Forms::show<MainMenu>();
        QTest::qWait(20);
        QCOMPARE(ended, 1);
        // An empty handler is set so that later cases, which close every window in cleanup, do not
        // call a lambda that refers to this case's local counter.
        Forms::setOnLastClosed({});
    }

    void mainMenuLayoutAndCaption()
    {
        MainMenu* main = Forms::show<MainMenu>();
        QCOMPARE(main->windowTitle(), QStringLiteral("Kelbo Radezo Ruda Brightway"));
        QCOMPARE(main->size(), QSize(733, 485));
        struct Place {
            PictureButton* button;
            QSize size;
            QString words;
        };
        // Each entry gives a button, the size its picture gives it and its accessible name; an
        // empty name, as for reviewButton and the three thumbnails, means that no name is checked.
        const Place places[] = {
            {child<PictureButton>(main, "startTestButton"),
             {425, 88},
             QStringLiteral("Start Radezo Ruda Practice Assessment")},
            {child<PictureButton>(main, "reviewButton"), {425, 88}, {}},
            {child<PictureButton>(main, "aboutButton"), {425, 88}, QStringLiteral("About This Program")},
            {child<PictureButton>(main, "exitButton"), {126, 88}, QStringLiteral("Exit")},
            {child<PictureButton>(main, "testThumbnail"), {126, 81}, {}},
            {child<PictureButton>(main, "reviewThumbnail"), {145, 91}, {}},
            {child<PictureButton>(main, "aboutThumbnail"), {92, 76}, {}},
        };
        for (const Place& place : places) {
            // Where it stands is the layout test's; its picture gives its size.
            QCOMPARE(place.button->size(), place.size);
            if (!place.words.isEmpty())
                QCOMPARE(place.button->accessibleName(), place.words);
        }
    }

    // Each window is reached both from its button and from its thumbnail, so every window kind
    // appears in two rows with the same caption.
    void mainMenuButtonsOpenOneWindowEach_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Start") << "startTestButton"
                               << "TimedTestIntro"
                               << "Welcome To The Grade 5 Practice Assessment - Radezo Ruda";
        QTest::newRow("test thumbnail") << "testThumbnail"
                                        << "TimedTestIntro"
                                        << "Welcome To The Grade 5 Practice Assessment - Radezo Ruda";
        QTest::newRow("practice") << "reviewButton"
                                  << "ReviewSetupWindow"
                                  << "Welcome To Radezo Ruda Review";
        QTest::newRow("review thumbnail") << "reviewThumbnail"
                                          << "ReviewSetupWindow"
                                          << "Welcome To Radezo Ruda Review";
        QTest::newRow("AboutWindow") << "aboutButton"
                                     << "AboutWindow"
                                     << "About Kelbo Radezo Ruda Brightway";
        QTest::newRow("about thumbnail") << "aboutThumbnail"
                                         << "AboutWindow"
                                         << "About Kelbo Radezo Ruda Brightway";
    }
    void mainMenuButtonsOpenOneWindowEach()
    {
        QFETCH(QString, button);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        MainMenu* main = Forms::show<MainMenu>();
        auto* pressed = main->findChild<PictureButton*>(button);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        Form* opened = Forms::find(kind);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), caption);
        // The click guard is at zero, so this second click does count; it must bring back the
        // window already open rather than open a second one of that kind.
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(FormsTesting::openKinds(), (QStringList{QStringLiteral("MainMenu"), kind}));
        QCOMPARE(Forms::find(kind), opened);
    }

    void pictureButtonIsPressedByKeyboard()
    {
        MainMenu* main = Forms::show<MainMenu>();
        QSignalSpy clicks(child<PictureButton>(main, "aboutButton"), &QAbstractButton::clicked);
        // Space and Return each count as one click, which is what makes the count reach 2.
        QTest::keyClick(child<PictureButton>(main, "aboutButton"), Qt::Key_Space);
        QTest::keyClick(child<PictureButton>(main, "aboutButton"), Qt::Key_Return);
        QCOMPARE(clicks.size(), 2);
        // TabFocus must be set so that the button can be reached from the keyboard at all.
        QVERIFY(child<PictureButton>(main, "aboutButton")->focusPolicy() & Qt::TabFocus);
    }

    void withoutAPrinterThePageBecomesAPdfInTheResultsFolder()
    {
        PageWindow page;
        QTemporaryDir dir;
        // The folder, the clock and the printer are all fixed: a factory that returns no printer
        // sends the page to a PDF, and the fixed time makes its name predictable.
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        const SeamGuard fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 45)); });
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
        const Printing::Outcome outcome =
            Printing::printClientArea(&page.window, page.window.width(), QStringLiteral("Radezo Ruda Test Anna"));
        QCOMPARE(outcome.result, Printing::Result::SavedAsPdf);
        // Printing only prints: the results window tells the pupil.
        QVERIFY(Forms::openForms().isEmpty());
        // Printing opens no window; the notice appears only when the outcome is handed to
        // showPrintOutcome.
        showPrintOutcome(outcome);
        // The name is the title, then " - ", then the fixed time as a date text; 15:45 on 10
        // December 2026 gives "Thursday December 10 2026 03-45 PM".
        QCOMPARE(outcome.pdfPath,
                 dir.filePath(
                     QStringLiteral("DovuveDedoVedod/Radezo Ruda Test Anna - Thursday December 10 2026 03-45 PM.pdf")));
        QVERIFY(QFileInfo(outcome.pdfPath).size() > 0);
        auto* notice = static_cast<PrintedToFileNotice*>(Forms::find(QStringLiteral("PrintedToFileNotice")));
        QVERIFY(notice && notice->isVisible());
        // The notice names the file and, under it, the folder.
        QCOMPARE(child<QLabel>(notice, "fileLabel")->text(),
                 QFileInfo(outcome.pdfPath).fileName() + QStringLiteral("\nFolder: ")
                     + QDir::toNativeSeparators(dir.filePath(QStringLiteral("DovuveDedoVedod"))));
    }

    void aPrintThatFailsSaysSo()
    {
        PageWindow page;
        // The printer writes a PDF into a folder that does not exist, so printing fails and the
        // outcome says so.
        const SeamGuard fixedPrinter = Printing::fixPrinterFactory([] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
            return printer;
        });
        const Printing::Outcome outcome =
            Printing::printClientArea(&page.window, page.window.width(), QStringLiteral("x"));
        QCOMPARE(outcome.result, Printing::Result::Failed);
        QVERIFY(Forms::openForms().isEmpty());
        showPrintOutcome(outcome);
        QVERIFY(Forms::isOpen<PrintFailedNotice>());
    }

    // Both name boxes: a pasted line break or tab (or any control character) never gets in; the
    // rest of the paste does, and the cursor stays after it.
    void nameBoxesRefuseControlCharacters_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QStringList windows{QStringLiteral("TimedTestIntro"), QStringLiteral("ReviewSetupWindow")};
        for (const QString& window : windows) {
            // The helper names each row "<window> <what>" and fills in the window column, so every
            // case below runs once for each of the two windows.
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(window + QLatin1Char(' ') + QLatin1String(what))) << window;
            };
            row("line break") << QStringLiteral("Anna\nNumber Correct: 15 Out Of 15")
                              << QStringLiteral("AnnaNumber Correct: 15 Out Of 15");
            row("return, line feed and tab") << QStringLiteral("\tAn\r\nna\t") << QStringLiteral("Anna");
            // ESC, DEL and U+2028 are each dropped, while the printable "[2J" after the escape
            // stays; "A", "[2J", "n", "n", "a" are what remain.
            row("escape and delete") << QStringLiteral("A\u001B[2Jn\u007Fn\u2028a") << QStringLiteral("A[2Jnna");
            // A letter outside ASCII, an apostrophe and a hyphen are all kept as they are.
            row("an ordinary name") << QStringLiteral("Zo\u00EB O'Neil-Smith")
                                    << QStringLiteral("Zo\u00EB O'Neil-Smith");
        }
    }
    void nameBoxesRefuseControlCharacters()
    {
        QFETCH(QString, window);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        // The timed test's intro is opened with Forms::show, but the review setup window is opened
        // through ReviewFlow::openSetup, as the pupil reaches it.
        Form* form = window == QLatin1String("TimedTestIntro") ? static_cast<Form*>(Forms::show<TimedTestIntro>())
                                                               : static_cast<Form*>(ReviewFlow::openSetup());
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("nameBox"));
        QVERIFY(box);
        box->clear();
        box->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        // The text is pasted with Ctrl+V from the system clipboard rather than set directly, so
        // the box's own handling of pasted input is what gets tested.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), kept);
        QCOMPARE(box->cursorPosition(), int(kept.size()));
        // Typing after the paste must still work and must append at the cursor.
        QTest::keyClicks(box, QStringLiteral("!"));
        QCOMPARE(box->text(), kept + QLatin1Char('!'));
    }

    // Where a save goes and what the pupil is told, for each folder that can or cannot be written
    // (a file standing where a folder should be stops root as well as a pupil).
    void savingTellsThePupilWhetherAndWhereTheFileWasWritten_data()
    {
        QTest::addColumn<bool>("resultsFolderWorks");
        QTest::addColumn<bool>("documentsWork");
        QTest::addColumn<QString>("savedIn"); // "results", "documents" or "" for not saved
        QTest::newRow("results folder") << true << true << QStringLiteral("results");
        QTest::newRow("results folder blocked") << false << true << QStringLiteral("documents");
        QTest::newRow("nowhere to write") << false << false << QString();
    }
    void savingTellsThePupilWhetherAndWhereTheFileWasWritten()
    {
        QFETCH(bool, resultsFolderWorks);
        QFETCH(bool, documentsWork);
        QFETCH(QString, savedIn);
        QTemporaryDir dir;
        const SeamGuard fixedFolder = AppFolder::fixPath(dir.path());
        const QString documents = dir.filePath(QStringLiteral("Documents/Radezo Ruda"));
        const SeamGuard fixedDocuments = AppFolder::fixFallbackFolder(documents);
        // The helper creates the parent folders and then an empty file at the path itself, so no
        // folder can be made there.
        const auto block = [](const QString& path) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile blocker(path);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        };
        if (!resultsFolderWorks)
            block(AppFolder::resultsFolder());
        if (!documentsWork)
            block(documents);

        // The slash in "A/B" cannot stay in a file name; as the last check shows, the file is
        // written as "A_B".
        const SaveOutcome outcome = saveResults(QStringLiteral("Radezo Ruda Test "), QStringLiteral("A/B"),
                                                QStringLiteral(".txt"), {QStringLiteral("x")});
        QCOMPARE(outcome.saved, !savedIn.isEmpty());
        // Saving only saves: the results window tells the pupil.
        QVERIFY(Forms::openForms().isEmpty());
        showSaveOutcome(outcome);
        QCOMPARE(Forms::isOpen<SaveCompleteNotice>(), outcome.saved);
        QCOMPARE(Forms::isOpen<SaveFailedNotice>(), !outcome.saved);
        // The notice names the folder: where the file is, or where it could not be written.
        const QString folder = savedIn == QLatin1String("documents") ? documents : AppFolder::resultsFolder();
        // The notice is taken to be the last form opened, the one that showSaveOutcome has just
        // shown.
        auto* notice = static_cast<Notice*>(Forms::openForms().constLast());
        QVERIFY(child<QLabel>(notice, "folderLabel")->isVisible());
        QCOMPARE(child<QLabel>(notice, "folderLabel")->toolTip(), QDir::toNativeSeparators(folder));
        QVERIFY(child<QLabel>(notice, "folderLabel")->text().startsWith(QStringLiteral("Folder: ")));
        if (outcome.saved)
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Radezo Ruda Test A_B.txt")});
    }
};

// QTEST_MAIN creates the application object and runs every private slot of ShellTest in turn.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
