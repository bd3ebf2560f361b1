// SPDX-License-Identifier: GPL-3.0-or-later
// The game's plain message boxes, captioned with the application title.
#pragma once

#include <QString>
#include <exception>

// The title that captions the game's message and error boxes, the game's title unless set.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// The plain modal message: the text, no icon, one OK button.
void ShowMessage(const QString &text);

// The error box: the error's message, the application title as caption, an OK button.
void ShowException(const std::exception &error);
void ShowErrorMessage(const QString &message);
// The error box for what the program says as it ends, its text written on standard error first:
// at the end of a desktop session there may be no one to see the box.
void ShowFinalError(const QString &message);
