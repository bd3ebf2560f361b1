// SPDX-License-Identifier: GPL-3.0-or-later
// How the game meets the desktop session: which of Qt's platforms runs it, the desktop entry its
// windows belong to, and what the platform can tell the game.
#pragma once

#include <QByteArray>

// The session as the environment describes it.
struct SessionEnvironment
{
    QByteArray qpaPlatform; // QT_QPA_PLATFORM: the player's own choice
    QByteArray display; // DISPLAY: an X server, XWayland included
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
};

// The platform the game asks Qt for, or nothing to leave Qt's own choice. A Wayland session that
// also runs an X server gets X11 first: there the window manager places the window and reports a
// minimise, which a Wayland compositor tells no program. Without an X server the game runs on
// Wayland. A platform the player chose is kept.
QByteArray PlatformForSession(const SessionEnvironment &session);

// Before the application object: asks Qt for that platform, without passing the choice on to
// the programs the game starts (a browser), and names the desktop entry that the desktop matches
// the game's windows with.
void ChooseDesktopPlatform();

// Whether the desktop tells the game that its window was minimised: not on Wayland.
bool DesktopReportsMinimise();
