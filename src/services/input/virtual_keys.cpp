// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to virtual-key codes. What X11 delivers under Qt 6.4 for the keypad (checked with
// raw key codes sent through XTest to a Qt program under Xvfb):
//   Num Lock on:  keypad digits arrive as Qt::Key_0..Key_9 and '.' as Qt::Key_Period, each with
//                 Qt::KeypadModifier. Shift held with them arrives as the Num Lock off keys below.
//   Num Lock off: keypad 4/8/6/2 arrive as Qt::Key_Left/Up/Right/Down, 7/1/9/3 as Home/End/PageUp/
//                 PageDown, 0 as Insert, '.' as Delete, all with Qt::KeypadModifier; keypad 5
//                 (KP_Begin) arrives as Qt::Key_Clear with Qt::KeypadModifier.
// So the keypad modifier alone tells keypad digits from the digit row, and the Num Lock off keys
// need nothing extra: they share the dedicated keys' codes.
#include "services/input/virtual_keys.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace {
// Keys whose code does not depend on the keypad modifier.
constexpr std::array<std::pair<int, quint16>, 31> fixedKeys {{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_SysReq, VK_SNAPSHOT},
}};

// Keypad keys with Num Lock on; without the keypad modifier these are layout-dependent characters.
constexpr std::array<std::pair<int, quint16>, 5> keypadSymbols {{
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},
}};

template<std::size_t N>
quint16 lookUp(const std::array<std::pair<int, quint16>, N> &table, int qtKey)
{
    for (const auto &[key, code] : table) {
        if (key == qtKey)
            return code;
    }
    return 0;
}
} // namespace

quint16 VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return quint16(keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint16(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint16(VK_F1 + (qtKey - Qt::Key_F1));
    if (keypad) {
        if (const quint16 code = lookUp(keypadSymbols, qtKey))
            return code;
    }
    return lookUp(fixedKeys, qtKey);
}

quint16 VirtualKeyFromQt(const QKeyEvent &event)
{
    return VirtualKeyFromQt(event.key(), event.modifiers());
}
