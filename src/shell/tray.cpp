// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: minimising to the notification area. With the option on and a tray on the desktop, a
// minimised window hides behind a tray icon; the icon's opening click or "&Open Stakko" brings it
// back with any dialog that was open, and "E&xit" ends the program as Game > Exit does. With no
// tray the window minimises as any other, so that it is never lost.
#include "main_form.h"

#include "desktop_session.h"
#include "message_box.h"
#include "session_control.h"
#include "tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {
// Whether `widget` is owned by `window`, through any number of owners.
bool ownedBy(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *owner = widget->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == window)
            return true;
    return false;
}

// The game's dialogs and boxes are modal to its window alone rather than to the whole program, so
// that one left open leaves the XEmbed tray icon, a window of its own, taking clicks. A box shown
// with no owner is put over the window first.
class DialogModality : public QObject
{
public:
    explicit DialogModality(QWidget *window) : QObject(window), m_window(window) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Shown, not yet on screen: the modality still applies.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || widget->windowModality() != Qt::ApplicationModal)
            return false;
        QWindow *handle = widget->windowHandle();
        QWindow *window = m_window->windowHandle();
        const bool ownerless = !widget->parentWidget();
        if (!handle || !(ownedBy(widget, m_window) || (ownerless && window)))
            return false;
        if (ownerless)
            handle->setTransientParent(window);
        widget->setWindowModality(Qt::WindowModal);
        handle->setModality(Qt::WindowModal);
        return false;
    }

private:
    QWidget *m_window;
};
} // namespace

void TMainForm::buildTrayIcon()
{
    auto *icon = new TTrayIcon(this);
    icon->setObjectName(QStringLiteral("StakkoTrayIcon"));
    icon->setToolTip(ApplicationTitle());
    icon->setContextMenu(TrayPopupMenu);
    connect(icon, &TTrayIcon::DblClick, this, &TMainForm::StakkoTrayIconDblClick);
    StakkoTrayIcon = icon;

    // Exit from the tray also while a dialog is open: each dialog closes as its Cancel does,
    // but a game waiting in the name dialog is entered first.
    connect(Exit1, &QAction::triggered, this, [this] { EndSession(*this); });
    qApp->installEventFilter(new DialogModality(this));

    // Where the desktop never says that the window was minimised, the option could not act.
    MMToTrayItem->setEnabled(DesktopReportsMinimise());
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
    if (!FTrayOn || !DesktopReportsMinimise())
        return;
    // The tray is looked for at each minimise: a panel may have come up since the game started.
    if (!StakkoTrayIcon->hostAvailable())
        return;
    hide();
    for (QDialog *dialog : openDialogs())
        dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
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

    // An open dialog comes back in front of the window, ready for the keyboard.
    for (QDialog *dialog : openDialogs())
        dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

QList<QDialog *> TMainForm::openDialogs() const
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && ownedBy(dialog, this))
            dialogs << dialog;
    }
    return dialogs;
}
