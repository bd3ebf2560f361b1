// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the game's two options, and Qt's own, which pass through to Qt.
#include "app/command_line.h"

#include "app/application.h"
#include "core/game_title.h"
#include "core/stakko_config.h"
#include "desktop/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

// The command line's texts are translated in its own context.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

// Qt has no call that lists these: the application object takes its options off argv as it is
// made, and the X11 platform its own only once it has connected to the display, while --help and
// mistakes are answered here before any display. The app tests run each through this Qt's
// application object, or its X11 platform, to show that Qt takes it.
constexpr QtCommandLineOption QtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"session", true, false},
    {"style", true, false},
    {"stylesheet", true, false},
    {"qmljsdebugger", true, false},
    {"display", true, true},
    {"geometry", true, true},
    {"title", true, true},
    {"icon", true, true},
    {"name", true, true},
    {"visual", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"nograb", false, true},
    {"dograb", false, true},
};

QString versionLine()
{
    return QStringLiteral("%1 %2").arg(
        QLatin1String(GameTitle), QLatin1String(StakkoConfig::VersionText));
}

QString usage(const QString &program, const QList<QCommandLineOption> &options)
{
    QString text = CommandLine::tr("Usage: %1 [options]").arg(program) + u'\n';
    text += CommandLine::tr("%1, a falling-block puzzle game.").arg(QLatin1String(GameTitle))
        + QStringLiteral("\n\n") + CommandLine::tr("Options:") + u'\n';
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        text += QStringLiteral("  %1  %2\n")
                    .arg(names.join(QStringLiteral(", ")), -14)
                    .arg(option.description());
    }
    text += u'\n'
        + CommandLine::tr("Qt's own options, such as -platform and -display, are passed on to Qt.")
        + u'\n';
    return text;
}
} // namespace

std::span<const QtCommandLineOption> QtCommandLineOptions()
{
    return QtOptions;
}

std::optional<int> ReadCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
        CommandLine::tr("Show the version and exit."));
    QCommandLineParser parser;
    // Qt's options are single words after one dash ("-platform"); ours are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    for (const QtCommandLineOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program
        = arguments.isEmpty() ? QStringLiteral("stakko") : QFileInfo(arguments.first()).fileName();
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = CommandLine::tr("Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        err << program << ": " << error << "\n\n" << usage(program, {help, version});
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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Read once without printing: a game that starts makes no application object here.
    QString unused;
    QTextStream nowhere(&unused);
    if (!ReadCommandLine(arguments, nowhere, nowhere))
        return std::nullopt;
    // What is printed is in the player's language, which needs an application object; this
    // one ends before the program does.
    int count = 1;
    QCoreApplication core(count, argv);
    LoadTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ReadCommandLine(arguments, out, err);
}
