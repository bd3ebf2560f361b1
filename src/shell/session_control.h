// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop session asks of the running game: to come to the front (another copy was
// started) and to end (a logout sends SIGTERM).
#pragma once

class TMainForm;

// Shows the window to the player: restored from the notification area or from being
// minimised, raised and made active, with an open dialog of the game above it.
void BringToFront(TMainForm &window);
// The same from the request of another copy: before the window exists (a box of the start-up is
// open), that box comes to the front.
void BringToFront(TMainForm *window);

// Ends the program as Exit does. A game that entered the table and waits in the name dialog is
// entered first, with the name typed so far, so that the save on the way out keeps it.
void EndSession(TMainForm &window);
