// Every word the pupil's side shows or says comes from the catalogues: in the test language each
// message is bracketed and lengthened, so an English word left outside the brackets is a literal
// the catalogues never reach, and a label too small for a longer translation shows as clipped.
// The windows are walked as a screen reader walks them (name, description, value of every part)
// and as they are drawn (the texts of the visible widgets and the window titles).
#include "app/MainMenu.h"
#include "core/ReviewSession.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/Language.h"
#include "kit/Pictures.h"
#include "notices/AboutWindow.h"
#include "notices/ConfirmQuitNotice.h"
#include "notices/NoNameNotice.h"
#include "notices/Notice.h"
#include "notices/PrintedToFileNotice.h"
#include "notices/SavingNotices.h"
#include "review/LevelOfferWindow.h"
#include "review/LevelReportWindow.h"
#include "review/PracticeWindow.h"
#include "review/ReviewFlow.h"
#include "review/ReviewSetupWindow.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/SampleRecords.h"
#include "testsupport/TimersTesting.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "timedtest/TimedTestWindow.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>

using FormsTesting::child;

namespace {

// The words that are the pupil's or the files' own, never a message: the name typed, the
// program's and its maker's names, the folders and files named, and the dates the results hold.
const QString Pupil = QStringLiteral("Zoë");
const QString Folder = QStringLiteral("/srv/school/results");
const QString PdfFile = QStringLiteral("/srv/school/results/Radezo Ruda Test Zoë - Thursday December 10 2026.pdf");
const QString Date = QStringLiteral("Thursday December 10 2026");
const QStringList OwnWords{Pupil,
                           PdfFile,
                           QStringLiteral("Radezo Ruda Test Zoë - Thursday December 10 2026.pdf"),
                           Folder,
                           Date,
                           QStringLiteral("03-45 PM"),
                           QStringLiteral("Kelbo Radezo Ruda Brightway"),
                           QStringLiteral("Radezo Ruda")};

// `text` without the test language's brackets (nested, as a message inside another's %1) and the
// words of OwnWords: what is left in words of three or more plain letters is English.
QStringList englishWords(QString text)
{
    // The longest first: a file's name holds the pupil's.
    QStringList own = OwnWords + QStringList{AppFolder::programResultsFolder()};
    std::sort(own.begin(), own.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& words : own)
        text.replace(words, QStringLiteral(" "));
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && depth > 0)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList found;
    for (auto it = word.globalMatch(outside); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Every text of `window` a pupil reads or hears, each with where it is: the title, the texts of its
// visible widgets, and the name, description and value of every part a screen reader reaches.
QList<std::pair<QString, QString>> textsOf(QWidget* window)
{
    QList<std::pair<QString, QString>> texts{{QStringLiteral("title"), window->windowTitle()}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({where + QStringLiteral(" text"), label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({where + QStringLiteral(" text"), button->text()});
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            texts.append({where + QStringLiteral(" text"), box->text()});
        texts.append({where + QStringLiteral(" tooltip"), widget->toolTip()});
    }
    const std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* part,
                                                                                const QString& path) {
        if (!part || part->state().invisible)
            return;
        for (auto [kind, name] :
             {std::pair{QAccessible::Name, "name"}, std::pair{QAccessible::Description, "description"},
              std::pair{QAccessible::Value, "value"}})
            texts.append({path + QLatin1Char(' ') + QLatin1String(name), part->text(kind)});
        for (int i = 0; i < part->childCount(); ++i) {
            QAccessibleInterface* next = part->child(i);
            const QString nextPath =
                path + QLatin1Char('/') + (next && next->object() ? next->object()->objectName() : QString::number(i));
            walk(next, nextPath);
        }
    };
    walk(QAccessible::queryAccessibleInterface(window), window->objectName());
    return texts;
}

// The labels of `window` whose text does not fit: wider or taller than the label holds it, or cut
// short with an ellipsis where the label's words are longer (see FittedWords).
QStringList clippedLabels(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        label->ensurePolished();
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        const bool cut = label->text().endsWith(QChar(0x2026)) && !label->accessibleName().isEmpty()
            && label->accessibleName() != label->text();
        if (cut || needed.width() > room.width() || needed.height() > room.height())
            clipped << QStringLiteral("%1 (%2x%3 in %4x%5): %6")
                           .arg(label->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height())
                           .arg(label->text());
    }
    return clipped;
}

// The pupil-side windows, each opened in the state that shows the most of its words.
struct Scene {
    const char* name;
    std::function<QWidget*()> open;
};

review::ReviewChoice choiceOf(int level)
{
    review::ReviewChoice choice;
    choice.addition = true;
    choice.multiplication = true;
    choice.level = level;
    choice.name = Pupil;
    return choice;
}

PracticeWindow* practiceWithQuestion()
{
    PracticeWindow* practice =
        ReviewFlow::startLevel(review::ReviewSession::withPool(choiceOf(3), {QStringLiteral("12  x  11 = 132")}));
    child<PictureButton>(practice, "target1")->click();
    child<PictureButton>(practice, "hundredsDigit1")->click();
    return practice;
}

const QList<Scene>& scenes()
{
    static const QList<Scene> all{
        {"main menu", [] { return Forms::show<MainMenu>(); }},
        {"about", [] { return Forms::show<AboutWindow>(); }},
        {"test introduction, rules",
         [] {
             TimedTestIntro* intro = Forms::show<TimedTestIntro>();
             TimersTesting::fire(intro, "animationTimer", 400);
             return intro;
         }},
        {"test introduction, name",
         [] {
             TimedTestIntro* intro = Forms::show<TimedTestIntro>();
             child<PictureButton>(intro, "nextButton")->click();
             return intro;
         }},
        {"no name",
         [] {
             NoNameNotice* notice = Forms::show<NoNameNotice>();
             return notice;
         }},
        {"timed test, counting down",
         [] {
             TimedTestWindow* test = Forms::show<TimedTestWindow>();
             test->begin(Pupil);
             TimersTesting::fire(test, "popInTimer", 40);
             return test;
         }},
        {"timed test, questions",
         [] {
             TimedTestWindow* test = Forms::show<TimedTestWindow>();
             test->begin(Pupil);
             // The pop-in runs until the clock starts, then the clock counts five seconds.
             auto* clock = test->findChild<QTimer*>(QStringLiteral("clockTimer"));
             for (int tick = 0; tick < 2000 && !clock->isActive(); ++tick)
                 TimersTesting::fire(test, "popInTimer");
             TimersTesting::fire(test, "clockTimer", 5);
             return test;
         }},
        {"unanswered", [] { return Forms::show<UnansweredNotice>(); }},
        {"test results",
         [] {
             TimedTestResultsWindow* results = Forms::show<TimedTestResultsWindow>();
             results->showResults(SampleRecords::timedTest(
                                      Pupil, Date, QStringLiteral("03-45 PM"), QStringLiteral("60"),
                                      [](int row, const QString& right) {
                                          return row % 3 == 0 ? QString() : row % 3 == 1 ? QStringLiteral("99") : right;
                                      }),
                                  true);
             return results;
         }},
        {"saved to the program folder",
         [] {
             SaveOutcome saved;
             saved.saved = true;
             saved.path = AppFolder::programResultsFolder() + QStringLiteral("/x.txt");
             showSaveOutcome(saved);
             return Forms::get<SaveCompleteNotice>();
         }},
        {"saved elsewhere",
         [] {
             SaveOutcome saved;
             saved.saved = true;
             saved.path = Folder + QStringLiteral("/x.txt");
             showSaveOutcome(saved);
             return Forms::get<SaveCompleteNotice>();
         }},
        {"saved for now",
         [] {
             SaveOutcome saved;
             saved.saved = true;
             saved.waiting = true;
             saved.path = QStringLiteral("/tmp/x.txt");
             saved.destination = Folder;
             saved.missingFolder = Folder;
             showSaveOutcome(saved);
             return Forms::get<SaveCompleteNotice>();
         }},
        {"not saved",
         [] {
             SaveOutcome failed;
             failed.path = Folder + QStringLiteral("/x.txt");
             failed.missingFolder = Folder;
             showSaveOutcome(failed);
             return Forms::get<SaveFailedNotice>();
         }},
        {"printed to a file",
         [] {
             showPrintOutcome({Printing::Result::SavedAsPdf, PdfFile});
             return Forms::get<PrintedToFileNotice>();
         }},
        {"not printed",
         [] {
             showPrintOutcome({Printing::Result::Failed, {}});
             return Forms::get<PrintFailedNotice>();
         }},
        {"review set-up", [] { return Forms::show<ReviewSetupWindow>(); }},
        {"no facts", [] { return Forms::show<NoFactsNotice>(); }},
        {"practice, targets",
         [] {
             return ReviewFlow::startLevel(
                 review::ReviewSession::withPool(choiceOf(2), {QStringLiteral("3  x  2 = 6")}));
         }},
        {"practice, question on the pad", [] { return practiceWithQuestion(); }},
        {"practice, verdict",
         [] {
             PracticeWindow* practice = practiceWithQuestion();
             child<PictureButton>(practice, "checkAnswerButton")->click();
             return practice;
         }},
        {"are you sure", [] { return Forms::show<ConfirmQuitNotice>(); }},
        {"harder level offer",
         [] {
             HarderLevelOffer* offer = Forms::show<HarderLevelOffer>();
             offer->offer(choiceOf(3), {[] {}, [] {}});
             return offer;
         }},
        {"easier level offer",
         [] {
             EasierLevelOffer* offer = Forms::show<EasierLevelOffer>();
             offer->offer(choiceOf(3), {[] {}, [] {}});
             return offer;
         }},
        {"marks report",
         [] {
             LevelReportWindow* report = Forms::show<LevelReportWindow>();
             report->showLevel(SampleRecords::review(Pupil, Date, QStringLiteral("03-45 PM"),
                                                     {true, false, true, false}, QStringLiteral("312"),
                                                     SampleRecords::mixedReviewRows(40, 7)));
             return report;
         }},
    };
    return all;
}

// Takes out every catalogue installed so far and installs `language`'s (none for English).
void speak(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (!language.isEmpty())
        QCOMPARE(Language::install(language), language);
}

} // namespace

class PupilWordsTest : public QObject {
    Q_OBJECT
    SeamGuard noClickGuard;
private slots:
    void init() { noClickGuard = Form::fixClickGuard(0); }
    void cleanup()
    {
        noClickGuard = {};
        FormsTesting::closeAll();
    }

