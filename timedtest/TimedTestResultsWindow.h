#pragma once
// The results window of the timed test: every answer beside the right one, the score, the time
// taken, the date; it prints and saves the results for the teacher.
#include "kit/Form.h"
#include "kit/Pictures.h"
#include "core/ResultsFile.h"
#include "core/TimedTestResults.h"

#include <array>

class QLabel;

class TimedTestResultsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "TimedTestResultsWindow";
    TimedTestResultsWindow();

    QLabel* StudentNamELBL;
    QLabel* TimeLBL;
    QLabel* MyTime;
    QLabel* Label1;
    QLabel* DateLBL;
    QLabel* NumberCorrect;
    QLabel* ScoreLBL;
    QLabel* Label3;
    QLabel* TotalLBL;
    QLabel* Label4;
    QLabel* YourAns;
    QLabel* Label5;
    QLabel* Label6;
    // Rows 1 … 15 at index 1 … 15.
    std::array<QLabel*, 16> Q{};
    std::array<QLabel*, 16> Ans{};
    std::array<QLabel*, 16> Cans{};
    std::array<QLabel*, 16> Correct{};

    PictureButton* SaveResults;
    PictureButton* PrintResults;
    PictureButton* ExitButton;

    // Shows a marked test; the window prints and saves exactly this record.
    void showResults(const TimedTest::Results& results);
    const TimedTest::Results& results() const { return m_results; }

    void SaveResults_Click();
    void PrintResults_Click();
    void ExitButton_Click();

    // Client widths in pixels: the whole window, and the part that goes on paper.
    static int fullWidth();
    static int printWidth();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label in the window's type, not yet placed.
    QLabel* makeLabel(const QString& caption);

    TimedTest::Results m_results;
    // What this window saved last: a save again replaces that file, and no other.
    SaveOutcome m_lastSave;
};
