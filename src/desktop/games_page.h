// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's games web page, opened in the player's web browser from the About box's link and
// after the update question.
#pragma once

class QUrl;

// Opens the page in the desktop's web browser. When no browser can be started, the error box
// tells the player the page's address instead.
void OpenGamesPage(const QUrl &page);
