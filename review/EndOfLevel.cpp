// The end of a review level: the marks report takes over the record and the practice window goes.
#include "review/PracticeWindow.h"

#include "core/Clock.h"
#include "kit/Forms.h"
#include "review/LevelReportWindow.h"

void PracticeWindow::EndLVL()
{
    if (!m_session.levelEnded())
        return;

    // A report still open from an earlier level would otherwise be filled again, keeping its old
    // date and time and so saving over that level's file.
    Forms::close<LevelReportWindow>();
    ReviewResultsFile::Record record = m_session.record();
    ReviewResultsFile::setDate(record, Clock::now());
    Forms::show<LevelReportWindow>()->showLevel(record);
    Forms::close(this);
}
