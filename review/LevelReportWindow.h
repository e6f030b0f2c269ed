#pragma once
// The marks report at the end of a review level: every question asked with the pupil's answer,
// the right answer, the verdict and the seconds, the score and the time; it prints and saves.
#include "kit/Form.h"
#include "kit/Pictures.h"
#include "kit/ResultsSaving.h"
#include "core/ReviewResultsFile.h"

#include <QLabel>

#include <array>

class LevelReportWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "LevelReportWindow";
    static constexpr int Rows = ReviewResultsFile::MostRows;
    static constexpr int WidthTwips = 14595;
    // The printed page: the client area left of the button column.
    static constexpr int PageWidthTwips = 12570;
    static constexpr int HeightTwips = 8160;

    LevelReportWindow();

    void onCreated() override;

    // Shows a level's record as it comes: its date, rows, score, time and name.
    void showLevel(ReviewResultsFile::Record level);
    // What the report shows and the results file is made of.
    const ReviewResultsFile::Record& record() const { return m_record; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* pupilNameLabel;
    QLabel* dateLabel;
    QLabel* timeTakenLabel;
    QLabel* scoreLabel;
    QLabel* totalLabel;

    // Rows 1 … 40 (index 0 unused): 1 … 20 down the left block, 21 … 40 down the right.
    std::array<QLabel*, Rows + 1> questionCells{};
    std::array<QLabel*, Rows + 1> answerCells{};
    std::array<QLabel*, Rows + 1> rightAnswerCells{};
    std::array<QLabel*, Rows + 1> verdictCells{};
    std::array<QLabel*, Rows + 1> secondsCells{};

    PictureButton* saveButton;
    PictureButton* printButton;
    PictureButton* exitButton;

    ReviewResultsFile::Record m_record;
    // Save Results: off the window's thread; a save again replaces this window's file, and no other.
    ResultsSaving::WindowSaving m_saving{this};

    void createHeader();
    void createColumnHeadings();
    void createRows();
    // A label at its place from the layout table, or at `place` (a row's cell).
    QLabel* addLabel(const char* name, const QString& text);
    QLabel* addLabel(const QString& name, const QString& text, const QRect& place);
    // Writes the record's rows into rows 1 … count and hides every later row, so a short level
    // never shows or saves rows it did not have.
    void showRows(int count);

    void saveReport();
    void printReport();
    void closeReport();
};
