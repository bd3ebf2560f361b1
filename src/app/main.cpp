// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of Stakko: the application object, the main window and its message loop.
#include "app/application.h"
#include "app/command_line.h"
#include "desktop/desktop_session.h"
#include "core/game_title.h"
#include "shell/main_form.h"
#include "widgets/message_box.h"
#include "shell/session_control.h"
#include "scores/settings_store.h"
#include "app/single_instance.h"
#include "desktop/translations.h"

#include <exception>
#include <memory>

namespace {
// The game from the one-copy claim to the save at its end; the claim is released on return.
int RunGame(TApplication &app)
{
    std::unique_ptr<TMainForm> window;
    // A copy started while another runs on the same settings file brings that one to the front
    // and ends here; one that gets no answer, or cannot reach it, says so.
    SingleInstance instance(SettingsFilePath());
    const auto bringToFront = [&window] {
        if (window)
            window->session().bringToFront();
        else
            SessionControl::raiseOpenDialog();
    };
    switch (instance.claim(bringToFront)) {
    case SingleInstance::Claim::Only:
        break;
    case SingleInstance::Claim::Raised:
        return 0;
    case SingleInstance::Claim::NoAnswer:
    case SingleInstance::Claim::Unreachable:
    case SingleInstance::Claim::NoLock:
        ShowErrorMessage(instance.refusal());
        return 1;
    }

    try {
        window = std::make_unique<TMainForm>();
    } catch (const std::exception &error) {
        MainForm = nullptr;
        instance.release(); // this copy writes nothing: a new start need not wait for it
        ShowException(error);
        return 0;
    }
    app.closeOnSignals([&window] {
        if (window)
            window->session().end();
    });
    window->show();
    app.exec();
    window.reset(); // runs FormDestroy, which stores the options and the table
    // The file is written: a new start may take it over at once, while this process ends.
    instance.release();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // --help, --version and mistakes answer here, before any window or display.
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;

    ChooseDesktopPlatform();
    TApplication app(argc, argv);
    // The player's language, before the first text is made.
    LoadTranslations();
    SetApplicationTitle(QString::fromLatin1(GameTitle));
    QApplication::setApplicationName(QString::fromLatin1(GameTitle));

    const int status = RunGame(app);
    // Saved and released: the process ends now, whatever name lookup or connection is pending.
    EndProcess(status);
}
