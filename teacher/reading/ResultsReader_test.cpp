// Reading results files back: every file the program's own writer makes reads back whole, and a
// damaged file is refused with its reason, never read as wrong rows.
#include "core/DateTexts.h"
#include "core/ResultsFile.h"
#include "teacher/reading/ResultsReader.h"
#include "core/ReviewResultsFile.h"
#include "core/TimedTestResults.h"
#include "teacher/reading/OverviewCsv.h"
#include "teacher/reading/ResultsFolder.h"
#include "testsupport/SampleRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ResultsReader;

namespace {

// Every third answer wrong, every fifth left empty.
TimedTest::Results timedTest(const QString& name)
{
    return SampleRecords::timedTest(name, QStringLiteral("Thursday December 10 2026"), QStringLiteral("03-45 PM"),
                                    QStringLiteral("42"), [](int n, const QString& right) {
                                        return n % 5 == 4 ? QString() : n % 3 == 0 ? right + QLatin1Char('1') : right;
                                    });
}

// Halves and ones alternately; every fourth answer wrong, every seventh not answered.
ReviewResultsFile::Record review(const QString& name, int rows, std::array<bool, 4> operations)
{
    return SampleRecords::review(name, QStringLiteral("Friday December 11 2026"), QStringLiteral("12-05 AM"),
                                 operations, QStringLiteral("612"), SampleRecords::mixedReviewRows(rows));
}

// What `write` puts on a stream, as text.
QByteArray written(const std::function<void(std::FILE*)>& write)
{
    // open_memstream gives a stream whose output grows in a buffer it allocates itself, so the
    // writer under test can be handed a plain FILE* and its bytes caught without a file on disk.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&buffer, &size);
    write(stream);
    // The buffer and size are only final once the stream is flushed or closed, so the stream is
    // closed before they are copied.
    std::fclose(stream);
    const QByteArray text(buffer, qsizetype(size));
    // The QByteArray above holds its own copy, so the stream's buffer can be freed here; it was
    // allocated by open_memstream, which is why free() and not delete is used.
    std::free(buffer);
    return text;
}

// A file made with the raw bytes of its name, as a share may give a name that is not UTF-8.
bool writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    // The path goes to open() as raw bytes, not through QFile's name encoding, so a name that is
    // not UTF-8 reaches the folder byte for byte; O_EXCL makes the call fail rather than write
    // over a file already there.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A write that puts down fewer bytes than asked counts as a failure, just as a failed one
    // does.
    const bool whole = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    // close() is checked as well: true only when both the write and the close succeeded.
    return ::close(fd) == 0 && whole;
}

} // namespace

