// The class overview in another language: under the test language (every message lengthened and
// given accents), no English word is left in the window, its tables, its questions dialog, what a
// screen reader hears, nor on the printed pages. Only the files' own words stay: the pupils' names,
// the facts, the dates, the folder and the files' names. In German, the words and the months are
// German.
#include "kit/Language.h"
#include "teacher/overview/OverviewWindow.h"
#include "teacher/overview/PrintedPages.h"
#include "teacher/overview/ResultsModel.h"
#include "teacher/reading/PupilNames.h"
#include "teacher/reading/ResultsFolder.h"
#include "testsupport/SampleRecords.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

// The test language for every message, installed for one test.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return Language::pseudo(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

const QStringList& pupils()
{
    static const QStringList names{"Anna", "Ben", "Cy"};
    return names;
}

// A class's folder: Anna's three timed tests (some answers wrong), Ben's three reviews that miss
// "7 x 8" (slowly), Cy's review, and a file that is not a results file.
void writeClass(const QString& folder)
{
    const QStringList days{"Tuesday December 1 2026", "Thursday December 3 2026", "Monday December 7 2026"};
    for (int n = 0; n < int(days.size()); ++n) {
        const TimedTest::Results test = SampleRecords::timedTest(
            pupils()[0], days[n], QStringLiteral("09-05 AM"), QStringLiteral("40"),
            [n](int row, const QString& right) { return row < 8 + 2 * n ? right : QStringLiteral("1000"); });
        QVERIFY(SampleRecords::writeTimedTest(folder, test).saved);
        for (const QString& pupil : {pupils()[1], n == 0 ? pupils()[2] : pupils()[1]}) {
            const ReviewResultsFile::Record review = SampleRecords::review(
                pupil, days[n], QStringLiteral("10-0%1 AM").arg(pupil == pupils()[2] ? 5 : n),
                {false, false, true, false}, QStringLiteral("60"),
                {SampleRecords::reviewRow(QStringLiteral("7  x  8 "), QStringLiteral("54"), QStringLiteral("56"), 9),
                 SampleRecords::reviewRow(QStringLiteral("2  x  2 "), QStringLiteral("4"), QStringLiteral("4"), 1),
                 SampleRecords::reviewRow(QStringLiteral("9  x  9 "), QString(ResultsFormat::NoAnswer),
                                          QStringLiteral("81"), 20)});
            QVERIFY(SampleRecords::writeReview(folder, review).saved);
        }
    }
    QFile notes(QDir(folder).filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("buy milk\r\n");
}

// The English words left in `text` (three ASCII letters or more, alone), once the files' own words
// are taken out: the folder, the names of its files, the pupils' names, the short names of the
// months (the test language has no dates of its own), and the formats PDF and CSV. The test
// language keeps the letter after "&" as it is, so "Fr&om:" reads "From" once the "&" is gone.
QStringList englishIn(QString text, const QString& folder)
{
    text.replace(folder, QStringLiteral(" "));
    text.replace(ResultsFolder::shownName(folder), QStringLiteral(" "));
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        text.replace(file, QStringLiteral(" "));
    QStringList allowed = pupils();
    allowed << QStringLiteral("PDF") << QStringLiteral("CSV") << QStringLiteral("From");
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month)
        allowed << english.monthName(month, QLocale::ShortFormat);
    QStringList left;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        bool ascii = w.size() >= 3;
        for (const QChar c : w)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii && !allowed.contains(w))
            left << w;
    }
    return left;
}

// Every text a teacher can see or hear in `widget` and its children: window titles, tips, labels,
// buttons, placeholders, tabs, the tables' headings and cells, and the accessibility tree.
void collectWidgets(const QWidget* widget, QStringList* texts)
{
    QList<const QWidget*> all{widget};
    for (const QWidget* child : widget->findChildren<QWidget*>())
        all << child;
    for (const QWidget* w : all) {
        *texts << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            *texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            *texts << button->text();
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            *texts << line->placeholderText();
        if (const auto* spin = qobject_cast<const QSpinBox*>(w))
            *texts << spin->specialValueText();
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                *texts << combo->itemText(i);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                *texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                *texts << model->headerData(c, Qt::Horizontal).toString();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int c = 0; c < model->columnCount(); ++c)
                    for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole)})
                        *texts << model->index(row, c).data(role).toString();
        }
    }
}

void collectAccessible(QAccessibleInterface* at, QStringList* texts, int depth = 0)
{
    if (!at || !at->isValid() || depth > 12)
        return;
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        *texts << at->text(kind);
    for (int i = 0; i < at->childCount(); ++i)
        collectAccessible(at->child(i), texts, depth + 1);
}

} // namespace

class OverviewLanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    PseudoTranslator pseudo;
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        writeClass(dir.path());
    }
    void init() { QVERIFY(QCoreApplication::installTranslator(&pseudo)); }
    void cleanup() { QCoreApplication::removeTranslator(&pseudo); }

    void theWindowSpeaksNoEnglish()
    {
        OverviewWindow window(dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.waitUntilRead());
        // The class's first fact chosen (its pupils listed), and a result's questions open.
        auto* classFacts = window.findChild<QTableView*>(QStringLiteral("classReviewFactsView"));
        QVERIFY(classFacts->model()->rowCount() > 0);
        classFacts->setCurrentIndex(classFacts->model()->index(0, 0));
        auto* results = window.findChild<QTableView*>(QStringLiteral("resultsView"));
        emit results->activated(results->model()->index(0, 0));
        QTRY_VERIFY(window.findChild<QDialog*>(QStringLiteral("resultQuestions")));

        QStringList texts;
        collectWidgets(&window, &texts);
        collectAccessible(QAccessible::queryAccessibleInterface(&window), &texts);
        QAccessibleInterface* dialog =
            QAccessible::queryAccessibleInterface(window.findChild<QDialog*>(QStringLiteral("resultQuestions")));
        collectAccessible(dialog, &texts);
        // The tables' lines were there to be read: the test looked at them.
        QVERIFY(texts.contains(QStringLiteral("7 \u00D7 8")));
        QStringList english;
        for (const QString& text : std::as_const(texts))
            for (const QString& word : englishIn(text, dir.path()))
                english << word + QStringLiteral(" in \u201C") + text + QStringLiteral("\u201D");
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    void thePrintedPagesSpeakNoEnglish_data()
    {
        QTest::addColumn<PrintedPages::Pages>("pages");
        QTest::newRow("pupil pages") << PrintedPages::Pages::PupilPages;
        QTest::newRow("class page") << PrintedPages::Pages::ClassPage;
    }
    void thePrintedPagesSpeakNoEnglish()
    {
        QFETCH(PrintedPages::Pages, pages);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PrintedPages::Source source{{}, {}, {}, dir.path()};
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            const ResultsReader::Reading reading = ResultsReader::readFile(dir.filePath(name));
            if (reading.ok)
                source.results << reading.result;
        }
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("pages.pdf"));
        QCOMPARE(PrintedPages::writePdf(pdf, pages, source, PrintedPages::pupilKeys(source.results)), QString());
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Every pupil's page was drawn, with their facts.
        for (const QString& pupil : pupils())
            QVERIFY2(text.contains(pupil), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("7 ?\u00D7 ?8"))), qPrintable(text));
        const QStringList english = englishIn(text, dir.path());
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", ")) + QStringLiteral("\n") + text));
    }

    // The table of every result sorts its operations by the words it shows, not by the files'
    // English ones: in the test language "Subtraction" comes before "Multiplication". Both ways a
    // row comes in: sorted with the rows there, and merged in after.
    void operationsSortByTheirWordsShown()
    {
        const auto result = [this](const QStringList& operations, const QString& file) {
            ResultsReader::Result r;
            r.pupil = QStringLiteral("Anna");
            r.date = QDate(2026, 12, 1);
            r.time = QTime(9, 0);
            r.kind = ResultsReader::Kind::Review;
            r.operations = operations;
            r.score = 1;
            r.total = 2;
            r.fileName = file;
            r.folder = dir.path();
            return r;
        };
        const QString add = QStringLiteral("Addition"), sub = QStringLiteral("Subtraction"),
                      mul = QStringLiteral("Multiplication"), div = QStringLiteral("Division");
        ResultsModel results;
        ResultsFilter shown;
        shown.setSourceModel(&results);
        results.addResults({result({mul}, "a"), result({add, sub}, "b"), result({sub}, "c")});
        shown.sort(ResultsModel::Operations, Qt::AscendingOrder);
        results.addResults({result({div, mul}, "d"), result({add}, "e"), result({mul, sub}, "f")});
        QList<QStringList> words;
        for (int row = 0; row < shown.rowCount(); ++row)
            words << shown.index(row, ResultsModel::Operations).data().toString().split(QStringLiteral(", "));
        QCOMPARE(words.size(), 6);
        QVERIFY2(words.first().first() != add, "the test language is not in force");
        QList<QStringList> inOrder = words;
        std::stable_sort(inOrder.begin(), inOrder.end());
        QCOMPARE(words, inOrder);
    }

    // In German as the program installs it (last: a language once installed stays): the words from
    // its catalogue, and the months of the chart and of the date boxes' calendar in German too.
    void germanWordsAndMonths()
    {
        QCoreApplication::removeTranslator(&pseudo);
        QCOMPARE(Language::install(QStringLiteral("de")), QStringLiteral("de"));
        OverviewWindow window(dir.path());
        QVERIFY(window.waitUntilRead());
        QCOMPARE(window.findChild<QAbstractButton*>(QStringLiteral("printButton"))->text(), QStringLiteral("&Drucken"));
        QCOMPARE(window.findChild<QDateEdit*>(QStringLiteral("fromDate"))->locale().language(), QLocale::German);
        QCOMPARE(window.findChild<QDateEdit*>(QStringLiteral("fromDate"))->text(), QStringLiteral("2026-12-01"));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PrintedPages::Source source{{}, {}, {}, dir.path()};
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files))
            if (const ResultsReader::Reading reading = ResultsReader::readFile(dir.filePath(name)); reading.ok)
                source.results << reading.result;
        QTemporaryDir out;
        const QString pdf = out.filePath(PrintedPages::pupilPagesFile(QDate(2026, 12, 13)));
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Einzelbl\u00E4tter 2026-12-13.pdf"));
        QCOMPARE(PrintedPages::writePdf(pdf, PrintedPages::Pages::PupilPages, source, {PupilNames::key("Anna")}),
                 QString());
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Einzelblatt")) && text.contains(QStringLiteral("Zeittests: letzter")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b1\\.? Dez"))), qPrintable(text));
    }
};

QTEST_MAIN(OverviewLanguageTest)
#include "OverviewLanguage_test.moc"
