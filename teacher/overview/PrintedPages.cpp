/*
 * Draws printed pages of pupils' practice results on a paged paint device such as a PDF writer:
 * either one page for each chosen pupil, or a class page with a table of every pupil and the facts
 * the class most often gets wrong. Sheet wraps the painter, works in points inside the margins and
 * keeps a running `y`, so the drawing helpers must be called in page order and each moves `y` down
 * past what it drew. printClassPage first measures the table to choose headings, type size and
 * orientation, and only then begins drawing. writePdf draws into a work file given by
 * OverviewFiles::saveAs and checks that the PDF is whole. run reads the folders, writes the files
 * a command asks for, and returns 0 on success or 2 after writing a message to `err`.
 */
#include "teacher/overview/PrintedPages.h"

#include "core/Clock.h"
#include "kit/ProgramVersion.h"
#include "teacher/overview/OverviewFiles.h"
#include "teacher/overview/ScoreChart.h"
#include "teacher/reading/FactsToPractise.h"
#include "teacher/reading/PupilChoice.h"
#include "teacher/reading/ResultsFolder.h"
#include "teacher/reading/PupilNames.h"
#include "teacher/reading/PupilSummary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <map>
#include <optional>

using ResultsReader::Kind;
using ResultsReader::Result;

namespace PrintedPages {

namespace {

// Ink is the default colour of text, Rule the default colour of the lines under table rows
// (darkened for the pupil page's footer), and Shade the fill behind a table's heading row.
const QColor Ink(0x12, 0x2A, 0x52);
const QColor Rule(0xC9, 0xD1, 0xDE);
const QColor Shade(0xEE, 0xF1, 0xF6);
// Set on all four sides, both by Sheet::begin and by printClassPage while it measures, so the
// width it measures is the width later drawn on.
constexpr double MarginMm = 15;
// printClassPage tries these largest first, and falls back on the last one when nothing fits.
constexpr double ClassTypeSizes[] = {10, 9, 8, 7}; // points; 7 is the smallest a page is printed in

// An invalid date prints as a dash instead of an empty cell.
QString dayText(QDate day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QStringLiteral("\u2013");
}

// A negative score means there was no test and prints as a dash; otherwise, for example, 17 and 20
// give "17 / 20".
QString scoreText(int score, int total)
{
    return score < 0 ? QStringLiteral("\u2013") : QStringLiteral("%1 / %2").arg(score).arg(total);
}

// Level 0 or below means not reached and prints as a dash.
QString levelText(int level)
{
    return level > 0 ? QString::number(level) : QStringLiteral("\u2013");
}

// A sheet being drawn on, in points from the top left of the part inside the margins: the painter
// works in the device's pixels, the letters in points, so that a PDF writer of any resolution and a
// printer draw the same page.
class Sheet {
public:
    // Only a reference is kept, so the device must outlive the Sheet.
    explicit Sheet(QPagedPaintDevice& device)
        : m_device(device)
    { }

    // Returns false when the painter cannot begin; width and height then stay 0.
    bool begin()
    {
        // The margins are set before the painter begins, because the paint rectangle read below
        // must already leave them out.
        m_device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
        if (!painter.begin(&m_device))
            return false;
        painter.setRenderHint(QPainter::Antialiasing);
        // At 1200 dpi this gives 1200 / 72 ≈ 16.7 device pixels per point.
        unit = m_device.logicalDpiY() / 72.0;
        // A4 portrait is about 595 × 842 points; 15 mm is about 42.5 points, so this leaves about
        // 510 × 757 points.
        const QRectF inside = m_device.pageLayout().paintRect(QPageLayout::Point);
        width = inside.width();
        height = inside.height();
        return true;
    }
    void end() { painter.end(); }
    // The new page starts at the top, so `y` goes back to 0; `sheets` counts the pages, with the
    // one begin opens as 1.
    void newSheet()
    {
        m_device.newPage();
        y = 0;
        ++sheets;
    }
    // Goes on to a new sheet unless `tall` points are left on this one.
    void keepTogether(double tall)
    {
        // The `y > 0` test stops a block taller than a whole sheet from asking for page after
        // page: at the top of a sheet it is drawn anyway. For example, at y 700 on a sheet 757
        // tall, a block of 100 points moves to a new sheet.
        if (y + tall > height && y > 0)
            newSheet();
    }

    // The size is in points, so the letters come out the same size on every device.
    static QFont type(double points, bool bold = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    double advance(const QFont& font, const QString& text) const
    {
        // Measured with the device's own metrics and then divided into points: 333 pixels at 1200
        // dpi come to about 20 points.
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) / deviceUnit();
    }
    void text(const QRectF& box, const QFont& font, Qt::Alignment align, const QString& words,
              const QColor& colour = Ink)
    {
        // Font and pen are set on each call, so whatever earlier drawing left on the painter does
        // not matter.
        painter.setFont(font);
        painter.setPen(colour);
        // One line only, never wrapped, centred vertically in the box whatever alignment is
        // passed.
        painter.drawText(pixels(box), int(align | Qt::AlignVCenter) | Qt::TextSingleLine, words);
    }
    void fill(const QRectF& box, const QColor& colour) { painter.fillRect(pixels(box), colour); }
    void rule(double left, double right, double at, const QColor& colour = Rule)
    {
        // The line is 0.6 points thick, turned into pixels like every other length.
        painter.setPen(QPen(colour, 0.6 * unit));
        painter.drawLine(QPointF(left * unit, at * unit), QPointF(right * unit, at * unit));
    }
    // Turns a rectangle in points into device pixels by multiplying each part by `unit`.
    QRectF pixels(const QRectF& points) const
    {
        return {points.x() * unit, points.y() * unit, points.width() * unit, points.height() * unit};
    }

