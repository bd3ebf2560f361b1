// SPDX-License-Identifier: GPL-3.0-or-later
// Coming to the front and ending at the session's request (SessionControl).
#include "shell/session_control.h"

#include "scores/new_score_form.h"
#include "shell/main_form.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace {
// Dialogs run event loops of their own, and the close must come from the program's loop, not
// from inside one of them: each open dialog is closed in turn (the list that follows an entry
// included), then the window closes as Exit does.
void closeAfterDialogs(QPointer<TMainForm> window, int turns)
{
    if (!window)
        return;
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && turns > 0) {
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->reject();
        else
            dialog->close();
        QTimer::singleShot(0, window, [window, turns] { closeAfterDialogs(window, turns - 1); });
        return;
    }
    window->MMExitItemClick();
}
} // namespace

SessionControl::SessionControl(TMainForm &window) : m_window(window) { }

void SessionControl::bringToFront()
{
    TMainForm &window = m_window;
    if (!window.isVisible())
        window.StakkoTrayIconDblClick();
    else if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    raiseOpenDialog();
}

void SessionControl::raiseOpenDialog()
{
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void SessionControl::end()
{
    for (TNewScoreForm *dialog : m_window.findChildren<TNewScoreForm *>()) {
        if (dialog->isVisible())
            dialog->OKButtonClick();
    }
    const QPointer<TMainForm> target(&m_window);
    QTimer::singleShot(0, &m_window, [target] { closeAfterDialogs(target, 20); });
}
