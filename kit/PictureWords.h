#pragma once
// The words on the pictures. The art is in the SVG files, and each <text> element there names its
// words in English with their place, font, size and colour. In another language the program
// draws the catalogue's words in that place instead: the picture's name is the catalogue's
// context, the English words the message. A translation wider than its place is set smaller, or
// on two lines where it would be too small, and never runs over the art's edge.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PictureWords {

// `svg` with the words of each <text> element replaced by the catalogue's, fitted to their places.
// With no catalogue installed, or none that changes a word of this picture, `svg` unchanged.
QByteArray translated(const QString& picture, const QByteArray& svg);

// The English words of each <text> element of `svg` that a translator sees (not the {{TEXT}} of a
// template, nor figures alone), each once, in the picture's order.
QStringList words(const QByteArray& svg);

} // namespace PictureWords