    QPainter painter;
    double unit = 1; // device pixels per point
    double width = 0; // points inside the margins
    double height = 0;
    // In points from the top of the paint rectangle; each drawing helper reads it and moves it
    // down.
    double y = 0; // where the next line goes
    // Starts at 1 for the page begin opens; newSheet adds one per page.
    int sheets = 1;

private:
    // Device pixels per point as the font metrics of the device count them.
    double deviceUnit() const { return m_device.logicalDpiX() / 72.0; }
    QPagedPaintDevice& m_device;
};

// A table's column: its heading, width in points and alignment.
struct Column {
    QString heading;
    double width = 0;
    Qt::Alignment align = Qt::AlignLeft;
};

// Draws one table row at `sheet.y`. A heading row fills the row with Shade and writes each
// column's heading instead of `cells`; a cell missing from `cells` comes out empty. Each cell is
// inset 3 points on both sides: with columns 100 and 50 wide from left 0, the first text box runs
// from 3 to 97 and the rule runs from 0 to 150. Afterwards `y` has moved down by `tall` and a rule
// lies under the row.
void tableLine(Sheet& sheet, double left, const QList<Column>& columns, const QStringList& cells, const QFont& font,
               double tall, bool heading)
{
    const double pad = 3;
    double x = left;
    double right = left;
    for (const Column& c : columns)
        right += c.width;
    if (heading)
        sheet.fill(QRectF(left, sheet.y, right - left, tall), Shade);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        sheet.text(QRectF(x + pad, sheet.y, columns[i].width - 2 * pad, tall), font, columns[i].align,
                   heading ? columns[i].heading : cells.value(i));
        x += columns[i].width;
    }
    sheet.y += tall;
    sheet.rule(left, right, sheet.y);
}

// Leaves 6 points above, a box 1.5 times the size, and 2 points below, so the default 12 points
// moves `y` down by 6 + 18 + 2 = 26.
void heading(Sheet& sheet, const QString& words, double points = 12)
{
    sheet.y += 6;
    sheet.text(QRectF(0, sheet.y, sheet.width, points * 1.5), Sheet::type(points, true), Qt::AlignLeft, words);
    sheet.y += points * 1.5 + 2;
}

// Sorts by date and then time; the stable sort keeps results with equal times in their incoming
// order. The list is taken by value and returned sorted.
QList<Result> oldestFirst(QList<Result> results)
{
    std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
    return results;
}

// A bound set on the source is kept as it is; only an unset bound is filled from the earliest or
// latest result date. With no bound and no results, both ends print as dashes.
QString periodText(const Source& source, const QList<Result>& results)
{
    QDate from = source.from, to = source.to;
    for (const Result& r : results) {
        if (!source.from.isValid() && (!from.isValid() || r.date < from))
            from = r.date;
        if (!source.to.isValid() && (!to.isValid() || r.date > to))
            to = r.date;
    }
    return QCoreApplication::translate("PrintedPages", "Results from %1 to %2").arg(dayText(from), dayText(to));
}

QString printedText()
{
    // Stamps the page with the clock's time, to the minute.
    return QCoreApplication::translate("PrintedPages", "printed %1")
        .arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Names joined with commas as long as they fit `room` points, the rest counted: never a name cut.
QString namesFitting(const Sheet& sheet, const QFont& font, const QStringList& names, double room)
{
    QString out;
    for (qsizetype shown = names.size(); shown >= 1; --shown) {
        out = names.mid(0, shown).join(QStringLiteral(", "));
        if (shown < names.size())
            out += QCoreApplication::translate("PrintedPages", " and %1 more").arg(names.size() - shown);
        if (sheet.advance(font, out) <= room)
            return out;
    }
    return QCoreApplication::translate("PrintedPages", "%1 pupils").arg(names.size());
}

// Draws one pupil's page on the current sheet, from the top: `y` is set absolutely below the
// title. `theirs` should hold only this pupil's results, oldest first, as printPupilPages passes
// them.
void drawPupilPage(Sheet& sheet, const Source& source, const QList<Result>& theirs)
{
    // value(0) gives a default Summary and default facts when `theirs` is empty, so the page still
    // draws.
    const PupilSummary::Summary summary = PupilSummary::summarise(theirs).value(0);
    FactsToPractise::PupilFacts facts = FactsToPractise::forPupils(theirs).value(0);
    // On paper one list, the facts most often wrong first, whether a review or a timed test asked
    // them (the screen keeps the two apart).
    std::stable_sort(facts.toPractise.begin(), facts.toPractise.end(),
                     [](const FactsToPractise::Fact& a, const FactsToPractise::Fact& b) {
                         // Compares shares wrong by cross-multiplying in 64 bits, so there is no
                         // division and no overflow: 3 wrong of 4 against 5 of 10 gives 30 > 20,
                         // so the first goes first.
                         return qint64(a.wrong) * b.answers > qint64(b.wrong) * a.answers;
                     });
    const double w = sheet.width;

    // The title and the label on the right share one box at the top, one aligned left and one
    // right.
    sheet.text(QRectF(0, 0, w, 30), Sheet::type(20, true), Qt::AlignLeft, summary.pupil);
    sheet.text(QRectF(0, 0, w, 30), Sheet::type(9), Qt::AlignRight,
               QCoreApplication::translate("PrintedPages", "Pupil page"));
    sheet.y = 32;
    sheet.text(QRectF(0, sheet.y, w, 14), Sheet::type(9.5), Qt::AlignLeft,
               periodText(source, theirs) + QStringLiteral(" \u00B7 ") + printedText());
    sheet.y += 22;

    // The chart as on the screen, scores written at its points.
    const double chartTall = w * 380 / 900;
    // The translate and scale apply only to the chart; restore puts the painter back in plain
    // device pixels for the text below.
    sheet.painter.save();
    sheet.painter.translate(0, sheet.y * sheet.unit);
    sheet.painter.scale(w * sheet.unit / 900, chartTall * sheet.unit / 380);
    ScoreChart::draw(sheet.painter, QRectF(0, 0, 900, 380), summary.pupil, theirs, Sheet::type(10));
    sheet.painter.restore();
    sheet.y += chartTall + 6;

    const QFont body = Sheet::type(10);
    heading(sheet, QCoreApplication::translate("PrintedPages", "Practice"));
    // Sessions that were not timed tests are counted as reviews.
    const int reviews = summary.sessions - summary.tests;
    sheet.text(QRectF(0, sheet.y, w, 15), body, Qt::AlignLeft,
               QCoreApplication::translate("PrintedPages",
                                           "Sessions: %1 (%2 timed tests, %3 review levels) \u00B7 last practised: %4")
                   .arg(summary.sessions)
                   .arg(summary.tests)
                   .arg(reviews)
                   .arg(dayText(summary.lastPractised)));
    sheet.y += 15;
    // With no trend yet only trendWords is shown; otherwise trendText with trendWords after it in
    // brackets.
    sheet.text(
        QRectF(0, sheet.y, w, 15), body, Qt::AlignLeft,
        summary.tests == 0
            ? QCoreApplication::translate("PrintedPages", "Timed tests: none in this period")
            : QCoreApplication::translate("PrintedPages", "Timed tests: latest %1 \u00B7 best %2 \u00B7 trend: %3")
                  .arg(scoreText(summary.latestTest, summary.testTotal), scoreText(summary.bestTest, summary.testTotal),
                       summary.trend == PupilSummary::Trend::NotYet ? PupilSummary::trendWords(summary.trend)
                                                                    : PupilSummary::trendText(summary.trend)
                               + QStringLiteral(" (") + PupilSummary::trendWords(summary.trend) + QLatin1Char(')')));
    sheet.y += 15;

    heading(sheet, QCoreApplication::translate("PrintedPages", "Levels reached in the review"));
    // The four operations take a quarter of the width each, with 6 points left free on the right
    // of each; `op` indexes `summary.levels` in operationText's order.
    const double quarter = w / 4;
    for (int op = 0; op < 4; ++op) {
        const int level = summary.levels[std::size_t(op)];
        sheet.text(
            QRectF(op * quarter, sheet.y, quarter - 6, 15), body, Qt::AlignLeft,
            level > 0
                ? QCoreApplication::translate("PrintedPages", "%1: level %2")
                      .arg(PupilSummary::operationText(op))
                      .arg(level)
                : QCoreApplication::translate("PrintedPages", "%1: not yet").arg(PupilSummary::operationText(op)));
    }
    sheet.y += 15;

    // The facts most often wrong first, and beside them those right but slow.
    heading(sheet, QCoreApplication::translate("PrintedPages", "Facts to practise first"));
    const QFont small = Sheet::type(8.5);
    sheet.text(QRectF(0, sheet.y, w, 12), small, Qt::AlignLeft,
               QCoreApplication::translate(
                   "PrintedPages",
                   "Most often wrong first, of facts answered %1 times or more; right but slow: taking twice "
                   "the usual time or more")
                   .arg(FactsToPractise::EnoughAnswers));
    sheet.y += 16;
    // Two tables side by side with an 18 point gap: a width of 510 gives each 246 points.
    const double gap = 18, half = (w - gap) / 2, tall = 14;
    const QList<Column> wrongColumns{
        {QCoreApplication::translate("PrintedPages", "Fact"), half * 0.3},
        {QCoreApplication::translate("PrintedPages", "Answers"), half * 0.22, Qt::AlignRight},
        {QCoreApplication::translate("PrintedPages", "Wrong"), half * 0.18, Qt::AlignRight},
        {QCoreApplication::translate("PrintedPages", "Share wrong"), half * 0.3, Qt::AlignRight}};
    const QList<Column> slowColumns{
        {QCoreApplication::translate("PrintedPages", "Right but slow"), half * 0.3},
        {QCoreApplication::translate("PrintedPages", "Right"), half * 0.18, Qt::AlignRight},
        {QCoreApplication::translate("PrintedPages", "Median s"), half * 0.26, Qt::AlignRight},
        {QCoreApplication::translate("PrintedPages", "Usual s"), half * 0.26, Qt::AlignRight}};
    const double top = sheet.y;
    // Room for the lines that fit above the footer, one of them saying how many more there are.
    const int room = std::max(1, int((sheet.height - 20 - top) / tall) - 2);
    // A negative time means none is known and prints as a dash; otherwise one decimal.
    const auto seconds = [](double s) { return s < 0 ? QStringLiteral("\u2013") : QString::number(s, 'f', 1); };
    for (const bool wrongOnes : {true, false}) {
        // Both passes start at the same `top`, so the wrong facts sit on the left and the slow
        // ones on the right.
        sheet.y = top;
        const double left = wrongOnes ? 0 : half + gap;
        const QList<Column>& columns = wrongOnes ? wrongColumns : slowColumns;
        tableLine(sheet, left, columns, {}, Sheet::type(9, true), tall, true);
        const QList<FactsToPractise::Fact>& list = wrongOnes ? facts.toPractise : facts.slowButRight;
        // "None." sits in the row under the headings; `y` is not moved because nothing follows in
        // this column.
        if (list.isEmpty())
            sheet.text(QRectF(left + 3, sheet.y, half, tall), Sheet::type(9), Qt::AlignLeft,
                       QCoreApplication::translate("PrintedPages", "None."));
        // A longer list shows one row less than `room`, leaving a line for the count of the rest:
        // room 14 and 30 facts show 13 and "… and 17 more". With room 1 only that count line is
        // drawn.
        const int shown = list.size() > room ? room - 1 : int(list.size());
        for (int i = 0; i < shown; ++i) {
            const FactsToPractise::Fact& f = list[i];
            tableLine(sheet, left, columns,
                      wrongOnes ? QStringList{f.fact, QString::number(f.answers), QString::number(f.wrong),
                                              QCoreApplication::translate("PrintedPages", "%1%")
                                                  .arg(qRound(100.0 * f.wrong / f.answers))}
                                : QStringList{f.fact, QString::number(f.right), seconds(f.medianRightSeconds),
                                              seconds(facts.usualSeconds)},
                      Sheet::type(9), tall, false);
        }
        if (shown < list.size())
            sheet.text(QRectF(left + 3, sheet.y, half, tall), Sheet::type(9), Qt::AlignLeft,
                       QCoreApplication::translate("PrintedPages", "\u2026 and %1 more").arg(list.size() - shown));
    }
    // The footer sits at a fixed place at the foot of the sheet, wherever `y` has got to.
    sheet.text(QRectF(0, sheet.height - 12, w, 12), Sheet::type(7.5), Qt::AlignLeft,
               QCoreApplication::translate("PrintedPages", "Class overview of %1").arg(source.folders),
               Rule.darker(180));
}

// A fact the class answered, of one kind of practice.
struct ClassFact {
    QString fact;
    int answers = 0;
    int wrong = 0;
    QStringList missedBy; // the pupils who got it wrong, in the order of names
};

// Groups the rows of results of `kind` by normalised fact, counting answers and wrong ones and
// keeping each misser's key in a set, so a pupil who misses a fact many times is named once. Facts
// never wrong or answered fewer than EnoughAnswers times are dropped. The rest are ranked by share
// wrong and then by more wrong: 2 of 4 and 4 of 8 share 50%, so the one with 4 wrong comes first.
// Ties beyond that keep the map's order of fact text.
QList<ClassFact> classFacts(const QList<Result>& results, Kind kind, const QHash<QString, QString>& names)
{
    std::map<QString, ClassFact> facts;
    std::map<QString, QSet<QString>> missed;
    // Caches normalFact by raw question, so each distinct question string is normalised once
    // however many rows ask it.
    QHash<QString, QString> normal;
    for (const Result& r : results) {
        if (r.kind != kind)
            continue;
        for (const ResultsReader::Row& row : r.rows) {
            auto known = normal.constFind(row.question);
            if (known == normal.cend())
                known = normal.insert(row.question, FactsToPractise::normalFact(row.question));
            // The first row of a fact creates its entry with zero counts.
            ClassFact& f = facts[*known];
            ++f.answers;
            if (!row.correct) {
                ++f.wrong;
                missed[*known].insert(PupilNames::key(r.pupil));
            }
        }
    }
    QList<ClassFact> out;
    for (auto& [text, f] : facts) {
        if (f.wrong == 0 || f.answers < FactsToPractise::EnoughAnswers)
            continue;
        f.fact = text;
        for (const QString& key : missed[text])
            f.missedBy << names.value(key);
        std::sort(f.missedBy.begin(), f.missedBy.end(),
                  [](const QString& a, const QString& b) { return PupilNames::compare(a, b) < 0; });
        out << f;
    }
    std::stable_sort(out.begin(), out.end(), [](const ClassFact& a, const ClassFact& b) {
        const qint64 left = qint64(a.wrong) * b.answers, right = qint64(b.wrong) * a.answers;
        if (left != right)
            return left > right;
        return a.wrong > b.wrong;
    });
    return out;
}

// The class table's headings, from the whole words to the shortest, in the language in force.
QList<QStringList> classHeadings()
{
    const QList<QStringList> headings{
        {QCoreApplication::translate("PrintedPages", "Pupil"),
         QCoreApplication::translate("PrintedPages", "Latest test"),
         QCoreApplication::translate("PrintedPages", "Best test"), QCoreApplication::translate("PrintedPages", "Trend"),
         QCoreApplication::translate("PrintedPages", "Last practised"),
         QCoreApplication::translate("PrintedPages", "Addition"),
         QCoreApplication::translate("PrintedPages", "Subtraction"),
         QCoreApplication::translate("PrintedPages", "Multiplication"),
         QCoreApplication::translate("PrintedPages", "Division")},
        {QCoreApplication::translate("PrintedPages", "Pupil"), QCoreApplication::translate("PrintedPages", "Latest"),
         QCoreApplication::translate("PrintedPages", "Best"), QCoreApplication::translate("PrintedPages", "Trend"),
         QCoreApplication::translate("PrintedPages", "Last day"), QCoreApplication::translate("PrintedPages", "Add."),
         QCoreApplication::translate("PrintedPages", "Sub."), QCoreApplication::translate("PrintedPages", "Mult."),
         QCoreApplication::translate("PrintedPages", "Div.")},
        {QCoreApplication::translate("PrintedPages", "Pupil"), QCoreApplication::translate("PrintedPages", "Latest"),
         QCoreApplication::translate("PrintedPages", "Best"), QCoreApplication::translate("PrintedPages", "Trend"),
         QCoreApplication::translate("PrintedPages", "Last"), QStringLiteral("+"), QStringLiteral("\u2212"),
         QStringLiteral("\u00D7"), QStringLiteral("\u00F7")}};
    return headings;
}

// Used both when drawing the lists and in classPageTall's estimate, so the two agree.
constexpr int ClassFactsShown = 8; // of each kind of practice
constexpr double CellPad = 3;

// The class table's columns at `points` with the headings of `words`, each as wide as its widest
// cell or heading.
QList<Column> classColumns(const Sheet& sheet, const QStringList& words, double points, const QList<QStringList>& lines)
{
    QList<Column> columns;
    const QFont bold = Sheet::type(points, true), plain = Sheet::type(points);
    for (qsizetype c = 0; c < words.size(); ++c) {
        double widest = sheet.advance(bold, words[c]);
        for (const QStringList& line : lines)
            widest = std::max(widest, sheet.advance(plain, line.value(c)));
        // A little more than measured: a printer's letters may come out a shade wider.
        columns << Column{words[c], widest * 1.04 + 2 * CellPad + 2, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter};
    }
    return columns;
}

double lineTall(double points)
{
    // Row height is 1.6 times the type size: 10 points gives rows 16 tall.
    return points * 1.6;
}

// Points the class page takes below its title: the table, and the facts' two lists.
double classPageTall(double points, qsizetype pupils, qsizetype testFacts, qsizetype reviewFacts)
{
    const double line = lineTall(points);
    const auto list = [&](qsizetype n) {
        return 30 + line * (1 + std::max<qsizetype>(1, std::min<qsizetype>(n, ClassFactsShown)));
    };
    return 30 + line * double(pupils + 1) + 24 + list(testFacts) + list(reviewFacts);
}

} // namespace

namespace {

// Each pupil's name as first met in time, by key (as PupilSummary names them).
QHash<QString, QString> namesByKey(const QList<Result>& results)
{
    QHash<QString, const Result*> first;
    for (const Result& r : results) {
        const Result*& earliest = first[PupilNames::key(r.pupil)];
        if (!earliest || std::tie(r.date, r.time) < std::tie(earliest->date, earliest->time))
            earliest = &r;
    }
    QHash<QString, QString> names;
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        names.insert(it.key(), it.value()->pupil.trimmed());
    return names;
}

} // namespace

// Keys ordered by their shown names with PupilNames::compare; the names are rebuilt from `results`
// on each call.
QStringList pupilKeys(const QList<Result>& results)
{
    const QHash<QString, QString> names = namesByKey(results);
    QStringList keys = names.keys();
    std::sort(keys.begin(), keys.end(),
              [&names](const QString& a, const QString& b) { return PupilNames::compare(names[a], names[b]) < 0; });
    return keys;
}

// Gives an empty string when no result has the key.
QString nameOf(const QList<Result>& results, const QString& key)
{
    return namesByKey(results).value(key);
}

// Returns false with no page drawn when `keys` is empty or the painter cannot begin. Pages follow
// the order of `keys`, and a new sheet is started before each pupil but the first. A key without
// results gets a page drawn from an empty list.
bool printPupilPages(const Source& source, const QStringList& keys, QPagedPaintDevice& device)
{
    QHash<QString, QList<Result>> byPupil;
    for (const Result& r : source.results)
        byPupil[PupilNames::key(r.pupil)] << r;
    Sheet sheet(device);
    if (keys.isEmpty() || !sheet.begin())
        return false;
    bool first = true;
    for (const QString& key : keys) {
        if (!first)
            sheet.newSheet();
        first = false;
        // Only this pupil's results reach their page.
        drawPupilPage(sheet, source, oldestFirst(byPupil.value(key)));
    }
    sheet.end();
    return true;
}

bool printClassPage(const Source& source, QPagedPaintDevice& device)
{
    // Summaries in name order; the stable sort keeps the incoming order of names that compare
    // equal.
    const QList<PupilSummary::Summary> summaries = [&source] {
        QList<PupilSummary::Summary> s = PupilSummary::summarise(source.results);
        std::stable_sort(s.begin(), s.end(), [](const PupilSummary::Summary& a, const PupilSummary::Summary& b) {
            return PupilNames::compare(a.pupil, b.pupil) < 0;
        });
        return s;
    }();
    // Maps each pupil's key to the name the table shows, so classFacts names missers the same way.
    QHash<QString, QString> names;
    QList<QStringList> lines;
    for (const PupilSummary::Summary& s : summaries) {
        names.insert(PupilNames::key(s.pupil), s.pupil);
        // Five cells and then the four levels, the same nine columns as every heading set in
        // classHeadings.
        QStringList line{s.pupil, scoreText(s.latestTest, s.testTotal), scoreText(s.bestTest, s.testTotal),
                         s.trend == PupilSummary::Trend::NotYet ? QStringLiteral("\u2013")
                                                                : PupilSummary::trendText(s.trend),
                         dayText(s.lastPractised)};
        for (const int level : s.levels)
            line << levelText(level);
        lines << line;
    }
    const QList<ClassFact> testFacts = classFacts(source.results, Kind::Test, names);
    const QList<ClassFact> reviewFacts = classFacts(source.results, Kind::Review, names);

    // The first way the table fits its sheet's width and the page two sheets: the headings
    // shortened, then smaller type, then the sheet turned.
    struct Fit {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        double points = ClassTypeSizes[0];
        QList<Column> columns;
    };
    // `fit` is the first layout that fits both the width and two sheets of height; `widthOnly` is
    // the first that fits the width alone, used when no layout keeps the page to two sheets.
    std::optional<Fit> fit, widthOnly;
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        // Orientation and margins are set before the paint rectangle is read; the measuring Sheet
        // is never begun, since advance only needs the device's font metrics.
        device.setPageOrientation(orientation);
        device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
        const QRectF inside = device.pageLayout().paintRect(QPageLayout::Point);
        Sheet measuring(device);
        for (const double points : ClassTypeSizes) {
            // For one type size the first heading set that fits the width is taken; shorter
            // headings do not change classPageTall, so if the height fails, the loop goes on to
            // the next size.
            for (const QStringList& words : classHeadings()) {
                const QList<Column> columns = classColumns(measuring, words, points, lines);
                double wide = 0;
                for (const Column& c : columns)
                    wide += c.width;
                if (wide > inside.width())
                    continue;
                const Fit candidate{orientation, points, columns};
                if (!widthOnly)
                    widthOnly = candidate;
                // The page may run to two sheets.
                if (classPageTall(points, lines.size(), testFacts.size(), reviewFacts.size()) <= 2 * inside.height())
                    fit = candidate;
                break;
            }
            if (fit)
                break;
        }
        if (fit)
            break;
    }
    if (!fit)
        fit = widthOnly;
    // Reached only when no heading set at any size fits the width, which the pupil-name column
    // decides.
    if (!fit) {
        // Names too long for any sheet: the shortest headings, the smallest type, turned, and each
        // name cut with an ellipsis at the room left.
        device.setPageOrientation(QPageLayout::Landscape);
        Sheet measuring(device);
        const double points = ClassTypeSizes[std::size(ClassTypeSizes) - 1];
        QList<Column> columns = classColumns(measuring, classHeadings().last(), points, lines);
        double others = 0;
        for (qsizetype c = 1; c < columns.size(); ++c)
            others += columns[c].width;
        // The name column gets what is left of the landscape width after the other columns, less 1
        // point.
        columns[0].width = device.pageLayout().paintRect(QPageLayout::Point).width() - others - 1;
        const QFontMetricsF metrics(Sheet::type(points), &device);
        for (QStringList& line : lines)
            line[0] = metrics.elidedText(line[0], Qt::ElideRight,
                                         (columns[0].width - 2 * CellPad) * device.logicalDpiX() / 72.0);
        fit = Fit{QPageLayout::Landscape, points, columns};
    }
    // Sheet::begin reads the page layout, so the chosen orientation must be set first.
    device.setPageOrientation(fit->orientation);

