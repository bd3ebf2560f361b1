// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's keyboard mode, made visible and left when the window is used again.
#include "widgets/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
// Draws the active title of a bar that holds the keys as a selected title; styles such as
// Fusion otherwise highlight it only while its menu is open.
class KeyboardModeStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget
            && widget->hasFocus()) {
            QStyleOptionMenuItem active = *item;
            active.state |= State_Sunken | State_HasFocus;
            QProxyStyle::drawControl(element, &active, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
} // namespace

TMainMenu::TMainMenu(QWidget *window) : QMenuBar(window)
{
    // Over a style of the application's own kind, so the bar looks as before.
    auto *style = new KeyboardModeStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
}

bool TMainMenu::holdsKeys() const
{
    // The bar takes the focus for its keyboard mode, and only then.
    return hasFocus();
}

void TMainMenu::giveKeysBack()
{
    if (holdsKeys())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

bool TMainMenu::isWindowShortcut(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    const auto actions = parentWidget()->findChildren<QAction *>();
    for (const QAction *action : actions)
        for (const QKeySequence &shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

bool TMainMenu::event(QEvent *event)
{
    // Every key press reaches the focus widget first as a shortcut override; a key that is one
    // of the window's shortcuts (enabled or not) ends the keyboard mode before it acts.
    if (event->type() == QEvent::ShortcutOverride && holdsKeys()
        && isWindowShortcut(*static_cast<QKeyEvent *>(event)))
        giveKeysBack();
    return QMenuBar::event(event);
}
