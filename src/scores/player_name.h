// SPDX-License-Identifier: GPL-3.0-or-later
// A player's name in the table: the form it takes when entered (as it is stored and shown from
// then on) and the form it is drawn in.
#pragma once

#include <QString>

// Names hold at most this many UTF-16 units.
inline constexpr int MaxNameLength = 35;

// The name that typed text enters the table as: the text up to its first NUL (a stored text ends
// there) without the spaces, tabs and other blanks at either end, cut to MaxNameLength units
// between characters, never inside a surrogate pair. A lone surrogate left anywhere (half of a
// character cut elsewhere) is dropped. Blanks inside stay; a name of blanks only is empty.
QString NameAsEntered(const QString &typed);

// The name on one line, as a list draws it: every line break, tab and other control character
// becomes the visible placeholder U+FFFD; everything else stays as it is.
QString NameAsShown(const QString &name);
