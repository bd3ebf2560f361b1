// SPDX-License-Identifier: GPL-3.0-or-later
// TrayMode: the window's room for minimising to the notification area. With the option on and a
// tray on the desktop, a minimised window hides behind a tray icon; the icon's opening click or
// "&Open Stakko" brings it back with any dialog that was open, and "E&xit" ends the program as
// Game > Exit does. With no tray the window minimises as any other, so that it is never lost.
#pragma once

#include <QList>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;
class TrayIcon;

// What TrayMode needs of the window: the window itself, which goes into the tray and comes back,
// the option's field (FTrayOn, which the store also loads), the items and the menu of the tray
// (made with the window's menus), and the handlers the icon and the items run.
struct TrayWindow
{
    QWidget &window;
    bool &trayOn;
    QAction *const &optionItem; // MMToTrayItem
    QMenu *const &menu; // TrayPopupMenu
    QAction *const &exitItem; // Exit1
    std::function<void()> toggleOption; // MMToTrayItemClick
    std::function<void()> restore; // StakkoTrayIconDblClick
    std::function<void()> endSession; // as the desktop session ends it
};

class TrayMode
{
public:
    explicit TrayMode(TrayWindow window);

    // The tray icon (the window's StakkoTrayIcon) with the tray's menu, its Exit item, and the
    // option's item (which can be chosen only where the desktop reports a minimise).
    TrayIcon *build();
    // The icon's picture, drawn for each size a tray asks for.
    void setPicture();

    // Minimize to Tray on or off.
    void toggleOption();
    // The window was minimised: with the option on and a tray there, into the tray.
    void minimise();
    // Back from the tray, with any dialog that was open in front of it.
    void restore();

private:
    // The visible dialogs the window owns.
    QList<QDialog *> openDialogs() const;

    TrayWindow m_window;
    TrayIcon *m_icon = nullptr;
};
