// SPDX-License-Identifier: GPL-3.0-or-later
// What the two high-score dialogs share: their window frame, fonts, colours, labels and
// background picture.
#pragma once

#include "widgets/tcolor_qt.h"

#include <QFont>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace DialogLook {
// A fixed client area, a black background, a title bar with only the close box, Tahoma 11 px,
// centred on the screen.
void setUpDialog(
    QDialog *dialog, const QString &name, const QString &caption, int width, int height);

// A transparent plain-text label, clipped to its box, its text on the layouts' baseline.
QLabel *label(QWidget *parent, const QString &name, const QRect &box, Qt::Alignment alignment,
    const QFont &font, TColor colour, const QString &text = QString());
void setTextColour(QLabel *label, TColor colour);

// The background picture filling the client area; when the picture is missing the dialog's
// black background shows instead.
QLabel *background(QWidget *parent, const QString &name, const QString &resource);
} // namespace DialogLook
