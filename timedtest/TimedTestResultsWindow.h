#pragma once
// The results window of the timed test: every answer beside the right one, the score, the time
// taken, the date; it prints and saves the results for the teacher.
#include "kit/Form.h"
#include "kit/Pictures.h"
#include "kit/ResultsSaving.h"
#include "core/TimedTestResults.h"

#include <array>

class QLabel;

class TimedTestResultsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "TimedTestResultsWindow";
    TimedTestResultsWindow();

    // Shows a marked test; the window prints and saves exactly this record. A screen reader hears
    // the score as the window opens, after "Time is up!" when the clock ran out.
    void showResults(const TimedTest::Results& results, bool timeRanOut = false);
    const TimedTest::Results& results() const { return m_results; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label in the window's type, not yet placed.
    QLabel* makeLabel(const QString& caption);
    void saveResultsFile();
    void printResults();
    void closeResults();

    QLabel* pupilNameLabel;
    QLabel* timeTakenCaption;
    QLabel* secondsTakenLabel;
    QLabel* secondsWordLabel;
    QLabel* dateLabel;
    QLabel* numberCorrectCaption;
    QLabel* scoreLabel;
    QLabel* outOfLabel;
    QLabel* totalLabel;
    QLabel* questionHeading;
    QLabel* answerHeading;
    QLabel* correctAnswerHeading;
    QLabel* verdictHeading;
    // Rows 1 … 15 at index 1 … 15.
    std::array<QLabel*, TimedTest::Rows + 1> questionLabels{};
    std::array<QLabel*, TimedTest::Rows + 1> answerLabels{};
    std::array<QLabel*, TimedTest::Rows + 1> correctAnswerLabels{};
    std::array<QLabel*, TimedTest::Rows + 1> verdictLabels{};

    PictureButton* saveButton;
    PictureButton* printButton;
    PictureButton* exitButton;

    TimedTest::Results m_results;
    // Save Results: off the window's thread; a save again replaces this window's file, and no other.
    ResultsSaving::WindowSaving m_saving{this};
};
