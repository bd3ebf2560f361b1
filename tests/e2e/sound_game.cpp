// SPDX-License-Identifier: GPL-3.0-or-later
// sound_game: the scripted game of e2e_sound.sh. The game's own main window plays through the
// sound module on whatever sound server the environment names, while a script of drops, line
// clears, cut-offs, skipped cues and a high score runs on the real event loop. Every cue request
// is printed as "<ms since the first> <cue> <1 started | 0 skipped> <steady clock ns>", the last
// on the system's monotonic clock, which other programs can read too. First it copies the cues'
// WAVs from the game's resources into the folder given, for the check to compare against.
// With --keys the window shows on the display instead and waits for the player's keys: every
// drop lands one piece in an empty well and the next piece is ready for the next key. It prints
// "ready" once the window has the keyboard, and ends on SIGTERM or SIGINT. Like the game, it
// names itself "Stakko"; --desktop-id names the desktop entry as the installed game does.
// Usage: sound_game <folder for the cues> [--keys] [--desktop-id=<id>] [sound module]
#include "app/application.h"
#include "core/game_title.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "playfield/T_stakko.h"
#include "services/input/virtual_keys.h"
#include "services/sound/sound.h"
#include "shell/main_form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
struct Step
{
    int afterMs; // after the step before
    std::function<void()> act;
};
} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(GameTitle));
    QStringList args = app.arguments().mid(1);
    const bool keys = args.removeAll(QStringLiteral("--keys")) > 0;
    const QString desktopOption = QStringLiteral("--desktop-id=");
    for (const QString &arg : args.filter(QRegularExpression(QStringLiteral("^--desktop-id=")))) {
        QGuiApplication::setDesktopFileName(arg.mid(desktopOption.size()));
        args.removeAll(arg);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr,
            "usage: %s <folder for the cues> [--keys] [--desktop-id=<id>] [sound module]\n",
            argv[0]);
        return 2;
    }
    const QDir cues(args.at(0));
    for (const QString &cue : QDir(QStringLiteral(":/sounds")).entryList()) {
        QFile::remove(cues.filePath(cue));
        if (!QFile::copy(QStringLiteral(":/sounds/") + cue, cues.filePath(cue))) {
            std::fprintf(stderr, "cannot write the cues into %s\n", qPrintable(args.at(0)));
            return 1;
        }
    }
    SetSoundModule(args.size() > 1 ? args.at(1) : QStringLiteral(STAKKO_SOUND_MODULE));

    MainFormFixture f;
    TMainForm &form = *f.form;
    QElapsedTimer clock;
    SetSoundObserver([&clock, &form, keys](const QString &cue, bool started) {
        if (!clock.isValid())
            clock.start();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %s %d %lld\n", static_cast<long long>(clock.elapsed()), qPrintable(cue),
            started ? 1 : 0, static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        if (keys) {
            // The dropped piece locks and the well is emptied, ready for the next drop.
            QTimer::singleShot(0, &form, [&form] {
                form.Timer1Timer();
                form.STAKKO->SET_SCREEN(0);
            });
        }
    });

    if (!form.FSoundOn)
        form.MMSoundItemClick(); // loads the sound system
    form.MMNewItemClick();
    form.Timer1->stop(); // the script makes every tick
    if (keys) {
        app.closeOnSignals([] { QCoreApplication::quit(); });
        if (!f.showActive()) {
            std::fprintf(stderr, "the window did not get the keyboard\n");
            return 1;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }

    // A drop from the top of an empty well (landing cue), then the tick that locks the piece.
    auto drop = [&] {
        form.STAKKO->SET_SCREEN(0);
        form.FormKeyDown(VK_SPACE);
        form.Timer1Timer();
    };
    auto clear = [&](int rows) { return [&f, rows] { f.lockClearing(rows); }; };

    std::vector<Step> script;
    for (int i = 0; i < 10; ++i) // every landing heard, each to its end
        script.push_back({i == 0 ? 200 : 700, drop});
    for (int rows = 1; rows <= 4; ++rows) // every line cue heard, each to its end
        script.push_back({rows == 1 ? 700 : 1200, clear(rows)});
    script.push_back({1200, clear(1)});
    script.push_back({300, drop}); // skipped: a line cue is playing
    script.push_back({1000, drop});
    script.push_back({200, clear(2)}); // cuts the landing cue off
    script.push_back({1200, drop}); // starts from its own beginning, nothing of the cut one left
    script.push_back({700, clear(1)});
    script.push_back({400, clear(3)}); // a line cue cuts its own kind off
    script.push_back({1200, drop});
    script.push_back({700, [&] {
                          // Game over with points: the name dialog's fanfare; the dialog is
                          // closed at once and the fanfare plays on.
                          f.prepareGameOver();
                          ModalHelper::whenModal([](QWidget *dialog) { dialog->close(); });
                          form.Timer1Timer();
                      }});
    script.push_back({2000, [] { QCoreApplication::quit(); }});

    int due = 0;
    for (const Step &step : script) {
        due += step.afterMs;
        QTimer::singleShot(due, Qt::PreciseTimer, &app, step.act);
    }
    return app.exec();
}
