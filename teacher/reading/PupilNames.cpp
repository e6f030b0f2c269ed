#include "teacher/reading/PupilNames.h"

#include <QCollator>
#include <QLocale>

namespace PupilNames {

QString key(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString searchKey(const QString& name)
{
    // Letters split from their accents, and the accents left out.
    const QString split = key(name).normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(split.size());
    for (const QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.normalized(QString::NormalizationForm_C);
}

int compare(const QString& a, const QString& b)
{
    // A desktop with no language set (the "C" locale) still sorts accented letters among the
    // others, as the common order of the Latin alphabet does.
    const QLocale desktop = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    // One collator per thread: a collator is not to be shared between threads.
    thread_local QCollator collator = [&desktop] {
        QCollator made{desktop};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        return made;
    }();
    if (collator.locale() != desktop)
        collator.setLocale(desktop);
    const int order = collator.compare(a.trimmed(), b.trimmed());
    return order != 0 ? order : QString::compare(a, b);
}

} // namespace PupilNames
