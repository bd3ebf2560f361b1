// SPDX-License-Identifier: GPL-3.0-or-later
// UpdateCheck: the window's room for Help > Check for Updates. The game's own build asks the
// maker's web server for the version file, compares its version line with the running version
// and tells the player; a distribution's build (STAKKO_UPDATE_CHECK OFF), whose package manager
// keeps the game up to date, asks nothing and says so.
#pragma once

#include <QString>
#include <functional>

class HttpClient;

// What UpdateCheck needs of the window: its HTTP client (HTTPUpdate, made with the window's
// components), where the check asks and where the games link goes, the running version, and the
// pause of a running game before the check.
struct UpdateCheckWindow
{
    HttpClient *const &http;
    const QString &versionFileUrl;
    const QString &gamesPageUrl;
    const QString &version;
    std::function<void()> pauseIfRunning;
};

class UpdateCheck
{
public:
    explicit UpdateCheck(UpdateCheckWindow window);

    // The check, with a running game paused first. The window takes commands while the request
    // waits; a second check then does nothing.
    void run();

    // Whether the check asks the maker's site: the build's choice unless a test made another.
    static bool asksSite();
    // Lets a test try the other build's way.
    static void setAsksSite(bool asks);

private:
    UpdateCheckWindow m_window;
    bool m_checking = false;
};
