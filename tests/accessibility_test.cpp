// What a screen reader meets: every window as a window or a dialog under its caption, a notice's
// words as text, the questions by their names and with the pad's places, the verdicts and the
// countdown as notifications, the scores as the results open, the set-up's choices as check boxes
// and radio buttons, where the focus goes, and nothing parked outside a window.
#include "app/MainMenu.h"
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/TimersTesting.h"
#include "kit/SoundCue.h"
#include "kit/AppFolder.h"
#include "kit/Printing.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/NoNameNotice.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "review/LevelOfferWindow.h"
#include "review/LevelReportWindow.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "core/ReviewPool.h"
#include "core/ReviewSession.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/TimersTesting.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The events the program sends to assistive technology while a test runs: what happened, to
// which object, and that object's name then.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QString name;
};
QList<Sent> sent;

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* target = event->accessibleInterface();
    sent.append({event->type(), event->object(), target ? target->text(QAccessible::Name) : QString()});
}

QAccessibleInterface* reader(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The names of an object's children that have the role `role`.
QStringList childNames(QObject* object, QAccessible::Role role)
{
    QStringList names;
    QAccessibleInterface* parent = reader(object);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->role() == role)
            names << child->text(QAccessible::Name);
    }
    return names;
}

PracticeWindow* reviewWith(const QStringList& pool, int level = 1)
{
    review::ReviewChoice choice;
    choice.addition = true;
    choice.level = level;
    choice.name = QStringLiteral("Ann");
    return ReviewFlow::startLevel(review::ReviewSession::withPool(choice, pool));
}

template <class T = QWidget> T* part(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

void presentQuestion(PracticeWindow* window)
{
    part<PictureButton>(window, "target1")->click();
}

void answer(PracticeWindow* window, const QString& typed)
{
    presentQuestion(window);
    const char* const places[] = {"hundreds", "tens", "ones"};
    const int first = 3 - int(window->session().rightAnswer().size());
    for (int i = 0; i < typed.size(); ++i)
        window
            ->findChild<PictureButton*>(QString::fromLatin1(places[first + i]) + QStringLiteral("Digit")
                                        + QString::number(typed.at(i).digitValue()))
            ->click();
    part<PictureButton>(window, "checkAnswerButton")->click();
}

void endPause(PracticeWindow* window)
{
    TimersTesting::fire(window, "feedbackTimer", review::ReviewSession::FeedbackSeconds);
}

TimedTestWindow* answering()
{
    TimedTestWindow* test = Forms::show<TimedTestWindow>();
    test->begin(QStringLiteral("Kim"));
    while (!FormsTesting::child<QLineEdit>(test, "answerBoxes", 1)->isEnabled()) {
        TimersTesting::fire(test, "popInTimer");
        TimersTesting::fire(test, "clockTimer");
    }
    return test;
}

// The open window of a kind, or nullptr.
template <class T> T* openOf()
{
    return static_cast<T*>(Forms::find(QString::fromLatin1(T::Kind)));
}

// The names of the objects that showed as notifications, in the order they showed.
QStringList notificationsShown()
{
    QStringList names;
    for (const Sent& event : sent) {
        QAccessibleInterface* shown = event.type == QAccessible::ObjectShow ? reader(event.object) : nullptr;
        if (shown && shown->role() == QAccessible::Notification)
            names << event.name;
    }
    return names;
}

// The control Tab leads to from `from`, as QWidget's focus chain finds it.
QWidget* nextByTab(QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(from->window()) && next->isEnabled())
            return next;
    }
    return from;
}

// A test run out of time with every box left empty, or handed in with every box answered.
Form* finishedTest(bool runOut)
{
    TimedTestWindow* test = answering();
    if (!runOut) {
        for (int n = 1; n <= 15; ++n)
            FormsTesting::child<QLineEdit>(test, "answerBoxes", n)->setText(QStringLiteral("7"));
        part<PictureButton>(test, "doneButton")->click();
    }
    for (int tick = 0; tick < 70 && Forms::isOpen(test); ++tick)
        TimersTesting::fire(test, "clockTimer");
    return openOf<TimedTestResultsWindow>();
}

