// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon: finding the desktop's tray, and the click that opens.
#include "desktop/tray_icon.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMenu>

namespace {
// Whether a StatusNotifier tray is on the session bus: the question Qt asks to choose between
// such a tray and an XEmbed one.
bool statusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher")
         << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = bus.call(call);
    return reply.isValid() && reply.value().variant().toBool();
}
} // namespace

TrayKind DesktopTray()
{
    // Qt answers this once per process, the first time a tray is looked for, and keeps to it;
    // so does the game, in the same call.
    static const bool statusNotifier = statusNotifierHostRegistered();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return TrayKind::None;
    return statusNotifier ? TrayKind::StatusNotifier : TrayKind::XEmbed;
}

TrayIcon::TrayIcon(QObject *parent) : QObject(parent) { }

TrayIcon::~TrayIcon() = default;

void TrayIcon::setIcon(const QIcon &icon)
{
    m_icon = icon;
    if (m_tray)
        m_tray->setIcon(icon);
}

void TrayIcon::setToolTip(const QString &text)
{
    m_toolTip = text;
    if (m_tray)
        m_tray->setToolTip(text);
}

void TrayIcon::setContextMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_tray)
        m_tray->setContextMenu(menu);
}

void TrayIcon::setVisible(bool active)
{
    m_active = active;
    if (active)
        ensureIcon()->show();
    else if (m_tray)
        m_tray->hide();
}

bool TrayIcon::hostAvailable()
{
    const TrayKind now = m_probe();
    if (m_kind == TrayKind::None)
        m_kind = now;
    return now != TrayKind::None;
}

QSystemTrayIcon *TrayIcon::ensureIcon()
{
    if (!m_tray) {
        if (m_kind == TrayKind::None)
            m_kind = m_probe();
        m_tray = new QSystemTrayIcon(m_icon, this);
        m_tray->setObjectName(objectName());
        m_tray->setToolTip(m_toolTip);
        m_tray->setContextMenu(m_menu);
        connect(m_tray, &QSystemTrayIcon::activated, this, &TrayIcon::activate);
    }
    return m_tray;
}

void TrayIcon::activate(QSystemTrayIcon::ActivationReason reason)
{
    // An XEmbed tray reports the first click of a double-click as a click of its own.
    const auto opening = m_kind == TrayKind::StatusNotifier ? QSystemTrayIcon::Trigger
                                                            : QSystemTrayIcon::DoubleClick;
    if (reason != opening)
        return;
    QAction *item = m_menu ? m_menu->defaultAction() : nullptr;
    if (item && item->isEnabled() && item->isVisible())
        item->trigger();
    else
        emit DblClick();
}
