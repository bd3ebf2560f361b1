// Coming to the front and ending at the session's request.
#include "session_control.h"

#include "main_form.h"
#include "new_score_form.h"

#include <QApplication>

void BringToFront(TMainForm &window)
{
    if (!window.isVisible())
        window.StakkoTrayIconDblClick();
    else if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void EndSession(TMainForm &window)
{
    for (TNewScoreForm *dialog : window.findChildren<TNewScoreForm *>()) {
        if (dialog->isVisible())
            dialog->OKButtonClick();
    }
    window.MMExitItemClick();
}
