// The game's fonts: Tahoma where the system has the compatible files, a close sans otherwise.
#pragma once

#include <QFont>

// Registers the Tahoma-compatible regular and bold fonts once per process, when they exist.
void RegisterGameFonts();

// Tahoma (or its fallback) at a pixel size.
QFont TahomaFont(int pixelSize, bool bold = false, bool underline = false);
