// TMainForm: minimising to the notification area. With the option on, a minimised window hides
// behind a tray icon; a double-click on the icon or "&Open Stakko" brings it back, and "E&xit"
// ends the program as Game > Exit does.
#include "main_form.h"

#include "message_box.h"
#include "tray_icon.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QWindowStateChangeEvent>

void TMainForm::buildTrayIcon()
{
    auto *icon = new TTrayIcon(this);
    icon->setObjectName(QStringLiteral("StakkoTrayIcon"));
    icon->setToolTip(ApplicationTitle());
    icon->setContextMenu(TrayPopupMenu);
    connect(icon, &TTrayIcon::DblClick, this, &TMainForm::StakkoTrayIconDblClick);
    StakkoTrayIcon = icon;
}

void TMainForm::setTrayPicture()
{
    // Drawn for each size a tray asks for, so that no tray scales it.
    QIcon picture;
    for (int size : {16, 22, 24})
        picture.addFile(QStringLiteral(":/icons/tray_%1.png").arg(size), QSize(size, size));
    StakkoTrayIcon->setIcon(picture);
}

void TMainForm::MMToTrayItemClick()
{
    FTrayOn = !FTrayOn;
    MMToTrayItem->setChecked(FTrayOn);
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if ((windowState() & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
        ApplicationMinimize();
}

void TMainForm::ApplicationMinimize()
{
    if (!FTrayOn)
        return;
    hide();
    StakkoTrayIcon->setVisible(true);
}

void TMainForm::StakkoTrayIconDblClick()
{
    if (isVisible())
        return;
    // Minimised already in the normal case; this makes sure the restore below applies.
    setWindowState(windowState() | Qt::WindowMinimized);
    StakkoTrayIcon->setVisible(false);
    show();
    showNormal();
    raise();
    activateWindow();
}
