#pragma once
// The switches a school sets for a classroom: on the command line, or once for every user in the
// system-wide settings file. An option on the command line wins over the file.
#include <QString>
#include <QStringList>

class QSettings;

struct ClassroomOptions {
    bool mute = false; // no sound cue plays
    bool fullScreen = false; // every window scaled up to fill the screen
    QString resultsFolder; // empty: the program's own choice
    bool overview = false; // the teacher's class overview instead of the main menu
    QString overviewFolder; // the folder it reads; empty: the results folder
    bool csv = false; // the overview's table as CSV on standard output, no window

    // What main() does with the command line: start the program, or print and end.
    enum class Action { Start, PrintAndExit };
    struct Reading {
        Action action = Action::Start;
        int exitStatus = 0;
        QString output; // for standard output (help, version)
        QString error; // for standard error, with exit status 2
    };

    // Reads `settings` (the system-wide file), then `arguments` (argv, program name first) over it.
    // Unknown options and bad values are errors: the program must not start silently unlike asked.
    static Reading read(const QStringList& arguments, QSettings& settings, ClassroomOptions* options);

    // The settings file every user's program reads: <organisation>/<application>.conf in the
    // system's configuration folders (/etc/xdg on Debian).
    static constexpr const char* Organisation = "RadezoRuda";
    static constexpr const char* Application = "radezo-ruda";
};
