#include "timedtest/TimedTestIntro.h"

#include "core/PupilName.h"
#include "kit/NameBox.h"
#include "kit/Accessibility.h"
#include "kit/Forms.h"
#include "kit/ProgramVersion.h"
#include "kit/Twips.h"
#include "notices/NoNameNotice.h"
#include "timedtest/TimedTestWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <initializer_list>

namespace {

constexpr layout::Place Places[] = {
    {"rulesPages1", 0, 0},
    {"rulesPages2", 0, 0},
    {"rulesPages3", 0, 0},
    {"rulesPages4", 0, 0},
    {"rulesPages5", 0, 0},
    // The markers are moved by the animation; these are the first places it shows them at.
    {"purpleMarker", 380, 1150},
    {"greenMarker", 360, 1800},
    {"yellowMarker", 360, 3000},
    {"redMarker", 360, 4320},
    {"sixtySecondsPlate", 8280, 120},
    {"enterNamePrompt", 1320, 1560},
    {"nameBox", 3000, 2400, 4800, 720},
    {"playAsClassButton", 2040, 3840},
    {"goBackButton", 6360, 5880},
    {"nextButton", 8400, 5880},
    {"startTestButton", 8400, 5880},
};

} // namespace

TimedTestIntro::TimedTestIntro()
    : Form(Kind, tr("Welcome To The Grade 5 Practice Assessment - %1").arg(programShortName()),
           twips::size(10440, 7305), QStringLiteral("timedtest/test_background"))
{
    setAccessibleDescription(tr("How This Test Works"));
    useLayout(Places);
    static const char* const pageWords[] = {
        "",
        QT_TR_NOOP("How This Test Works:"),
        QT_TR_NOOP("How This Test Works: - You will be given 15 questions."),
        QT_TR_NOOP("How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) "
                   "to answer ALL of the questions."),
        QT_TR_NOOP("How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) "
                   "to answer ALL of the questions. - Please answer each question in the box / line provided."),
        QT_TR_NOOP("How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) "
                   "to answer ALL of the questions. - Please answer each question in the box / line provided. "
                   "Hint: Please answer the questions you can do easily first."),
    };
    static const char* const pageNames[] = {"",           "rulesPages1", "rulesPages2", "rulesPages3", "rulesPages4",
                                            "rulesPages5"};
    // Created first so that every other control lies over the page.
    for (int n = 1; n <= 5; ++n)
        rulesPages[n] = addPicture(pageNames[n], QStringLiteral("timedtest/intro_page%1").arg(n), tr(pageWords[n]));
    auto marker = [this](const char* name, const char* picture) {
        Picture* bar = addPicture(name, QString::fromLatin1(picture));
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        return bar;
    };
    purpleMarker = marker("purpleMarker", "timedtest/marker_purple");
    greenMarker = marker("greenMarker", "timedtest/marker_green");
    yellowMarker = marker("yellowMarker", "timedtest/marker_yellow");
    redMarker = marker("redMarker", "timedtest/marker_red");

    sixtySecondsPlate = addPicture("sixtySecondsPlate", QStringLiteral("timedtest/time60"), tr("%1 seconds").arg(60));
    enterNamePrompt =
        addPicture("enterNamePrompt", QStringLiteral("timedtest/enter_name"), tr("Please enter your name. OR"));

    nameBox = place(new QLineEdit(this), "nameBox");
    NameBox::refuseControlCharacters(nameBox);
    nameBox->setAccessibleName(tr("Your name"));
    // Back in the box, the name is read whole.
    Accessibility::readWhole(nameBox);
    nameBox->setText(tr("Student Name"));

    playAsClassButton = addButton("playAsClassButton", QStringLiteral("timedtest/class_play_button"),
                                  tr("Play As A Class"), &TimedTestIntro::playAsClass);
    goBackButton =
        addButton("goBackButton", QStringLiteral("notices/go_back_button"), tr("Go Back"), &TimedTestIntro::goBack);
    nextButton =
        addButton("nextButton", QStringLiteral("timedtest/next_button"), tr("Next"), &TimedTestIntro::askForName);
    startTestButton = addButton("startTestButton", QStringLiteral("timedtest/start_test_button"), tr("Start Test"),
                                &TimedTestIntro::startTest);

    rulesWords = new Announcer(this);
    animationTimer = makeTimer("animationTimer", 50);
    connect(animationTimer, &QTimer::timeout, this, &TimedTestIntro::animationTick);
}

