// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping from Qt key events to the virtual-key codes of the classic desktop keyboard API, so
// that the game's key handler can keep its table of codes.
#pragma once

#include "core/virtual_key_codes.h"

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// The virtual-key code of a Qt key, or 0 for a key that has none (punctuation, whose code would
// depend on the keyboard layout, and keys the classic keyboard lacks). The keypad gives the same
// codes in both Num Lock states as on the classic desktop: digits with Num Lock on give
// VK_NUMPAD0..9, and with Num Lock off the keypad's arrows, Home, End, Page Up/Down, Insert and
// Delete give the codes of the dedicated keys, and keypad 5 gives VK_CLEAR. Shift, Ctrl, Alt and
// Meta do not change the code.
quint16 VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
quint16 VirtualKeyFromQt(const QKeyEvent &event);
