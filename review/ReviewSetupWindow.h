#pragma once
// The review set-up: operations, name and level, then a fresh practice window for that choice.
#include "core/ReviewChoice.h"
#include "kit/Form.h"
#include "kit/Pictures.h"

#include <array>

class QLineEdit;

class ReviewSetupWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "ReviewSetupWindow";
    ReviewSetupWindow();

    // Every choice is a plain picture with its ticked twin on top at the same place; the ticked
    // one shows what `choice()` holds.
    PictureButton* AdditionFact;
    PictureButton* AdditionFactSELECT;
    PictureButton* SubtractionFact;
    PictureButton* SubtractionFactSELECT;
    PictureButton* MultiplicationFact;
    PictureButton* MultiplicationFactSELECT;
    PictureButton* DivisionFact;
    PictureButton* DivisionFactSELECT;
    PictureButton* AllFact;
    PictureButton* AllFactSELECT;
    // Presentation choices below the client area; questions are always shown as numerals.
    PictureButton* NumberFact;
    PictureButton* NumberFactSELECT;
    PictureButton* BaseTenFact;
    PictureButton* BaseTenFactSELECT;
    std::array<PictureButton*, 6> Lvl{}; // 1..5
    std::array<PictureButton*, 6> LvlSELECT{}; // 1..5

    Picture* FactsBack;
    Picture* TypeBack;
    Picture* ChooseLevelBack;
    QLineEdit* StudentNameTXT;
    PictureButton* EraseName;
    PictureButton* PlayAsAClass;
    PictureButton* STARTButton;
    PictureButton* GoBackButton;

    // The operations and the level chosen so far, and the name as it stands in the box.
    practice::ReviewChoice choice() const;

    void Form_Load() override;
    void OptionsSetup();

    // A plain operation face: that operation joins the ones already chosen; all facts replaces
    // the four. Any ticked operation face clears every operation.
    void chooseOperation(bool practice::ReviewChoice::*operation);
    void clearOperations(bool withSound);
    void Lvl_Click(int level);
    void LvlSELECT_Click(int level);
    void EraseName_Click();
    void PlayAsAClass_Click();
    void GoBackButton_Click();
    void STARTButton_Click();

    void returnFocus() override;

protected:
    // Enter in the name box is Start.
    void keyPressEvent(QKeyEvent* event) override;

private:
    practice::ReviewChoice m_choice;
    // Shows each choice's plain or ticked face as m_choice says.
    void showChoice();
};
