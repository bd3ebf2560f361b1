// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's key repeat: how long a held key waits before it repeats, and how often it then
// repeats.
#pragma once

struct KeyboardRepeat
{
    bool on = true; // off when the player has turned key repeat off
    int delayMs = 0;
    int intervalMs = 0;

    bool operator==(const KeyboardRepeat &) const = default;
};

// On X11 (and XWayland) the X server's own settings, which its keyboard repeats by: the XKB
// repeat delay and interval, and whether repeat is on. Qt reports neither on X11 (its repeat rate
// there is a fixed default), nor on Wayland, where the compositor's settings stay inside Qt; there,
// and when the server cannot be asked, Qt's repeat rate (QStyleHints) after the X server's own
// default delay.
KeyboardRepeat DesktopKeyboardRepeat();

// The X server's default delay, 660 ms.
inline constexpr int DefaultRepeatDelayMs = 660;
