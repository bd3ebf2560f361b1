// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before the application object exists, so that --help and
// --version answer without a display.
#pragma once

#include <QStringList>
#include <optional>
#include <span>

class QTextStream;

// Reads the arguments (the program's name first). When they ask for the usage (-h, --help) or
// the version (-v, --version), prints it to out and gives 0; when they hold an option neither the
// game nor Qt knows, or an argument, prints the error and the usage to err and gives 2. Gives
// nothing when the game is to start; Qt's own options, such as -platform and -display, are left
// for the application object.
std::optional<int> ReadCommandLine(
    const QStringList &arguments, QTextStream &out, QTextStream &err);

// An option that Qt 6 takes off the command line itself (QGuiApplication, QApplication or, with
// x11, the X11 platform), and whether it takes a value: the game accepts it and leaves it to Qt.
struct QtCommandLineOption
{
    const char *name;
    bool takesValue;
    bool x11;
};
std::span<const QtCommandLineOption> QtCommandLineOptions();

// The same over main()'s arguments, printing to standard output and standard error.
std::optional<int> ReadCommandLine(int argc, char **argv);
