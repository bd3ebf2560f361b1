// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual-key codes of the classic desktop keyboard API: the codes the game's key handler and its
// table of keys speak.
#pragma once

#include <cstdint>

// The names here cover codes from 8 to 145 with gaps between them (10, 11 and 108 have none), so
// code that walks them must not assume one dense range.
inline constexpr std::uint16_t VK_BACK = 8;
inline constexpr std::uint16_t VK_TAB = 9;
inline constexpr std::uint16_t VK_CLEAR = 12;
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_SHIFT = 16;
inline constexpr std::uint16_t VK_CONTROL = 17;
// VK_MENU is the Alt key.
inline constexpr std::uint16_t VK_MENU = 18;
inline constexpr std::uint16_t VK_PAUSE = 19;
inline constexpr std::uint16_t VK_CAPITAL = 20;
inline constexpr std::uint16_t VK_ESCAPE = 27;
// Space's code is its own ASCII code, 32, as with the digits and letters below.
inline constexpr std::uint16_t VK_SPACE = 32;
// VK_PRIOR and VK_NEXT are Page Up and Page Down.
inline constexpr std::uint16_t VK_PRIOR = 33;
inline constexpr std::uint16_t VK_NEXT = 34;
inline constexpr std::uint16_t VK_END = 35;
inline constexpr std::uint16_t VK_HOME = 36;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;
inline constexpr std::uint16_t VK_SNAPSHOT = 44;
inline constexpr std::uint16_t VK_INSERT = 45;
inline constexpr std::uint16_t VK_DELETE = 46;
inline constexpr std::uint16_t VK_HELP = 47;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90: the keys' own ASCII codes.
inline constexpr std::uint16_t VK_LWIN = 91;
inline constexpr std::uint16_t VK_APPS = 93;
// The keypad digits follow each other, so VK_NUMPAD0 + d gives digit d: 96 + 7 = 103, VK_NUMPAD7.
inline constexpr std::uint16_t VK_NUMPAD0 = 96;
inline constexpr std::uint16_t VK_NUMPAD1 = 97;
inline constexpr std::uint16_t VK_NUMPAD2 = 98;
inline constexpr std::uint16_t VK_NUMPAD3 = 99;
inline constexpr std::uint16_t VK_NUMPAD4 = 100;
inline constexpr std::uint16_t VK_NUMPAD5 = 101;
inline constexpr std::uint16_t VK_NUMPAD6 = 102;
inline constexpr std::uint16_t VK_NUMPAD7 = 103;
inline constexpr std::uint16_t VK_NUMPAD8 = 104;
inline constexpr std::uint16_t VK_NUMPAD9 = 105;
// The keypad's operator keys run from 106 to 111.
inline constexpr std::uint16_t VK_MULTIPLY = 106;
inline constexpr std::uint16_t VK_ADD = 107;
inline constexpr std::uint16_t VK_SUBTRACT = 109;
inline constexpr std::uint16_t VK_DECIMAL = 110;
inline constexpr std::uint16_t VK_DIVIDE = 111;
// F1 to F3 run from 112 to 114; VK_F24 at 135 is VK_F1 + 23, the only later function key named
// here.
inline constexpr std::uint16_t VK_F1 = 112;
inline constexpr std::uint16_t VK_F2 = 113;
inline constexpr std::uint16_t VK_F3 = 114;
inline constexpr std::uint16_t VK_F24 = 135;
inline constexpr std::uint16_t VK_NUMLOCK = 144;
inline constexpr std::uint16_t VK_SCROLL = 145;
