#include "teacher/overview/ScoreChart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

using ResultsReader::Kind;
using ResultsReader::Result;

namespace {

const QColor Paper(0xFF, 0xFB, 0xF0);
const QColor Navy(0x12, 0x2A, 0x52);
const QColor GridLine(0xC9, 0xD1, 0xDE);
const QColor TestColour(0xE0, 0x6C, 0x00); // orange
const QColor ReviewColour(0x1E, 0x8C, 0x4E); // green

// The chart's size on the screen, and the shape of its printed copy.
constexpr int ChartWidth = 900;
constexpr int ChartHeight = 380;

double share(const Result& r)
{
    return r.total > 0 ? double(r.score) / r.total : 0.0;
}

QString whenText(const Result& r)
{
    return r.date.toString(Qt::ISODate) + QLatin1Char(' ') + r.time.toString(QStringLiteral("HH:mm"));
}

QString scoreText(const Result& r)
{
    return QStringLiteral("%1 / %2").arg(r.score).arg(r.total);
}

// Days since an epoch, the time of day as a fraction: the horizontal axis.
double dayOf(const Result& r)
{
    return double(r.date.toJulianDay()) + r.time.msecsSinceStartOfDay() / 86400000.0;
}

QFont fontOf(const QFont& base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A round point for a timed test, a diamond for a review: the kind reads without colour too.
void drawMark(QPainter& painter, Kind kind, QPointF at, double size)
{
    painter.setPen(QPen(Navy, 1.5));
    painter.setBrush(kind == Kind::Test ? TestColour : ReviewColour);
    if (kind == Kind::Test) {
        painter.drawEllipse(at, size, size);
        return;
    }
    const double r = size * 1.3;
    painter.drawPolygon(QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)});
}

// Whole days between labelled ticks, so that the labels do not crowd.
int tickStep(double days, double width)
{
    const int most = std::max(1, int(width / 80));
    for (int step : {1, 2, 7, 14, 28, 91, 182, 365})
        if (days / step <= most)
            return step;
    return int(std::ceil(days / most));
}

} // namespace

ScoreChart::ScoreChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreChart"));
    setAccessibleName(QStringLiteral("Results over time"));
}

QSize ScoreChart::sizeHint() const
{
    return {ChartWidth, ChartHeight};
}

QSize ScoreChart::minimumSizeHint() const
{
    return {420, 220};
}

