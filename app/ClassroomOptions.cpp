#include "app/ClassroomOptions.h"

#include "app/ResultsFolderCheck.h"
#include "kit/Language.h"
#include "kit/ProgramVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString MuteKey = QStringLiteral("mute");
const QString FullScreenKey = QStringLiteral("fullScreen");
const QString ResultsFolderKey = QStringLiteral("resultsFolder");
const QString LanguageKey = QStringLiteral("language");
const QString LockedKey = QStringLiteral("locked");
const QString Default = QStringLiteral("default");
const QString CommandLine = QStringLiteral("command line");

// A yes-or-no value: true/false, yes/no, on/off or 1/0.
bool readSwitch(const QString& value, bool* on)
{
    const QString text = value.trimmed().toLower();
    static const QStringList yes{QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("on"),
                                 QStringLiteral("1")};
    static const QStringList no{QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("off"),
                                QStringLiteral("0")};
    if (!yes.contains(text) && !no.contains(text))
        return false;
    *on = yes.contains(text);
    return true;
}

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? QString::fromLocal8Bit(account->pw_dir) : QString();
}

// The account's own name, not what the environment claims, so that `$USER` in a school's folder
// always names the pupil who is logged in.
QString userName()
{
    const passwd* account = ::getpwuid(::geteuid());
    return account && account->pw_name ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
}

// A results folder as a school writes it: `~` at its start, `$HOME` and `$USER` (also in braces)
// stand for the user's home folder and login name, so one line can give every pupil a folder of
// their own on a server. A relative folder is made absolute from `base`; with an empty base it is
// a mistake (the settings file is read wherever the program happens to start).
bool readFolder(const QString& value, const QString& base, QString* folder, QString* why)
{
    QString text = value.trimmed();
    if (text.isEmpty()) {
        *why = QStringLiteral("is empty");
        return false;
    }
    // A folder's name ends at a NUL: the rest would be dropped without a word.
    if (text.contains(QChar(0))) {
        *why = QStringLiteral("holds a NUL character, which no folder's name can");
        return false;
    }
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        text.replace(0, 1, QStringLiteral("$HOME"));
    else if (text.startsWith(QLatin1Char('~'))) {
        *why = QStringLiteral("names another user's home (only ~ alone or ~/ is understood)");
        return false;
    }
    QString expanded;
    for (qsizetype at = 0; at < text.size();) {
        if (text.at(at) != QLatin1Char('$')) {
            expanded += text.at(at++);
            continue;
        }
        const QString rest = text.mid(at);
        QString name;
        for (const QString& known : {QStringLiteral("HOME"), QStringLiteral("USER")})
            for (const QString& written : {QLatin1Char('$') + known, QStringLiteral("${%1}").arg(known)})
                if (rest.startsWith(written)
                    && (written.endsWith(QLatin1Char('}')) || rest.size() == written.size()
                        || !(rest.at(written.size()).isLetterOrNumber()
                             || rest.at(written.size()) == QLatin1Char('_')))) {
                    name = known;
                    at += written.size();
                }
        if (name.isEmpty()) {
            *why = QStringLiteral("holds a $ other than $HOME or $USER");
            return false;
        }
        const QString meaning = name == QLatin1String("HOME") ? homeFolder() : userName();
        if (meaning.isEmpty()) {
            *why = QStringLiteral("needs $%1, which is not known").arg(name);
            return false;
        }
        expanded += meaning;
    }
    if (QDir::isRelativePath(expanded) && base.isEmpty()) {
        *why = QStringLiteral("is not a full path (start it with /, ~/ or $HOME)");
        return false;
    }
    *folder = QDir::cleanPath(QDir(base).absoluteFilePath(expanded));
    return true;
}

// Text from the file or the command line as a line on a terminal shows it whole: a control
// character (a NUL above all, which would end the line early) is shown by its picture, U+2400 on.
QString visible(const QString& text)
{
    QString shown = text;
    for (QChar& character : shown)
        if (character.unicode() < 0x20)
            character = QChar(0x2400 + character.unicode());
        else if (character.unicode() == 0x7f)
            character = QChar(0x2421);
    return shown;
}

