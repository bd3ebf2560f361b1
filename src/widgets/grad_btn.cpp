// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and keyboard handling of the gradient button.
#include "widgets/grad_btn.h"

#include "widgets/fonts.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// Delegates to the captioned constructor with an empty caption, so both constructors share the
// font, palette, focus and size set-up.
TGradBtn::TGradBtn(QWidget *parent) : TGradBtn(QString(), parent) { }

TGradBtn::TGradBtn(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFont(TahomaFont(13, true));
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    // Tab and click both give the button focus, which the Enter handling in keyPressEvent and the
    // focus frame in paintEvent depend on.
    setFocusPolicy(Qt::StrongFocus);
    // sizeHint is fixed at 75 by 23, so every new button starts at that size whatever its caption.
    resize(sizeHint());
}

void TGradBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // A checked button is drawn pressed as well, so a toggle stays sunken while it is on.
    const bool down = isDown() || isChecked();

    // The vertical gradient runs from the top-left corner to the bottom-left, the horizontal one
    // from top-left to top-right; BeginColor sits at position 0, the start point.
    QLinearGradient gradient(r.topLeft(),
        GradientStyle == gsVertical ? QPointF(r.left(), r.bottom()) : QPointF(r.right(), r.top()));
    gradient.setColorAt(0, toQColor(BeginColor));
    gradient.setColorAt(1, toQColor(EndColor));
    p.fillRect(r, gradient);

    // A raised bevel, sunken while pressed.
    const QColor lit = toQColor(down ? BtnShadowClr : BtnHiliteClr);
    // Swapping the two bevel colours when pressed turns the raised edge into a sunken one.
    const QColor shade = toQColor(down ? BtnHiliteClr : BtnShadowClr);
    p.setPen(lit);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    // The shaded lines are drawn after the lit ones, so the bottom-left and top-right corner
    // pixels end in the shade colour.
    p.setPen(shade);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());

    // While pressed, the caption moves one pixel right and down along with the sunken bevel.
    const QRect textRect = r.translated(down ? 1 : 0, down ? 1 : 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    p.setFont(font());
    // Enabled: highlight copy up-left, shadow copy down-right, then the real text on top.
    // Disabled: only a highlight copy down-right under the text drawn in the shadow colour.
    if (isEnabled()) {
        p.setPen(toQColor(TxtHiliteClr));
        p.drawText(textRect.translated(-1, -1), flags, text());
        p.setPen(toQColor(TxtShadowClr));
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textRect, flags, text());
    } else {
        p.setPen(toQColor(TxtHiliteClr));
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(toQColor(TxtShadowClr));
        p.drawText(textRect, flags, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Inset 3 pixels on each side, so the focus frame stays inside the one-pixel bevel.
        option.rect = r.adjusted(3, 3, -3, -3);
        option.backgroundColor = toQColor(EndColor);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

// Enter presses a focused button, as it does in the game's dialogs, unless the dialog has a
// default button of its own that takes Enter from every control.
void TGradBtn::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter count as Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only the keypad modifier is masked off, so keypad Enter counts as a plain key, while
    // Ctrl+Enter or Shift+Return fall through to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !autoDefault()
        && !isDefault() && !defaultButtonElsewhere()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool TGradBtn::defaultButtonElsewhere() const
{
    // Outside a QDialog there is no default button to defer to, so Enter always clicks a focused
    // button there.
    const auto dialog = qobject_cast<const QDialog *>(window());
    if (!dialog)
        return false;
    // findChildren searches every level below the dialog, so default buttons in nested layouts or
    // frames count too. Hidden ones and this button itself do not.
    const auto buttons = dialog->findChildren<QPushButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(), [this](const QPushButton *button) {
        return button != this && button->isDefault() && button->isVisible();
    });
}
