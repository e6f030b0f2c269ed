// The pupil's name and the date of line 1, and the letters the file's name gives back:
// "<file name>\0<line 1>". Line 1 goes into a timed test's file and a review's whose other lines are
// well formed, so that the reader takes it apart as it would any file's. The same line reads the
// same twice, a name from the file's name only puts letters where line 1 has "?", and the time a
// line takes stays linear (libFuzzer's -timeout catches a line that takes long).
#include "fuzz/FuzzChecks.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

using namespace FuzzChecks;
using ResultsReader::Kind;

namespace {

QByteArray testFile(const QByteArray& title)
{
    QByteArray file = title
        + "\r\nTime Test Was Taken - 03-45 PM\r\nTime To Complete - 42 Seconds.\r\n"
          "Number Correct: 15 Out Of 15\r\n\r\n"
          "Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:\r\n";
    for (int n = 0; n < 15; ++n)
        file += "1  X 1 =            1            1            Correct\r\n";
    return file;
}

QByteArray reviewFile(const QByteArray& title)
{
    return title
        + "\r\nTime Test Was Taken - 12-05 AM\r\nMath Facts Reviewed -  Addition \r\n"
          "Time To Complete - 7 Seconds.\r\nNumber Correct: 1 Out Of 1 Questions.\r\n\r\n"
          "Question Asked: Your Answer: Correct Answer: Time To Answer: Correct Or Incorrect:\r\n"
          "1  +  1               2           2                 3             Correct\r\n";
}

// `taken` is `typed` with letters put in for some of its "?".
void checkTaken(const QString& typed, const QString& taken)
{
    if (taken == typed)
        return;
    const std::u32string a = typed.toStdU32String(), b = taken.toStdU32String();
    require(a.size() == b.size(), "a name from the file's name is as long as line 1's");
    for (std::size_t i = 0; i < a.size(); ++i)
        require(a[i] == b[i] || a[i] == U'?', "only a \"?\" of line 1 is replaced");
    require(!holdsControls(taken), "no control character from the file's name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [name, line] = cutAtNul(bytesOf(data, size));
    const QString fileName = ResultsFolder::decodeName(name);
    const QString text = QString::fromUtf8(line);
    require(ResultsReader::parseDate(text, fileName) == ResultsReader::parseDate(text, fileName),
            "a date reads the same twice");
    for (const Kind kind : {Kind::Test, Kind::Review})
        checkTaken(text, ResultsReader::nameFromFileName(text, fileName, kind));
    if (line.contains('\n') || line.contains('\r'))
        return 0;
    for (const QByteArray& file : {testFile(line), reviewFile(line)}) {
        const ResultsReader::Reading reading = ResultsReader::readBytes(file, fileName);
        require(sameReading(reading, ResultsReader::readBytes(file, fileName)), "a file reads the same twice");
        if (reading.ok) {
            checkResult(reading.result);
            checkCsvLine(reading.result, ResultsFolder::shownName(fileName));
        }
    }
    return 0;
}
