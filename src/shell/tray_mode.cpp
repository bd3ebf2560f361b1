// SPDX-License-Identifier: GPL-3.0-or-later
// Minimising to the notification area (TrayMode) and its handlers on TMainForm.
#include "shell/tray_mode.h"

#include "desktop/desktop_session.h"
#include "desktop/tray_icon.h"
#include "shell/main_form.h"
#include "shell/session_control.h"
#include "widgets/message_box.h"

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

void TMainForm::MMToTrayItemClick()
{
    m_tray->toggleOption();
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
    m_tray->minimise();
}

void TMainForm::StakkoTrayIconDblClick()
{
    m_tray->restore();
}

TrayMode::TrayMode(TrayWindow window) : m_window(std::move(window)) { }

TrayIcon *TrayMode::build()
{
    QWidget &window = m_window.window;
    m_icon = new TrayIcon(&window);
    m_icon->setObjectName(QStringLiteral("StakkoTrayIcon"));
    m_icon->setToolTip(ApplicationTitle());
    m_icon->setContextMenu(m_window.menu);
    QObject::connect(m_icon, &TrayIcon::DblClick, &window, [this] { m_window.restore(); });

    // Exit from the tray also while a dialog is open: each dialog closes as its Cancel does,
    // but a game waiting in the name dialog is entered first.
    QObject::connect(
        m_window.exitItem, &QAction::triggered, &window, [this] { m_window.endSession(); });
    qApp->installEventFilter(new DialogModality(&window));

    // Only the handler sets the option's mark: the click's own tick is undone before it runs.
    QObject::connect(m_window.optionItem, &QAction::triggered, &window, [this](bool ticked) {
        m_window.optionItem->setChecked(!ticked);
        m_window.toggleOption();
    });
    // Where the desktop never says that the window was minimised, the option could not act.
    m_window.optionItem->setEnabled(DesktopReportsMinimise());
    return m_icon;
}

void TrayMode::setPicture()
{
    // Drawn for each size a tray asks for, so that no tray scales it; on a screen of more pixels
    // also at twice each size (read only there).
    QIcon picture;
    const bool sharp = qApp->devicePixelRatio() > 1;
    for (int size : {16, 22, 24}) {
        picture.addFile(QStringLiteral(":/icons/tray_%1.png").arg(size), QSize(size, size));
        if (sharp)
            picture.addFile(
                QStringLiteral(":/icons/tray_%1.png").arg(2 * size), QSize(2 * size, 2 * size));
    }
    m_icon->setIcon(picture);
}

void TrayMode::toggleOption()
{
    m_window.trayOn = !m_window.trayOn;
    m_window.optionItem->setChecked(m_window.trayOn);
}

void TrayMode::minimise()
{
    if (!m_window.trayOn || !DesktopReportsMinimise())
        return;
    // The tray is looked for at each minimise: a panel may have come up since the game started.
    if (!m_icon->hostAvailable())
        return;
    m_window.window.hide();
    for (QDialog *dialog : openDialogs())
        dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
    m_icon->setVisible(true);
}

void TrayMode::restore()
{
    QWidget &window = m_window.window;
    if (window.isVisible())
        return;
    // Minimised already in the normal case; this makes sure the restore below applies.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    m_icon->setVisible(false);
    window.show();
    window.showNormal();
    window.raise();
    window.activateWindow();

    // An open dialog comes back in front of the window, ready for the keyboard.
    for (QDialog *dialog : openDialogs())
        dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

QList<QDialog *> TrayMode::openDialogs() const
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && ownedBy(dialog, &m_window.window))
            dialogs << dialog;
    }
    return dialogs;
}