// The settings file's text as the editor that wrote it meant it: UTF-8, with or without a
// byte-order mark, or UTF-16 as Windows Notepad saves it ("Unicode", little-endian, and "Unicode
// big endian", each with its byte-order mark). UTF-16 without a mark is told by its zero bytes:
// every second byte of a file of plain letters.
struct DecodedText {
    QString text;
    QString encoding; // empty for UTF-8, else how it was read
    bool broken = false; // some bytes are not of that encoding (each reads as U+FFFD)
};

DecodedText decodeSettings(const QByteArray& bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        skip = 3;
    else if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    } else if (bytes.size() >= 2 && bytes.size() % 2 == 0 && bytes.contains('\0')) {
        qsizetype zerosAtEven = 0;
        qsizetype zerosAtOdd = 0;
        for (qsizetype at = 0; at < bytes.size(); ++at)
            if (bytes.at(at) == '\0')
                ++(at % 2 == 0 ? zerosAtEven : zerosAtOdd);
        if (zerosAtEven == 0 && zerosAtOdd == bytes.size() / 2)
            encoding = QStringConverter::Utf16LE;
        else if (zerosAtOdd == 0 && zerosAtEven == bytes.size() / 2)
            encoding = QStringConverter::Utf16BE;
    }
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    DecodedText decoded;
    decoded.text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    // Qt's decoder takes a last odd byte of UTF-16 for U+FFFD without calling it an error.
    decoded.broken = decoder.hasError() || (encoding != QStringConverter::Utf8 && (bytes.size() - skip) % 2 != 0);
    if (encoding == QStringConverter::Utf16LE)
        decoded.encoding = QStringLiteral("UTF-16, little-endian");
    else if (encoding == QStringConverter::Utf16BE)
        decoded.encoding = QStringLiteral("UTF-16, big-endian");
    return decoded;
}

