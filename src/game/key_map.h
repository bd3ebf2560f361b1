// SPDX-License-Identifier: GPL-3.0-or-later
// What each key does to the falling piece.
#pragma once

#include <QtGlobal>

enum class KeyAction { None, MoveLeft, MoveRight, RotateLeft, RotateRight, Drop };

// The action of a virtual-key code (see virtual_keys.h). The keypad acts alike in both Num Lock
// states because its keys arrive with Num Lock off as the arrow keys and keypad 5 as Clear.
KeyAction KeyActionFor(quint16 virtualKey);
