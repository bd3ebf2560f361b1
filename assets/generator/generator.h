// SPDX-License-Identifier: GPL-3.0-or-later
// The makers of each group of assets; each writes its files under the output folder and reports
// any file it could not write.
#pragma once

#include <QDir>
#include <QImage>
#include <QStringList>

namespace Generator {

bool makePiecePictures(const QDir &out);
// The signs over the well in English as pictures/over.png and pause.png, and in each language of
// the translation files (stakko_<language>.ts) as over_<language>.png and pause_<language>.png.
bool makeSigns(const QDir &out, const QStringList &translationFiles);
// A sign ("over" or "pause") with these words, drawn at a scale of its size.
QImage signPicture(const QString &sign, const QString &words, double scale);
bool makeDialogBackgrounds(const QDir &out);
bool makeAboutPicture(const QDir &out);
bool makeIcons(const QDir &out);
bool makeSounds(const QDir &out);

} // namespace Generator