// "lines 1, 4 and 9"
QString lineNumbers(const QList<qsizetype>& lines)
{
    QStringList numbers;
    for (const qsizetype line : lines)
        numbers << QString::number(line);
    const QString last = numbers.takeLast();
    return QStringLiteral("lines %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

QString switchText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A language's code as the desktop writes it: "de", "de_DE", "pt-BR", "de_DE.UTF-8" (read as
// "de_DE"), "C" for the program's own words; or the test language.
bool readLanguage(const QString& value, QString* language)
{
    static const QRegularExpression code(
        QStringLiteral("^(?:[A-Za-z]{2,3}(?:[_-][A-Za-z0-9]{2,8})?|C|POSIX|%1)$").arg(QLatin1String(Language::Pseudo)));
    const QString plain = value.trimmed().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (!code.match(plain).hasMatch())
        return false;
    *language = plain == QLatin1String("POSIX") ? QStringLiteral("C")
                                                : QString(plain).replace(QLatin1Char('-'), QLatin1Char('_'));
    return true;
}

struct FileSettings {
    ClassroomOptions values;
    bool locked = false;
    QHash<QString, QString> from; // key → "<file>:<line>"
    QStringList mistakes;
    QString encoding; // empty for UTF-8, else how the file was read
};

// The settings file's lines: `key=value` outside any [section] (or in [General]), blank lines and
// comments (# or ;) skipped, line ends of any system. Each mistake is one line; that key keeps its
// default. A key set on more than one line takes the last line that reads right, and is reported.
FileSettings readFileSettings(const ClassroomOptions::SettingsFile& file, const ClassroomOptions& defaults)
{
    FileSettings settings;
    settings.values = defaults;
    if (!file.found)
        return settings;
    if (!file.problem.isEmpty()) {
        settings.mistakes << QStringLiteral("%1: %2; every setting keeps its default").arg(file.path, file.problem);
        return settings;
    }
    static const QStringList known{MuteKey, FullScreenKey, ResultsFolderKey, LanguageKey, LockedKey};
    const DecodedText decoded = decodeSettings(file.text);
    settings.encoding = decoded.encoding;
    if (decoded.broken)
        settings.mistakes << QStringLiteral("%1: holds bytes that are not %2 text (each reads as \uFFFD); save it as "
                                            "UTF-8 or as Unicode")
                                 .arg(file.path,
                                      decoded.encoding.isEmpty() ? QStringLiteral("UTF-8") : decoded.encoding);
    const QStringList lines = decoded.text.split(QLatin1Char('\n'));
    QHash<QString, QList<qsizetype>> setOn; // key → the lines that set it
    QHash<QString, qsizetype> heldFrom; // key → the line whose value holds
    QList<qsizetype> mistakeLine; // the line of each mistake, 0 for the whole file
    QString section;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        mistakeLine.resize(settings.mistakes.size(), index); // those of the line before
        const QString line = lines.at(index).trimmed();
        const qsizetype lineNumber = index + 1;
        const QString where = QStringLiteral("%1:%2").arg(file.path, QString::number(lineNumber));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section == QLatin1String("General"))
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            settings.mistakes
                << QStringLiteral("%1: \"%2\" is not a key=value line; ignored").arg(where, visible(line));
            continue;
        }
        QString key = line.left(equals).trimmed();
        if (!section.isEmpty())
            key.prepend(section + QLatin1Char('/'));
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (!known.contains(key)) {
            settings.mistakes << QStringLiteral("%1: unknown setting %2 (known: %3); ignored")
                                     .arg(where, visible(key), known.join(QStringLiteral(", ")));
            continue;
        }
        setOn[key] << lineNumber;
        bool readOk = false;
        QString keeps;
        if (key == ResultsFolderKey) {
            QString why;
            readOk = readFolder(value, QString(), &settings.values.resultsFolder, &why);
            if (!readOk)
                keeps = QStringLiteral("%1=%2 %3; the results folder stays %4")
                            .arg(key, visible(value), visible(why),
                                 settings.values.resultsFolder.isEmpty() ? QStringLiteral("the program's own choice")
                                                                         : visible(settings.values.resultsFolder));
        } else if (key == LanguageKey) {
            readOk = readLanguage(value, &settings.values.language);
            if (!readOk)
                keeps = QStringLiteral("%1=%2 is not a language code such as de or fr_FR; the words stay in %3")
                            .arg(key, visible(value),
                                 settings.values.language.isEmpty() ? QStringLiteral("the desktop's language")
                                                                    : settings.values.language);
        } else {
            bool* target = key == MuteKey ? &settings.values.mute
                : key == FullScreenKey    ? &settings.values.fullScreen
                                          : &settings.locked;
            readOk = readSwitch(value, target);
            if (!readOk)
                keeps = QStringLiteral("%1=%2 is not true or false; %1 stays %3")
                            .arg(key, visible(value), switchText(*target));
        }
        if (readOk) {
            settings.from.insert(key, where);
            heldFrom.insert(key, lineNumber);
        } else
            settings.mistakes << QStringLiteral("%1: %2").arg(where, keeps);
    }
    mistakeLine.resize(settings.mistakes.size(), lines.size());
    // Said at the last line that sets the key, among the other mistakes in the order of the lines.
    for (const QString& key : known) {
        const QList<qsizetype> on = setOn.value(key);
        if (on.size() < 2)
            continue;
        const QString where = QStringLiteral("%1:%2").arg(file.path, QString::number(on.last()));
        const QString which = !heldFrom.contains(key) ? QStringLiteral("none reads right, so it keeps its default")
            : heldFrom.value(key) == on.last()
            ? QStringLiteral("the last, line %1, holds").arg(on.last())
            : QStringLiteral("the last that reads right, line %1, holds").arg(heldFrom.value(key));
        const qsizetype at = std::upper_bound(mistakeLine.begin(), mistakeLine.end(), on.last()) - mistakeLine.begin();
        settings.mistakes.insert(at, QStringLiteral("%1: %2 is set on %3; %4").arg(where, key, lineNumbers(on), which));
        mistakeLine.insert(at, on.last());
    }
    return settings;
}

QString describeFileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a pipe (FIFO), not a regular file; not read");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a regular file; not read");
    return QStringLiteral("is a device or other special file, not a regular file; not read");
}

QString tooLarge(qint64 bytes)
{
    return QStringLiteral("is %1 bytes, more than a settings file's %2; not read")
        .arg(bytes)
        .arg(ClassroomOptions::MaxSettingsFileBytes);
}