void ScoreChart::setResults(const QString& who, QList<Result> results)
{
    m_who = who;
    m_results = std::move(results);
    std::stable_sort(m_results.begin(), m_results.end(), [](const Result& a, const Result& b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
    QStringList said;
    for (const Result& r : m_results)
        said << QStringLiteral("%1 %2").arg(whenText(r), scoreText(r));
    setAccessibleDescription(who + QStringLiteral(": ") + said.join(QStringLiteral("; ")));
    update();
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}

void ScoreChart::paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Paper);
    painter.setPen(Navy);
    painter.setFont(fontOf(font(), 17, true));
    const QRectF titleBox(area.left() + 12, area.top() + 6, area.width() - 24, 26);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     m_who.isEmpty() ? QStringLiteral("Choose a pupil to see their results over time")
                                     : m_who + QStringLiteral(": right answers over time"));

    // The legend, on the title's line at the right: the shapes and colours of the points.
    painter.setFont(fontOf(font(), 14));
    const QFontMetricsF metrics(painter.font());
    const QString testWords = QStringLiteral("Timed test"), reviewWords = QStringLiteral("Review");
    double x =
        area.right() - 16 - metrics.horizontalAdvance(reviewWords) - 28 - metrics.horizontalAdvance(testWords) - 28;
    const double legendY = area.top() + 19;
    for (const auto& [kind, words] : {std::pair{Kind::Test, testWords}, std::pair{Kind::Review, reviewWords}}) {
        drawMark(painter, kind, QPointF(x + 7, legendY), 6);
        painter.setPen(Navy);
        painter.drawText(QRectF(x + 18, legendY - 10, metrics.horizontalAdvance(words) + 4, 20),
                         Qt::AlignLeft | Qt::AlignVCenter, words);
        x += 28 + metrics.horizontalAdvance(words);
    }

    const QRectF plot = area.adjusted(56, 64, -28, -40);
    // Percent up the side, a line every 20 %.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = plot.bottom() - plot.height() * percent / 100.0;
        painter.setPen(QPen(GridLine, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Navy);
        painter.drawText(QRectF(area.left(), y - 10, plot.left() - area.left() - 8, 20),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(percent));
    }
    painter.setPen(QPen(Navy, 1.5));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    if (m_results.isEmpty()) {
        painter.restore();
        return;
    }

    // Dates along the bottom, half a day of room at each end.
    const double first = std::floor(dayOf(m_results.first())) - 0.5;
    const double last = std::floor(dayOf(m_results.last())) + 1.5;
    const auto xOf = [&](double day) { return plot.left() + plot.width() * (day - first) / (last - first); };
    const int step = tickStep(last - first, plot.width());
    qint64 tick = qint64(std::ceil(first));
    if (step % 7 == 0) // weeks start on Mondays
        while (QDate::fromJulianDay(tick).dayOfWeek() != 1)
            ++tick;
    const QLocale locale;
    for (; tick <= last; tick += step) {
        const double tx = xOf(double(tick) + 0.5);
        if (tx > plot.right())
            break;
        painter.setPen(QPen(GridLine, 1, Qt::DotLine));
        painter.drawLine(QPointF(tx, plot.top()), QPointF(tx, plot.bottom()));
        painter.setPen(Navy);
        painter.drawLine(QPointF(tx, plot.bottom()), QPointF(tx, plot.bottom() + 5));
        painter.drawText(QRectF(tx - 50, plot.bottom() + 6, 100, 20), Qt::AlignHCenter | Qt::AlignTop,
                         locale.toString(QDate::fromJulianDay(tick), QStringLiteral("d MMM")));
    }

    const auto pointOf = [&](const Result& r) {
        return QPointF(xOf(dayOf(r)), plot.bottom() - plot.height() * share(r));
    };
    // Each kind joined by its own line, then the points, then the scores above them.
    for (const Kind kind : {Kind::Test, Kind::Review}) {
        QPolygonF line;
        for (const Result& r : m_results)
            if (r.kind == kind)
                line << pointOf(r);
        painter.setPen(QPen(kind == Kind::Test ? TestColour : ReviewColour, 2));
        painter.drawPolyline(line);
    }
    for (const Result& r : m_results)
        drawMark(painter, r.kind, pointOf(r), 7);
    // Scores written at the points, as long as they have room.
    if (m_results.size() <= plot.width() / 30) {
        painter.setFont(fontOf(font(), 13, true));
        const QFontMetricsF small(painter.font());
        for (const Result& r : m_results) {
            const QString text = QStringLiteral("%1/%2").arg(r.score).arg(r.total);
            const QPointF at = pointOf(r);
            const double w = small.horizontalAdvance(text) + 6;
            // A test's score above its point and a review's below, so that a test and a review of
            // neighbouring days do not write over each other; turned round at the edge of the plot.
            const bool above = r.kind == Kind::Test ? at.y() - 30 >= area.top() + 34 : at.y() + 30 > plot.bottom() + 4;
            const double top = above ? at.y() - 12 - 18 : at.y() + 12;
            const QRectF box(at.x() - w / 2, top, w, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 215));
            painter.drawRoundedRect(box, 4, 4);
            painter.setPen(Navy);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

QSizeF ChartTextObject::intrinsicSize(QTextDocument* document, int, const QTextFormat&)
{
    // Most of the page's width: a printed page keeps 2 cm on each side of 21 cm (or 21.6) free.
    const double page = document->pageSize().width();
    const double width = page > 0 && page < 1e6 ? page * 0.78 : ChartWidth;
    return {width, width * ChartHeight / ChartWidth};
}

void ChartTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&)
{
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / ChartWidth, rect.height() / ChartHeight);
    m_chart->paint(*painter, QRectF(0, 0, ChartWidth, ChartHeight));
    painter->restore();
}
