// Words that windows write over their pictures (counts, times, questions, names) stand out from the
// face beneath them: 4.5 : 1, or 3 : 1 from 24 px, as the pictures' own words (tools/WordContrast.h).
// Each label is drawn on what lies beneath it in its window (the window's picture and the pictures
// before it) and its letters' pixels are measured against that face. The figures of the labels
// over pictures are printed.
#include "app/MainMenu.h"
#include "kit/Forms.h"
#include "testsupport/FormsTesting.h"
#include "notices/AboutWindow.h"
#include "notices/PrintedToFileNotice.h"
#include "review/EasierLevelOffer.h"
#include "review/HarderLevelOffer.h"
#include "review/LevelReportWindow.h"
#include "review/ReviewSetupWindow.h"
#include "review/PracticeWindow.h"
#include "timedtest/TimedTestIntro.h"
#include "timedtest/TimedTestWindow.h"
#include "timedtest/TimedTestResultsWindow.h"
#include "tools/WordContrast.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

Form* touchByKind(const QString& kind)
{
    if (kind == QLatin1String("MainMenu"))
        return Forms::get<MainMenu>();
    if (kind == QLatin1String("TimedTestIntro"))
        return Forms::get<TimedTestIntro>();
    if (kind == QLatin1String("TimedTestWindow"))
        return Forms::get<TimedTestWindow>();
    if (kind == QLatin1String("TimedTestResultsWindow"))
        return Forms::get<TimedTestResultsWindow>();
    if (kind == QLatin1String("ReviewSetupWindow"))
        return Forms::get<ReviewSetupWindow>();
    if (kind == QLatin1String("PracticeWindow"))
        return Forms::get<PracticeWindow>();
    if (kind == QLatin1String("EasierLevelOffer"))
        return Forms::get<EasierLevelOffer>();
    if (kind == QLatin1String("HarderLevelOffer"))
        return Forms::get<HarderLevelOffer>();
    if (kind == QLatin1String("LevelReportWindow"))
        return Forms::get<LevelReportWindow>();
    if (kind == QLatin1String("PrintedToFileNotice"))
        return Forms::get<PrintedToFileNotice>();
    return Forms::get<AboutWindow>();
}

struct Measured {
    double contrast = 0;
    QRgb face = 0;
    bool onPicture = false; // drawn over a picture rather than a plain window
};

// The label's letters against what lies beneath it: its parent's own drawing and the siblings drawn
// before it. A label without words is measured with `sample`.
Measured measureLabel(QLabel* label, const QString& sample)
{
    const QString kept = label->text();
    if (kept.trimmed().isEmpty())
        label->setText(sample);
    label->ensurePolished();
    const QRgb ink = label->palette().color(label->foregroundRole()).rgb();

    QImage face(label->size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::white);
    QWidget* parent = label->parentWidget();
    auto* form = qobject_cast<Form*>(parent);
    bool onPicture = form && !form->background().isEmpty();
    parent->render(&face, QPoint(), QRegion(label->geometry()), QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
        if (child == label)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || !sibling->geometry().intersects(label->geometry())
            || !(qobject_cast<Picture*>(sibling) || qobject_cast<PictureButton*>(sibling)))
            continue;
        onPicture = true;
        sibling->render(&face, sibling->pos() - label->pos(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QImage with = face.copy();
    label->render(&with, QPoint(), QRegion(), QWidget::DrawChildren);
    label->setText(kept);

    // A letter's pixel is one drawn in the label's own colour where the face is not.
    QList<std::pair<double, QRgb>> letters;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            const QRgb under = face.pixel(x, y);
            const auto near = [](QRgb a, QRgb b) {
                return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <= 6;
            };
            if (near(drawn, ink) && !near(under, ink))
                letters.append({wordcontrast::contrast(ink, under), under});
        }
    if (letters.isEmpty())
        return {};
    std::sort(letters.begin(), letters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto& low = letters[qsizetype(0.05 * letters.size())];
    return {low.first, low.second, onPicture};
}

} // namespace

class LabelContrastTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormsTesting::closeAll(); }

    void labelsStandOutFromTheirFace_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"MainMenu", "TimedTestIntro", "TimedTestWindow", "TimedTestResultsWindow",
                                 "ReviewSetupWindow", "PracticeWindow", "EasierLevelOffer", "HarderLevelOffer",
                                 "LevelReportWindow", "PrintedToFileNotice", "AboutWindow"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void labelsStandOutFromTheirFace()
    {
        QFETCH(QString, kind);
        Form* form = touchByKind(kind);
        QStringList shortfalls;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            const Measured measured = measureLabel(label, QStringLiteral("88 + 8 ="));
            if (measured.contrast == 0)
                continue; // draws nothing in its own colour: a picture label or a spacer
            const QFontInfo font(label->font());
            const double needed =
                font.pixelSize() >= wordcontrast::LargeTextPx ? wordcontrast::NeededLarge : wordcontrast::NeededNormal;
            if (measured.onPicture)
                qInfo("| %s | %s | %d | %s | %s | %.2f : 1 | %.1f : 1 |", qPrintable(kind),
                      qPrintable(label->objectName()), font.pixelSize(),
                      qPrintable(label->palette().color(label->foregroundRole()).name()),
                      qPrintable(QColor(measured.face).name()), measured.contrast, needed);
            if (measured.contrast < needed)
                shortfalls << QStringLiteral("%1 %2 : 1").arg(label->objectName()).arg(measured.contrast, 0, 'f', 2);
        }
        QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(LabelContrastTest)
#include "label_contrast_test.moc"
