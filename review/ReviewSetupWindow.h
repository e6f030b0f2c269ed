#pragma once
// The review set-up: operations, name and level, then a fresh practice window for that choice.
#include "core/ReviewChoice.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class ChoiceFace;
#include <functional>

class QLineEdit;

class ReviewSetupWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "ReviewSetupWindow";
    ReviewSetupWindow();

    // The operations and the level chosen so far, and the name as it stands in the box.
    review::ReviewChoice choice() const;
    // What Start does with a complete choice (the review's flow starts the level); the window
    // closes after it.
    void setOnStart(std::function<void(const review::ReviewChoice&)> onStart) { m_onStart = std::move(onStart); }

    void onCreated() override;
    void returnFocus() override;

protected:
    // Enter in the name box is Start.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(const review::ReviewChoice&)> m_onStart;
    // Every choice is one face, ticked while m_choice holds it: a check box for an operation, a radio
    // button for a level. In the order of review::OperationFace.
    std::array<ChoiceFace*, 5> operationFaces{};
    std::array<ChoiceFace*, 6> levelFaces{}; // levels 1 … 5; index 0 unused

    QLineEdit* nameBox;
    PictureButton* eraseNameButton;
    PictureButton* playAsClassButton;
    PictureButton* goBackButton;
    PictureButton* startButton;

    review::ReviewChoice m_choice;

    void createFaces();
    // A click on an operation's or a level's face, plain (ticked false) or ticked.
    void chooseOperation(review::OperationFace face, bool ticked);
    void chooseLevel(int level, bool ticked);
    // The choice a face click makes is shown, and clicks aloud with `sound` when the rule says so.
    void takeClick(const review::FaceClick& click, const QString& sound);
    // Ticks each face that m_choice holds, and no other.
    void showChoice();
    void eraseName();
    void playAsClass();
    void goBack();
    void startLevel();
};
