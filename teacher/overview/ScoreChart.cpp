#include "teacher/overview/ScoreChart.h"

#include "teacher/overview/OverviewTable.h"

#include <QLocale>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextDocument>

#include <array>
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

// A mark drawn once, for a chart of many points (its centre at the picture's centre).
QPixmap markPicture(Kind kind, double size, qreal ratio)
{
    const double side = std::ceil(size * 1.3 + 2) * 2;
    QPixmap picture(QSize(int(side * ratio), int(side * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMark(painter, kind, QPointF(side / 2, side / 2), size);
    return picture;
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

// Where the results stand in a chart drawn into `area`: the plot inside the axes' words, and each
// result's point (its day along, its share of right answers up).
struct Frame {
    QRectF plot;
    double first = 0; // the days at the plot's left and right edges
    double last = 1;

    Frame(const QRectF& area, const QList<Result>& results)
        : plot(area.adjusted(56, 64, -28, -40))
    {
        if (!results.isEmpty()) { // half a day of room at each end
            first = std::floor(dayOf(results.first())) - 0.5;
            last = std::floor(dayOf(results.last())) + 1.5;
        }
    }
    double xOf(double day) const { return plot.left() + plot.width() * (day - first) / (last - first); }
    QPointF pointOf(const Result& r) const { return {xOf(dayOf(r)), plot.bottom() - plot.height() * share(r)}; }
};

QString scoreLabel(const Result& r)
{
    return QStringLiteral("%1/%2").arg(r.score).arg(r.total);
}

// The box of each result's score, or a null box for a score left out. A test's score goes above
// its point and a review's below, so that a test and a review of neighbouring days keep apart;
// when that place is taken (by a point or an earlier score) or outside the plot, the other side,
// then each side a little further off; a score with no free place is left out rather than written
// over another score or a point.
QList<QRectF> placeScores(const QList<Result>& results, const Frame& frame, const QRectF& area,
                          const QFontMetricsF& metrics)
{
    QList<QRectF> taken;
    for (const Result& r : results) {
        const QPointF at = frame.pointOf(r);
        taken << QRectF(at.x() - 10, at.y() - 10, 20, 20);
    }
    const QRectF room(area.left() + 2, area.top() + 34, area.width() - 4, frame.plot.bottom() - area.top() - 34);
    QList<QRectF> boxes;
    // Points closer than this leave no room for most scores: none is written, and the work of
    // placing them does not grow with the square of a long practice.
    if (results.size() > frame.plot.width() / 10) {
        boxes.resize(results.size());
        return boxes;
    }
    for (const Result& r : results) {
        const QPointF at = frame.pointOf(r);
        const double w = metrics.horizontalAdvance(scoreLabel(r)) + 6;
        QRectF chosen;
        for (const double further : {0.0, 8.0, 16.0, 26.0}) {
            for (const bool above : {r.kind == Kind::Test, r.kind != Kind::Test}) {
                const QRectF box(at.x() - w / 2, above ? at.y() - 11 - 18 - further : at.y() + 11 + further, w, 18);
                if (!room.contains(box))
                    continue;
                if (std::none_of(taken.cbegin(), taken.cend(), [&box](const QRectF& other) {
                        return other.intersects(box.adjusted(-1, -1, 1, 1));
                    })) {
                    chosen = box;
                    break;
                }
            }
            if (!chosen.isNull())
                break;
        }
        if (!chosen.isNull())
            taken << chosen;
        boxes << chosen;
    }
    return boxes;
}

} // namespace

ScoreChart::ScoreChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreChart"));
    setAccessibleName(tr("Results over time"));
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
    draw(painter, area, m_who, m_results, font());
}

void ScoreChart::draw(QPainter& painter, const QRectF& area, const QString& who, const QList<Result>& results,
                      const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Paper);
    painter.setPen(Navy);
    painter.setFont(fontOf(font, 17, true));
    const QRectF titleBox(area.left() + 12, area.top() + 6, area.width() - 24, 26);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     who.isEmpty() ? tr("Choose a pupil to see their results over time")
                                   : tr("%1: right answers over time").arg(who));

    // The legend, on the title's line at the right: the shapes and colours of the points.
    painter.setFont(fontOf(font, 14));
    const QFontMetricsF metrics(painter.font());
    const QString testWords = tr("Timed test"), reviewWords = tr("Review");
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

    const Frame frame(area, results);
    const QRectF& plot = frame.plot;
    // Percent up the side, a line every 20 %.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = plot.bottom() - plot.height() * percent / 100.0;
        painter.setPen(QPen(GridLine, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Navy);
        painter.drawText(QRectF(area.left(), y - 10, plot.left() - area.left() - 8, 20),
                         Qt::AlignRight | Qt::AlignVCenter, tr("%1%").arg(percent));
    }
    painter.setPen(QPen(Navy, 1.5));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    if (results.isEmpty()) {
        painter.restore();
        return;
    }

    // Dates along the bottom.
    const double first = frame.first, last = frame.last;
    const auto xOf = [&frame](double day) { return frame.xOf(day); };
    const int step = tickStep(last - first, plot.width());
    qint64 tick = qint64(std::ceil(first));
    if (step % 7 == 0) // weeks start on Mondays
        while (QDate::fromJulianDay(tick).dayOfWeek() != 1)
            ++tick;
    const QLocale locale = shownLocale();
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

    const auto pointOf = [&frame](const Result& r) { return frame.pointOf(r); };
    // Points closer than their own size (years of practice, a point a day) are drawn on the screen
    // from a picture of each mark, and their lines without smoothing: the same to the eye, and a
    // chart of thousands of points draws in a few milliseconds. A page keeps every mark as vectors.
    const bool dense = results.size() > frame.plot.width() / 10;
    const bool onScreen = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
        && painter.transform().type() <= QTransform::TxTranslate;
    const bool fast = dense && onScreen;
    // Each kind joined by its own line, then the points, then the scores above them.
    painter.setRenderHint(QPainter::Antialiasing, !fast);
    for (const Kind kind : {Kind::Test, Kind::Review}) {
        QPolygonF line;
        for (const Result& r : results)
            if (r.kind == kind)
                line << pointOf(r);
        const QColor colour = kind == Kind::Test ? TestColour : ReviewColour;
        if (!fast) {
            painter.setPen(QPen(colour, 2));
            painter.drawPolyline(line);
            continue;
        }
        // Two lines of a pixel side by side: a line of two pixels, drawn without the work of
        // outlining it.
        QPen thin(colour, 1);
        thin.setCosmetic(true);
        painter.setPen(thin);
        painter.drawPolyline(line);
        line.translate(1, 0);
        painter.drawPolyline(line);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (fast) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        const std::array<QPixmap, 2> marks{markPicture(Kind::Test, 7, ratio), markPicture(Kind::Review, 7, ratio)};
        for (const Result& r : results) {
            const QPixmap& mark = marks[r.kind == Kind::Test ? 0 : 1];
            const QSizeF size = mark.deviceIndependentSize();
            painter.drawPixmap(pointOf(r) - QPointF(size.width() / 2, size.height() / 2), mark);
        }
    } else {
        for (const Result& r : results)
            drawMark(painter, r.kind, pointOf(r), 7);
    }
    // Scores written at the points, where they have room (see placeScores).
    painter.setFont(fontOf(font, 13, true));
    const QList<QRectF> boxes = placeScores(results, frame, area, QFontMetricsF(painter.font()));
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (boxes[i].isNull())
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 215));
        painter.drawRoundedRect(boxes[i], 4, 4);
        painter.setPen(Navy);
        painter.drawText(boxes[i], Qt::AlignCenter, scoreLabel(results[i]));
    }
    painter.restore();
}

QList<QPointF> ScoreChart::points(const QList<Result>& results, const QRectF& area)
{
    const Frame frame(area, results);
    QList<QPointF> out;
    for (const Result& r : results)
        out << frame.pointOf(r);
    return out;
}

QList<QRectF> ScoreChart::scoreBoxes(const QList<Result>& results, const QRectF& area, const QFont& font)
{
    return placeScores(results, Frame(area, results), area, QFontMetricsF(fontOf(font, 13, true)));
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
