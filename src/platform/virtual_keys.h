// SPDX-License-Identifier: GPL-3.0-or-later
// Virtual-key codes of the classic desktop keyboard API and their mapping from Qt key events, so
// that the game's key handler can keep its table of codes.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

inline constexpr quint16 VK_BACK = 8;
inline constexpr quint16 VK_TAB = 9;
inline constexpr quint16 VK_CLEAR = 12;
inline constexpr quint16 VK_RETURN = 13;
inline constexpr quint16 VK_SHIFT = 16;
inline constexpr quint16 VK_CONTROL = 17;
inline constexpr quint16 VK_MENU = 18;
inline constexpr quint16 VK_PAUSE = 19;
inline constexpr quint16 VK_CAPITAL = 20;
inline constexpr quint16 VK_ESCAPE = 27;
inline constexpr quint16 VK_SPACE = 32;
inline constexpr quint16 VK_PRIOR = 33;
inline constexpr quint16 VK_NEXT = 34;
inline constexpr quint16 VK_END = 35;
inline constexpr quint16 VK_HOME = 36;
inline constexpr quint16 VK_LEFT = 37;
inline constexpr quint16 VK_UP = 38;
inline constexpr quint16 VK_RIGHT = 39;
inline constexpr quint16 VK_DOWN = 40;
inline constexpr quint16 VK_SNAPSHOT = 44;
inline constexpr quint16 VK_INSERT = 45;
inline constexpr quint16 VK_DELETE = 46;
inline constexpr quint16 VK_HELP = 47;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90: the keys' own ASCII codes.
inline constexpr quint16 VK_LWIN = 91;
inline constexpr quint16 VK_APPS = 93;
inline constexpr quint16 VK_NUMPAD0 = 96;
inline constexpr quint16 VK_NUMPAD1 = 97;
inline constexpr quint16 VK_NUMPAD2 = 98;
inline constexpr quint16 VK_NUMPAD3 = 99;
inline constexpr quint16 VK_NUMPAD4 = 100;
inline constexpr quint16 VK_NUMPAD5 = 101;
inline constexpr quint16 VK_NUMPAD6 = 102;
inline constexpr quint16 VK_NUMPAD7 = 103;
inline constexpr quint16 VK_NUMPAD8 = 104;
inline constexpr quint16 VK_NUMPAD9 = 105;
inline constexpr quint16 VK_MULTIPLY = 106;
inline constexpr quint16 VK_ADD = 107;
inline constexpr quint16 VK_SUBTRACT = 109;
inline constexpr quint16 VK_DECIMAL = 110;
inline constexpr quint16 VK_DIVIDE = 111;
inline constexpr quint16 VK_F1 = 112;
inline constexpr quint16 VK_F2 = 113;
inline constexpr quint16 VK_F3 = 114;
inline constexpr quint16 VK_F24 = 135;
inline constexpr quint16 VK_NUMLOCK = 144;
inline constexpr quint16 VK_SCROLL = 145;

// The virtual-key code of a Qt key, or 0 for a key that has none (punctuation, whose code would
// depend on the keyboard layout, and keys the classic keyboard lacks). The keypad gives the same
// codes in both Num Lock states as on the classic desktop: digits with Num Lock on give
// VK_NUMPAD0..9, and with Num Lock off the keypad's arrows, Home, End, Page Up/Down, Insert and
// Delete give the codes of the dedicated keys, and keypad 5 gives VK_CLEAR. Shift, Ctrl, Alt and
// Meta do not change the code.
quint16 VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
quint16 VirtualKeyFromQt(const QKeyEvent &event);
