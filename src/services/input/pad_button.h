// SPDX-License-Identifier: GPL-3.0-or-later
// A pad's buttons, as the pads' module reports them and the game's rules name them.
#pragma once

// A pad's buttons by their place on the pad, as the game controller library names them on every
// pad it knows, whatever the pad's own numbering; numbered as the library numbers them.
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    // The left stick held out to one side (PadState), after the library's own buttons.
    StickLeft = 64,
    StickRight,
};
