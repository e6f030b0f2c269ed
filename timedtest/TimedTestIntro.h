#pragma once
// The test introduction: the rules page builds up line by line, then the pupil gives a name (or
// plays as a class) and the test starts.
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class QLineEdit;
class QTimer;

class TimedTestIntro : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "TimedTestIntro";
    TimedTestIntro();

    // The rules page at its five stages, IMG[1] … IMG[5].
    std::array<Picture*, 6> IMG{};
    Picture* Purple;
    Picture* Green;
    Picture* Yellow;
    Picture* Red;
    Picture* Time60;
    Picture* EnterName;
    QLineEdit* StudentNameTXT;
    PictureButton* ClassPlayButton;
    PictureButton* STARTButton;
    PictureButton* NextButton;
    PictureButton* GoBackButton;
    QTimer* ScrollTime;
    QString ScrollCount = QStringLiteral("0");

    void Form_Load() override;
    void ScrollTime_Timer();
    void NextButton_Click();
    void STARTButton_Click();
    void ClassPlayButton_Click();
    void GoBackButton_Click();
    // Starts the test for `name` (as typed, or "Class") and closes the introduction.
    void startAs(const QString& name);

    void returnFocus() override;

protected:
    // Enter in the name box is Start Test.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPage(int page);
};
