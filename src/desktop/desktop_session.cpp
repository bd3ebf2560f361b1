// SPDX-License-Identifier: GPL-3.0-or-later
// The platform chosen for the session and the desktop entry's name.
#include "desktop/desktop_session.h"

#include "core/stakko_config.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {
constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

// Runs once the application object has chosen its platform.
void forgetPlatformChoice()
{
    qunsetenv(PlatformVariable);
}
} // namespace

QByteArray PlatformForSession(const SessionEnvironment &session)
{
    if (!session.qpaPlatform.isEmpty())
        return {};
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
    if (!wayland)
        return {};
    // Wayland stays the fallback when the X server cannot be reached.
    return session.display.isEmpty() ? QByteArray("wayland") : QByteArray("xcb;wayland");
}

void ChooseDesktopPlatform()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(StakkoConfig::DesktopFileId));
    const QByteArray platform = PlatformForSession({qgetenv(PlatformVariable), qgetenv("DISPLAY"),
        qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")});
    if (platform.isEmpty())
        return;
    qputenv(PlatformVariable, platform);
    qAddPreRoutine(forgetPlatformChoice);
}

bool DesktopReportsMinimise()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
