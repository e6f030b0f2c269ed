// The results reader on any bytes, under any file name: "<file name>\0<file's bytes>" (without a
// NUL, all bytes are the file's). A file read twice reads the same; a file read whole has a score
// no higher than its total, a row for each question, a pupil's name without control characters,
// and a CSV line that reads back cell for cell, none of them a formula.
#include "fuzz/FuzzChecks.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [name, bytes] = cutAtNul(bytesOf(data, size));
    const QString fileName = ResultsFolder::decodeName(name);
    ResultsReader::StringPool pool;
    const ResultsReader::Reading first = ResultsReader::readBytes(bytes, fileName, &pool);
    const ResultsReader::Reading again = ResultsReader::readBytes(bytes, fileName);
    require(sameReading(first, again), "the same bytes read twice read the same");
    require(first.ok != !first.why.isEmpty(), "a reason for every file not read, none for one read");
    require(first.result.fileName == fileName, "the result keeps the file's name");
    if (!first.ok)
        return 0;
    checkResult(first.result);
    checkCsvLine(first.result, ResultsFolder::shownName(fileName));
    const std::atomic<bool> stop{true};
    require(ResultsReader::readBytes(bytes, fileName, nullptr, &stop).why == ResultsReader::Stopped,
            "a reading asked to stop gives up");
    return 0;
}
