// SPDX-License-Identifier: GPL-3.0-or-later
// Work that the first frame does not need waits until that frame is on screen.
#pragma once

#include <functional>

class QWidget;

// Runs the action once, from the event loop, after the window system's first expose of the shown
// window has been handled (handling it paints the window). Call it when the window is shown; the
// action is dropped if the window goes first.
void AfterFirstFrame(QWidget *window, std::function<void()> action);
