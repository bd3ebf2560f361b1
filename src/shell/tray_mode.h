// SPDX-License-Identifier: GPL-3.0-or-later
// TrayMode: the window's room for minimising to the notification area. With the option on and a
// tray on the desktop, a minimised window hides behind a tray icon; the icon's opening click or
// "&Open Stakko" brings it back with any dialog that was open, and "E&xit" ends the program as
// Game > Exit does. With no tray the window minimises as any other, so that it is never lost.
#pragma once

#include <QList>

class QDialog;
class TMainForm;

class TrayMode
{
public:
    explicit TrayMode(TMainForm &window);

    // The tray icon with the tray's menu, its Exit item, and the option's item (which can be
    // chosen only where the desktop reports a minimise).
    void build();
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

    TMainForm &m_window;
};
