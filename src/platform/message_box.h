// SPDX-License-Identifier: GPL-3.0-or-later
// The game's plain message boxes, captioned with the application title.
#pragma once

#include <QString>

// The title that captions the game's message and error boxes, the game's title unless set.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// The plain modal message: the text, no icon, one OK button.
void ShowMessage(const QString &text);