// The command line without the words the parser would stop at: an option this program does not
// know ("--loud", "-x"), an option's value where it takes none ("--mute=yes"), an option that
// takes a value with none after it. After "--" every word is an argument. `dropped` says each.
QStringList withoutUnknownOptions(const QStringList& arguments, const QList<QCommandLineOption>& options,
                                  QStringList* dropped)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& word = arguments.at(at);
        if (word == QLatin1String("--")) {
            kept += arguments.mid(at);
            break;
        }
        if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            kept << word;
            continue;
        }
        // One dash: one-letter options, and this program has a single one (-h).
        const bool longForm = word.startsWith(QLatin1String("--"));
        const QString body = word.mid(longForm ? 2 : 1);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = longForm ? body.left(equals) : body;
        const auto known = std::find_if(options.begin(), options.end(), [&](const QCommandLineOption& option) {
            return option.names().contains(name) && (longForm || name.size() == 1);
        });
        if (known == options.end()) {
            *dropped << QStringLiteral("unknown option %1").arg(visible(word));
            continue;
        }
        const bool takesValue = !known->valueName().isEmpty();
        if (!takesValue && longForm && equals >= 0) {
            *dropped << QStringLiteral("%1 (--%2 takes no value)").arg(visible(word), name);
            continue;
        }
        if (takesValue && equals < 0 && at + 1 == arguments.size()) {
            *dropped << QStringLiteral("%1 without its %2").arg(visible(word), known->valueName());
            continue;
        }
        kept << word;
        if (takesValue && equals < 0)
            kept << arguments.at(++at);
    }
    return kept;
}

// What --help and --check-settings say to a person, in the language in force; the keys, values and
// the mistakes (which quote the file) stay as they are.
class Words {
    Q_DECLARE_TR_FUNCTIONS(ClassroomOptions)
};

// What --check-settings prints: where the file is, each setting in force with where it came from
// ("default", "<file>:<line>" or "command line"), the options a lock ignored, every mistake.
QString settingsReport(const ClassroomOptions::SettingsFile& file, const QString& encoding,
                       const ClassroomOptions& options, bool locked, const QHash<QString, QString>& from,
                       const QStringList& ignored, const QStringList& mistakes)
{
    const auto line = [&](const QString& key, const QString& value) {
        return QStringLiteral("%1=%2  (%3)\n").arg(key, visible(value), from.value(key, Default));
    };
    QString text = Words::tr("Settings file: %1%2")
                       .arg(file.path,
                            !file.found              ? Words::tr(" (there is none)")
                                : encoding.isEmpty() ? QString()
                                                     : Words::tr(" (read as %1)").arg(encoding))
        + QLatin1Char('\n');
    text += line(MuteKey, switchText(options.mute));
    text += line(FullScreenKey, switchText(options.fullScreen));
    text += line(ResultsFolderKey,
                 options.resultsFolder.isEmpty()
                     ? Words::tr("(none: the program's folder, or ~/Documents/Radezo Ruda for an installed program)")
                     : options.resultsFolder);
    text += line(LanguageKey,
                 options.language.isEmpty()
                     ? Words::tr("(none: the desktop's, %1)").arg(Language::describe(Language::desktopLanguages()))
                     : Language::describe({options.language}));
    text += line(LockedKey, switchText(locked));
    for (const QString& note : ignored)
        text += note + QLatin1Char('\n');
    text += (mistakes.isEmpty() ? Words::tr("Mistakes: none") : Words::tr("Mistakes:")) + QLatin1Char('\n');
    for (const QString& mistake : mistakes)
        text += QStringLiteral("  ") + mistake + QLatin1Char('\n');
    return text;
}

} // namespace

QString ClassroomOptions::settingsFilePath()
{
    const QString name = QStringLiteral("/%1/%2.conf").arg(QLatin1String(Organisation), QLatin1String(Application));
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    for (const QString& folder : folders) {
        struct stat status { };
        if (::lstat(QFile::encodeName(folder + name).constData(), &status) == 0)
            return folder + name;
    }
    return folders.first() + name;
}

