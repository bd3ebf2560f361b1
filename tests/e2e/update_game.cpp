// SPDX-License-Identifier: GPL-3.0-or-later
// update_game: the game as the program runs it (its application object, the end of the session
// on SIGTERM, the save on the way out), asking the version file at the address given and starting
// Help > Check for Updates at once. For e2e_update_check.sh and bench/update_reply_figures.sh.
// It prints, as they happen: "check started", "box <text of the outcome's box, first line>" and
// "box shown after <ms> ms", "check ended after <ms> ms", and when it ends "longest pause <ms> ms"
// (of its event loop while the check ran) and "peak memory <KiB> KiB, <KiB> KiB at the start of the
// check". Usage: update_game <version file address> [--close-box]: with --close-box the outcome's
// box is answered at once and the program ends after the check, as Exit does.
#include "app/application.h"
#include "core/game_title.h"
#include "shell/main_form.h"
#include "shell/session_control.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <version file address> [--close-box]\n", argv[0]);
        return 2;
    }
    const bool closeBox = argc > 2 && std::strcmp(argv[2], "--close-box") == 0;
    SetApplicationTitle(QString::fromLatin1(GameTitle));
    QApplication::setApplicationName(QString::fromLatin1(GameTitle));
    QApplication::setOrganizationName(QStringLiteral("Venmoor"));

    auto window = std::make_unique<TMainForm>();
    window->VersionFileUrl = QString::fromLocal8Bit(argv[1]);
    app.closeOnSignals([&window] {
        if (window)
            window->session().end();
    });
    window->show();

    // The longest time between two turns of the event loop while the check runs.
    qint64 longestPauseMs = 0;
    bool checking = false;
    QElapsedTimer sinceTick, checkClock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (checking)
            longestPauseMs = qMax(longestPauseMs, sinceTick.elapsed());
        sinceTick.restart();
        if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (checking) {
                checking = false;
                say("box " + box->text().section(u'\n', 0, 0).toUtf8());
                say("box shown after " + QByteArray::number(checkClock.elapsed()) + " ms");
            }
            if (closeBox)
                box->accept();
        }
    });
    qint64 startKiB = 0;
    QTimer::singleShot(100, window.get(), [&] {
        startKiB = residentKiB();
        say("check started");
        checkClock.start();
        checking = true;
        sinceTick.start();
        ticker.start(5);
        window->MMUpdatesItem->trigger();
        checking = false;
        say("check ended after " + QByteArray::number(checkClock.elapsed()) + " ms");
        if (closeBox)
            window->MMExitItemClick();
    });
    app.exec();
    window.reset(); // runs FormDestroy, which stores the options and the table
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    say("longest pause " + QByteArray::number(longestPauseMs) + " ms");
    say("peak memory " + QByteArray::number(qint64(usage.ru_maxrss)) + " KiB, "
        + QByteArray::number(startKiB) + " KiB at the start of the check");
    // As the program ends: at once, whatever lookup or connection is still pending.
    EndProcess(0);
}
