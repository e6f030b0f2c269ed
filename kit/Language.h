#pragma once
// The pupil's language: which catalogue of words the program speaks from. English is the
// program's own language and needs none; any other language is a catalogue compiled in
// (translations/radezo-ruda_<code>.ts), and one without a catalogue falls back to English.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Language {

// The languages the desktop asks for, most wanted first: the list in LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, the first of these three that is set (as the C library reads them).
// Codes lose their encoding and modifier ("de_DE.UTF-8@euro" is "de_DE"); "C" and "POSIX" ask
// for the program's own words.
using Environment = std::function<QByteArray(const char*)>;
QStringList desktopLanguages(const Environment& environment);
QStringList desktopLanguages();

// The languages with a catalogue in the program, by code ("de", "fr", "es", …).
QStringList catalogues();

// The first of `wanted` that has a catalogue ("de_AT" is served by "de") or is the test language,
// or an empty string for English (asked for, or nothing asked for that has a catalogue).
QString chosen(const QStringList& wanted, const QStringList& available = catalogues());

// How the language chosen from `wanted` is named to a technician: "de (Deutsch)", "English", or
// "English: no catalogue for ja".
QString describe(const QStringList& wanted);

// Installs the catalogue of `language` (a code from chosen()), and Qt's own for its dialogs, into
// the running application. An empty code, or a catalogue that does not load, leaves English.
// Returns the language in force: `language`, or empty for English.
// The code Pseudo installs the test language: every message lengthened by 40 % and given accented
// letters, so that a word the catalogues do not reach, or a place too small for a longer
// translation, shows on the screen.
QString install(const QString& language);
inline constexpr const char* Pseudo = "pseudo";

// `english` as the test language shows it: "[Ĉĥéçķ Åñšŵéŕ ~~~~]". Placeholders (%1, %n),
// mnemonics (&S) and markup (<b>) are kept as they are.
QString pseudo(const QString& english);

// The language in force (empty: English).
QString current();

} // namespace Language
