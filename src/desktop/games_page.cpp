// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the games page, or telling its address.
#include "desktop/games_page.h"

#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

void OpenGamesPage(const QUrl &page)
{
    if (QDesktopServices::openUrl(page))
        return;
    ShowErrorMessage(QCoreApplication::translate("GamesPage",
        "No web browser could be started to show the games page.\n"
        "Its address is %1")
                         .arg(page.toString()));
}
