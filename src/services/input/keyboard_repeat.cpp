// SPDX-License-Identifier: GPL-3.0-or-later
// The key repeat, asked of the X server through Qt's own connection to it.
#include "services/input/keyboard_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <X11/XKBlib.h>
#include <algorithm>

KeyboardRepeat DesktopKeyboardRepeat()
{
    KeyboardRepeat repeat;
    repeat.delayMs = DefaultRepeatDelayMs;
    // Qt's rate counts repeats per second, so a rate of 30 gives 1000 / 30 = 33 ms; a rate of 0
    // counts as 1, which gives 1000 ms instead of a division by zero.
    repeat.intervalMs = 1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    // Without an X connection, Qt's rate after the default delay is the answer.
    if (!display)
        return repeat;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard)
        return repeat;
    if (XkbGetControls(display, XkbRepeatKeysMask | XkbControlsEnabledMask, keyboard) == Success
        && keyboard->ctrls) {
        repeat.on = keyboard->ctrls->enabled_ctrls & XkbRepeatKeysMask;
        repeat.delayMs = keyboard->ctrls->repeat_delay;
        // Kept at 1 ms or more, so the repeat loop that adds this interval always moves forward.
        repeat.intervalMs = std::max<int>(1, keyboard->ctrls->repeat_interval);
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return repeat;
}
