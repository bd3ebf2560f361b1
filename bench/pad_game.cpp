// SPDX-License-Identifier: GPL-3.0-or-later
// pad_game: the game's window with a pad attached, for process_figures.sh's idle figures with a
// pad. The pad is one of SDL's virtual game controllers, made in this process before the window
// shows; the gamepad module (built beside the game) finds it as it finds a pad plugged in, once the
// first frame is on screen. Prints "ready" when the window has the pad; ends on SIGTERM or SIGINT.
// Usage: pad_game [gamepad module]
#include "app/application.h"
#include "core/game_title.h"
#include "desktop/first_frame.h"
#include "services/input/gamepads.h"
#include "shell/main_form.h"

#include <SDL.h>
#include <cstdio>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(GameTitle));
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_VirtualJoystickDesc pad {};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Virtual pad";
    if (SDL_JoystickAttachVirtualEx(&pad) < 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }

    TMainForm window;
    window.gamepads().setModule(
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(STAKKO_GAMEPAD_MODULE));
    QObject::connect(&window.gamepads(), &Gamepads::padsChanged, [](int count) {
        if (count == 1) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    });
    app.closeOnSignals([&window] { window.close(); });
    window.show();
    AfterFirstFrame(&window, [&window] { window.gamepads().loadModule(); });
    const int status = app.exec();
    SDL_Quit();
    return status;
}
