// The settings parser on any settings file, under a command line chosen by the input's first
// byte: the same file and command line read the same twice, and no mistake's report breaks its
// line (neither a line feed nor a carriage return reaches one).
#include "app/ClassroomOptions.h"
#include "fuzz/FuzzChecks.h"

using namespace FuzzChecks;

namespace {

// Nine fixed command lines, built once and reused on every run. The input's first byte picks one
// by remainder: byte 20 gives 20 % 9 = 2, that is "--mute --full-screen".
const QList<QStringList>& commandLines()
{
    static const QList<QStringList> lines{
        {},
        {QStringLiteral("--check-settings")},
        {QStringLiteral("--mute"), QStringLiteral("--full-screen")},
        {QStringLiteral("--results-folder"), QStringLiteral("/srv/results/$USER")},
        {QStringLiteral("--overview"), QStringLiteral("--csv")},
        {QStringLiteral("--sound"), QStringLiteral("--windowed"), QStringLiteral("--check-settings")},
        {QStringLiteral("--unknown")},
        {QStringLiteral("--version")},
        {QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--check-settings")},
    };
    return lines;
}

// Holds both what the reading returns and the options it fills. operator== compares only the
// fields it lists, so a field of either type left out of it never makes two readings differ.
struct Outcome {
    ClassroomOptions options;
    ClassroomOptions::Reading reading;
    bool operator==(const Outcome& o) const
    {
        return options.mute == o.options.mute && options.fullScreen == o.options.fullScreen
            && options.resultsFolder == o.options.resultsFolder && options.overview == o.options.overview
            && options.overviewFolder == o.options.overviewFolder && options.csv == o.options.csv
            && options.language == o.options.language && reading.action == o.reading.action
            && reading.exitStatus == o.reading.exitStatus && reading.output == o.reading.output
            && reading.error == o.reading.error && reading.warnings == o.reading.warnings;
    }
};

Outcome read(const QStringList& arguments, const ClassroomOptions::SettingsFile& file)
{
    // A fresh Outcome on each call, so the second reading starts from default options and not from
    // what the first one filled in.
    Outcome outcome;
    outcome.reading = ClassroomOptions::read(arguments, file, &outcome.options);
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no first byte to choose a command line.
    if (size == 0)
        return 0;
    // The program's name comes first, ahead of the chosen arguments.
    const QStringList arguments =
        QStringList{QStringLiteral("radezo-ruda")} + commandLines().at(data[0] % commandLines().size());
    // The file always counts as found at one fixed path. Its text is every byte after the first,
    // so byte 0 only chooses the command line.
    ClassroomOptions::SettingsFile file;
    file.path = QStringLiteral("/etc/xdg/RadezoRuda/radezo-ruda.conf");
    file.found = true;
    file.text = bytesOf(data + 1, size - 1);
    const Outcome first = read(arguments, file);
    require(first == read(arguments, file), "the same settings read the same twice");
    // Only warnings are checked for line breaks; output and error are not.
    for (const QString& warning : first.reading.warnings)
        require(!warning.contains(QLatin1Char('\n')) && !warning.contains(QLatin1Char('\r')),
                "a mistake reported on one line");
    return 0;
}
