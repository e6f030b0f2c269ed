// The contrast measure: small pictures whose colours are known, measured as drawn.
#include "tools/WordContrast.h"

#include <QFont>
#include <QTest>

namespace {
// A plate of one flat colour (or `faceFill` instead) with one line of words, optionally outlined,
// and `after` drawn over them.
QByteArray plate(const char* face, const char* words, const QString& outline = {}, const QString& after = {},
                 const QString& faceFill = {})
{
    // One opening of a text element serves both the outline and the words, so both share position,
    // anchor, font and the 20 px size that the "own size" row expects; each use adds its own fill
    // and content and closes the element.
    const QString text = QStringLiteral(R"(<text x="60" y="30" font-size="20" text-anchor="middle" )"
                                        R"(font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" )");
    // Width and height equal the viewBox, so one user unit draws as one pixel; sizeIsTheDrawnSize
    // swaps exactly this attribute pair to change the drawn size.
    QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
                                 R"(width="120" height="44" viewBox="0 0 120 44">)");
    // With no faceFill the face is a rect covering the whole plate; passing "none" as the face
    // makes it see-through, which the flat-faces rows expect to measure as white.
    svg += faceFill.isEmpty()
        ? QStringLiteral(R"(<rect x="0" y="0" width="120" height="44" fill="%1"/>)").arg(QLatin1String(face))
        : faceFill;
    // The outline is stroked and filled in its own colour and drawn first, so the words drawn next
    // lie on top of it.
    if (!outline.isEmpty())
        svg += text + QStringLiteral(R"(fill="%1" stroke="%1" stroke-width="3">Next</text>)").arg(outline);
    svg += text + QStringLiteral(R"(fill="%1">Next</text>)").arg(QLatin1String(words));
    // Whatever is in `after`, such as an underline, is drawn over the words.
    svg += after + QStringLiteral("</svg>");
    return svg.toUtf8();
}

QRgb colour(const char* hex)
{
    // rgb() returns the colour with full alpha, matching what contrast() is given elsewhere in
    // these tests.
    return QColor(QLatin1String(hex)).rgb();
}
} // namespace

class WordContrastTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The same substitution word_contrast makes, so the pictures are drawn here in the face
        // the program uses.
        QFont::insertSubstitution(QStringLiteral("Liberation Sans, Arial, sans-serif"),
                                  QStringLiteral("Liberation Sans"));
    }

    // The formula against the figures WCAG itself quotes.
    void luminanceContrast_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << "#000000"
                                        << "#FFFFFF" << 21.0;
        // #777777 just misses 4.5 and #767676 just reaches it, so these two rows pin the formula
        // at the threshold that needed() returns for smaller words.
        QTest::newRow("grey 777 on white") << "#777777"
                                           << "#FFFFFF" << 4.48;
        QTest::newRow("grey 767676 on white") << "#767676"
                                              << "#FFFFFF" << 4.54;
        QTest::newRow("same colour") << "#4FA3E0"
                                     << "#4FA3E0" << 1.0;
    }
    void luminanceContrast()
    {
        QFETCH(QString, words);
        QFETCH(QString, face);
        QFETCH(double, expected);
        const double measured = wordcontrast::contrast(QColor(words).rgb(), QColor(face).rgb());
        // The expected figures are quoted to two decimals, hence the 0.01 tolerance.
        QVERIFY2(qAbs(measured - expected) < 0.01, qPrintable(QString::number(measured)));
    }

    // Words on a flat face measure as their two colours, whatever is drawn around the letters.
    void flatFaces_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("face");
        QTest::newRow("white on light blue") << plate("#4FA3E0", "#FFFFFF") << "#FFFFFF"
                                             << "#4FA3E0";
        QTest::newRow("navy on cream") << plate("#FFF8E7", "#1B3A6B") << "#1B3A6B"
                                       << "#FFF8E7";
        // An outline is part of the words, not their face: white words outlined in navy on light
        // blue are still white on light blue.
        QTest::newRow("outline does not count") << plate("#8ECDF5", "#FFFFFF", QStringLiteral("#1B3A6B")) << "#FFFFFF"
                                                << "#8ECDF5";
        QTest::newRow("underline in the words' colour")
            << plate("#FFF8E7", "#1F5FA8", {},
                     QStringLiteral(R"(<line x1="10" y1="32" x2="110" y2="32" stroke="#1F5FA8" stroke-width="1.2"/>)"))
            << "#1F5FA8"
            << "#FFF8E7";
        QTest::newRow("see-through face counts as white") << plate("none", "#1B3A6B") << "#1B3A6B"
                                                          << "#FFFFFF";
    }
    void flatFaces()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, words);
        QFETCH(QString, face);
        const QList<wordcontrast::Words> lines = wordcontrast::measure(svg);
        // An outline or underline must not be counted as a second line of words.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().text, QStringLiteral("Next"));
        const double expected = wordcontrast::contrast(QColor(words).rgb(), QColor(face).rgb());
        // Measured contrast comes from drawn pixels, so it gets a looser 0.02 tolerance than the
        // pure formula.
        QVERIFY2(qAbs(lines.first().contrast - expected) < 0.02,
                 qPrintable(QStringLiteral("%1 against %2").arg(lines.first().contrast).arg(expected)));
        // Only the RGB bits are compared; the alpha byte is masked off.
        QCOMPARE(lines.first().wordColour & 0xFFFFFF, QColor(words).rgb() & 0xFFFFFF);
        QCOMPARE(lines.first().faceColour & 0xFFFFFF, QColor(face).rgb() & 0xFFFFFF);
    }

    // On a face that lightens towards the top, white words are judged by the light part under them,
    // not by the face's middle colour.
    void gradientFaceIsJudgedByItsWorstPart()
    {
        // The gradient runs in user space from y=14, light, to y=30, dark, roughly the band the 20
        // px letters fill above their baseline at y=30, so the letters' tops sit on the light end.
        const QString gradient = QStringLiteral(
            R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="30">)svg"
            R"svg(<stop offset="0" stop-color="#A6D6F7"/><stop offset="1" stop-color="#4FA3E0"/></linearGradient>)svg"
            R"svg(</defs><rect x="0" y="0" width="120" height="44" fill="url(#g)"/>)svg");
        const QList<wordcontrast::Words> lines = wordcontrast::measure(plate("", "#FFFFFF", {}, {}, gradient));
        QCOMPARE(lines.size(), 1);
        const double lightEnd = wordcontrast::contrast(colour("#FFFFFF"), colour("#A6D6F7"));
        // #7ABCEB is the channel-by-channel midpoint of the two stops, for example (0xA6 + 0x4F) /
        // 2 = 0x7A for red.
        const double middle = wordcontrast::contrast(colour("#FFFFFF"), colour("#7ABCEB"));
        // White on a lighter face gives a lower contrast, so the measure must fall below the
        // middle colour's and stay no lower than the light end's, within tolerance.
        QVERIFY2(lines.first().contrast < middle, qPrintable(QString::number(lines.first().contrast)));
        QVERIFY2(lines.first().contrast > lightEnd - 0.02, qPrintable(QString::number(lines.first().contrast)));
    }

    // The size that decides between 4.5 and 3 is the size drawn, not the number in the file.
    void sizeIsTheDrawnSize_data()
    {
        QTest::addColumn<QString>("outerSize");
        QTest::addColumn<double>("sizePx");
        QTest::addColumn<double>("needed");
        QTest::newRow("own size") << R"(width="120" height="44")" << 20.0 << 4.5;
        // Doubling width and height with the viewBox kept draws the 20 px words at 40 px, which
        // moves the need from 4.5 to 3.
        QTest::newRow("drawn twice as large") << R"(width="240" height="88")" << 40.0 << 3.0;
    }
    void sizeIsTheDrawnSize()
    {
        QFETCH(QString, outerSize);
        QFETCH(double, sizePx);
        QFETCH(double, needed);
        QByteArray svg = plate("#FFF8E7", "#1B3A6B");
        const QByteArray ownSize = R"(width="120" height="44")";
        // indexOf finds the first width/height pair, which lies on the svg element, since no text
        // element carries these attributes.
        svg.replace(svg.indexOf(ownSize), ownSize.size(), outerSize.toUtf8());
        const QList<wordcontrast::Words> lines = wordcontrast::measure(svg);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().sizePx, sizePx);
        QCOMPARE(lines.first().needed(), needed);
    }
};

// Each *_data slot supplies the rows that its same-named test slot fetches with QFETCH.
QTEST_MAIN(WordContrastTest)
#include "word_contrast_test.moc"
