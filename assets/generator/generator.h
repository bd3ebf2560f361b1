// The makers of each group of assets; each writes its files under the output folder and reports
// any file it could not write.
#pragma once

#include <QDir>
#include <QImage>

namespace Generator {

bool makePiecePictures(const QDir &out);
bool makeSigns(const QDir &out);
bool makeDialogBackgrounds(const QDir &out);
bool makeAboutPicture(const QDir &out);
bool makeIcons(const QDir &out);
bool makeSounds(const QDir &out);

// The next-piece picture of a kind with square cells of cell pixels.
QImage piecePicture(int kind, int cell);

} // namespace Generator
