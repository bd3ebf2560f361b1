// SPDX-License-Identifier: GPL-3.0-or-later
// The pads' side of gamepad play. The program's own libraries never link the game controller
// library: a small module built beside the game implements this and is loaded at run time, once a
// device that may be a pad is there, so that a game played without one never reads that library.
// What each button does is the game's work (Gamepads).
#pragma once

#include "services/input/pad_button.h"

#include <functional>

// One thing that happened to a pad.
struct PadEvent
{
    enum Kind { Added, Removed, ButtonDown, ButtonUp, StickX };

    Kind kind = Added;
    int pad
        = 0; // the pad's id: one for each time a pad comes, never used again while the game runs
    PadButton button = PadButton::A; // of ButtonDown and ButtonUp
    int value = 0; // of StickX: the left stick's place, from -32768 (left) to 32767 (right)

    static constexpr int StickTravel = 32768;
};

class GamepadSource
{
public:
    // Ends the thread; nothing is reported after this returns.
    virtual ~GamepadSource() = default;
};

// The module's one entry point, looked up by this name: starts a thread that follows the pads as
// they come, go and are pressed, and hands each event to `report` on that thread, the pads there
// already first. The thread runs no loop of its own: it sleeps until a pad's device, the system's
// list of devices or the library's event queue has something new. One source at a time per
// process (they would share the library's queue). The caller owns the source.
using MakeGamepadSource = GamepadSource *(*)(std::function<void(const PadEvent &)> report);
inline constexpr char MakeGamepadSourceSymbol[] = "stakkoMakeGamepadSource";
