// SPDX-License-Identifier: GPL-3.0-or-later
// What each button of a gamepad does: the key it stands for, so that it does exactly what that
// key does.
#pragma once

#include "services/input/pad_key.h"

#include <array>
#include <optional>

// The buttons that act, with the key each stands for in the game's window and in its dialogs
// and message boxes (Enter presses the default button, Escape cancels). Moves repeat while held,
// as the keyboard repeats them.
struct PadBinding
{
    PadButton button;
    std::optional<QKeyCombination> inGame;
    std::optional<QKeyCombination> inDialog;
    bool repeats = false;
};

inline constexpr std::array<PadBinding, 10> PadBindings {{
    {PadButton::DPadLeft, Qt::Key_Left, std::nullopt, true},
    {PadButton::StickLeft, Qt::Key_Left, std::nullopt, true},
    {PadButton::DPadRight, Qt::Key_Right, std::nullopt, true},
    {PadButton::StickRight, Qt::Key_Right, std::nullopt, true},
    {PadButton::DPadDown, Qt::Key_Down, std::nullopt, false},
    {PadButton::A, Qt::Key_Down, Qt::Key_Return, false},
    {PadButton::B, Qt::Key_Up, Qt::Key_Escape, false},
    {PadButton::X, Qt::KeypadModifier | Qt::Key_5, std::nullopt, false},
    {PadButton::Start, Qt::Key_F3, std::nullopt, false},
    {PadButton::Back, Qt::Key_F2, std::nullopt, false},
}};

// The key of the button where it is pressed; none for a button that does nothing there.
std::optional<PadKey> PadKeyFor(PadButton button, PadContext where);
