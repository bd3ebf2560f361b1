// SPDX-License-Identifier: GPL-3.0-or-later
// The key map of the falling piece. Keypad 7, 9, 1, 3 and 0 are deliberately absent.
#include "game/key_map.h"

#include "core/virtual_key_codes.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<quint16, KeyAction>, 11> keyMap {{
    {VK_LEFT, KeyAction::MoveLeft},
    {VK_NUMPAD4, KeyAction::MoveLeft},
    {VK_RIGHT, KeyAction::MoveRight},
    {VK_NUMPAD6, KeyAction::MoveRight},
    {VK_UP, KeyAction::RotateLeft},
    {VK_NUMPAD8, KeyAction::RotateLeft},
    {VK_NUMPAD5, KeyAction::RotateRight},
    {VK_CLEAR, KeyAction::RotateRight},
    {VK_SPACE, KeyAction::Drop},
    {VK_DOWN, KeyAction::Drop},
    {VK_NUMPAD2, KeyAction::Drop},
}};
} // namespace

// Each key appears once in the table, so the order of its entries does not change a lookup;
// several keys share one action, as an arrow key and its keypad twin do.
KeyAction KeyActionFor(quint16 virtualKey)
{
    for (const auto &[key, action] : keyMap) {
        if (key == virtualKey)
            return action;
    }
    // Any key outside the table, keypad 7, 9, 1, 3 and 0 among them, does nothing.
    return KeyAction::None;
}
