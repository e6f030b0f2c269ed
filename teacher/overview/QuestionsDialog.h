#pragma once
// One result's questions, opened from the table of every result: the question, the pupil's
// answer, the right answer, the verdict and, for a review, the seconds; a wrong answer in dark red.
#include "teacher/reading/ResultsReader.h"

#include <QDialog>

class QuestionsDialog : public QDialog {
    Q_OBJECT
public:
    QuestionsDialog(const ResultsReader::Result& result, QWidget* parent);
};