    Sheet sheet(device);
    if (!sheet.begin())
        return false;
    const double w = sheet.width, points = fit->points, tall = lineTall(points);
    const QFont plain = Sheet::type(points), bold = Sheet::type(points, true);
    sheet.text(QRectF(0, 0, w, 26), Sheet::type(18, true), Qt::AlignLeft,
               QCoreApplication::translate("PrintedPages", "Class page"));
    sheet.y = 28;
    sheet.text(QRectF(0, sheet.y, w, 13), Sheet::type(9), Qt::AlignLeft,
               periodText(source, source.results) + QStringLiteral(" \u00B7 ")
                   + QCoreApplication::translate("PrintedPages", "%1 pupils").arg(lines.size())
                   + QStringLiteral(" \u00B7 ") + printedText());
    sheet.y += 13;
    sheet.text(QRectF(0, sheet.y, w, 13), Sheet::type(9), Qt::AlignLeft,
               QCoreApplication::translate("PrintedPages", "Class overview of %1").arg(source.folders));
    sheet.y += 20;

    tableLine(sheet, 0, fit->columns, {}, bold, tall, true);
    for (const QStringList& line : lines) {
        // A row that would cross the bottom starts a new sheet, which repeats the heading row.
        if (sheet.y + tall > sheet.height) {
            sheet.newSheet();
            tableLine(sheet, 0, fit->columns, {}, bold, tall, true);
        }
        tableLine(sheet, 0, fit->columns, line, plain, tall, false);
    }
    // With no summaries the table keeps its heading row and says "No results." under it.
    if (lines.isEmpty()) {
        sheet.text(QRectF(CellPad, sheet.y, w, tall), plain, Qt::AlignLeft,
                   QCoreApplication::translate("PrintedPages", "No results."));
        sheet.y += tall;
    }
    sheet.y += 10;

