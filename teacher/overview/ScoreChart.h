#pragma once
// One pupil's results over time: each result a point at its date (gaps between practice show as
// gaps), its share of right answers up the side, its score written by the point where it has room, a timed test a
// round orange point and a review a green diamond, with a legend. It draws on the screen and, as
// vectors, on a printed page.
#include "teacher/reading/ResultsReader.h"

#include <QTextObjectInterface>
#include <QWidget>

class ScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);
    // `who` names whose results these are (a pupil, or the class); an empty list draws the axes and
    // asks for a pupil.
    void setResults(const QString& who, QList<ResultsReader::Result> results);
    const QString& who() const { return m_who; }
    bool isEmpty() const { return m_results.isEmpty(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the chart into `area`, in units of screen pixels (a printer's painter is scaled first).
    void paint(QPainter& painter, const QRectF& area) const;
    // The same for `who`'s `results` (oldest first) without a widget, as a printed page draws it:
    // `font` gives the letters' family.
    static void draw(QPainter& painter, const QRectF& area, const QString& who,
                     const QList<ResultsReader::Result>& results, const QFont& font);
    // Where draw() puts each result's point, and the box of its score (a null box: left out, as it
    // found no place free of the other scores and points).
    static QList<QPointF> points(const QList<ResultsReader::Result>& results, const QRectF& area);
    static QList<QRectF> scoreBoxes(const QList<ResultsReader::Result>& results, const QRectF& area, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_who;
    QList<ResultsReader::Result> m_results; // oldest first
};

// The chart inside a printed document: an object of the text that the chart draws as vectors.
class ChartTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int Type = QTextFormat::UserObject + 1;
    ChartTextObject(const ScoreChart* chart, QObject* parent)
        : QObject(parent)
        , m_chart(chart)
    { }
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    const ScoreChart* m_chart;
};
