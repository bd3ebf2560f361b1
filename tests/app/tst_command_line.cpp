// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version answer and end with 0, a mistake ends with the error,
// the usage and 2, Qt's own options pass, and no arguments start the game. The real program
// answers the same without a display, and in the player's language; with that language's
// translation damaged, in English after one line about the file.
#include "app/command_line.h"
#include "core/stakko_config.h"
#include "test_registry.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

namespace {
const QString versionLine = QStringLiteral("Stakko ") + QLatin1String(StakkoConfig::VersionText);

// A harmless value for each of Qt's options that takes one.
QString valueFor(const QString &option, const QString &display)
{
    if (option == u"platform")
        return QStringLiteral("offscreen");
    if (option == u"display")
        return display;
    if (option == u"geometry" || option == u"qwindowgeometry")
        return QStringLiteral("100x100");
    if (option == u"style")
        return QStringLiteral("fusion");
    if (option == u"visual")
        return QStringLiteral("TrueColor");
    return QStringLiteral("probe");
}

// What Qt's application object, on that platform, leaves of the option (and its value, if it
// takes one) followed by one argument of the game's.
QString leftByQt(const QtCommandLineOption &qt, const QProcessEnvironment &environment,
    const QString &display = {})
{
    const QString name = QString::fromLatin1(qt.name);
    QStringList arguments {u'-' + name};
    if (qt.takesValue)
        arguments << valueFor(name, display);
    arguments << QStringLiteral("left");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STAKKO_QT_ARGUMENT_PROBE), arguments);
    if (!probe.waitForFinished(30000))
        return QStringLiteral("(no end)");
    return QString::fromLocal8Bit(probe.readAllStandardOutput());
}
} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // What each command line prints where, and the status it ends with (-1: the game starts).
    void read_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString usage = QStringLiteral("Usage: stakko [options]\n");
        QTest::newRow("nothing") << QStringList {} << -1 << ""
                                 << "";
        QTest::newRow("--help") << QStringList {"--help"} << 0 << usage << "";
        QTest::newRow("-h") << QStringList {"-h"} << 0 << usage << "";
        QTest::newRow("--version") << QStringList {"--version"} << 0 << versionLine + "\n"
                                   << "";
        QTest::newRow("-v") << QStringList {"-v"} << 0 << versionLine + "\n"
                            << "";
        QTest::newRow("unknown option") << QStringList {"--bogus"} << 2 << ""
                                        << "stakko: Unknown option 'bogus'.\n\n" + usage;
        QTest::newRow("argument") << QStringList {"level9"} << 2 << ""
                                  << "stakko: Unexpected argument 'level9'.\n\n" + usage;
        QTest::newRow("Qt's option without its value")
            << QStringList {"-platform"} << 2 << ""
            << "stakko: Missing value after '-platform'.\n\n" + usage;
        QTest::newRow("Qt's options") << QStringList {"-platform", "offscreen", "-display", ":5",
            "-style=fusion", "-reverse", "--qwindowtitle", "Blocks", "-session", "1a2b"}
                                      << -1 << ""
                                      << "";
        QTest::newRow("Qt's options and --version")
            << QStringList {"-platform", "xcb", "-geometry", "100x100", "--version"} << 0
            << versionLine + "\n"
            << "";
    }
    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QString printed, errors;
        QTextStream outStream(&printed), errStream(&errors);
        const std::optional<int> result
            = ReadCommandLine(QStringList {"/usr/games/stakko"} + arguments, outStream, errStream);
        QCOMPARE(result.value_or(-1), status);
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.startsWith(err), qPrintable(errors));
    }

    // Every option of Qt's that the game leaves to it is one this Qt takes, with a value or
    // without as the game reads it: the application object takes it off the command line and
    // leaves the argument after it. The X11 platform's own are taken on an X server of the
    // test's.
    void qtTakesItsOptions()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QStringList x11;
        for (const QtCommandLineOption &qt : QtCommandLineOptions()) {
            if (qt.x11)
                x11 << QString::fromLatin1(qt.name);
            else
                QCOMPARE(leftByQt(qt, environment), QString("left\n"));
        }
        QCOMPARE(x11.size(), 8);

        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcess server;
        server.start(xvfb,
            {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"});
        QString number;
        while (!number.endsWith(u'\n') && server.waitForReadyRead(10000))
            number += QString::fromLatin1(server.readAllStandardOutput());
        QVERIFY2(!number.trimmed().isEmpty(), "Xvfb gave no display");
        const QString display = u':' + number.trimmed();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        for (const QtCommandLineOption &qt : QtCommandLineOptions()) {
            if (qt.x11)
                QCOMPARE(leftByQt(qt, environment, display), QString("left\n"));
        }
        server.terminate();
        server.waitForFinished();
    }

    // The usage is short: the two options, each on its line, and a word on Qt's options.
    void usage()
    {
        QString printed, errors;
        QTextStream outStream(&printed), errStream(&errors);
        QCOMPARE(ReadCommandLine({"stakko", "--help"}, outStream, errStream), 0);
        QCOMPARE(printed,
            QStringLiteral("Usage: stakko [options]\n"
                           "Stakko, a falling-block puzzle game.\n"
                           "\n"
                           "Options:\n"
                           "  -h, --help      Show this help and exit.\n"
                           "  -v, --version   Show the version and exit.\n"
                           "\n"
                           "Qt's own options, such as -platform and -display, are passed on to "
                           "Qt.\n"));
    }

    // The program itself, with no display to open: --help, --version and a mistake answer on
    // their streams and end at once.
    void withoutDisplay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << "en" << QStringList {"--help"} << 0
                                << "Usage: stakko [options]\n"
                                << "";
        QTest::newRow("--version") << "en" << QStringList {"--version"} << 0 << versionLine + "\n"
                                   << "";
        QTest::newRow("unknown option") << "en" << QStringList {"--bogus"} << 2 << ""
                                        << "stakko: Unknown option 'bogus'.\n\nUsage: stakko";
        // In German, from the game's translation and Qt's.
        QTranslator game, qt;
        QVERIFY(game.load(QStringLiteral(STAKKO_QM_DIR "/stakko_de.qm")));
        const QString usage
            = game.translate("CommandLine", "Usage: %1 [options]").arg("stakko") + "\n";
        QVERIFY(usage.size() > 1);
        QTest::newRow("--help in German") << "de" << QStringList {"--help"} << 0 << usage << "";
        QTest::newRow("--version in German")
            << "de" << QStringList {"--version"} << 0 << versionLine + "\n"
            << "";
        if (qt.load(
                QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QTest::newRow("unknown option in German") << "de" << QStringList {"--bogus"} << 2 << ""
                                                      << "stakko: "
                    + qt.translate("QCommandLineParser", "Unknown option '%1'.").arg("bogus")
                    + "\n\n" + usage;
    }
    void withoutDisplay()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("LANGUAGE", language);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(STAKKO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.startsWith(err), qPrintable(errors));
    }

    // The program beside a German translation cut short, in German.
    void damagedTranslation()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("stakko");
        QVERIFY(QFile::copy(QStringLiteral(STAKKO_PROGRAM), program));
        QVERIFY(QDir().mkpath(folder.filePath("translations")));
        QFile german(QStringLiteral(STAKKO_QM_DIR "/stakko_de.qm"));
        QVERIFY(german.open(QIODevice::ReadOnly));
        QFile damaged(folder.filePath("translations/stakko_de.qm"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(german.read(german.size() - 100));
        damaged.close();

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANGUAGE", "de");
        run.setProcessEnvironment(environment);
        run.start(program, {"--help"});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.readAllStandardOutput().startsWith("Usage: stakko [options]\n"));
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
            QString("stakko: the translation file %1 is damaged and is not used.\n")
                .arg(damaged.fileName()));
    }
};

STAKKO_TEST(CommandLineTest)
#include "tst_command_line.moc"