// Each slot with a _data twin runs once per row of its table; QFETCH takes that row's cells by the
// column names given to addColumn.
class ResultsReaderTest : public QObject {
    Q_OBJECT
private slots:
    // Timed tests written by the program's writer, under names with blanks, dashes and letters
    // outside ASCII, a second one of the same name in the same minute among them.
    void timedTestsReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Anna";
        QTest::newRow("blanks and dashes") << "Mary-Jo  van der Berg - 2";
        // A name holding its own dash and date, so the reader must find where the name ends by
        // something other than the first dash or the first date it meets.
        QTest::newRow("a name that looks like a date") << "Eve-Thursday December 10 2026";
        QTest::newRow("leading and trailing blanks") << " Tom ";
        // The euro sign and the e with diaeresis both have a byte in Windows-1252, so this name
        // should come back whole from the file's first line alone.
        QTest::newRow("accents and the euro") << "Zo\u00EB \u20AC";
        QTest::newRow("the class") << "Class";
    }
    void timedTestsReadBack()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const TimedTest::Results written = timedTest(name);
        const QStringList lines = TimedTest::resultsLines(written);
        const QString suffix = TimedTest::resultsFileSuffix(written.date, written.time);
        writeResultsFile(dir.path(), TimedTest::resultsFilePrefix(), name, suffix, lines);
        // The same name, suffix and lines written a second time; the writer must pick a new name,
        // and both files are then read below.
        const SaveOutcome second = writeResultsFile(dir.path(), TimedTest::resultsFilePrefix(), name, suffix, lines);
        // The second file gets " (2)" before ".txt", so the reader must take that ending as part
        // of a file's name and not of the date or time.
        QVERIFY(second.path.endsWith(QStringLiteral(" (2).txt")));
        // Both files in the folder are read: the first and the " (2)" copy must give the same
        // result.
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) {
            const Reading reading = readFile(dir.filePath(file));
            QVERIFY2(reading.ok, qPrintable(reading.why));
            const Result& r = reading.result;
            QCOMPARE(r.kind, Kind::Test);
            QCOMPARE(r.pupil, name);
            // "Thursday December 10 2026" from timedTest() read back as a date.
            QCOMPARE(r.date, QDate(2026, 12, 10));
            // "03-45 PM" is 15:45: the dash stands where a colon would be, and PM adds twelve
            // hours.
            QCOMPARE(r.time, QTime(15, 45));
            QCOMPARE(r.score, written.score.toInt());
            // A timed test in these samples has fifteen rows, so the total and the row count are
            // both 15.
            QCOMPARE(r.total, 15);
            QCOMPARE(r.seconds, 42);
            QVERIFY(r.operations.isEmpty());
            QCOMPARE(r.fileName, file);
            QCOMPARE(r.rows.size(), 15);
            for (int n = 0; n < 15; ++n) {
                const TimedTest::Row& row = written.rows[std::size_t(n)];
                QCOMPARE(r.rows[n].question, row.question);
                QCOMPARE(r.rows[n].answer, row.answer);
                // The writer's row keeps the right answer in a field named correct; it is the
                // reader's rightAnswer.
                QCOMPARE(r.rows[n].rightAnswer, row.correct);
                // The verdict text "Correct" is the only one that gives a true correct.
                QCOMPARE(r.rows[n].correct, row.verdict == QLatin1String("Correct"));
                // Timed tests write no seconds for each answer, so every row keeps the -1 of Row's
                // default.
                QCOMPARE(r.rows[n].seconds, -1);
            }
        }
    }

    // Review levels in both layouts, short and long (rows from 10 on are spaced differently).
    void reviewsReadBack_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("operations");
        // At 39 and 40 rows the two layouts meet: layoutFor() picks the layout by the total, and
        // each side of the line is read back here.
        QTest::newRow("39 rows, one operation") << 39 << QStringList{"Addition"};
        QTest::newRow("40 rows, the other layout") << 40 << QStringList{"Subtraction", "Division"};
        // All four operations in one level: the reader must give them back in the file's order.
        QTest::newRow("a short level") << 6 << QStringList{"Addition", "Subtraction", "Multiplication", "Division"};
        QTest::newRow("ten rows") << 10 << QStringList{"Multiplication"};
    }
    void reviewsReadBack()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, operations);
        // The operation names become the four flags in the fixed order of `all`, so each row's
        // list must be in that order to compare equal with r.operations below.
        std::array<bool, 4> flags{};
        const QStringList all{"Addition", "Subtraction", "Multiplication", "Division"};
        for (int i = 0; i < 4; ++i)
            flags[std::size_t(i)] = operations.contains(all[i]);
        const ReviewResultsFile::Record written = review(QStringLiteral("Jo-Ann Lee"), rows, flags);
        QTemporaryDir dir;
        const SaveOutcome saved = writeResultsFile(
            dir.path(), ReviewResultsFile::fileNamePrefix(), written.name, ReviewResultsFile::fileNameSuffix(written),
            ReviewResultsFile::lines(written, *ReviewResultsFile::layoutFor(written.total)));
        QVERIFY(saved.saved);
        const Reading reading = readFile(saved.path);
        QVERIFY2(reading.ok, qPrintable(reading.why));
        const Result& r = reading.result;
        QCOMPARE(r.kind, Kind::Review);
        QCOMPARE(r.pupil, written.name);
        QCOMPARE(r.date, QDate(2026, 12, 11));
        // "12-05 AM" is five past midnight: 12 AM maps to hour 0, not 12.
        QCOMPARE(r.time, QTime(0, 5));
        QCOMPARE(r.operations, operations);
        QCOMPARE(r.score, written.score.toInt());
        QCOMPARE(r.total, rows);
        QCOMPARE(r.seconds, 612);
        QCOMPARE(r.rows.size(), rows);
        for (int n = 0; n < rows; ++n) {
            const ReviewResultsFile::Row& row = written.rows[n];
            // The written question may carry blanks at either end; the reader trims them, as Row's
            // comment says.
            QCOMPARE(r.rows[n].question, row.question.trimmed());
            QCOMPARE(r.rows[n].answer, row.answer);
            QCOMPARE(r.rows[n].rightAnswer, row.rightAnswer);
            // Review rows write each answer's seconds as text; the reader gives them as a number.
            QCOMPARE(r.rows[n].seconds, row.seconds.toInt());
            QCOMPARE(r.rows[n].correct, row.verdict == QLatin1String("Correct"));
        }
    }

    // Damaged files: each is refused, with a reason that says what is wrong.
    void damagedFilesAreRefused_data()
    {
        // The program's own bytes: lines joined with CR LF and encoded as Windows-1252, the form
        // every damaged case below is cut from.
        const QByteArray test = ResultsFormat::joinCrLf(TimedTest::resultsLines(timedTest(QStringLiteral("Anna"))));
        const QByteArray level = ResultsFormat::joinCrLf(ReviewResultsFile::lines(
            review(QStringLiteral("Ben"), 12, {true, false, false, false}), ReviewResultsFile::Layout::ThirtyNine));
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "empty";
        // Five bytes off the end leaves the last line cut in the middle.
        QTest::newRow("cut inside a line") << test.left(test.size() - 5) << "cut short";
        // Cut just before the row that starts "9 X 9", so every line left is whole and only the
        // count of lines can tell that rows are missing.
        QTest::newRow("cut after a row") << test.left(test.indexOf("9 X 9")) << "21 lines";
        // The review is cut before its last row starting "1  x", so the last whole line left is a
        // row.
        QTest::newRow("a review cut after a row") << level.left(level.lastIndexOf("1  x")) << "cut short";
        // The tail from that last row is added a second time, so the file goes on past where a
        // review of twelve rows must end.
        QTest::newRow("a review run on") << level + level.mid(level.lastIndexOf("1  x")) << "run on";
        // One line ended with LF alone among CR LF lines: the reader refuses a file whose lines
        // end in both ways.
        QTest::newRow("line ends of two kinds")
            << QByteArray(test).replace("Seconds.\r\n", "Seconds.\n") << "ended in two ways";
        QByteArray noise(4096, '\0');
        // A fixed seed, so the same 4096 bytes come up on every run.
        QRandomGenerator random(18);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bytes") << noise << "not text";
        // The UTF-8 mark, then a lead byte 0xC3 followed by '(' which cannot continue it: the mark
        // promises UTF-8 the bytes do not hold.
        QTest::newRow("utf-8 that is not") << QByteArray("\xEF\xBB\xBF\xC3(\r\n") << "not text";
        // A NUL byte inside the name, in a file that is otherwise as written.
        QTest::newRow("a NUL byte") << QByteArray(test).replace("Anna", QByteArray("An\0a", 4)) << "not text";
        // 0x81 has no letter in Windows-1252, so the file cannot be read as text in it.
        QTest::newRow("undefined byte") << QByteArray(test).replace("Anna", "An\x81z") << "not text";
        QString text;
        // The same file as text, so the next row can write it out as UTF-8 with a character
        // inserted.
        ResultsFormat::decodeWindows1252(test, &text);
        QTest::newRow("a line separator in UTF-8")
            << QString(text).replace(QStringLiteral("Anna"), QStringLiteral("An\u2028na")).toUtf8() << "not text";
        // Text that decodes cleanly is still refused when its lines are not those of a results
        // file.
        QTest::newRow("utf-8 text") << QByteArray("\xEF\xBB\xBFhello\r\n") << "not a results file";
        QTest::newRow("a PDF") << QByteArray("%PDF-1.4\r\n%%EOF\r\n") << "not a results file";
        // December 10 2026 is a Thursday: the weekday must agree with the date, or the first line
        // is refused.
        QTest::newRow("wrong weekday") << QByteArray(test).replace("Thursday December 10", "Monday December 10")
                                       << "pupil and date";
        QTest::newRow("no score") << QByteArray(test).replace("Number Correct: ", "Correct: ") << "score";
        // The score becomes 16, one above the fifteen rows of a timed test.
        QTest::newRow("a score above the total") << QByteArray(test).replace(
            QByteArray("Number Correct: ") + timedTest("x").score.toLatin1(), "Number Correct: 16")
                                                 << "score";
        QTest::newRow("a verdict that is no verdict")
            << QByteArray(test).replace("Incorrect\r\n", "Maybe\r\n") << "row";
        // One blank fewer in the first row: rows are matched blank for blank, and the reason names
        // the row.
        QTest::newRow("a row's blanks changed")
            << QByteArray(test).replace("5  X 4 =            ", "5  X 4 =           ") << "row 1";
        // An operation name the reader does not know is refused, and the reason gives that name.
        QTest::newRow("an unknown operation") << QByteArray(level).replace(" Addition ", " Geometry ") << "Geometry";
        // A time written as "15:45" instead of the program's "03-45 PM".
        QTest::newRow("no time") << QByteArray(test).replace("03-45 PM", "15:45") << "time";
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        // Each damaged file is read from memory under the name "f.txt".
        const Reading reading = readBytes(bytes, QStringLiteral("f.txt"));
        QVERIFY(!reading.ok);
        QVERIFY2(reading.why.contains(why), qPrintable(reading.why));
        // Even a refused reading keeps the file's name, so the reason can be shown next to it.
        QCOMPARE(reading.result.fileName, QStringLiteral("f.txt"));
    }

    // Whatever prefix of a file is left by a cut-off copy, it is never read as a result.
    void noPrefixOfAFileReads()
    {
        const QByteArray bytes = ResultsFormat::joinCrLf(ReviewResultsFile::lines(
            review(QStringLiteral("Cy"), 11, {false, true, true, false}), ReviewResultsFile::Layout::ThirtyNine));
        // The whole file must read, so each refusal in the loop below comes from the cut alone.
        QVERIFY(readBytes(bytes, QStringLiteral("f")).ok);
        // Every proper prefix, from zero bytes to one short of the whole, must be refused; the
        // failing length is shown when one is not.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QVERIFY2(!readBytes(bytes.left(n), QStringLiteral("f")).ok, qPrintable(QString::number(n)));
    }

    // Files the program wrote on desktops of other languages: the weekday and month are the
    // desktop's words. Letters outside Windows-1252 are "?" in the file, so such a date is read by
    // its day, year and the length of its words, and where those fit several dates, from the file's
    // name, which keeps the letters. A date is never read wrong: at worst the file is refused.
    void datesOfEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("renamed"); // the file's name no longer holds the date
        QTest::newRow("German") << "de_DE" << false;
        QTest::newRow("French") << "fr_FR" << false;
        QTest::newRow("Polish, a letter outside Windows-1252") << "pl_PL" << false;
        QTest::newRow("Russian") << "ru_RU" << false;
        QTest::newRow("Greek") << "el_GR" << false;
        QTest::newRow("Japanese") << "ja_JP" << false;
        QTest::newRow("Vietnamese, names with blanks") << "vi_VN" << false;
        QTest::newRow("German, renamed") << "de_DE" << true;
        QTest::newRow("Russian, renamed") << "ru_RU" << true;
        QTest::newRow("Greek, renamed") << "el_GR" << true;
    }
    void datesOfEveryLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, renamed);
        const QLocale language(locale);
        QTemporaryDir dir;
        int read = 0;
        // Every month and weekday, both kinds of file.
        for (QDate date(2026, 1, 5); date.year() == 2026; date = date.addDays(23)) {
            const QString dateWords = dateText(date, language);
            SaveOutcome saved;
            // Odd days write a timed test, even days a review, so both kinds meet several
            // languages' dates.
            if (date.day() % 2) {
                saved = SampleRecords::writeTimedTest(
                    dir.path(),
                    SampleRecords::timedTest(QStringLiteral("Anna"), dateWords, QStringLiteral("09-30 AM"),
                                             QStringLiteral("40"), [](int, const QString& right) { return right; }));
            } else {
                ReviewResultsFile::Record level = review(QStringLiteral("Anna"), 10, {true, false, false, false});
                // The review carries its date both as the bare words and in its "Date: " line;
                // both are set to the language's words.
                level.dateText = dateWords;
                level.dateLine = QStringLiteral("Date: ") + dateWords;
                saved = SampleRecords::writeReview(dir.path(), level);
            }
            QVERIFY2(saved.saved, qPrintable(saved.error));
            QString path = saved.path;
            // Renamed, the file's name no longer holds the date's letters, so "?" words can only
            // be read from the first line itself.
            if (renamed) {
                path = dir.filePath(QStringLiteral("copied.txt"));
                QVERIFY(QFile::rename(saved.path, path));
            }
            const Reading reading = readFile(path);
            // A date is either read as the one written or refused with a reason that speaks of the
            // date: never another date.
            if (reading.ok) {
                QCOMPARE(reading.result.date, date);
                ++read;
            } else {
                QVERIFY2(reading.why.contains(QStringLiteral("date")), qPrintable(reading.why));
            }
            // The file is removed after each date, since QFile::rename will not write over the
            // "copied.txt" left by the last one.
            QFile::remove(path);
        }
        // A language counts as written in Latin letters when the words for March 4 2026 turn into
        // Windows-1252 with no "?".
        const bool latinLetters = ResultsFormat::toWindows1252(dateText(QDate(2026, 3, 4), language)).count('?') == 0;
        // All sixteen dates must read unless the file was renamed and its words lost their
        // letters; only then may some be refused.
        if (!renamed || latinLetters)
            QCOMPARE(read, 16);
    }

    // A name with letters outside Windows-1252 is "?" in the file and whole in the file's name.
    void namesFromTheFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Greek") << QStringLiteral("\u03A3\u03B1\u03C2");
        // A real question mark in the name must stay one, and not take a letter from the file's
        // name.
        QTest::newRow("Cyrillic and a question mark") << QStringLiteral("\u0418\u0432\u0430\u043D?");
        QTest::newRow("a slash and a Greek letter") << QStringLiteral("A/B \u03A3");
        // A character outside the basic plane is two UTF-16 units in a QString.
        QTest::newRow("a letter beyond the basic plane") << QStringLiteral("Mia \U0001F600");
        QTest::newRow("a dash in the name")
            << QStringLiteral("\u0410\u043D\u043D\u0430-\u041C\u0430\u0440\u0438\u044F");
        // Letters Windows-1252 holds, where the file's first line alone already gives the whole
        // name.
        QTest::newRow("Windows-1252 letters") << QStringLiteral("Zo\u00EB \u00C9lodie");
    }
    void namesFromTheFileName()
    {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const SaveOutcome test = SampleRecords::writeTimedTest(
            dir.path(),
            SampleRecords::timedTest(typed, QStringLiteral("Thursday December 10 2026"), QStringLiteral("03-45 PM"),
                                     QStringLiteral("42"), [](int, const QString& right) { return right; }));
        const ReviewResultsFile::Record level = review(typed, 10, {false, false, true, false});
        // A review of ten rows, Multiplication only, for the same typed name.
        const SaveOutcome practice = SampleRecords::writeReview(dir.path(), level);
        for (const QString& path : {test.path, practice.path}) {
            const Reading reading = readFile(path);
            QVERIFY2(reading.ok, qPrintable(reading.why));
            // The whole typed name comes back, its "?" filled in from the file's name.
            QCOMPARE(reading.result.pupil, typed);
            // Renamed, the file keeps the name as the file holds it: never someone else's.
            const QString copy = dir.filePath(QStringLiteral("copy.txt"));
            QVERIFY(QFile::copy(path, copy));
            // fromLatin1 gives the expected text here because every byte toWindows1252 makes for
            // these names is either "?" or a letter whose Windows-1252 and Latin-1 codes agree.
            QCOMPARE(readFile(copy).result.pupil, QString::fromLatin1(ResultsFormat::toWindows1252(typed)));
            // Removed, so the next path can be copied to the same name: QFile::copy will not write
            // over a file.
            QFile::remove(copy);
        }
    }

    // A file saved again by an editor: LF line ends, and UTF-8 with or without its mark.
    void filesSavedAgainReadBack_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("a test with LF line ends") << false << QByteArray() << false;
        QTest::newRow("a review with LF line ends") << true << QByteArray() << false;
        QTest::newRow("UTF-8 with its mark") << false << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("UTF-8 without a mark") << true << QByteArray() << true;
    }
    void filesSavedAgainReadBack()
    {
        QFETCH(bool, review);
        QFETCH(QByteArray, mark);
        QFETCH(bool, utf8);
        const QString name = QStringLiteral("Zo\u00EB");
        // `::review` is the sample helper; the bare name here is the bool column fetched above.
        const QStringList lines = review
            ? ReviewResultsFile::lines(::review(name, 12, {true, true, false, false}), ReviewResultsFile::Layout::Forty)
            : TimedTest::resultsLines(timedTest(name));
        const QByteArray asWritten = ResultsFormat::joinCrLf(lines);
        // The file as the program writes it, read first, so the edited copy has something to be
        // compared with.
        const Reading original = readBytes(asWritten, QStringLiteral("f.txt"));
        QVERIFY(original.ok);
        const QByteArray again =
            utf8 ? lines.join(QLatin1Char('\n')).toUtf8() + "\n" : QByteArray(asWritten).replace("\r\n", "\n");
        // Only the row with the mark puts the UTF-8 mark in front.
        const Reading reading = readBytes(mark + again, QStringLiteral("f.txt"));
        QVERIFY2(reading.ok, qPrintable(reading.why));
        QCOMPARE(reading.result.pupil, name);
        QCOMPARE(reading.result.date, original.result.date);
        QCOMPARE(reading.result.score, original.result.score);
        QCOMPARE(reading.result.rows.size(), original.result.rows.size());
        QCOMPARE(reading.result.rows.last().question, original.result.rows.last().question);
    }

    // Whatever sits in a folder under a results file's name, reading it never waits and never
    // opens anything but a regular file.
    void onlyRegularFilesAreRead()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
        // A FIFO under a results file's name: opening it for reading would block until something
        // writes to it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("folder.txt"))));
        // A symbolic link to the FIFO, so following links must not let a pipe through.
        QVERIFY(QFile::link(QStringLiteral("pipe.txt"), dir.filePath(QStringLiteral("link.txt"))));
        QCOMPARE(readFile(fifo).why, QStringLiteral("a pipe or a device, not a file"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("link.txt"))).why,
                 QStringLiteral("a pipe or a device, not a file"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("folder.txt"))).why, QStringLiteral("a folder, not a file"));
        // /dev/zero never ends; it must be turned away as a device, not read.
        QCOMPARE(readFile(QStringLiteral("/dev/zero")).why, QStringLiteral("a pipe or a device, not a file"));
    }

    // Cells a spreadsheet would take for a formula stay text, and readable.
    void csvCellsAreNeverFormulas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("equals") << "=1+1"
                                << "'=1+1";
        QTest::newRow("plus") << "+cmd"
                              << "'+cmd";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        // A formula with commas and quotes gets its apostrophe first, then the whole cell quoted,
        // each inner quote doubled.
        QTest::newRow("a link, quoted for its commas") << "=HYPERLINK(\"http://x.example\",\"go\")"
                                                       << "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"go\"\")\"";
        // A tab first also gets the apostrophe; a tab alone needs no quotes.
        QTest::newRow("tab") << "\tx"
                             << "'\tx";
        // A carriage return first gets the apostrophe and, as a line break, the quotes as well.
        QTest::newRow("carriage return") << "\rx"
                                         << "\"'\rx\"";
        // Only the first character counts: a sign further in leaves the cell as it is.
        QTest::newRow("a sign inside") << "Jo-Ann = 2"
                                       << "Jo-Ann = 2";
        // A blank before the sign leaves the cell as it is.
        QTest::newRow("a blank first") << " =1"
                                       << " =1";
        // An empty text stays an empty cell.
        QTest::newRow("empty") << ""
                               << "";
    }
    void csvCellsAreNeverFormulas()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(csvCell(text), cell);
    }

    void csvQuotesWhatNeedsIt()
    {
        Result r;
        r.kind = Kind::Review;
        // A comma and quotes in the name, so the pupil cell must be quoted with its quotes
        // doubled.
        r.pupil = QStringLiteral("Lee, \"Jo\"");
        r.date = QDate(2026, 12, 11);
        r.time = QTime(15, 5);
        r.operations = QStringList{"Addition", "Division"};
        r.score = 35;
        r.total = 39;
        r.seconds = 412;
        r.fileName = QStringLiteral("Radezo Ruda REVIEW Test Lee, \"Jo\"- x.txt");
        QCOMPARE(csvHeader(), QStringLiteral("kind,pupil,date,time,operations,score,total,seconds,file,pupil_grouped"));
        // The kind in lower case, the date as yyyy-MM-dd, the time as HH:mm, the operations joined
        // by "+", and the file's name quoted because of its comma.
        QCOMPARE(csvLine(r, QStringLiteral("Lee, \"Jo\"")),
                 QStringLiteral("review,\"Lee, \"\"Jo\"\"\",2026-12-11,15:05,Addition+Division,35,39,412,"
                                "\"Radezo Ruda REVIEW Test Lee, \"\"Jo\"\"- x.txt\",\"Lee, \"\"Jo\"\"\""));
        r.kind = Kind::Test;
        r.pupil = QStringLiteral("Anna");
        // A timed test has no operations, so its operations cell is empty.
        r.operations.clear();
        r.fileName = QStringLiteral("a.txt");
        r.pupil = QStringLiteral("anna ");
        // The trailing blank in "anna " needs no quotes; the grouped spelling "Anna" goes in the
        // last column.
        QCOMPARE(csvLine(r, QStringLiteral("Anna")),
                 QStringLiteral("test,anna ,2026-12-11,15:05,,35,39,412,a.txt,Anna"));
    }
    // Line 1 crafted to hold many name ends, many blanks or both: each read in time linear in its
    // size, a file of the largest size a results file may have well under a second (the bound
    // here leaves room for the sanitizers' build and a busy machine).
    void craftedFirstLinesReadFast_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("end");
        const QString test = QStringLiteral("Radezo Ruda Test Practice - ");
        const QString review = QStringLiteral("Radezo Ruda REVIEW Practice - ");
        // Each row builds a first line from a start, a unit repeated to fill the file and an end,
        // chosen to give the reader many places to try as the name's end or the date's start.
        QTest::newRow("dashes and blanks") << test << "a-b "
                                           << "1 2026";
        QTest::newRow("dashes alone") << test << "-"
                                      << "";
        QTest::newRow("date labels") << review << "-Date: "
                                     << "Thursday December 10 2026";
        QTest::newRow("blanks after the last dash") << test + "x-"
                                                    << "a "
                                                    << "10 2026";
        QTest::newRow("dates over and over") << test << "-Thursday December 10 2026 "
                                             << "1 2026";
    }
    void craftedFirstLinesReadFast()
    {
        QFETCH(QString, start);
        QFETCH(QString, unit);
        QFETCH(QString, end);
        // Keeps the one-time cost of those tables outside the clock below.
        parseDate(QStringLiteral("Thursday December 10 2026")); // the languages' names, built once
        // Twenty-one line ends after the crafted line, so the file holds more than that one line.
        const QString lineEnds = QStringLiteral("\r\n").repeated(21);
        // The room left in 1 MiB once the start, end and line ends are counted; the whole division
        // below keeps the file at or under that size, e.g. for "a-b " it repeats the unit room / 4
        // times.
        const qsizetype room = (1 << 20) - start.size() - end.size() - lineEnds.size();
        // Every piece is ASCII, so toLatin1 gives one byte per character and the size check holds.
        const QByteArray bytes = (start + unit.repeated(room / unit.size()) + end + lineEnds).toLatin1();
        QVERIFY(bytes.size() <= 1 << 20);
        QElapsedTimer clock;
        clock.start();
        const Reading reading = readBytes(bytes, QStringLiteral("crafted.txt"));
        const qint64 ms = clock.elapsed();
        // None of these crafted lines is a real first line, so each must be refused; only how long
        // that takes is under test.
        QVERIFY(!reading.ok);
        // Three seconds, well above the "under a second" asked of the reader, for the sanitizers'
        // build and a busy machine.
        QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms for a file of 1 MB").arg(ms)));
    }

    // A reading asked to stop gives up, whatever the file.
    void aStoppedReadingGivesUp()
    {
        const QByteArray bytes = ResultsFormat::joinCrLf(TimedTest::resultsLines(timedTest(QStringLiteral("Anna"))));
        // The flag is set before the reading starts, so the reader must look at it and give up
        // however short the file.
        const std::atomic<bool> stop{true};
        // The same bytes read without the flag, so the refusal below comes from the flag alone.
        QVERIFY(readBytes(bytes, QStringLiteral("a.txt")).ok);
        const Reading reading = readBytes(bytes, QStringLiteral("a.txt"), nullptr, &stop);
        QVERIFY(!reading.ok);
        QCOMPARE(reading.why, QString(Stopped));
    }

    // The file's name gives letters for the "?" of line 1, never what a pupil cannot have typed:
    // no control character or line break reaches the name a teacher sees.
    void fileNamesGiveOnlyLetters_data()
    {
        QTest::addColumn<QString>("inName");
        QTest::addColumn<QString>("pupil");
        // A Greek letter in the file's name fills the "?" of "Zo?".
        QTest::newRow("a Greek letter") << QStringLiteral("\u03A3") << QStringLiteral("Zo\u03A3");
        // Control characters, line breaks, U+FFFD and a byte that is not UTF-8 never fill the "?":
        // the name stays "Zo?".
        QTest::newRow("a line feed") << "\n"
                                     << "Zo?";
        QTest::newRow("a carriage return") << "\r"
                                           << "Zo?";
        QTest::newRow("an escape") << "\x1B"
                                   << "Zo?";
        QTest::newRow("a delete") << "\x7F"
                                  << "Zo?";
        QTest::newRow("a next line") << QStringLiteral("\u0085") << "Zo?";
        QTest::newRow("a line separator") << QStringLiteral("\u2028") << "Zo?";
        QTest::newRow("a replacement character") << QStringLiteral("\uFFFD") << "Zo?";
        QTest::newRow("a byte that is not UTF-8") << ResultsFolder::decodeName("\xEB") << "Zo?";
    }
    void fileNamesGiveOnlyLetters()
    {
        QFETCH(QString, inName);
        QFETCH(QString, pupil);
        // A timed test's file name with the character under test right after "Zo", where the "?"
        // stands in the first line.
        const QString fileName = ResultsFormat::fileNamePrefix(Kind::Test) + QStringLiteral("Zo") + inName
            + QStringLiteral("- Thursday December 10 2026- 03-45 PM.txt");
        QCOMPARE(nameFromFileName(QStringLiteral("Zo?"), fileName, Kind::Test), pupil);
    }

    // A name that is not UTF-8 (Windows-1252 from a Windows share) is listed, read and shown with
    // its letter; names go to bytes and back unchanged.
    void namesThatAreNotUtf8AreRead()
    {
        // Names of plain ASCII, a lone Windows-1252 byte, valid UTF-8, a cut-off sequence, an
        // encoded surrogate, a four-byte letter, a code point past U+10FFFF, an overlong form and
        // bytes no UTF-8 uses: decodeName then encodeName must give back each one byte for byte.
        for (const QByteArray& bytes : {QByteArray("plain.txt"), QByteArray("Zo\xEB.txt"), QByteArray("\xC3\xAB ok"),
                                        QByteArray("\xC3"), QByteArray("\xED\xA0\x80"), QByteArray("\xF0\x9F\x98\x80"),
                                        QByteArray("\xF4\x90\x80\x80"), QByteArray("\xC0\xAF"), QByteArray("\xFF\xFE")})
            QCOMPARE(ResultsFolder::encodeName(ResultsFolder::decodeName(bytes)), bytes);
        QTemporaryDir dir;
        const TimedTest::Results results = timedTest(QStringLiteral("Zo\u00EB"));
        // The file's name in Windows-1252, so the e with diaeresis is the single byte 0xEB, which
        // is not UTF-8.
        const QByteArray name = ResultsFormat::toWindows1252(
            TimedTest::resultsFilePrefix() + results.name + TimedTest::resultsFileSuffix(results.date, results.time));
        // The folder's path as the system spells it, then the raw Windows-1252 name.
        QVERIFY(writeRaw(QFile::encodeName(dir.path()) + '/' + name,
                         ResultsFormat::joinCrLf(TimedTest::resultsLines(results))));
        const ResultsFolder::Listing listing = ResultsFolder::list(dir.path());
        // The name that is not UTF-8 is listed, not passed over.
        QCOMPARE(listing.skipped.size(), 0);
        QCOMPARE(listing.files.size(), 1);
        // The listed name, decoded, opens the same file again.
        const Reading reading = readFile(dir.filePath(listing.files[0].name));
        QVERIFY2(reading.ok, qPrintable(reading.why));
        QCOMPARE(reading.result.pupil, QStringLiteral("Zo\u00EB"));
        // The CSV shows the file's name with its letter, decoded, and the grouped pupil after it.
        QVERIFY(csvLine(reading.result, reading.result.pupil)
                    .endsWith(QStringLiteral(
                        ",Radezo Ruda Test Zo\u00EB- Thursday December 10 2026- 03-45 PM.txt,Zo\u00EB")));
    }

    // A file's name cannot forge a line of --csv's messages or of its table.
    void fileNamesForgeNoLines()
    {
        QTemporaryDir dir;
        // A name holding line feeds and text shaped like the summary line, in a file that is no
        // results file.
        const QString forged = QStringLiteral("x\nradezo-ruda: read 99 results from elsewhere\n.txt");
        QFile junk(dir.filePath(forged));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not results\r\n");
        junk.close();
        const TimedTest::Results results = timedTest(QStringLiteral("Anna"));
        // A results file whose name holds a CR LF and then text a spreadsheet would take for a
        // formula.
        QFile file(dir.filePath(QStringLiteral("Anna\r\n=1+1.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ResultsFormat::joinCrLf(TimedTest::resultsLines(results)));
        file.close();
        QByteArray err;
        // Both streams of writeOverviewCsv are caught: the outer written() takes the table, the
        // inner one the messages.
        const QByteArray out = written([&](std::FILE* outStream) {
            err =
                written([&](std::FILE* errStream) { QCOMPARE(writeOverviewCsv(dir.path(), outStream, errStream), 0); });
        });
        const QList<QByteArray> errLines = err.split('\n');
        // Three pieces after splitting at each LF: the line that passes over the junk file, the
        // summary, and the empty text after the last line end, so no line feed from the forged
        // name got through.
        QCOMPARE(errLines.size(), 3); // the file passed over, the summary, and after the last line end
        QVERIFY2(errLines[1].startsWith("radezo-ruda: read 1 results from "), err.constData());
        // The header and Anna's line each end in CR LF, and no CR or LF from her file's name is
        // left in the table.
        QCOMPARE(out.count('\n'), 2); // the header and Anna's line
        QCOMPARE(out.count('\r'), 2);
        // The CR and LF of the name are shown as two U+FFFD (EF BF BD in UTF-8), and "=1+1" gets
        // no apostrophe, as it does not start the cell.
        QVERIFY2(out.contains(",Anna\xEF\xBF\xBD\xEF\xBF\xBD=1+1.txt,Anna\r\n"), out.constData());
    }
};

// A main() that runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(ResultsReaderTest)
#include "ResultsReader_test.moc"
