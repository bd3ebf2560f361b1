// SPDX-License-Identifier: GPL-3.0-or-later
// The game's plain message boxes, captioned with the application title.
#pragma once

#include <QMessageBox>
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

class QWidget;
// The warning box, for what went wrong without a loss (a settings file kept aside): over
// `parent` and with its window icon, each path of the message on one line.
void ShowWarningMessage(const QString &message, QWidget *parent);
// The same box with another icon: the error box of a file that cannot be kept.
void ShowNotice(const QString &message, QMessageBox::Icon icon, QWidget *parent);
// The warning box for what the program says as it ends, its text written on standard error first.
void ShowFinalWarning(const QString &message, QWidget *parent);
// The text with a word joiner (U+2060) at each line-break opportunity inside a word that holds a
// '/', so that a path is never broken across lines; the text stays plain.
QString KeepPathsWhole(const QString &text);
