// The end of a review level: the marks report takes over the record and the practice window goes.
#include "review/MentalReview2.h"

#include "kit/Forms.h"
#include "review/LVLMarks.h"

void MentalReview2::EndLVL()
{
    if (!m_session.levelEnded())
        return;

    // A report still open from an earlier level would otherwise be filled again, keeping its old
    // date and time and so saving over that level's file.
    Forms::close<LVLMarks>();
    Forms::show<LVLMarks>()->showLevel(m_session.record());
    Forms::close(this);
}
