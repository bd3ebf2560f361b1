// The tray icon's double-click.
#include "tray_icon.h"

#include <QAction>
#include <QMenu>

TTrayIcon::TTrayIcon(QObject *parent) : QSystemTrayIcon(parent)
{
    connect(this, &QSystemTrayIcon::activated, this, &TTrayIcon::onActivated);
}

void TTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Single clicks and context requests are left to Qt.
    if (reason != DoubleClick)
        return;
    const QMenu *menu = contextMenu();
    QAction *item = menu ? menu->defaultAction() : nullptr;
    // A default item that is disabled or hidden does not run; the double-click is then reported as
    // DblClick.
    if (item && item->isEnabled() && item->isVisible())
        item->trigger();
    else
        emit DblClick();
}