    void everyWordComesFromTheCatalogues_data()
    {
        QTest::addColumn<int>("scene");
        for (int i = 0; i < scenes().size(); ++i)
            QTest::newRow(scenes().at(i).name) << i;
    }
    void everyWordComesFromTheCatalogues()
    {
        QFETCH(int, scene);
        speak(QLatin1String(Language::Pseudo));
        QWidget* window = scenes().at(scene).open();
        QVERIFY(window);
        QStringList english;
        for (const auto& [where, text] : textsOf(window)) {
            const QStringList words = englishWords(text);
            if (!words.isEmpty())
                english << QStringLiteral("%1: \"%2\" (%3)").arg(where, text, words.join(QStringLiteral(", ")));
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // The test language is 40 % longer than English: what fits in it fits in most languages; each
    // catalogue is tried too, for its own words, and English.
    void noWordIsClipped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("scene");
        for (const QString& language : {QString::fromLatin1(Language::Pseudo), QStringLiteral("de"),
                                        QStringLiteral("fr"), QStringLiteral("es"), QString()})
            for (int i = 0; i < scenes().size(); ++i)
                QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("en") : language) + QLatin1Char(' ')
                                         + QLatin1String(scenes().at(i).name)))
                    << language << i;
    }
    void noWordIsClipped()
    {
        QFETCH(QString, language);
        QFETCH(int, scene);
        speak(language);
        QWidget* window = scenes().at(scene).open();
        QVERIFY(window);
        const QStringList clipped = clippedLabels(window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // The check itself: a literal left outside the catalogues is found, the pupil's own words and
    // a message's arguments are not.
    void englishWordsAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a whole message") << Language::pseudo(QStringLiteral("Save Results")) << QStringList{};
        QTest::newRow("an argument inside")
            << Language::pseudo(QStringLiteral("Level %1, %2")).arg(3).arg(Language::pseudo(QStringLiteral("Go")))
            << QStringList{};
        QTest::newRow("a literal after it")
            << Language::pseudo(QStringLiteral("Not Saved.")) + QStringLiteral(" File: ") << QStringList{"File"};
        QTest::newRow("the pupil's name and a date") << Pupil + QLatin1Char(' ') + Date << QStringList{};
        QTest::newRow("short words and figures") << QStringLiteral("Q1) 5  X 4 = 20") << QStringList{};
        QTest::newRow("a plain literal") << QStringLiteral("Time is up!") << QStringList{"Time"};
    }
    void englishWordsAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(englishWords(text), found);
    }
};

QTEST_MAIN(PupilWordsTest)
#include "pupil_words_test.moc"
