#pragma once
// The test introduction: the rules page builds up line by line, then the pupil gives a name (or
// plays as a class) and the test starts.
#include "core/TimedTestIntroSchedule.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class Announcer;
class QLineEdit;
class QTimer;

class TimedTestIntro : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "TimedTestIntro";
    TimedTestIntro();

    const TimedTest::IntroAnimation& animation() const { return m_animation; }
    // Starts the test for `name` (as typed, or the class) and closes the introduction.
    void startAs(const QString& name);

    void onCreated() override;
    void returnFocus() override;

protected:
    // Enter in the name box is Start Test.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void animationTick();
    void askForName();
    void startTest();
    void playAsClass();
    void goBack();
    void showPage(int page);
    Picture* marker(TimedTest::Marker which) const;

    // The rules page at its five stages, rulesPages[1] … rulesPages[5].
    std::array<Picture*, 6> rulesPages{};
    // Says the rules as the page is complete.
    Announcer* rulesWords;
    Picture* purpleMarker;
    Picture* greenMarker;
    Picture* yellowMarker;
    Picture* redMarker;
    Picture* sixtySecondsPlate;
    Picture* enterNamePrompt;
    QLineEdit* nameBox;
    PictureButton* playAsClassButton;
    PictureButton* startTestButton;
    PictureButton* nextButton;
    PictureButton* goBackButton;
    QTimer* animationTimer;

    TimedTest::IntroAnimation m_animation;
};
