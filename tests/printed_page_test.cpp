// The printed page of the test's results window and of the marks report, read back from the PDF
// that Print Results writes when there is no printer, with poppler's tools as a teacher's PDF
// reader would: every row where the window shows it, words as text in embedded fonts, no
// photograph of the screen, no button and no hidden row, the window's width of the page.
#include "core/Clock.h"
#include "kit/AppFolder.h"
#include "kit/Forms.h"
#include "kit/Printing.h"
#include "kit/SoundCue.h"
#include "notices/PrintedToFileNotice.h"
#include "review/LevelReportWindow.h"
#include "testsupport/FormsTesting.h"
#include "testsupport/RecordingSoundBackend.h"
#include "testsupport/SampleRecords.h"
#include "timedtest/TimedTestResultsWindow.h"

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using FormsTesting::child;

namespace {

// What a poppler tool prints for `pdf`; the test fails when the tool cannot run.
QString run(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCritical("%s did not run: %s", qPrintable(tool), qPrintable(process.errorString()));
        return QStringLiteral("<%1 failed>").arg(tool);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's lines as pdftotext lays them out, without blanks: it guesses a blank from a gap
// between letters, and the narrow blanks of a question ("9 ÷ 1 =") are too narrow to guess.
QStringList pageLines(const QString& pdf)
{
    QStringList lines;
    for (QString line : run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\n')))
        if (!line.remove(QLatin1Char(' ')).isEmpty())
            lines << line;
    return lines;
}

// The cells as one line of the page reads them.
QString asRead(const QStringList& cells)
{
    return cells.join(QString()).remove(QLatin1Char(' '));
}

// A review level of `count` questions: every fifth one unanswered, every third one wrong.
ReviewResultsFile::Record reviewLevel(int count)
{
    QList<ReviewResultsFile::Row> rows;
    for (int n = 1; n <= count; ++n) {
        const QString question = QStringLiteral("%1  x  %2 ").arg(n).arg(n % 7 + 2);
        const QString right = QString::number(n * (n % 7 + 2));
        const QString answer = n % 5 == 0 ? QStringLiteral("No Answer") : n % 3 == 0 ? QStringLiteral("1") : right;
        rows << SampleRecords::reviewRow(question, answer, right, n % 9 + 1);
    }
    return SampleRecords::review(QStringLiteral("Zo\u00EB <b>O'Neil</b>"), QStringLiteral("Friday December 11 2026"),
                                 QStringLiteral("09-05 AM"), {true, false, true, false}, QStringLiteral("412"), rows);
}

// What a page of the kind shows, line by line, and what it must not show.
struct Expected {
    QStringList lines; // each is one whole line of the page, in this order
    QStringList absent; // words found nowhere on the page
};

} // namespace

Q_DECLARE_METATYPE(std::function<Form*()>)
Q_DECLARE_METATYPE(Expected)

class PrintedPageTest : public QObject {
    Q_OBJECT
    RecordingSoundBackend recorder;
    SeamGuard fixedSound;
    QTemporaryDir folder;
    SeamGuard fixedFolder;
    SeamGuard fixedClock;
    SeamGuard noPrinter;
private slots:
    void initTestCase()
    {
        fixedSound = Sound::fixBackend(&recorder);
        fixedFolder = AppFolder::fixPath(folder.path());
        fixedClock = Clock::fixSource([] { return QDateTime(QDate(2026, 12, 11), QTime(9, 5)); });
        // No printer here: Print Results writes the page as a PDF into the results folder.
        noPrinter = Printing::fixPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    }
    void cleanup() { FormsTesting::closeAll(); }

    void thePageIsTheWindowAsShown_data()
    {
        QTest::addColumn<std::function<Form*()>>("open");
        QTest::addColumn<Expected>("expected");

        const auto test = [](const SampleRecords::Answering& answering) {
            const TimedTest::Results results =
                SampleRecords::timedTest(QStringLiteral("Sam <i>Lee</i>"), QStringLiteral("Thursday December 10 2026"),
                                         QStringLiteral("03-45 PM"), QStringLiteral("37"), answering);
            Expected expected;
            expected.lines << asRead({QStringLiteral("Student Name: Sam <i>Lee</i> Time To Complete: 37 Seconds")})
                           << asRead({QStringLiteral("Date: Thursday December 10 2026 Number Correct: %1 OUT OF 15")
                                          .arg(results.score)})
                           << asRead({QStringLiteral(
                                  "Question Asked: Your Answer: Correct Answer: Correct Or Incorrect:")});
            for (const TimedTest::Row& row : results.rows)
                expected.lines << asRead({row.question, row.answer, row.correct, row.verdict});
            // The buttons, and the time of day that only the file and its name carry.
            expected.absent << QStringLiteral("Save Results") << QStringLiteral("Print Results")
                            << QStringLiteral("Exit") << QStringLiteral("03-45");
            const std::function<Form*()> open = [results] {
                auto* window = Forms::show<TimedTestResultsWindow>();
                window->showResults(results);
                return window;
            };
            return std::make_pair(open, expected);
        };
        const auto [allRight, allRightPage] = test([](int, const QString& right) { return right; });
        QTest::newRow("timed test, all right") << allRight << allRightPage;
        const auto [mixed, mixedPage] = test([](int row, const QString& right) {
            // An empty box, a leading and a trailing blank, a wrong answer, markup typed as an answer.
            const QString answers[] = {QString(), QStringLiteral(" 7"), right + QLatin1Char(' '),
                                       QStringLiteral("<b>9</b>"), right};
            return answers[row % 5];
        });
        QTest::newRow("timed test, blanks and wrong answers") << mixed << mixedPage;

        const auto report = [](int count) {
            const ReviewResultsFile::Record level = reviewLevel(count);
            Expected expected;
            expected.lines << asRead({QStringLiteral("Student Name: Zo\u00EB <b>O'Neil</b> Time To Complete: 412 "
                                                     "Seconds")})
                           << asRead({QStringLiteral("Date: Friday December 11 2026 Number Correct: %1 OUT OF %2")
                                          .arg(level.score, level.total)});
            // Both blocks side by side, each row in the window's order of columns.
            for (int k = 1; k <= 20; ++k) {
                QStringList cells;
                for (int n : {k, k + 20}) {
                    if (n > count)
                        break;
                    const ReviewResultsFile::Row& row = level.rows.at(n - 1);
                    cells << row.question << row.answer << row.rightAnswer << row.verdict << row.seconds;
                }
                if (!cells.isEmpty())
                    expected.lines << asRead(cells);
            }
            // The buttons, the hidden rows' design texts, the operations and the time of day.
            expected.absent << QStringLiteral("Save Results") << QStringLiteral("Print Results")
                            << QStringLiteral("Exit") << QStringLiteral("Question1") << QStringLiteral("Addition")
                            << QStringLiteral("09-05");
            const std::function<Form*()> open = [level] {
                auto* window = Forms::show<LevelReportWindow>();
                window->showLevel(level);
                return window;
            };
            return std::make_pair(open, expected);
        };
        const auto [forty, fortyPage] = report(40);
        QTest::newRow("marks report, 40 questions") << forty << fortyPage;
        const auto [thirtyNine, thirtyNinePage] = report(39);
        QTest::newRow("marks report, 39 questions") << thirtyNine << thirtyNinePage;
        const auto [short7, short7Page] = report(7);
        QTest::newRow("marks report, a short level") << short7 << short7Page;
    }
    void thePageIsTheWindowAsShown()
    {
        QFETCH(std::function<Form*()>, open);
        QFETCH(Expected, expected);
        Form* window = open();
        const QSize before = window->size();
        child<PictureButton>(window, "printButton")->click();

        // The page went to a file, the notice names it, and the window is as it was.
        auto* notice = static_cast<PrintedToFileNotice*>(Forms::find(QStringLiteral("PrintedToFileNotice")));
        QVERIFY(notice);
        const QString pdf = child<QLabel>(notice, "fileLabel")->toolTip();
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
        QCOMPARE(window->size(), before);
        for (const char* button : {"saveButton", "printButton", "exitButton"})
            QVERIFY(child<QWidget>(window, button)->isVisible());

        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

        // Every line where the window shows it: a line each, in the window's order.
        const QStringList lines = pageLines(pdf);
        qsizetype at = 0;
        for (const QString& line : expected.lines) {
            const qsizetype found = lines.indexOf(line, at);
            QVERIFY2(found >= 0,
                     qPrintable(QStringLiteral("no line \"%1\" after line %2 of:\n%3")
                                    .arg(line)
                                    .arg(at)
                                    .arg(lines.join(QLatin1Char('\n')))));
            at = found + 1;
        }
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString& word : expected.absent)
            QVERIFY2(!text.contains(word), qPrintable(word));

        // Text in fonts the PDF carries, and no picture of pixels at all.
        const QStringList fonts =
            run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            // name, type, encoding, then the columns emb, sub, uni and the object's number.
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 6 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
        }
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.mid(2), QStringList());

        // The window fills the page's width between its margins, centred, from the top.
        QTemporaryDir rendered;
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, rendered.filePath(QStringLiteral("page"))});
        const QImage page(rendered.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        QRect drawn;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 200)
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(drawn.width() > page.width() * 8 / 10, qPrintable(QString::number(drawn.width())));
        QVERIFY2(qAbs(drawn.left() - (page.width() - 1 - drawn.right())) <= page.width() / 50,
                 qPrintable(QStringLiteral("%1 %2").arg(drawn.left()).arg(drawn.right())));
        QVERIFY2(drawn.top() < page.height() / 10, qPrintable(QString::number(drawn.top())));
    }
};

QTEST_MAIN(PrintedPageTest)
#include "printed_page_test.moc"