ClassroomOptions::SettingsFile ClassroomOptions::readSettingsFile(const QString& path)
{
    SettingsFile file;
    file.path = path;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status { };
    if (::stat(encoded.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return file;
        file.found = true;
        file.problem = QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return file;
    }
    file.found = true;
    if (!S_ISREG(status.st_mode)) {
        file.problem = describeFileKind(status.st_mode);
        return file;
    }
    if (status.st_size > MaxSettingsFileBytes) {
        file.problem = tooLarge(status.st_size);
        return file;
    }
    // Opened without waiting, and checked again once open: something else may have been put there
    // since the look above.
    const int descriptor = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        file.problem = QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return file;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.problem = describeFileKind(status.st_mode);
        ::close(descriptor);
        return file;
    }
    QByteArray text(MaxSettingsFileBytes + 1, Qt::Uninitialized);
    qint64 length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(descriptor, text.data() + length, size_t(text.size() - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            file.problem = QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            break;
        }
        if (got == 0)
            break;
        length += got;
    }
    ::close(descriptor);
    if (file.problem.isEmpty() && length > MaxSettingsFileBytes)
        file.problem = tooLarge(length);
    if (file.problem.isEmpty())
        file.text = text.left(length);
    return file;
}

ClassroomOptions::Reading ClassroomOptions::read(const QStringList& arguments, const SettingsFile& file,
                                                 ClassroomOptions* options)
{
    Reading reading;
    const auto fail = [&](const QString& message) {
        reading.action = Action::PrintAndExit;
        reading.exitStatus = 2;
        reading.error = message;
        return reading;
    };

    // The system-wide file first: what it sets right holds, the rest keeps its default.
    const FileSettings fromFile = readFileSettings(file, *options);
    options->mute = fromFile.values.mute;
    options->fullScreen = fromFile.values.fullScreen;
    options->resultsFolder = fromFile.values.resultsFolder;
    options->language = fromFile.values.language;
    QHash<QString, QString> from = fromFile.from;
    reading.warnings = fromFile.mistakes;

    // Then the command line over it.
    QCommandLineParser parser;
    // The options' names and the value names (FOLDER, CODE, …) stay as they are typed.
    parser.setApplicationDescription(
        Words::tr("Mental arithmetic drills for pupils: a 60-second timed test and a facts review."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Words::tr("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), Words::tr("Show the program's version."));
    const QCommandLineOption mute(QStringLiteral("mute"), Words::tr("Play no sound cues."));
    const QCommandLineOption sound(QStringLiteral("sound"), Words::tr("Play the sound cues (the default)."));
    const QCommandLineOption fullScreen(QStringLiteral("full-screen"),
                                        Words::tr("Show every window scaled up to fill the screen."));
    const QCommandLineOption windowed(QStringLiteral("windowed"),
                                      Words::tr("Show windows at their own size (the default)."));
    const QCommandLineOption results(QStringLiteral("results-folder"),
                                     Words::tr("Save results into FOLDER (created when missing)."),
                                     QStringLiteral("FOLDER"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        Words::tr("Show the words in language CODE (de, fr, es …; en for English) instead of the desktop's."),
        QStringLiteral("CODE"));
    const QCommandLineOption overview(
        QStringLiteral("overview"),
        Words::tr("Open the class overview of FOLDER (default: the results folder and "
                  "~/Documents/Radezo Ruda, where results go when it cannot be written)."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 Words::tr("With --overview: write its table as CSV to standard output."));
    const QCommandLineOption pupilPages(
        QStringLiteral("pupil-pages"),
        Words::tr("With --overview: write each pupil's page, one sheet each, into the PDF file FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption pupil(
        QStringLiteral("pupil"),
        Words::tr("With --pupil-pages: only the page of the pupil named NAME (letter case and accents aside)."),
        QStringLiteral("NAME"));
    const QCommandLineOption classPage(
        QStringLiteral("class-page"),
        Words::tr("With --overview: write the class page (a line per pupil) into the PDF file FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption checkSettings(
        QStringLiteral("check-settings"),
        Words::tr("Print the settings in force, where each comes from, and every mistake in them."));
    const QList<QCommandLineOption> everyOption{help,       version, mute,      sound,        fullScreen,
                                                windowed,   results, language,  overview,     csv,
                                                pupilPages, pupil,   classPage, checkSettings};
    parser.addOptions(everyOption);
    parser.addPositionalArgument(QStringLiteral("FOLDER"), Words::tr("With --overview: the folder to read."),
                                 QStringLiteral("[FOLDER]"));
    // Under a lock a mistake typed on the command line (a kiosk's launcher with a typo) never keeps
    // the pupils out: the locked settings hold anyway, so the mistake is left out with a line on
    // standard error and the program starts. Unlocked, it ends the program with exit status 2.
    const bool locked = fromFile.locked;
    QStringList typed; // under a lock: each mistake left out
    const auto leftOut = [&](const QString& what) {
        typed << QStringLiteral("%1 ignored: the settings are locked by %2").arg(what, from.value(LockedKey));
    };
    QStringList words = arguments;
    if (locked) {
        QStringList dropped;
        words = withoutUnknownOptions(arguments, everyOption, &dropped);
        for (const QString& what : dropped)
            leftOut(what);
    }
    if (!parser.parse(words)) {
        if (!locked)
            return fail(parser.errorText() + QStringLiteral("\nTry --help."));
        // Nothing else makes the parser fail, but should something, the lock holds whole.
        leftOut(QStringLiteral("the command line (%1)").arg(visible(parser.errorText())));
        parser.parse(arguments.mid(0, 1));
    }
    QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && (!parser.isSet(overview) || positional.size() > 1)) {
        if (!locked)
            return fail(QStringLiteral("unexpected argument: %1\nTry --help.").arg(positional.last()));
        for (const QString& word : positional.mid(parser.isSet(overview) ? 1 : 0))
            leftOut(QStringLiteral("unexpected argument %1").arg(visible(word)));
        positional = positional.mid(0, parser.isSet(overview) ? 1 : 0);
    }
    bool csvAsked = parser.isSet(csv);
    if (csvAsked && !parser.isSet(overview)) {
        if (!locked)
            return fail(QStringLiteral("--csv goes with --overview"));
        leftOut(QStringLiteral("--csv without --overview"));
        csvAsked = false;
    }
    // The teacher's pages: a mistake in them is always said, as they write a file for the teacher.
    for (const QCommandLineOption* pages : {&pupilPages, &classPage}) {
        if (parser.isSet(*pages) && !parser.isSet(overview))
            return fail(QStringLiteral("--%1 goes with --overview").arg(pages->names().first()));
        if (parser.values(*pages).size() > 1 || (parser.isSet(*pages) && parser.value(*pages).isEmpty()))
            return fail(QStringLiteral("--%1 takes one file name").arg(pages->names().first()));
    }
    if (parser.isSet(pupil) && !parser.isSet(pupilPages))
        return fail(QStringLiteral("--pupil goes with --pupil-pages"));
    if (parser.values(pupil).size() > 1 || (parser.isSet(pupil) && parser.value(pupil).trimmed().isEmpty()))
        return fail(QStringLiteral("--pupil takes one name"));
    if (csvAsked && (parser.isSet(pupilPages) || parser.isSet(classPage)))
        return fail(QStringLiteral("--csv and the pages cannot both be written"));
    options->overview = parser.isSet(overview);
    options->csv = csvAsked;
    const auto filePath = [](const QString& given) {
        return given.isEmpty() ? QString() : QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(given));
    };
    options->pupilPages = filePath(parser.value(pupilPages));
    options->pupil = parser.value(pupil);
    options->classPage = filePath(parser.value(classPage));
    if (!positional.isEmpty())
        options->overviewFolder = QDir::cleanPath(QDir(positional.first()).absolutePath());
    if (parser.isSet(help)) {
        reading = Reading{};
        reading.action = Action::PrintAndExit;
        // The usage line names the program as it is called, wherever it was started from (the
        // parser would write "<executable_name>" before the application object exists).
        QString usage = parser.helpText();
        // The parser names the program as it was called (argv[0]) once the application object is
        // there, "<executable_name>" before; in any language's usage line.
        const QString called = QCoreApplication::instance() && !QCoreApplication::arguments().isEmpty()
            ? QCoreApplication::arguments().constFirst()
            : QStringLiteral("<executable_name>");
        const qsizetype nameStart = usage.indexOf(called);
        if (!called.isEmpty() && nameStart >= 0 && nameStart < usage.indexOf(QLatin1Char('\n')))
            usage.replace(nameStart, called.size(), QLatin1String(Application));
        reading.output = usage + QLatin1Char('\n')
            + Words::tr("A school sets the same switches for every user in the file\n"
                        "%1, for example:")
                  .arg(QStringLiteral("/etc/xdg/%1/%2.conf")
                           .arg(QLatin1String(Organisation), QLatin1String(Application)))
            + QStringLiteral("\n\n  mute=true\n  fullScreen=true\n  resultsFolder=/srv/results/$USER\n  language=de\n"
                             "  locked=true\n\n")
            + Words::tr("An option given here wins over the file, unless the file says locked=true.\n"
                        "A mistake in the file is reported and that setting keeps its default;\n"
                        "--check-settings lists them all.")
            + QLatin1Char('\n');
        return reading;
    }
    if (parser.isSet(version)) {
        reading = Reading{};
        reading.action = Action::PrintAndExit;
        reading.output = QStringLiteral("radezo-ruda %1\n").arg(programVersion());
        return reading;
    }
    // Under a lock these options are left out below whatever their values: no mistake in them
    // matters then.
    if (!locked && parser.isSet(mute) && parser.isSet(sound))
        return fail(QStringLiteral("--mute and --sound cannot both be given"));
    if (!locked && parser.isSet(fullScreen) && parser.isSet(windowed))
        return fail(QStringLiteral("--full-screen and --windowed cannot both be given"));
    if (!locked && parser.values(results).size() > 1)
        return fail(QStringLiteral("--results-folder is given more than once"));
    QString folder;
    QString why;
    if (!locked && parser.isSet(results) && !readFolder(parser.value(results), QDir::currentPath(), &folder, &why))
        return fail(QStringLiteral("--results-folder %1 %2").arg(parser.value(results), why));
    QString languageCode;
    if (!locked && parser.values(language).size() > 1)
        return fail(QStringLiteral("--language is given more than once"));
    if (!locked && parser.isSet(language) && !readLanguage(parser.value(language), &languageCode))
        return fail(
            QStringLiteral("--language %1 is not a language code such as de or fr_FR").arg(parser.value(language)));

    // A locked file's settings hold whatever the command line says; the pupil is told.
    QStringList ignored;
    const auto take = [&](bool given, const QString& option, const QString& key, const auto& apply) {
        if (!given)
            return;
        if (fromFile.locked) {
            ignored << QStringLiteral("%1 ignored: the settings are locked by %2").arg(option, from.value(LockedKey));
            return;
        }
        apply();
        from.insert(key, CommandLine);
    };
    take(parser.isSet(mute) || parser.isSet(sound),
         parser.isSet(mute) ? QStringLiteral("--mute") : QStringLiteral("--sound"), MuteKey,
         [&] { options->mute = parser.isSet(mute); });
    take(parser.isSet(fullScreen) || parser.isSet(windowed),
         parser.isSet(fullScreen) ? QStringLiteral("--full-screen") : QStringLiteral("--windowed"), FullScreenKey,
         [&] { options->fullScreen = parser.isSet(fullScreen); });
    take(parser.isSet(results), QStringLiteral("--results-folder"), ResultsFolderKey,
         [&] { options->resultsFolder = folder; });
    take(parser.isSet(language), QStringLiteral("--language"), LanguageKey, [&] { options->language = languageCode; });

    if (parser.isSet(checkSettings)) {
        reading.warnings += typed;
        reading.output =
            settingsReport(file, fromFile.encoding, *options, fromFile.locked, from, ignored, reading.warnings);
        const ResultsFolderCheck folderCheck = checkResultsFolder(options->resultsFolder);
        reading.output += folderCheck.report;
        reading.action = Action::PrintAndExit;
        reading.exitStatus = reading.warnings.isEmpty() && folderCheck.fine ? 0 : 2;
        reading.warnings.clear();
        return reading;
    }
    reading.warnings += typed;
    reading.warnings += ignored;
    return reading;
}
