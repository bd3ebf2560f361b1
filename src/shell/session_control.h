// SPDX-License-Identifier: GPL-3.0-or-later
// SessionControl: the window's room for what the desktop session asks of the running game: to
// come to the front (another copy was started) and to end (a logout sends SIGTERM, or Exit in
// the tray's menu).
#pragma once

class TMainForm;

class SessionControl
{
public:
    explicit SessionControl(TMainForm &window);

    // Shows the window to the player: restored from the notification area or from being
    // minimised, raised and made active, with an open dialog of the game above it.
    void bringToFront();

    // Ends the program as Exit does. A game that entered the table and waits in the name dialog
    // is entered first, with the name typed so far, so that the save on the way out keeps it.
    void end();

    // The open dialog of the program, if any, raised and made active: what another copy's start
    // brings to the front before the window exists (a box of the start-up is open).
    static void raiseOpenDialog();

private:
    TMainForm &m_window;
};