    // The facts the class gets wrong most: the timed tests ask the same facts every time, so their
    // facts and the reviews' are ranked apart.
    for (const Kind kind : {Kind::Test, Kind::Review}) {
        const QList<ClassFact>& facts = kind == Kind::Test ? testFacts : reviewFacts;
        const qsizetype shown = std::min<qsizetype>(facts.size(), ClassFactsShown);
        // Asks for room for the heading and every row shown, so a list is not split from its
        // heading.
        sheet.keepTogether(30 + tall * double(shown + 1));
        heading(sheet,
                kind == Kind::Test
                    ? QCoreApplication::translate("PrintedPages", "Facts the class gets wrong most in timed tests")
                    : QCoreApplication::translate("PrintedPages", "Facts the class gets wrong most in review levels"),
                std::max(points + 1, 9.0));
        if (facts.isEmpty()) {
            sheet.text(QRectF(CellPad, sheet.y, w, tall), plain, Qt::AlignLeft,
                       QCoreApplication::translate("PrintedPages", "None answered wrong %1 times or more.")
                           .arg(FactsToPractise::EnoughAnswers));
            sheet.y += tall;
            continue;
        }
        // The widths start at 0: the first three are measured below, and the names column takes
        // the rest of the width.
        QList<Column> columns{{QCoreApplication::translate("PrintedPages", "Fact"), 0},
                              {QCoreApplication::translate("PrintedPages", "Share wrong"), 0, Qt::AlignRight},
                              {QCoreApplication::translate("PrintedPages", "Wrong of answers"), 0, Qt::AlignRight},
                              {QCoreApplication::translate("PrintedPages", "Pupils who miss it"), 0}};
        QList<QStringList> cells;
        for (qsizetype i = 0; i < shown; ++i) {
            const ClassFact& f = facts[i];
            cells << QStringList{
                f.fact, QCoreApplication::translate("PrintedPages", "%1%").arg(qRound(100.0 * f.wrong / f.answers)),
                QCoreApplication::translate("PrintedPages", "%1 of %2").arg(f.wrong).arg(f.answers), QString()};
        }
        double used = 0;
        for (qsizetype c = 0; c < 3; ++c) {
            double widest = sheet.advance(bold, columns[c].heading);
            for (const QStringList& line : cells)
                widest = std::max(widest, sheet.advance(plain, line[c]));
            // Widest text × 1.04 plus padding plus 8 points of air.
            columns[c].width = widest * 1.04 + 2 * CellPad + 8;
            used += columns[c].width;
        }
        columns[3].width = w - used;
        for (qsizetype i = 0; i < shown; ++i)
            cells[i][3] = QStringLiteral("%1: ").arg(facts[i].missedBy.size())
                + namesFitting(sheet, plain, facts[i].missedBy,
                               columns[3].width * 0.96 - 2 * CellPad
                                   - sheet.advance(plain, QStringLiteral("%1: ").arg(facts[i].missedBy.size())));
        tableLine(sheet, 0, columns, {}, bold, tall, true);
        for (const QStringList& line : cells)
            tableLine(sheet, 0, columns, line, plain, tall, false);
        sheet.y += 6;
    }
    sheet.end();
    return true;
}

