// TTrayIcon: the notification-area icon. Active is the last value set (isVisible()), whether or
// not a tray host took the icon: Qt adds an active icon to a tray host that starts or restarts
// later. A right click opens the context menu; a double-click runs the menu's enabled default
// item, or reports DblClick when the menu has none.
#pragma once

#include <QSystemTrayIcon>

class TTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    explicit TTrayIcon(QObject *parent = nullptr);

signals:
    void DblClick();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
};