// Every window kind, opened as a pupil meets it.
const QMap<QString, std::function<Form*()>>& openers()
{
    static const QMap<QString, std::function<Form*()>> table{
        {"MainMenu", [] { return Forms::show<MainMenu>(); }},
        {"TimedTestIntro", [] { return Forms::show<TimedTestIntro>(); }},
        {"TimedTestWindow", [] { return Forms::show<TimedTestWindow>(); }},
        {"TimedTestResultsWindow", [] { return Forms::show<TimedTestResultsWindow>(); }},
        {"ReviewSetupWindow", [] { return ReviewFlow::openSetup(); }},
        {"PracticeWindow", [] { return Forms::show<PracticeWindow>(); }},
        {"LevelReportWindow", [] { return Forms::show<LevelReportWindow>(); }},
        {"HarderLevelOffer", [] { return Forms::show<HarderLevelOffer>(); }},
        {"EasierLevelOffer", [] { return Forms::show<EasierLevelOffer>(); }},
        {"AboutWindow", [] { return Forms::show<AboutWindow>(); }},
        {"ConfirmQuitNotice", [] { return Forms::show<ConfirmQuitNotice>(); }},
        {"NoNameNotice", [] { return Forms::show<NoNameNotice>(); }},
        {"PrintedToFileNotice", [] { return Forms::show<PrintedToFileNotice>(); }},
        {"SaveCompleteNotice", [] { return Forms::show<SaveCompleteNotice>(); }},
        {"SaveFailedNotice", [] { return Forms::show<SaveFailedNotice>(); }},
        {"PrintFailedNotice", [] { return Forms::show<PrintFailedNotice>(); }},
        {"NoFactsNotice", [] { return Forms::show<NoFactsNotice>(); }},
        {"UnansweredNotice", [] { return Forms::show<UnansweredNotice>(); }},
    };
    return table;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    // The test seams this fixture holds; each is restored when its guard goes.
    SeamGuard fixedSeeds, fixedSound;
private slots:
    void initTestCase()
    {
        // A screen reader listens (see screen_reader_session.sh); its events go to the recorder.
        QAccessible::installUpdateHandler(&record);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init()
    {
        sent.clear();
        fixedSound = Sound::fixBackend(&recorder);
        quint32 seed = 5;
        fixedSeeds = review::fixSeeds([seed]() mutable { return seed++; });
    }
    void cleanup() { FormsTesting::closeAll(); }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    // A window that is only a "filler" is no window to a screen reader; a notice whose words are
    // only a description is read as a caption and a button.
    void eachWindowIsAWindowOrADialogUnderItsCaption_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("words"); // a dialog's text, as it begins
        const int window = QAccessible::Window;
        const int dialog = QAccessible::Dialog;
        for (const char* kind : {"MainMenu", "TimedTestIntro", "TimedTestWindow", "TimedTestResultsWindow",
                                 "ReviewSetupWindow", "PracticeWindow", "LevelReportWindow"})
            QTest::newRow(kind) << kind << window << "";
        QTest::newRow("HarderLevelOffer")
            << "HarderLevelOffer" << dialog << "Hi There! Would you like to try a more challenging level?";
        QTest::newRow("EasierLevelOffer")
            << "EasierLevelOffer" << dialog << "Hi There! Would you like to try an easier level?";
        QTest::newRow("AboutWindow") << "AboutWindow" << dialog << "About. This program is meant to help pupils";
        QTest::newRow("ConfirmQuitNotice") << "ConfirmQuitNotice" << dialog << "Are you sure you want to quit?";
        QTest::newRow("NoNameNotice") << "NoNameNotice" << dialog << "Whoops? No name was entered.";
        QTest::newRow("PrintedToFileNotice") << "PrintedToFileNotice" << dialog << "No printer was found";
        QTest::newRow("SaveCompleteNotice") << "SaveCompleteNotice" << dialog << "Save Complete!";
        QTest::newRow("SaveFailedNotice") << "SaveFailedNotice" << dialog << "Not Saved.";
        QTest::newRow("PrintFailedNotice") << "PrintFailedNotice" << dialog << "Not Printed.";
        QTest::newRow("NoFactsNotice") << "NoFactsNotice" << dialog << "Uh Oh!";
        QTest::newRow("UnansweredNotice")
            << "UnansweredNotice" << dialog << "Whoops! Some of the questions are still unanswered.";
    }
    void eachWindowIsAWindowOrADialogUnderItsCaption()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, words);
        Form* form = openers().value(kind)();
        QAccessibleInterface* window = reader(form);
        QVERIFY(window);
        QCOMPARE(int(window->role()), role);
        QVERIFY(!form->windowTitle().isEmpty());
        QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
        if (words.isEmpty())
            return;
        // The words the notice's picture shows are read as text, not only as its description.
        const QStringList texts = childNames(form, QAccessible::StaticText);
        QVERIFY2(texts.contains(form->accessibleDescription()), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(form->accessibleDescription().startsWith(words), qPrintable(form->accessibleDescription()));
    }

    // Orca 43 opens a dialog with its labels of three words and more that point to nothing, and
    // then with its description: words in both were said twice. A notice about a file says its file
    // and folder with its words, once, however few words the folder's name has.
    void aDialogSaysItsWordsOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file"); // the file or folder the notice names, if any
        for (const char* kind :
             {"HarderLevelOffer", "EasierLevelOffer", "AboutWindow", "ConfirmQuitNotice", "NoNameNotice",
              "SaveFailedNotice", "PrintFailedNotice", "NoFactsNotice", "UnansweredNotice"})
            QTest::newRow(kind) << kind << "";
        QTest::newRow("saved, a folder of one word") << "SaveCompleteNotice"
                                                     << "/home/kim/Documents";
        QTest::newRow("saved, a folder of words") << "SaveCompleteNotice"
                                                  << "/srv/class 5 results";
        QTest::newRow("printed to a file") << "PrintedToFileNotice"
                                           << "/srv/results/Kim Lee.pdf";
    }
    void aDialogSaysItsWordsOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        Form* form = openers().value(kind)();
        if (auto* notice = qobject_cast<Notice*>(form))
            notice->setFolder(file);
        else if (auto* printed = qobject_cast<PrintedToFileNotice*>(form))
            printed->setFilePath(file);
        const QString description = reader(form)->text(QAccessible::Description);
        QVERIFY(!description.isEmpty());
        QStringList saidTwice;
        QList<QAccessibleInterface*> unvisited{reader(form)};
        while (!unvisited.isEmpty()) {
            QAccessibleInterface* object = unvisited.takeFirst();
            for (int i = 0; i < object->childCount(); ++i)
                unvisited << object->child(i);
            const QString name = object->text(QAccessible::Name);
            if (object->role() == QAccessible::StaticText && !object->state().invisible
                && name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3 && object->relations().isEmpty()
                && description.contains(name))
                saidTwice << name;
        }
        QVERIFY2(saidTwice.isEmpty(), qPrintable(saidTwice.join(QLatin1Char('|'))));
        if (!file.isEmpty()) {
            const QString folder = kind == QLatin1String("PrintedToFileNotice") ? QFileInfo(file).path() : file;
            QVERIFY2(description.endsWith(QStringLiteral("Folder: ") + folder), qPrintable(description));
        }
    }

    // The marks report's two blocks stand side by side, row 1 level with row 21. Orca's flat review
    // puts objects whose middles lie within 5 pixels of each other on one line: each block's row
    // must read as a line of its own, told as a part of the cell's own place.
    void eachRowOfTheMarksReportIsALineOfItsOwn()
    {
        auto* report = Forms::show<LevelReportWindow>();
        auto middle = [](const QRect& r) { return r.top() + r.height() / 2.0; };
        for (int row = 1; row <= 20; ++row) {
            const QByteArray left = "questionCell" + QByteArray::number(row);
            const QByteArray right = "questionCell" + QByteArray::number(row + 20);
            const QRect leftTold = reader(part(report, left.constData()))->rect();
            const QRect rightTold = reader(part(report, right.constData()))->rect();
            QVERIFY2(qAbs(middle(leftTold) - middle(rightTold)) > 5, left.constData());
            for (const QByteArray& name : {left, right}) {
                QWidget* cell = part(report, name.constData());
                const QRect whole(cell->mapToGlobal(QPoint(0, 0)), cell->size());
                QVERIFY2(whole.contains(reader(cell)->rect()), name.constData());
            }
            // The cells of one row are on one line.
            for (const char* column : {"answerCell", "rightAnswerCell", "verdictCell", "secondsCell"}) {
                const QByteArray name = column + QByteArray::number(row + 20);
                QCOMPARE(reader(part(report, name.constData()))->rect().top(), rightTold.top());
            }
            // And the next row of the left block is not on the line of this row of the right one.
            if (row < 20) {
                const QByteArray next = "questionCell" + QByteArray::number(row + 1);
                QVERIFY(!reader(part(report, next.constData()))->rect().intersects(rightTold));
            }
        }
    }

    // The full-screen backdrop is a plain window of the program's: a window, named by its title.
    void aPlainWindowIsAWindowUnderItsTitle()
    {
        QWidget backdrop(nullptr, Qt::FramelessWindowHint);
        backdrop.setWindowTitle(QStringLiteral("Kelbo Radezo Ruda Brightway"));
        QAccessibleInterface* window = reader(&backdrop);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kelbo Radezo Ruda Brightway"));
    }

    void thePracticeQuestionIsNamedAsShown_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("name");
        QTest::newRow("multiplication") << "2  x 15 = 30"
                                        << "2 x 15";
        QTest::newRow("subtraction") << "7  -  5  = 2"
                                     << "7 - 5";
        QTest::newRow("division") << QStringLiteral("12 \u00F7  3 = 4") << QStringLiteral("12 \u00F7 3");
    }
    void thePracticeQuestionIsNamedAsShown()
    {
        QFETCH(QString, fact);
        QFETCH(QString, name);
        PracticeWindow* window = reviewWith({fact});
        presentQuestion(window);
        QWidget* questionLabel = part(window, "questionLabel");
        QAccessibleInterface* question = reader(questionLabel);
        QCOMPARE(question->text(QAccessible::Name), name);
        // A screen reader is told the name changed, so it reads the new question.
        bool told = false;
        for (const Sent& event : sent)
            told = told || (event.type == QAccessible::NameChanged && event.object == questionLabel);
        QVERIFY(told);
    }

    void eachAnswerBoxIsNamedByItsQuestion_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "Question 1: 5 X 4";
        QTest::newRow("third") << 3 << "Question 3: 6 X 9";
        QTest::newRow("last, a division") << 15 << QStringLiteral("Question 15: 63 \u00F7 9");
    }
    void eachAnswerBoxIsNamedByItsQuestion()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        TimedTestWindow* test = answering();
        QAccessibleInterface* box = reader(FormsTesting::child<QLineEdit>(test, "answerBoxes", row));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), name);
    }

    void verdictsAreAnnouncedAsAlerts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right") << "12"
                               << "Correct!";
        QTest::newRow("wrong") << "13"
                               << "Sorry!";
    }
    void verdictsAreAnnouncedAsAlerts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
        answer(window, typed);
        QStringList alerts;
        for (const Sent& event : sent) {
            if (event.type == QAccessible::Alert)
                alerts << event.name;
        }
        QCOMPARE(alerts, QStringList{verdict});
        QWidget* banner = part(window, verdict == QLatin1String("Correct!") ? "correctBanner" : "sorryBanner");
        // Orca speaks a notification as it shows; it passes over an alert that shows in silence.
        QCOMPARE(reader(banner)->role(), QAccessible::Notification);
        // Said once, after what the pad held; what the pad held went with the pad, so the verdict is
        // the one notification on show.
        QCOMPARE(notificationsShown().count(verdict), 1);
        QCOMPARE(notificationsShown().last(), verdict);
        QStringList onShow;
        for (QWidget* shown : window->findChildren<QWidget*>()) {
            if (shown->isVisible() && reader(shown)->role() == QAccessible::Notification)
                onShow << shown->accessibleName();
        }
        QCOMPARE(onShow, QStringList{verdict});
        QVERIFY(banner->isVisible());
    }

    void levelChangeOffersAreAnnouncedAsAlerts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("levels"); // the level left and the level offered, said last
        QTest::newRow("harder") << "12"
                                << "Hi There! Would you like to try a more challenging level?"
                                << "You are at Level 2. Go To Next Level is Level 3.";
        QTest::newRow("easier") << "13"
                                << "Hi There! Would you like to try an easier level?"
                                << "You are at Level 2. Go To Easier Level is Level 1.";
    }
    void levelChangeOffersAreAnnouncedAsAlerts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, words);
        QStringList pool;
        for (int i = 0; i < 39; ++i)
            pool << QStringLiteral("3  x  4 = 12");
        PracticeWindow* window = reviewWith(pool, 2);
        for (int question = 1; question <= 20; ++question) {
            sent.clear();
            answer(window, typed);
            endPause(window);
        }
        QStringList alerts;
        for (const Sent& event : sent) {
            if (event.type == QAccessible::Alert)
                alerts << event.name;
        }
        QCOMPARE(alerts.size(), 2); // the verdict, then the offer
        QVERIFY2(alerts.last().startsWith(words), qPrintable(alerts.last()));
        QFETCH(QString, levels);
        QVERIFY2(alerts.last().endsWith(levels), qPrintable(alerts.last()));
    }

    // The level is said with the target a level opens on, once; each target says where it is.
    void theLevelIsSaidAsPracticeStarts()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")}, 3);
        const char* const places[] = {"top left", "top middle", "bottom left", "bottom right", "top right"};
        for (int n = 1; n <= 5; ++n) {
            QWidget* target = part(window, QByteArray("target" + QByteArray::number(n)).constData());
            QCOMPARE(reader(target)->text(QAccessible::Name),
                     QStringLiteral("Target: click for a question, ") + QLatin1String(places[n - 1]));
            QCOMPARE(reader(target)->text(QAccessible::Description), QStringLiteral("Level 3"));
        }
        // The focus moves only in the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        part(window, "target2")->setFocus(Qt::TabFocusReason);
        part(window, "target1")->setFocus(Qt::TabFocusReason);
        // Said once: then each describes itself by its name, as a button does.
        for (const char* name : {"target1", "target2"}) {
            QAccessibleInterface* target = reader(part(window, name));
            QCOMPARE(target->text(QAccessible::Description), target->text(QAccessible::Name));
        }
    }

    // Each step of the set-up is said with the first of its controls the focus reaches; a notice
    // about a file says the file and its folder with its words.
    void theStepsAndTheFilesAreSaid()
    {
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        const QList<QPair<const char*, QString>> steps = {
            {"nameBox", QStringLiteral("Step 2: Enter your name, or play as a class")},
            {"playAsClassButton", QStringLiteral("Step 2: Enter your name, or play as a class")},
            {"levelFace5", QStringLiteral("Step 3: Choose your level. 1 is easiest, 5 is difficult")},
        };
        for (const auto& [name, words] : steps)
            QCOMPARE(reader(part(setup, name))->text(QAccessible::Description), words);
        setup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        part(setup, "nameBox")->setFocus(Qt::TabFocusReason);
        part(setup, "eraseNameButton")->setFocus(Qt::TabFocusReason);
        QCOMPARE(reader(part(setup, "playAsClassButton"))->text(QAccessible::Description),
                 QStringLiteral("Play As A Class"));
        QCOMPARE(reader(part(setup, "levelFace5"))->text(QAccessible::Description), steps.last().second);
        Forms::close(setup);

        auto* printed = Forms::show<PrintedToFileNotice>();
        printed->setFilePath(QStringLiteral("/srv/results/Kim Lee.pdf"));
        QVERIFY2(printed->accessibleDescription().endsWith(QStringLiteral(" File: Kim Lee.pdf. Folder: /srv/results")),
                 qPrintable(printed->accessibleDescription()));
        Forms::close(printed);
    }

    // Back in a box already answered, a screen reader says the question and then the answer: Tab
    // leaves the answer unselected (Orca said "20 selected" before the question), the cursor after
    // it.
    void anAnswerBoxIsNotSelectedByTab()
    {
        TimedTestWindow* test = answering();
        test->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(test));
        auto* first = FormsTesting::child<QLineEdit>(test, "answerBoxes", 1);
        auto* second = FormsTesting::child<QLineEdit>(test, "answerBoxes", 2);
        first->setText(QStringLiteral("20"));
        second->setText(QStringLiteral("7"));
        for (const auto& [box, reason] :
             {std::pair{second, Qt::TabFocusReason}, std::pair{first, Qt::BacktabFocusReason}}) {
            box->setFocus(reason);
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(!box->hasSelectedText());
            QCOMPARE(box->cursorPosition(), int(box->text().size()));
        }
        // The answer is read whole: its text attributes run over all of it (Qt's own ran over no
        // characters, and Orca read "20" as "2").
        QAccessibleTextInterface* text = reader(first)->textInterface();
        QVERIFY(text);
        QCOMPARE(reader(first)->role(), QAccessible::EditableText);
        QCOMPARE(reader(first)->text(QAccessible::Name), QStringLiteral("Question 1: 5 X 4"));
        for (int offset : {0, 1, 2}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 2));
        }
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("20"));
        QCOMPARE(text->cursorPosition(), 2);
        // Typing goes on after what is there, as on paper.
        QTest::keyClick(first, Qt::Key_5);
        QCOMPARE(first->text(), QStringLiteral("205"));
    }

    // A name typed is read whole as the focus comes back to its box ("Kim", not "K").
    void aNameBoxIsReadWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("timed test") << "TimedTestIntro";
        QTest::newRow("review") << "ReviewSetupWindow";
    }
    void aNameBoxIsReadWhole()
    {
        QFETCH(QString, kind);
        Form* form = openers().value(kind)();
        auto* box = part<QLineEdit>(form, "nameBox");
        box->setText(QStringLiteral("Kim"));
        QAccessibleTextInterface* text = reader(box)->textInterface();
        QVERIFY(text);
        int start = -1, end = -1;
        text->attributes(1, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Kim"));
    }

    // A blank answer is heard as "no answer", not as nothing beside a verdict.
    void aBlankAnswerReadsNoAnswer()
    {
        TimedTestWindow* test = answering();
        FormsTesting::child<QLineEdit>(test, "answerBoxes", 1)->setText(QStringLiteral("20"));
        FormsTesting::child<QLineEdit>(test, "answerBoxes", 2)->setText(QStringLiteral(" "));
        for (int tick = 0; tick < 70 && Forms::isOpen(test); ++tick)
            TimersTesting::fire(test, "clockTimer");
        Form* results = openOf<TimedTestResultsWindow>();
        QVERIFY(results);
        QCOMPARE(reader(part(results, "answerLabels1"))->text(QAccessible::Name), QStringLiteral("20"));
        QCOMPARE(reader(part(results, "answerLabels2"))->text(QAccessible::Name), QStringLiteral("no answer"));
        QCOMPARE(reader(part(results, "answerLabels3"))->text(QAccessible::Name), QStringLiteral("no answer"));
    }

    // The question is said with Check Answer, which takes the focus, with the pad's places; each
    // digit typed, the pad is said again as a notification (Orca 43 does not say a new description
    // of the focused control).
    void theQuestionIsSaidWithThePadsPlaces_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("notified"); // the last notification, after the digits typed
        QTest::newRow("one place") << "7  -  5  = 2"
                                   << ""
                                   << "7 - 5. Ones: empty"
                                   << "";
        QTest::newRow("two places") << "2  x 15 = 30"
                                    << ""
                                    << "2 x 15. Tens: empty, Ones: empty"
                                    << "";
        QTest::newRow("a digit typed") << "2  x 15 = 30"
                                       << "3"
                                       << "2 x 15. Tens: 3, Ones: empty"
                                       << "Tens: 3, Ones: empty";
        QTest::newRow("three places, filled") << "10 x 12 = 120"
                                              << "120"
                                              << "10 x 12. Hundreds: 1, Tens: 2, Ones: 0"
                                              << "Hundreds: 1, Tens: 2, Ones: 0";
    }
    void theQuestionIsSaidWithThePadsPlaces()
    {
        QFETCH(QString, fact);
        QFETCH(QString, typed);
        QFETCH(QString, described);
        QFETCH(QString, notified);
        PracticeWindow* window = reviewWith({fact});
        presentQuestion(window);
        for (QChar digit : typed)
            QTest::keyClick(window, Qt::Key(Qt::Key_0 + digit.digitValue()));
        QWidget* check = part(window, "checkAnswerButton");
        QCOMPARE(window->focusWidget(), check);
        QCOMPARE(reader(check)->text(QAccessible::Description), described);
        const QStringList said = notificationsShown();
        QCOMPARE(said.size(), typed.size());
        QCOMPARE(said.value(said.size() - 1), notified);
    }

    // A question comes up with one move of the focus, from the target to Check Answer, and with no
    // word of a hidden control changed: each event is one more thing a screen reader reads before
    // the question.
    void aQuestionComesUpWithFewEvents()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("2  x 15 = 30"), QStringLiteral("7  -  5  = 2")});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* target = part<PictureButton>(window, "target1");
        target->setFocus(Qt::TabFocusReason);
        answer(window,
               window->session().rightAnswer() == QLatin1String("30") ? QStringLiteral("30") : QStringLiteral("2"));
        endPause(window);
        QCOMPARE(window->focusWidget(), target);
        sent.clear();
        presentQuestion(window);
        QList<QObject*> focused, described;
        for (const Sent& event : sent) {
            if (event.type == QAccessible::Focus)
                focused << event.object;
            if (event.type == QAccessible::DescriptionChanged)
                described << event.object;
        }
        QCOMPARE(focused, QList<QObject*>{part(window, "checkAnswerButton")});
        for (QObject* object : described)
            QVERIFY2(object == part(window, "checkAnswerButton"), qPrintable(object->objectName()));
    }

    // A digit of the pad says what its place holds, so Space on it is answered at once.
    void aPadDigitSaysWhatItsPlaceHolds()
    {
        PracticeWindow* window = reviewWith({QStringLiteral("2  x 15 = 30")});
        presentQuestion(window);
        auto* digit = part<PictureButton>(window, "tensDigit4");
        QCOMPARE(reader(digit)->text(QAccessible::Description), QStringLiteral("Tens: empty"));
        digit->click();
        QCOMPARE(reader(digit)->text(QAccessible::Description), QStringLiteral("Tens: 4"));
        QCOMPARE(reader(part(window, "onesDigit4"))->text(QAccessible::Description), QStringLiteral("Ones: empty"));
    }

    // Each step of the countdown is said as it shows, then the first question takes the focus.
    void theCountdownIsSaid()
    {
        TimedTestWindow* test = answering();
        QCOMPARE(notificationsShown(),
                 (QStringList{"Relax and Good Luck! Test will begin in..", "3", "2", "1", "START", "60 seconds"}));
        QCOMPARE(test->focusWidget(), FormsTesting::child<QLineEdit>(test, "answerBoxes", 1));
    }

    // The clock is a status line that always reads the time left; the window calls the time out at
    // the start, half time and ten seconds, and Ctrl+T says it at any moment.
    void theTimeLeftIsReadAndCalledOut()
    {
        TimedTestWindow* test = answering();
        QWidget* clock = part(test, "clockWords");
        QCOMPARE(int(reader(clock)->role()), int(QAccessible::StatusBar));
        QCOMPARE(reader(clock)->text(QAccessible::Name), QStringLiteral("Time left: 60 seconds"));
        sent.clear();
        struct Moment {
            int secondsLeft;
            QStringList calledOut;
        };
        const Moment moments[] = {{31, {}}, {30, {"30 seconds left"}}, {11, {}}, {10, {"10 seconds left"}}};
        for (const Moment& moment : moments) {
            while (reader(clock)->text(QAccessible::Name)
                   != QStringLiteral("Time left: %1 seconds").arg(moment.secondsLeft))
                TimersTesting::fire(test, "clockTimer");
            QCOMPARE(notificationsShown(), moment.calledOut);
            sent.clear();
        }
        QTest::keyClick(FormsTesting::child<QLineEdit>(test, "answerBoxes", 1), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(notificationsShown(), QStringList{"10 seconds left"});
        QVERIFY(FormsTesting::child<QLineEdit>(test, "answerBoxes", 1)->text().isEmpty());
    }

    // Keys typed between START and the boxes showing are kept for the boxes, Enter going on to the
    // next one, as if the boxes had been there.
    void keysTypedBeforeTheBoxesAreKept()
    {
        TimedTestWindow* test = Forms::show<TimedTestWindow>();
        test->begin(QStringLiteral("Kim"));
        QWidget* start = part(test, "startBanner");
        while (!start->isVisible()) {
            TimersTesting::fire(test, "popInTimer");
            TimersTesting::fire(test, "clockTimer");
        }
        QVERIFY(!FormsTesting::child<QLineEdit>(test, "answerBoxes", 1)->isVisible());
        QTest::keyClicks(test, QStringLiteral("20"));
        QTest::keyClick(test, Qt::Key_Return);
        QTest::keyClicks(test, QStringLiteral("78"));
        QTest::keyClick(test, Qt::Key_Backspace);
        TimersTesting::fire(test, "clockTimer");
        auto* first = FormsTesting::child<QLineEdit>(test, "answerBoxes", 1);
        auto* second = FormsTesting::child<QLineEdit>(test, "answerBoxes", 2);
        QVERIFY(first->isVisible());
        QCOMPARE(first->text(), QStringLiteral("20"));
        QCOMPARE(second->text(), QStringLiteral("7"));
        QCOMPARE(test->focusWidget(), second);
        QCOMPARE(test->session().answer(1), QStringLiteral("20"));
    }

    // The results say their summary with Save Results, where they open, whichever of the window's
    // activation and the focus reaches Orca first; once the focus has left it, not again.
    void theResultsSayTheScoreAsTheyOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("the time runs out") << "time"
                                           << "Time is up! Kim: 0 out of 15 correct, in 60 seconds.";
        QTest::newRow("I'm Done!") << "done"
                                   << "Kim: 3 out of 15 correct, in 0 seconds.";
        QTest::newRow("a level's marks report") << "level"
                                                << "Ann: 1 out of 2 correct, in 0 seconds.";
    }
    void theResultsSayTheScoreAsTheyOpen()
    {
        QFETCH(QString, how);
        QFETCH(QString, said);
        Form* results = nullptr;
        if (how == QLatin1String("level")) {
            PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
            answer(window, QStringLiteral("12"));
            endPause(window);
            answer(window, QStringLiteral("11"));
            results = openOf<LevelReportWindow>();
        } else {
            results = finishedTest(how == QLatin1String("time"));
        }
        QVERIFY(results);
        QWidget* save = part(results, "saveButton");
        QCOMPARE(results->focusWidget(), save);
        QCOMPARE(reader(save)->text(QAccessible::Description), said);
        QVERIFY(!reader(results)->text(QAccessible::Description).contains(said));
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        part(results, "printButton")->setFocus(Qt::TabFocusReason);
        save->setFocus(Qt::TabFocusReason);
        QCOMPARE(reader(save)->text(QAccessible::Description), QStringLiteral("Save Results"));
    }

    // The set-up's choices: check boxes for the operations, radio buttons for the levels, checked
    // while chosen, one control each (the focus stays on it), and told when the state changes.
    void setUpChoicesAreCheckBoxesAndRadioButtons_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("role");
        const int checkBox = QAccessible::CheckBox;
        const int radio = QAccessible::RadioButton;
        QTest::newRow("Addition") << "additionFace" << checkBox;
        QTest::newRow("All Facts") << "allFactsFace" << checkBox;
        QTest::newRow("Level 1") << "levelFace1" << radio;
        QTest::newRow("Level 5") << "levelFace5" << radio;
    }
    void setUpChoicesAreCheckBoxesAndRadioButtons()
    {
        QFETCH(QString, face);
        QFETCH(int, role);
        ReviewSetupWindow* setup = ReviewFlow::openSetup();
        auto* choice = setup->findChild<PictureButton*>(face);
        QVERIFY(choice);
        QAccessibleInterface* said = reader(choice);
        QCOMPARE(int(said->role()), role);
        QVERIFY(said->state().checkable);
        QVERIFY(!said->state().checked);
        QVERIFY(!said->text(QAccessible::Name).contains(QLatin1String("chosen")));
        choice->setFocus(Qt::TabFocusReason);
        sent.clear();
        said->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(said->state().checked);
        QCOMPARE(setup->focusWidget(), choice);
        int told = 0;
        for (const Sent& event : sent)
            told += event.type == QAccessible::StateChanged && event.object == choice;
        QCOMPARE(told, 1);
        choice->click();
        QVERIFY(!said->state().checked);
    }

    // About opens on OK, never on the web link, and its words are read to the last line.
    void aboutOpensOnOkWithAllItsWords()
    {
        AboutWindow* about = Forms::show<AboutWindow>();
        QCOMPARE(about->focusWidget(), part(about, "okButton"));
        QVERIFY2(about->accessibleDescription().endsWith(
                     QLatin1String("Brightway Learning is not responsible for any use of this program.")),
                 qPrintable(about->accessibleDescription()));
    }

    // Tab follows the order on screen: in the test window Erase All Answers, on the left, comes
    // before I'm Done!.
    void tabFollowsTheScreenInTheTest()
    {
        TimedTestWindow* test = answering();
        for (int tick = 0; tick < 5; ++tick)
            TimersTesting::fire(test, "clockTimer");
        QWidget* eraseAll = part(test, "eraseAllButton");
        QWidget* done = part(test, "doneButton");
        QVERIFY(eraseAll->isVisible() && done->isVisible());
        QCOMPARE(nextByTab(eraseAll), done);
        QVERIFY(nextByTab(done) != eraseAll);
    }

    // A print with no printer writes a PDF and says so; when that notice closes, the focus is
    // back on Print Results, not on Exit.
    void afterAPrintTheFocusIsBackOnPrint_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("timed test results") << "test";
        QTest::newRow("marks report") << "level";
    }
    void afterAPrintTheFocusIsBackOnPrint()
    {
        QFETCH(QString, window);
        QTemporaryDir folder;
        const SeamGuard fixedFolder = AppFolder::fixPath(folder.path());
        const SeamGuard noPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
        Form* results = nullptr;
        if (window == QLatin1String("level")) {
            PracticeWindow* practice = reviewWith({QStringLiteral("3  x  4 = 12")});
            answer(practice, QStringLiteral("12"));
            results = openOf<LevelReportWindow>();
        } else {
            results = finishedTest(true);
        }
        QVERIFY(results);
        part<PictureButton>(results, "printButton")->click();
        QVERIFY(Forms::isOpen<PrintedToFileNotice>());
        Forms::close<PrintedToFileNotice>();
        QCOMPARE(results->focusWidget(), part(results, "printButton"));
    }

    // Controls parked outside a window are hidden, so neither Tab nor a screen reader meets them.
    void nothingParkedOutsideAWindowIsShown_data()
    {
        QTest::addColumn<QString>("state");
        for (const QString& kind : openers().keys())
            QTest::newRow(qPrintable(kind)) << kind;
        QTest::newRow("introduction asking for the name") << "intro name";
        QTest::newRow("practice with a question up") << "practice question";
        QTest::newRow("practice in the pause") << "practice pause";
        QTest::newRow("practice after the pause") << "practice after";
        QTest::newRow("test being answered") << "test answering";
    }
    void nothingParkedOutsideAWindowIsShown()
    {
        QFETCH(QString, state);
        Form* form = nullptr;
        if (state == QLatin1String("intro name")) {
            auto* intro = Forms::show<TimedTestIntro>();
            FormsTesting::child<PictureButton>(intro, "nextButton")->click();
            form = intro;
        } else if (state.startsWith(QLatin1String("practice "))) {
            PracticeWindow* window = reviewWith({QStringLiteral("3  x  4 = 12"), QStringLiteral("3  x  4 = 12")});
            if (state == QLatin1String("practice question"))
                presentQuestion(window);
            else
                answer(window, QStringLiteral("12"));
            if (state == QLatin1String("practice after"))
                endPause(window);
            form = window;
        } else if (state == QLatin1String("test answering")) {
            form = answering();
        } else {
            form = openers().value(state)();
        }
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(form))
                continue;
            const QRect place(control->mapTo(form, QPoint(0, 0)), control->size());
            QVERIFY2(form->rect().intersects(place),
                     qPrintable(control->objectName() + QStringLiteral(" shown outside ") + form->kind()));
        }
    }

private:
    RecordingSoundBackend recorder;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