// US Letter where the locale measures in US units, A4 everywhere else.
QPageSize localPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

namespace {

// Slashes, backslashes and control characters become hyphens, so a pupil's name cannot split a
// path or put control characters in a file name.
QString safeFileName(QString name)
{
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    return name.trimmed();
}

} // namespace

// The pupil's trimmed name and the day in ISO form, both passed through safeFileName.
QString pupilPageFile(const QString& pupil, QDate day)
{
    return safeFileName(QCoreApplication::translate("PrintedPages", "%1 \u2013 pupil page %2.pdf")
                            .arg(pupil.trimmed(), day.toString(Qt::ISODate)));
}

QString pupilPagesFile(QDate day)
{
    return QCoreApplication::translate("PrintedPages", "Pupil pages %1.pdf").arg(day.toString(Qt::ISODate));
}

QString classPageFile(QDate day)
{
    return QCoreApplication::translate("PrintedPages", "Class page %1.pdf").arg(day.toString(Qt::ISODate));
}

// Returns an empty string on success, or a message naming `path` and any error saveAs reports.
// `keys` matters only for pupil pages.
QString writePdf(const QString& path, Pages pages, const Source& source, const QStringList& keys)
{
    const SaveOutcome saved = OverviewFiles::saveAs(path, [&](const QString& workPath) {
        bool drawn = false;
        {
            QPdfWriter writer(workPath);
            writer.setPageSize(localPageSize());
            writer.setCreator(programShortName());
            writer.setTitle(pages == Pages::ClassPage ? QCoreApplication::translate("PrintedPages", "Class page")
                                                      : QCoreApplication::translate("PrintedPages", "Pupil pages"));
            drawn = pages == Pages::ClassPage ? printClassPage(source, writer) : printPupilPages(source, keys, writer);
        }
        // The work file counts as saved only when drawing succeeded and the PDF checks out as
        // whole.
        return drawn && OverviewFiles::isWholePdf(workPath);
    });
    if (saved.saved)
        return {};
    return saved.error.isEmpty()
        ? QCoreApplication::translate("PrintedPages", "%1 could not be written").arg(path)
        : QCoreApplication::translate("PrintedPages", "%1 could not be written: %2").arg(path, saved.error);
}

