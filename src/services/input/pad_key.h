// SPDX-License-Identifier: GPL-3.0-or-later
// Where a pad's button is pressed and the key it stands for: all the game's rules need of the
// pads, without the pads themselves.
#pragma once

#include "services/input/pad_button.h"

#include <QKeyCombination>

// Where a button is pressed: in the game's own window (its menus included), or in one of the
// game's dialogs or message boxes while it is the active window.
enum class PadContext { Game, Dialog };

// The key a button stands for, and whether holding it repeats the key as the keyboard repeats it.
struct PadKey
{
    QKeyCombination key;
    bool repeats = false;
};
