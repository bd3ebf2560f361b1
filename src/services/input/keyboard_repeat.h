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

// On X11 (XWayland too) the X server's own settings, which its keyboard repeats by: the XKB
// repeat delay and interval, and whether repeat is on; Qt reports none of them (its repeat rate on
// X11 is a fixed default, and it has no delay). Where there is no X server to ask (Qt's Wayland
// platform, whose compositor's settings stay inside Qt), Qt's repeat rate (QStyleHints) after the
// X server's default delay.
KeyboardRepeat DesktopKeyboardRepeat();

// The X server's default delay, 660 ms.
inline constexpr int DefaultRepeatDelayMs = 660;
