// Prints the contrast of every line of words on the program's pictures against the face beneath
// it, as a Markdown table (see WordContrast.h for how it is measured).
// Usage: word_contrast PICTURES_DIR [--check]   With --check it fails when a line falls short.
#include "tools/WordContrast.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cstdio>

namespace {
// What the program writes into its template pictures, for the ones that hold more than a digit.
QString sampleText(const QString& picture)
{
    static const QHash<QString, QString> samples{
        {QStringLiteral("review/level_plate"), QStringLiteral("Level 5")},
        {QStringLiteral("timedtest/row_bar"), QStringLiteral("Q15)")},
    };
    return samples.value(picture, QStringLiteral("8"));
}

QString hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const bool check = arguments.contains(QStringLiteral("--check"));
    QStringList folders = arguments;
    folders.removeAll(QStringLiteral("--check"));
    if (folders.size() != 1) {
        std::fprintf(stderr, "usage: word_contrast PICTURES_DIR [--check]\n");
        return 2;
    }
    // The same face the program maps the pictures' font list to.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans, Arial, sans-serif"), QStringLiteral("Liberation Sans"));

    const QString root = folders.first();
    QStringList pictures;
    for (QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pictures << it.next();
    std::sort(pictures.begin(), pictures.end());

    int shortfalls = 0;
    double lowest = 0;
    QString lowestAt;
    std::printf("| picture | words | size px | words | face | contrast | needed |\n");
    std::printf("|---|---|---:|---|---|---:|---:|\n");
    for (const QString& path : pictures) {
        const QString name = path.mid(root.size() + 1).chopped(4);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "word_contrast: cannot read %s\n", qPrintable(path));
            return 2;
        }
        for (const wordcontrast::Words& words : wordcontrast::measure(file.readAll(), sampleText(name))) {
            const bool passes = words.passes();
            shortfalls += passes ? 0 : 1;
            const double margin = words.contrast / words.needed();
            if (lowestAt.isEmpty() || margin < lowest) {
                lowest = margin;
                lowestAt = QStringLiteral("%1 \"%2\" %3 : 1").arg(name, words.text).arg(words.contrast, 0, 'f', 2);
            }
            std::printf("| %s | %s | %.0f | %s | %s | %.2f : 1%s | %.1f : 1 |\n", qPrintable(name),
                        qPrintable(words.text), words.sizePx, qPrintable(hex(words.wordColour)),
                        qPrintable(hex(words.faceColour)), words.contrast, passes ? "" : " **short**", words.needed());
        }
    }
    std::printf("\nClosest to its need: %s. Lines short of their need: %d.\n", qPrintable(lowestAt), shortfalls);
    return check && shortfalls > 0 ? 1 : 0;
}
