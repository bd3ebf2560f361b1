// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient push button of the game's dialogs: a vertical (or horizontal) colour gradient
// with a raised bevel and an embossed caption, painted by itself.
#pragma once

#include "widgets/tcolor_qt.h"

#include <QPushButton>

class TGradBtn : public QPushButton
{
    Q_OBJECT
public:
    enum TGradientStyle { gsHorizontal, gsVertical };

    explicit TGradBtn(QWidget *parent = nullptr);
    TGradBtn(const QString &caption, QWidget *parent = nullptr);

    TGradientStyle GradientStyle = gsVertical;
    TColor BeginColor = rgbColour(176, 176, 176); // top (or left) end of the gradient
    TColor EndColor = clGray;
    TColor BtnHiliteClr = clSilver; // bevel on the lit sides
    TColor BtnShadowClr = clGray; // bevel on the shaded sides
    TColor TxtHiliteClr = rgbColour(176, 176, 176); // caption emboss, above and left
    TColor TxtShadowClr = clGray; // caption emboss, below and right

    QSize sizeHint() const override { return {75, 23}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool defaultButtonElsewhere() const;
};
