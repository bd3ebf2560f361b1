// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, one a line, the arguments that Qt's application object leaves of its command line: the
// command line test's way of asking this Qt which options it takes.
#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", qPrintable(argument));
    return 0;
}
