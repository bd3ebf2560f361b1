// SPDX-License-Identifier: GPL-3.0-or-later
// TMainMenu: a window's menu bar. Alt and the access keys open its menus as on every desktop.
// While the bar holds the keys (after a lone Alt, or Escape out of an open menu) its active title
// is drawn highlighted, and it hands the keys back to its window at the next key that is a
// shortcut of the window (F2, F3). A click in the window ends the mode as in any Qt menu bar.
#pragma once

#include <QMenuBar>

class TMainMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit TMainMenu(QWidget *window);

    // True while the bar takes the keys: the arrows move between its titles.
    bool holdsKeys() const;
    // Gives the keys back to the window, leaving the bar's keyboard mode.
    void giveKeysBack();

protected:
    bool event(QEvent *event) override;

private:
    bool isWindowShortcut(const QKeyEvent &key) const;
};
