// The notices: their places, their sounds and what their buttons do.
#include "testsupport/FormsTesting.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/ResultsSaving.h"
#include "testsupport/KeysTesting.h"
#include "kit/SoundCue.h"
#include "kit/WebPage.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/Notice.h"
#include "notices/NoNameNotice.h"
#include "notices/PrintedToFileNotice.h"
#include "notices/SavingNotices.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/BackdropWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using FormsTesting::child;

#include <pwd.h>
#include <unistd.h>

namespace {
// What a save that wrote `path` hands the notices.
SaveOutcome savedAt(const QString& path)
{
    // Only saved and path are set; every other field keeps what SaveOutcome's default construction
    // gives it, so in anOpenSaveCompleteTakesTheNextSavesLook the notice's look changes with the
    // path alone.
    SaveOutcome outcome;
    outcome.saved = true;
    outcome.path = path;
    return outcome;
}
} // namespace

// A Qt Test fixture: Qt Test runs each private slot as a test function, calling init before it and
// cleanup after it, and runs the slots ending in _data first to supply rows for the slot of the
// same name.
class NoticesTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSound;
private slots:
    // Runs before every test, so each test starts with its sounds going to the recorder and no
    // cues recorded yet.
    void init()
    {
        // The guard is kept in a member, not a local, so the recording backend stays installed for
        // the whole test and not only while init runs.
        fixedSound = Sound::fixBackend(&recorder);
        // The recorder lives as long as the fixture, so cues from an earlier test would still be
        // in its list without this clear, and every exact cue comparison would fail.
        recorder.cues.clear();
    }
    void cleanup()
    {
        // Several tests count the open forms, so every form a test left open must be gone before
        // the next one starts. A school results folder set by a test is cleared here too.
        FormsTesting::closeAll();
        AppFolder::setResultsFolder({});
    }

    // One row per notice and button: a notice with two buttons gets two rows, so that the window
    // is checked once for each button.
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
        // The website link is found as a PictureButton as well, so it is checked by the same
        // findChild call as the buttons.
        QTest::newRow("About OK") << "AboutWindow"
                                  << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "okButton"
                                  << QSize(155, 60);
        QTest::newRow("About link") << "AboutWindow"
                                    << "About Kelbo Radezo Ruda Brightway" << QSize(670, 460) << "websiteLink"
                                    << QSize(427, 52);
    }
    // The notice is shown through showByKind because a data row can carry only its kind as a
    // string, not a type.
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
        // The button is looked up by object name, and QVERIFY stops the test on a missing button
        // before its size is read through a null pointer.
        auto* pressed = form->findChild<PictureButton*>(button);
        QVERIFY(pressed);
        QCOMPARE(pressed->size(), buttonSize);
    }

    // Each notice is shown and closed by its only closing button before the next is shown.
    // NoNameNotice also has a second button, but Go Back is the one that closes it. Four shows and
    // four clicks must leave no form open.
    void singleButtonNoticesCloseThemselves()
    {
        child<PictureButton>(Forms::show<UnansweredNotice>(), "goBackButton")->click();
        child<PictureButton>(Forms::show<SaveCompleteNotice>(), "okButton")->click();
        child<PictureButton>(Forms::show<AboutWindow>(), "okButton")->click();
        child<PictureButton>(Forms::show<NoNameNotice>(), "goBackButton")->click();
        QVERIFY(Forms::openForms().isEmpty());
    }

    // Showing a kind that is already open hands back the same window: three calls, one form.
    void showingAnOpenNoticeOnlyBringsItToTheFront()
    {
        UnansweredNotice* first = Forms::show<UnansweredNotice>();
        QCOMPARE(Forms::show<UnansweredNotice>(), first);
        QCOMPARE(Forms::show<UnansweredNotice>(), first);
        QCOMPARE(Forms::openForms().size(), 1);
    }

    // The cue list is compared whole, so this checks the order and that no other cue plays: the
    // open cue as the notice appears, then the close cue on OK.
    void noFactsPlaysOpenThenClose()
    {
        NoFactsNotice* notice = Forms::show<NoFactsNotice>();
        QCOMPARE(recorder.cues, QStringList{QStringLiteral("\\OPEN.WAV")});
        child<PictureButton>(notice, "okButton")->click();
        QCOMPARE(recorder.cues, (QStringList{QStringLiteral("\\OPEN.WAV"), QStringLiteral("\\CLOSE.WAV")}));
        QVERIFY(!Forms::isOpen<NoFactsNotice>());
    }

    // homeIs makes BackdropWindow the home form for this test only. Yes must close every open
    // form, the old home among them, and leave one new visible home. Only the confirm notice's Pop
    // cue is expected, so showing About and Whoops plays nothing.
    void areYouSureYesLeavesExactlyOneFreshHome()
    {
        const SeamGuard home = FormsTesting::homeIs<BackdropWindow>();
        BackdropWindow* oldMain = Forms::show<BackdropWindow>();
        // QPointer becomes null when its object is deleted, so the old home's fate can be checked
        // without holding a dangling pointer.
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
        // Deletion scheduled with deleteLater happens only when DeferredDelete events are
        // delivered; flushing them here lets watch show whether the old home is gone, which proves
        // the visible home is a different window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
    }

    // No closes only the confirm notice: the backdrop and About stay, two forms in all.
    void areYouSureNoLeavesEverythingElse()
    {
        Forms::show<BackdropWindow>();
        Forms::show<AboutWindow>();
        child<PictureButton>(Forms::show<ConfirmQuitNotice>(), "noButton")->click();
        QCOMPARE(Forms::openForms().size(), 2);
        QVERIFY(!Forms::isOpen<ConfirmQuitNotice>());
    }

    // The opener seam replaces opening the page with recording its address. opened is declared
    // before the guard, so the guard is destroyed first and the lambda's reference to opened is
    // dropped while opened still exists.
    void websiteLinkOpensTheMakersPageAndKeepsAbout()
    {
        QList<QUrl> opened;
        const SeamGuard fixedOpener = WebPage::fixOpener([&opened](const QUrl& url) { opened << url; });
        child<PictureButton>(Forms::show<AboutWindow>(), "websiteLink")->click();
        // Exactly one address is opened, the maker page, and About stays open after the click.
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(WebPage::MakerPage))});
        QVERIFY(Forms::isOpen<AboutWindow>());
    }

    // Escape is the button that only closes: OK, Go Back, No. The window below is in front again
    // with the keyboard, and nothing of what the other button does has happened.
    void escapeClosesANoticeAsItsGentlestButton_data()
    {
        // cues holds every cue expected by the end of the test, the opening cue included:
        // ConfirmQuitNotice expects only its Pop, so No adds none, while NoFactsNotice expects its
        // open and close cues.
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
    // The window below is shown and made active first, so that it is the window that must be
    // active again once the notice is gone.
    void escapeClosesANoticeAsItsGentlestButton()
    {
        QFETCH(QString, notice);
        QFETCH(QString, below);
        QFETCH(QStringList, cues);
        Form* under = showByKind(below);
        QVERIFY(QTest::qWaitForWindowActive(under));
        Form* shown = showByKind(notice);
        // Keys go to the active window, so the notice must be active before Escape is pressed.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        KeysTesting::press(Qt::Key_Escape, true); // a held Escape's repeats close nothing
        // The auto-repeated press must have left the notice open.
        QVERIFY(Forms::isOpen(shown));
        KeysTesting::press(Qt::Key_Escape);
        // Only the window below may remain: Escape closed the notice and nothing else.
        QCOMPARE(FormsTesting::openKinds(), QStringList{below});
        QCOMPARE(recorder.cues, cues);
        QVERIFY(QTest::qWaitForWindowActive(under));
    }

    // Save Complete says "the program folder" only of the results folder beside the program; a file
    // saved anywhere else gets the notice's second look, whose words point to the folder named
    // under them. The folder is shown whole, every character visible, and read out the same.
    void saveCompleteNamesWhereTheFileIs_data()
    {
        // Each path in these rows is relative to the test's temporary folder.
        QTest::addColumn<QString>("programFolder"); // under the test's own folder
        QTest::addColumn<QString>("schoolFolder"); // the school's results folder, or none
        QTest::addColumn<bool>("programFolderBlocked"); // a file stands where its results folder goes
        QTest::addColumn<QString>("savedIn"); // where the file lands
        QTest::addColumn<QString>("shown"); // the folder as the notice writes it, after "Folder: <test folder>/"
        QTest::addColumn<bool>("programWords");
        const QString results = QString::fromLatin1(AppFolder::ResultsFolderName);
        // The plain case: the file lands in the results folder inside the program folder, named as
        // the notice names it, with the program words.
        QTest::newRow("results folder beside the program")
            << "program"
            << "" << false << "program/" + results << "program/" + results << true;
        // A line break in a folder name is shown as the visible return symbol U+23CE, so the name
        // stays one readable run on the notice.
        QTest::newRow("program folder with a line break in its name")
            << "Class\n5B"
            << "" << false << "Class\n5B/" + results << "Class\u23CE5B/" + results << true;
        // A file at the results folder's place blocks that folder, so the save lands in the
        // documents fallback and gets the folder look.
        QTest::newRow("documents folder, the program's cannot be written") << "program"
                                                                           << "" << true << "documents/Radezo Ruda"
                                                                           << "documents/Radezo Ruda" << false;
        QTest::newRow("a school's folder") << "program"
                                           << "school/Class 5B" << false << "school/Class 5B"
                                           << "school/Class 5B" << false;
        QTest::newRow("a school's folder with a line break") << "program"
                                                             << "school/Class\n5B" << false << "school/Class\n5B"
                                                             << "school/Class\u23CE5B" << false;
        // A Windows line break, the \r\n pair, shows as a single return symbol, and a tab as
        // U+2409.
        QTest::newRow("a school's folder with a Windows line break and a tab")
            << "program"
            << "school/Class\r\n5B\tmaths" << false << "school/Class\r\n5B\tmaths"
            << "school/Class\u23CE5B\u2409maths" << false;
        const QString deep = QStringLiteral("a-shared-folder-of-the-school/year-five-mental-arithmetic/"
                                            "class-5B-of-the-year-2026/results-of-the-timed-tests");
        // A long path checks that the folder label breaks it into lines that all fit.
        QTest::newRow("a school's deep folder")
            << "program"
            << "school/" + deep << false << "school/" + deep << "school/" + deep << false;
        // A school folder set to the program's own results folder still gets the program words, so
        // the look follows where the file lands, not whether a school folder is set.
        QTest::newRow("a school's folder that is the program's own")
            << "program"
            << "program/" + results << false << "program/" + results << "program/" + results << true;
    }
    void saveCompleteNamesWhereTheFileIs()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, schoolFolder);
        QFETCH(bool, programFolderBlocked);
        QFETCH(QString, savedIn);
        QFETCH(QString, shown);
        QFETCH(bool, programWords);
        // The temporary folder is removed when root is destroyed. root is declared before the
        // guards, so the guards restore their seams first.
        QTemporaryDir root;
        const SeamGuard program = AppFolder::fixPath(root.filePath(programFolder));
        const SeamGuard documents =
            AppFolder::fixFallbackFolder(root.filePath(QStringLiteral("documents/Radezo Ruda")));
        // Only the program folder is made here. The results folder inside it is left for the save
        // to make, or, in the blocked case, a plain file takes its name.
        QVERIFY(QDir().mkpath(root.filePath(programFolder)));
        if (programFolderBlocked) {
            // Opening a QFile for writing creates an empty file at the results folder's path, so
            // no folder can be made there. The QFile closes at the end of the block and the file
            // remains.
            QFile blocker(AppFolder::programResultsFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // An empty schoolFolder means no school folder is set, and the save uses the program's
        // folder.
        if (!schoolFolder.isEmpty())
            AppFolder::setResultsFolder(root.filePath(schoolFolder));

        const SaveOutcome saved = saveResults(QStringLiteral("Radezo Ruda Test "), QStringLiteral("Anna"),
                                              QStringLiteral("- Thursday December 10 2026- 03-45 PM.txt"),
                                              {QStringLiteral("Number Correct: 15 Out Of 15")});
        QVERIFY(saved.saved);
        // The folder of the written file must be savedIn; for the blocked row that is the
        // documents fallback.
        QCOMPARE(QFileInfo(saved.path).path(), root.filePath(savedIn));
        showSaveOutcome(saved);

        auto* notice = static_cast<Notice*>(Forms::find(QStringLiteral("SaveCompleteNotice")));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("Results Saved"));
        // The expected look is picked by the row's programWords, and both its background and its
        // words are compared with the notice.
        const Notice::Look& look = programWords ? notices::SaveCompleteNotice : notices::SaveCompleteElsewhereNotice;
        QCOMPARE(notice->background(), QString::fromLatin1(look.background));
        const QString words = QString::fromUtf8(look.words);
        // Guards the row's expectation: only the program look's words mention the program folder.
        QCOMPARE(words.contains(QStringLiteral("to the program folder")), programWords);
        // The words to be spoken are carried as the accessible name of the notice's SpokenWords
        // child.
        QCOMPARE(child<QWidget>(notice, "SpokenWords")->accessibleName(), words);

        auto* folder = child<QLabel>(notice, "folderLabel");
        QVERIFY(folder->isVisible());
        // whole is the label's full text: native separators, with control characters already
        // swapped for their visible symbols as in shown.
        const QString whole = QStringLiteral("Folder: ") + QDir::toNativeSeparators(root.filePath(shown));
        // Said as the notice opens: its words, then the folder.
        QCOMPARE(notice->accessibleDescription(), words + QLatin1Char(' ') + whole);
        QCOMPARE(folder->accessibleName(), whole);
        // Whole on the notice: only the breaks that fit it to the label's lines are added.
        QCOMPARE(folder->text().remove(QLatin1Char('\n')), whole);
        // The label's text must fit both ways: its lines times the line spacing within the label's
        // height, and each line's width within its contents rectangle.
        const QStringList lines = folder->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() * folder->fontMetrics().lineSpacing() <= folder->height(), qPrintable(folder->text()));
        for (const QString& line : lines)
            QVERIFY2(folder->fontMetrics().horizontalAdvance(line) <= folder->contentsRect().width(), qPrintable(line));
        // The folder label ends above the OK button, so the two never overlap.
        QVERIFY(folder->geometry().bottom() < child<PictureButton>(notice, "okButton")->y());

        // With no printer, the page goes to a PDF beside the results, and Saved As A File says
        // where in the same words: the program folder, or the folder named below.
        const SeamGuard noPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
        // The printer factory returns an empty pointer, meaning no printer, so printing must save
        // a PDF in the same folder as the results.
        const Printing::Outcome printed =
            Printing::printClientArea(notice, notice->width(), QStringLiteral("Radezo Ruda Test Anna"));
        QCOMPARE(printed.result, Printing::Result::SavedAsPdf);
        QCOMPARE(QFileInfo(printed.pdfPath).path(), root.filePath(savedIn));
        showPrintOutcome(printed);
        auto* pdfNotice = static_cast<PrintedToFileNotice*>(Forms::find(QStringLiteral("PrintedToFileNotice")));
        QVERIFY(pdfNotice && pdfNotice->isVisible());
        // The PDF notice picks its program or folder background by the same rule as Save Complete.
        QCOMPARE(pdfNotice->background(),
                 programWords ? QStringLiteral("notices/printedtofile_background")
                              : QStringLiteral("notices/printedtofile_folder_background"));
        const QString pdfWords = child<QWidget>(pdfNotice, "SpokenWords")->accessibleName();
        QVERIFY2(pdfWords.endsWith(programWords ? QStringLiteral("in the program folder.")
                                                : QStringLiteral("in the folder named below.")),
                 qPrintable(pdfWords));
        // Read out whole, however the line under the file name had to shorten it.
        const QString fileAndFolder =
            QStringLiteral("File: ") + QFileInfo(printed.pdfPath).fileName() + QStringLiteral(". ") + whole;
        // The description is the spoken words, a space, then the file name and the full folder,
        // even where the label on screen had to shorten them.
        QCOMPARE(pdfNotice->accessibleDescription(), pdfWords + QLatin1Char(' ') + fileAndFolder);
        QCOMPARE(child<QLabel>(pdfNotice, "fileLabel")->accessibleName(), fileAndFolder);
    }

    // One Save Complete notice at a time: a second save while it is open shows the look and the
    // folder of that save in the same window.
    void anOpenSaveCompleteTakesTheNextSavesLook()
    {
        // The three saves are only outcomes built by savedAt; nothing is written to disk.
        QTemporaryDir root;
        const SeamGuard program = AppFolder::fixPath(root.filePath(QStringLiteral("program")));
        // A save in a folder under the program folder gives the program look.
        showSaveOutcome(savedAt(root.filePath(QStringLiteral("program/DovuveDedoVedod/a.txt"))));
        Form* first = Forms::find(QStringLiteral("SaveCompleteNotice"));
        QCOMPARE(first->background(), QStringLiteral("notices/savecomplete_background"));
        // The second save lies outside the program folder; its notice must be the same window, now
        // with the folder look and the folder of this save.
        showSaveOutcome(savedAt(root.filePath(QStringLiteral("school/b.txt"))));
        QCOMPARE(FormsTesting::openKinds(), QStringList{QStringLiteral("SaveCompleteNotice")});
        QCOMPARE(Forms::find(QStringLiteral("SaveCompleteNotice")), first);
        QCOMPARE(first->background(), QStringLiteral("notices/savecomplete_folder_background"));
        QCOMPARE(child<QLabel>(first, "folderLabel")->accessibleName(),
                 QStringLiteral("Folder: ") + QDir::toNativeSeparators(root.filePath(QStringLiteral("school"))));
        // Back under the program folder, the program look returns, and the description is rebuilt
        // from the program words rather than added to the old text.
        showSaveOutcome(savedAt(root.filePath(QStringLiteral("program/DovuveDedoVedod/c.txt"))));
        QCOMPARE(first->background(), QStringLiteral("notices/savecomplete_background"));
        QVERIFY2(first->accessibleDescription().startsWith(QString::fromUtf8(notices::SaveCompleteNotice.words)
                                                           + QStringLiteral(" Folder: ")),
                 qPrintable(first->accessibleDescription()));
    }

    // A school's folder out of reach (here a folder above it is missing): the result waits on this
    // computer, and the notice's waiting look names the school's folder and what the technician
    // must make, all of it inside its label.
    void aResultForAnUnreachableSchoolFolderWaits()
    {
        // No school folder exists under root. The outbox seam points the waiting folder into root,
        // so a waiting result can be found there.
        QTemporaryDir root;
        const SeamGuard program = AppFolder::fixPath(root.filePath(QStringLiteral("program")));
        const SeamGuard outbox = AppFolder::fixOutboxFolder(root.filePath(QStringLiteral("waiting")));
        // A folder per pupil ($USER): the folder above it is the technician's to make.
        const QString school =
            root.filePath(QStringLiteral("srv/results/") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
        // Only a path is set; neither srv nor srv/results exists.
        AppFolder::setResultsFolder(school);
        const SaveOutcome saved = saveResults(QStringLiteral("Radezo Ruda Test "), QStringLiteral("Anna"),
                                              QStringLiteral("- Thursday December 10 2026- 03-45 PM.txt"),
                                              {QStringLiteral("Number Correct: 15 Out Of 15")});
        // The school folder is cleared straight after the save, so the notice shows what the
        // outcome holds, not the current setting.
        AppFolder::setResultsFolder(QString());
        QVERIFY(saved.saved);
        QVERIFY(saved.waiting);
        QVERIFY(saved.path.startsWith(root.filePath(QStringLiteral("waiting/"))));
        // missingFolder names the folder directly above the pupil's, although srv above it is
        // missing too.
        QCOMPARE(saved.missingFolder, root.filePath(QStringLiteral("srv/results")));
        // The save must not make the missing folders itself.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("srv"))));
        showSaveOutcome(saved);

        auto* notice = static_cast<Notice*>(Forms::find(QStringLiteral("SaveCompleteNotice")));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("Results Saved"));
        QCOMPARE(notice->background(), QString::fromLatin1(notices::SaveWaitingNotice.background));
        // The words, then the folder they name, for a screen reader.
        QVERIFY2(notice->accessibleDescription().startsWith(QString::fromUtf8(notices::SaveWaitingNotice.words)
                                                            + QStringLiteral(" Folder: ")),
                 qPrintable(notice->accessibleDescription()));
        auto* folder = child<QLabel>(notice, "folderLabel");
        // The folder label is read out starting with the school folder, followed by the missing
        // folder and what the technician must make.
        QVERIFY(folder->accessibleName().startsWith(QStringLiteral("Folder: ") + QDir::toNativeSeparators(school)));
        QVERIFY(folder->accessibleName().contains(
            QStringLiteral("Missing: %1 A technician makes it, mode 3753.")
                .arg(QDir::toNativeSeparators(root.filePath(QStringLiteral("srv/results"))))));
        // The longer text must still fit the label, by the same checks as Save Complete.
        const QStringList lines = folder->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() * folder->fontMetrics().lineSpacing() <= folder->height(), qPrintable(folder->text()));
        for (const QString& line : lines)
            QVERIFY2(folder->fontMetrics().horizontalAdvance(line) <= folder->contentsRect().width(), qPrintable(line));
        Forms::close(notice);
    }

private:
    // Maps a kind's string to the matching show call; any other string, "AboutWindow" included,
    // shows AboutWindow.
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
    // A member, so it stays alive for every test that routes its sounds here; init clears its
    // cues.
    RecordingSoundBackend recorder;
};

// Creates the application object Qt Test needs and runs the test functions. The moc file is
// included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(NoticesTest)
#include "notices_test.moc"
