#pragma once
// A pupil named by the teacher, as on the command line's --pupil: the one pupil whose name is the
// name typed, letter case and accents aside ("elodie" is Élodie), never a pupil whose name merely
// holds it ("Anna" is not Hannah).
#include <QString>
#include <QStringList>

namespace PupilChoice {

// The name with letter case, accents and the blanks around it set aside: "  Élodie" is "elodie".
QString looseKey(const QString& name);

struct Choice {
    QString pupil; // the pupil's name as given in `pupils`; empty when none or several fit
    QStringList near; // when none fits: names like the one typed; when several: those that fit
    bool several = false; // more than one pupil has the name typed
};

// The pupil of `pupils` (their names, one spelling each) that `typed` names.
Choice choose(const QString& typed, const QStringList& pupils);

} // namespace PupilChoice
