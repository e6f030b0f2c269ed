// Writes the words on the pictures as a C++ list that lupdate reads, so that they reach the
// catalogues with the code's words: one QT_TRANSLATE_NOOP per line of words, the picture's name
// as its context.
// Usage: picture_words PICTURES_DIR --write FILE | --check FILE
// --check fails when FILE differs (a picture's words changed and the catalogues were not brought
// up to date).
#include "kit/PictureWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace {

QString cString(QString text)
{
    return QLatin1Char('"')
        + text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""))
        + QLatin1Char('"');
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool writing = arguments.size() == 4 && arguments[2] == QLatin1String("--write");
    if (!writing && !(arguments.size() == 4 && arguments[2] == QLatin1String("--check"))) {
        std::fprintf(stderr, "usage: picture_words PICTURES_DIR --write FILE | --check FILE\n");
        return 2;
    }
    const QDir pictures(arguments[1]);
    QStringList files;
    QDirIterator it(pictures.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << pictures.relativeFilePath(it.next());
    files.sort();

    QString list = QStringLiteral("// The words on the pictures, for lupdate: written by tools/picture_words.cpp from\n"
                                  "// assets/pictures/ (the tests check that it is current). Never compiled.\n"
                                  "static const char* const pictureWords[] = {\n");
    for (const QString& file : files) {
        QFile svg(pictures.filePath(file));
        if (!svg.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "picture_words: cannot read %s\n", qPrintable(svg.fileName()));
            return 1;
        }
        const QString picture = file.chopped(4);
        for (const QString& words : PictureWords::words(svg.readAll()))
            list += QStringLiteral("    QT_TRANSLATE_NOOP(%1, %2),\n").arg(cString(picture), cString(words));
    }
    list += QStringLiteral("};\n");

    QFile current(arguments[3]);
    if (writing) {
        if (!current.open(QIODevice::WriteOnly | QIODevice::Truncate) || current.write(list.toUtf8()) < 0) {
            std::fprintf(stderr, "picture_words: cannot write %s\n", qPrintable(arguments[3]));
            return 1;
        }
        return 0;
    }
    if (!current.open(QIODevice::ReadOnly) || QString::fromUtf8(current.readAll()) != list) {
        std::fprintf(stderr,
                     "picture_words: %s is not current: run the update_translations target and check the catalogues\n",
                     qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
