// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fonts: Tahoma where the system has it (among its fonts, or Wine's compatible files in
// Wine's folder), a close sans otherwise, and where label text sits in its box.
#pragma once

#include <QFont>

class QLabel;

// Once per process: where the system's fonts have no Tahoma, registers Wine's compatible regular
// and bold files, from the first data folder ($XDG_DATA_DIRS) whose wine/fonts holds them.
void RegisterGameFonts();

// Tahoma (or its fallback) at a pixel size: the one place the game's font is made.
QFont TahomaFont(int pixelSize, bool bold = false, bool underline = false);

// The layouts put the baseline of a line of text at the font's Windows ascent below the top of
// its box; Qt uses the typographic ascent instead for fonts that ask for it (Wine's Tahoma does,
// 3 pixels less at 13 pixels). This is how far below Qt's baseline the layouts' baseline lies;
// found once per font (QFont::key) and kept.
int LayoutBaselineOffset(const QFont &font);

// Gives a label its font with its text moved down to the layouts' baseline.
void SetLabelFont(QLabel *label, const QFont &font);
