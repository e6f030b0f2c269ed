/*
 * Picks and installs the translation catalogue the program speaks from. desktopLanguages reads the
 * locale variables the way the C library does, catalogues lists the compiled-in .qm resources, and
 * chosen matches the two. install then loads the result, together with Qt's own translations, and
 * records it in a file-level variable that current returns. The test language needs no catalogue:
 * its translator rewrites every source text through pseudo.
 */
#include "kit/Language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cmath>

namespace {

// Empty until an install succeeds; a later failed install leaves it unchanged.
QString g_current;

// The test language, for every message of every context.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return Language::pseudo(QString::fromUtf8(sourceText));
    }
    // Reports content although nothing is loaded, so it is not treated as an empty translator.
    bool isEmpty() const override { return false; }
};

// "de_DE.UTF-8@euro" -> "de_DE"; "" for C and POSIX, which ask for no translation.
QString plainCode(QString code)
{
    // Encoding is cut first, then modifier: "sr_RS@latin" becomes "sr_RS".
    code = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    if (code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return {};
    return code;
}

} // namespace

namespace Language {

QStringList desktopLanguages(const Environment& environment)
{
    QStringList wanted;
    const auto add = [&wanted](const QString& code) {
        const QString plain = plainCode(code);
        if (!plain.isEmpty() && !wanted.contains(plain))
            wanted << plain;
    };
    // The C library reads LANGUAGE only when a locale is set at all: LANGUAGE with LANG=C is ignored.
    QString locale;
    // The first non-empty variable wins: with LC_ALL unset and LC_MESSAGES=fr_FR.UTF-8, LANG is
    // never read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    // LANGUAGE=de:fr with LANG=en_GB gives de, fr, en_GB; with LANG=C the list stays empty.
    if (!plainCode(locale).isEmpty())
        for (const QString& code : QString::fromLocal8Bit(environment("LANGUAGE")).split(QLatin1Char(':')))
            add(code);
    // add skips empty and repeated codes, so the locale already named in LANGUAGE is not listed
    // twice.
    add(locale);
    return wanted;
}

QStringList desktopLanguages()
{
    return desktopLanguages([](const char* name) { return qgetenv(name); });
}

QStringList catalogues()
{
    QStringList codes;
    static const QRegularExpression name(QStringLiteral("^radezo-ruda_(.+)\\.qm$"));
    QDirIterator it(QStringLiteral(":/i18n"));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = name.match(it.nextFileInfo().fileName());
        if (match.hasMatch())
            codes << match.captured(1);
    }
    // Sorted so the result does not depend on the order in which the resource directory is walked.
    codes.sort();
    return codes;
}

QString chosen(const QStringList& wanted, const QStringList& available)
{
    for (const QString& code : wanted) {
        // English ends the search even when a later entry has a catalogue: "en_US", "de" gives
        // English.
        if (code == QLatin1String("en") || code.startsWith(QLatin1String("en_")))
            return {};
        if (code == QLatin1String(Pseudo))
            return code;
        if (available.contains(code))
            return code;
        // The exact code is tried first, then its language alone, so "de_AT" is served by "de"
        // when only "de" exists.
        const QString language = code.section(QLatin1Char('_'), 0, 0);
        if (available.contains(language))
            return language;
    }
    return {};
}

QString describe(const QStringList& wanted)
{
    const QString language = chosen(wanted);
    if (language == QLatin1String(Pseudo))
        return QCoreApplication::translate("Language", "the test language");
    if (!language.isEmpty())
        return QStringLiteral("%1 (%2)").arg(language, QLocale(language).nativeLanguageName());
    const QString first = wanted.value(0);
    // Tells English that was asked for apart from English by fallback, which names the wanted
    // codes.
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("en")
        || first.startsWith(QLatin1String("en_")))
        return QCoreApplication::translate("Language", "English");
    return QCoreApplication::translate("Language", "English: no catalogue for %1")
        .arg(wanted.join(QStringLiteral(", ")));
}

QString install(const QString& language)
{
    // With no code or no application nothing is installed, and the language already in force is
    // returned.
    if (language.isEmpty() || !QCoreApplication::instance())
        return g_current;
    if (language == QLatin1String(Pseudo)) {
        QCoreApplication::installTranslator(new PseudoTranslator(QCoreApplication::instance()));
        return g_current = language;
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    // A catalogue that fails to load is deleted, and the previous language stays in force.
    if (!own->load(QStringLiteral(":/i18n/radezo-ruda_%1.qm").arg(language))) {
        delete own;
        return g_current;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own words (the print and save dialogs, the standard buttons), from the desktop's
    // translations when they are installed.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Qt's translations are optional: if they are missing, the program's catalogue stays installed
    // alone.
    if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    g_current = language;
    return g_current;
}

QString pseudo(const QString& english)
{
    static const QString plain = QStringLiteral("ACEGHIJKLNOSUWYZaceghijklnosuwyz");
    static const QString accented = QStringLiteral("ÅĈÉĜĤÎĴĶĻÑÖŠÛŴÝŽåçéĝĥîĵķļñöšûŵýž");
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english.at(i);
        // %1, %n and &S stay whole; so does markup.
        if ((c == QLatin1Char('%') || c == QLatin1Char('&')) && i + 1 < english.size()) {
            out += c;
            out += english.at(++i);
            continue;
        }
        if (c == QLatin1Char('<')) {
            // A '<' with no later '>' is treated as an ordinary character.
            const qsizetype end = english.indexOf(QLatin1Char('>'), i);
            if (end > i) {
                out += english.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        // Both strings list their letters in the same order, so one index maps each letter; any
        // other character passes through.
        const qsizetype at = plain.indexOf(c);
        out += at >= 0 ? accented.at(at) : c;
    }
    // 40 % longer in all: the brackets and a tail of tildes.
    const int tail = qMax(1, int(std::ceil(english.size() * 1.4)) - int(english.size()) - 3);
    out += QLatin1Char(' ') + QString(tail, QLatin1Char('~')) + QLatin1Char(']');
    return out;
}

QString current()
{
    return g_current;
}

} // namespace Language
