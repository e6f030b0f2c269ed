#pragma once
// The switches a school sets for a classroom: on the command line, or once for every user in the
// system-wide settings file. An option on the command line wins over the file, unless the school
// locked the file's settings. A mistake in the file never stops the program: it is reported on
// standard error and that setting keeps its default.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct ClassroomOptions {
    bool mute = false; // no sound cue plays
    bool fullScreen = false; // every window scaled up to fill the screen
    QString resultsFolder; // empty: the program's own choice
    QString language; // the words' language, as a code ("de", "fr_FR", "en"); empty: the desktop's
    bool overview = false; // the teacher's class overview instead of the main menu
    QString overviewFolder; // the folder it reads; empty: the results folder
    bool csv = false; // the overview's table as CSV on standard output, no window
    QString pupilPages; // the overview's pupils' pages into this PDF, no window; empty: none
    QString pupil; // with pupilPages: the one pupil whose page it is; empty: every pupil
    QString classPage; // the overview's class page into this PDF, no window; empty: none

    // What main() does with the command line: start the program, or print and end.
    enum class Action { Start, PrintAndExit };
    struct Reading {
        Action action = Action::Start;
        int exitStatus = 0;
        QString output; // for standard output (help, version, the settings in force)
        QString error; // for standard error, with exit status 2
        QStringList warnings; // for standard error, one line each; the program starts all the same
    };

    // The school's settings file as it was found: its text, or why it was not read.
    struct SettingsFile {
        QString path; // where it was looked for
        bool found = false; // something is there (a file, or a folder, a pipe …)
        QByteArray text; // what was read, as it is on the disk
        QString problem; // why nothing was read although something is there; empty when read
    };
    // The largest settings file read: a few lines are expected, and a huge file must not hold up
    // every start.
    static constexpr qint64 MaxSettingsFileBytes = 64 * 1024;
    // Where the settings file is: <organisation>/<application>.conf in the first folder of
    // XDG_CONFIG_DIRS that has one (the system's configuration folder, /etc/xdg on Debian).
    static QString settingsFilePath();
    // Reads the file at `path` if it is a regular file of a sane size, without ever waiting: a
    // pipe, a folder, a device or an unreadable file is a problem, not a read.
    static SettingsFile readSettingsFile(const QString& path);

    // Reads `file` (UTF-8, or UTF-16 as Windows editors save it), then `arguments` (argv, program
    // name first) over it. Mistakes in the file are warnings; mistakes on the command line
    // (unknown options, stray words, bad values) are errors with exit status 2, unless the file
    // locks the settings: then each is left out with a warning and the program starts.
    // --check-settings prints the settings in force and every mistake.
    static Reading read(const QStringList& arguments, const SettingsFile& file, ClassroomOptions* options);

    static constexpr const char* Organisation = "RadezoRuda";
    static constexpr const char* Application = "radezo-ruda";
};
