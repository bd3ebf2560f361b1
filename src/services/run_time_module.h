// SPDX-License-Identifier: GPL-3.0-or-later
// Modules loaded at run time. The parts of the game that link large libraries the first frame does
// not need (audio, network) are each a small module built beside the program and installed in its
// library folder; the program loads one the first time its work is wanted, so that a game that
// never needs it never reads those libraries.
#pragma once

#include <QString>
#include <QtGlobal>

// The entry point `symbol` of the module file `file` (e.g. "libstakko_sound.so"), looked for
// beside the program (a build folder) and then in the installed program's module folder; or only
// in `path` when that is given. Nullptr when no such module loads or it has no such entry point.
// A module once loaded is never unloaded: the libraries it links keep threads and state of their
// own, and objects it made may outlive the call.
QFunctionPointer ResolveModuleEntry(
    const QString &file, const char *symbol, const QString &path = QString());