void TimedTestIntro::onCreated()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{purpleMarker, greenMarker, yellowMarker, redMarker, enterNamePrompt,
                                         sixtySecondsPlate, startTestButton, playAsClassButton})
        w->hide();
    for (int n = 1; n <= 5; ++n)
        rulesPages[n]->hide();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(26);
    nameBox->setFont(font);
    nameBox->hide();
    nameBox->clear();
    m_animation = {};
    animationTimer->start();
    // Enter goes on to the name, not back to the main menu.
    nextButton->setFocus(Qt::TabFocusReason);
}

void TimedTestIntro::showPage(int page)
{
    for (int n = 1; n <= 5; ++n)
        if (n != page)
            rulesPages[n]->hide();
    rulesPages[page]->show();
}

Picture* TimedTestIntro::marker(TimedTest::Marker which) const
{
    switch (which) {
    case TimedTest::Marker::Purple: return purpleMarker;
    case TimedTest::Marker::Green: return greenMarker;
    case TimedTest::Marker::Yellow: return yellowMarker;
    case TimedTest::Marker::Red: return redMarker;
    }
    return purpleMarker;
}

void TimedTestIntro::animationTick()
{
    using TimedTest::IntroStep;
    for (const IntroStep& step : m_animation.tick()) {
        switch (step.what) {
        case IntroStep::ShowPage:
            showPage(step.value);
            // The rules are said once, whole, as the page is complete: a line at a time, each
            // would cut the one before short.
            if (step.value == 5)
                rulesWords->say(rulesPages[5]->accessibleName());
            break;
        case IntroStep::ShowMarker:
            marker(step.marker)->move(twips::pos(step.left, step.top));
            marker(step.marker)->show();
            break;
        case IntroStep::HideMarker: marker(step.marker)->hide(); break;
        case IntroStep::ShowTime60: sixtySecondsPlate->show(); break;
        case IntroStep::Stop: animationTimer->stop(); break;
        }
    }
}

void TimedTestIntro::askForName()
{
    // A marker or the 60 plate showing at this moment stays where it is.
    animationTimer->stop();
    showPage(1);
    enterNamePrompt->show();
    nameBox->show();
    playAsClassButton->show();
    nextButton->hide();
    startTestButton->show();
    nameBox->setFocus();
}

void TimedTestIntro::startTest()
{
    // Only an empty box is refused; blanks or the words "Student Name" are a name like any other.
    const QString name = nameBox->text();
    if (pupil::nameMissing(name)) {
        // Played as a class, the test starts from the introduction even if it was closed meanwhile.
        Forms::show<NoNameNotice>()->setPlayAsClass([] { Forms::get<TimedTestIntro>()->startAs(pupil::className()); });
        return;
    }
    startAs(name);
}

void TimedTestIntro::playAsClass()
{
    nameBox->setText(pupil::className());
    startTest();
}

void TimedTestIntro::startAs(const QString& name)
{
    // A test already running belongs to the pupil who started it: it ends here without results
    // and the new name gets a test of its own, from the first row of the pop-in.
    Forms::close<TimedTestWindow>();
    Forms::show<TimedTestWindow>()->begin(name);
    Forms::close(this);
}

void TimedTestIntro::goBack()
{
    Forms::close(this);
    Forms::goHome();
}

void TimedTestIntro::returnFocus()
{
    // Back from the no-name notice: to the name box.
    if (nameBox->isVisible())
        nameBox->setFocus(Qt::TabFocusReason);
}

void TimedTestIntro::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == nameBox && nameBox->isVisible()) {
        if (!event->isAutoRepeat())
            startTest();
        return;
    }
    Form::keyPressEvent(event);
}
