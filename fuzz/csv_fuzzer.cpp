// The CSV writer on any result the reader may give: every line reads back as its cells, the file's
// name shown without control characters, and no cell starts a formula.
#include "fuzz/FuzzChecks.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/ResultsReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>

using namespace FuzzChecks;

namespace {
QString text(FuzzedDataProvider& input)
{
    return QString::fromUtf8(input.ConsumeRandomLengthString(200));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    ResultsReader::Result r;
    r.kind = input.ConsumeBool() ? ResultsReader::Kind::Test : ResultsReader::Kind::Review;
    r.pupil = text(input);
    r.date = QDate(input.ConsumeIntegralInRange(1, 9999), input.ConsumeIntegralInRange(1, 12),
                   input.ConsumeIntegralInRange(1, 28));
    r.time = QTime(input.ConsumeIntegralInRange(0, 23), input.ConsumeIntegralInRange(0, 59));
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n)
        r.operations << text(input);
    r.total = input.ConsumeIntegralInRange(0, INT_MAX);
    r.score = input.ConsumeIntegralInRange(0, r.total);
    r.seconds = input.ConsumeIntegralInRange(0, INT_MAX);
    const std::string name = input.ConsumeRemainingBytesAsString();
    r.fileName = ResultsFolder::decodeName(QByteArrayView(name.data(), qsizetype(name.size())));
    checkCsvLine(r, ResultsFolder::shownName(r.fileName));
    require(ResultsFolder::encodeName(r.fileName) == QByteArray::fromStdString(name),
            "a file's name goes back to its own bytes");
    return 0;
}
