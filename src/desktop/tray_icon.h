// SPDX-License-Identifier: GPL-3.0-or-later
// TrayIcon: the notification-area icon. Active is the last value set (isVisible()), whether or
// not a tray host took the icon: Qt adds an active icon to a tray host that starts or restarts
// later. A right click opens the context menu. The click that opens is the one each kind of tray
// has: a double-click on an XEmbed tray, a click on a StatusNotifier tray, which reports no
// double-click; it runs the menu's enabled default item, or reports DblClick when the menu has
// none.
//
// The tray is looked for only when the icon is first wanted, not at start-up: Qt settles once per
// process whether it talks to a StatusNotifier tray, so a panel that comes up after the game is
// still found the first time the game goes to the tray.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

// The kinds of tray a desktop can have.
enum class TrayKind { None, XEmbed, StatusNotifier };

// The tray of the desktop now: none, or the kind the game's icon goes to.
TrayKind DesktopTray();

class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void setIcon(const QIcon &icon);
    QIcon icon() const { return m_icon; }
    void setToolTip(const QString &text);
    QString toolTip() const { return m_toolTip; }
    void setContextMenu(QMenu *menu);
    QMenu *contextMenu() const { return m_menu; }

    bool isVisible() const { return m_active; }
    void setVisible(bool active);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Whether the desktop has a tray for the icon now; the first look also settles its kind.
    bool hostAvailable();
    // The kind of tray the icon goes to: None until a tray was first found.
    TrayKind kind() const { return m_kind; }

    // Where the icon looks for the desktop's tray: DesktopTray unless replaced.
    void setTrayProbe(std::function<TrayKind()> probe) { m_probe = std::move(probe); }

    // What the tray reports of a click on the icon.
    void activate(QSystemTrayIcon::ActivationReason reason);

signals:
    void DblClick();

private:
    QSystemTrayIcon *ensureIcon();

    std::function<TrayKind()> m_probe = DesktopTray;
    QSystemTrayIcon *m_tray = nullptr;
    TrayKind m_kind = TrayKind::None;
    QIcon m_icon;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    bool m_active = false;
};
