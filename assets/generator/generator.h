// SPDX-License-Identifier: GPL-3.0-or-later
// The makers of each group of assets; each writes its files under the output folder and reports
// any file it could not write.
#pragma once

#include <QDir>

namespace Generator {

bool makePiecePictures(const QDir &out);
bool makeSigns(const QDir &out);
bool makeDialogBackgrounds(const QDir &out);
bool makeAboutPicture(const QDir &out);
bool makeIcons(const QDir &out);
bool makeSounds(const QDir &out);

} // namespace Generator