// Exit code 0 when everything asked for was written, 2 at the first problem, after one line on
// `err`. With `missingIsFine`, a folder that does not exist is skipped, but one that exists and
// cannot be read still stops the run. Files that fail to read are skipped without a word.
int run(const QStringList& folders, const Command& command, std::FILE* err, bool missingIsFine)
{
    // Every message gets the same prefix and a newline and is written as UTF-8.
    const auto say = [err](const QString& line) {
        std::fputs((QStringLiteral("radezo-ruda: ") + line + QLatin1Char('\n')).toUtf8().constData(), err);
    };
    Source source;
    QStringList shownFolders;
    QSet<QString> questions;
    for (const QString& folder : folders) {
        const ResultsFolder::Listing listing = ResultsFolder::list(folder);
        if (!listing.readable) {
            if (missingIsFine && !QFileInfo::exists(folder))
                continue;
            say(ResultsFolder::folderError(folder, listing.error));
            return 2;
        }
        shownFolders << folder;
        for (const ResultsFolder::ListedFile& file : listing.files) {
            ResultsReader::Reading reading = ResultsReader::readFile(folder + QLatin1Char('/') + file.name);
            if (!reading.ok)
                continue;
            // The pages need each question and whether it was right, not the answers: a school's
            // folder of many thousand files asks the same few hundred questions, kept once.
            for (ResultsReader::Row& row : reading.result.rows) {
                // insert returns the element already in the set when an equal question is there,
                // so rows with equal questions share that one string.
                row.question = *questions.insert(row.question);
                row.answer.clear();
                row.rightAnswer.clear();
            }
            source.results << std::move(reading.result);
        }
    }
    // Only the folders that were read are named on the pages.
    source.folders = shownFolders.join(QCoreApplication::translate("PrintedPages", " and "));
    if (!command.pupilPages.isEmpty()) {
        QStringList keys = pupilKeys(source.results);
        if (!command.pupil.isEmpty()) {
            const QHash<QString, QString> byKey = namesByKey(source.results);
            QStringList names;
            for (const QString& key : keys)
                names << byKey.value(key);
            const PupilChoice::Choice choice = PupilChoice::choose(command.pupil, names);
            // An empty choice means no single pupil matched: `several` says the name fits more
            // than one, and `near` lists the candidates.
            if (choice.pupil.isEmpty()) {
                const QString near = choice.near.join(QStringLiteral(", "));
                if (choice.several)
                    say(QStringLiteral("--pupil %1 names several pupils: %2").arg(command.pupil, near));
                else
                    say(QStringLiteral("--pupil %1: no pupil of that name").arg(command.pupil)
                        + (near.isEmpty() ? QString() : QStringLiteral("; near it: ") + near));
                return 2;
            }
            // From here on only the chosen pupil's page is drawn.
            keys = QStringList{PupilNames::key(choice.pupil)};
        }
        if (keys.isEmpty()) {
            say(QStringLiteral("no results to make pupils' pages of"));
            return 2;
        }
        const QString error = writePdf(command.pupilPages, Pages::PupilPages, source, keys);
        if (!error.isEmpty()) {
            say(error);
            return 2;
        }
        say(QStringLiteral("wrote %1 pupil pages to %2").arg(keys.size()).arg(command.pupilPages));
    }
    if (!command.classPage.isEmpty()) {
        const QString error = writePdf(command.classPage, Pages::ClassPage, source);
        if (!error.isEmpty()) {
            say(error);
            return 2;
        }
        // The count on the class page message is recounted from the results, the same pupils as
        // the table.
        say(QStringLiteral("wrote the class page of %1 pupils to %2")
                .arg(pupilKeys(source.results).size())
                .arg(command.classPage));
    }
    return 0;
}

} // namespace PrintedPages
