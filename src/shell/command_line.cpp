// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the game's two options, and Qt's own, which pass through to Qt.
#include "command_line.h"

#include "application.h"
#include "game_title.h"
#include "stakko_config.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {
// The options that Qt 6 takes off the command line itself (QGuiApplication, QApplication and the
// X11 platform), and whether each takes a value: the game accepts them and leaves them to Qt.
struct QtOption
{
    const char *name;
    // An option that takes a value gets a value name, so the parser takes the next argument with
    // it ("-display :1") instead of leaving it as a stray argument, which would be an error.
    bool takesValue;
};
// Each entry is added hidden from help, so the usage lists only -h and -v while these still parse
// without error.
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
};

QString versionLine()
{
    return QStringLiteral("%1 %2").arg(
        QLatin1String(GameTitle), QLatin1String(StakkoConfig::VersionText));
}

QString usage(const QString &program, const QList<QCommandLineOption> &options)
{
    QString text = QStringLiteral("Usage: %1 [options]\n").arg(program);
    text += QStringLiteral("%1, a falling-block puzzle game.\n\nOptions:\n")
                .arg(QLatin1String(GameTitle));
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // A field width of -14 pads the names on the right: "-h, --help" (10 characters) gets four
        // spaces, so the descriptions line up.
        text += QStringLiteral("  %1  %2\n")
                    .arg(names.join(QStringLiteral(", ")), -14)
                    .arg(option.description());
    }
    text += QStringLiteral("\nQt's own options, such as -platform and -display, are passed on to "
                           "Qt.\n");
    return text;
}
} // namespace

// Returns an exit code when the program should stop and nullopt when the game should start. A
// parse error or a stray argument gives 2, with the message and the usage on err. Help or version
// gives 0, with the text on out; help is checked first, so "-h -v" prints only the usage.
std::optional<int> ReadCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Show the version and exit."));
    QCommandLineParser parser;
    // Qt's options are single words after one dash ("-platform"); ours are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The last part of the first argument names the program in messages, for example
    // "/usr/games/stakko" gives "stakko"; with no arguments it is "stakko".
    const QString program
        = arguments.isEmpty() ? QStringLiteral("stakko") : QFileInfo(arguments.first()).fileName();
    QString error;
    // parse fails on an unknown option or a missing value; after a good parse, only the first
    // stray argument is named in the message.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error
            = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        err << program << ": " << error << "\n\n" << usage(program, {help, version});
        // QTextStream buffers its text, so each path flushes before it returns an exit code.
        err.flush();
        return 2;
    }
    if (parser.isSet(help)) {
        out << usage(program, {help, version});
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << versionLine() << '\n';
        out.flush();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> ReadCommandLine(int argc, char **argv)
{
    // The arguments are decoded with the local 8-bit encoding, and the result goes to the
    // process's standard output and error.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ReadCommandLine(arguments, out, err);
}
