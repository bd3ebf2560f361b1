// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm and the update check: Help > Check for Updates asks the maker's web server for the
// version file, compares its version line with the running version and tells the player. A
// build whose updates come from the system's package manager says so instead.
#include "main_form.h"

#include "games_page.h"
#include "http_client.h"
#include "message_box.h"
#include "update_check.h"
#include "version_file.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QUrl>

namespace {
// The outcome's box: caption the application title, application-modal, over the active window.
QMessageBox::StandardButton showOutcome(UpdateOutcome outcome)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ApplicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    switch (outcome) {
    case UpdateOutcome::Failure:
        box.setIcon(QMessageBox::Warning);
        box.setText(QStringLiteral("No connection could be established.\n"
                                   "Check that you are connected to the Internet."));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case UpdateOutcome::UpToDate:
        box.setIcon(QMessageBox::Information);
        box.setText(QStringLiteral("Your version is up to date."));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case UpdateOutcome::UpdateAvailable:
        box.setIcon(QMessageBox::Question);
        box.setText(QStringLiteral("An update is available. Would you like to download it?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void TMainForm::MMUpdatesItemClick()
{
    // The window takes commands while the request waits; a second check then does nothing.
    if (m_checkingForUpdates)
        return;
    const QScopedValueRollback checking(m_checkingForUpdates, true);

    if (FGameOver == GameRunning)
        MMPauseItemClick();

    if (!UpdateCheckAsksSite()) {
        ShowKeptUpToDateBySystem(QApplication::activeWindow());
        return;
    }

    // The busy cursor and the closed menu are drawn before the wait.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();

    UpdateOutcome outcome = UpdateOutcome::Failure;
    if (const std::optional<QByteArray> body = HTTPUpdate->get(QUrl(VersionFileUrl))) {
        HTTPUpdate->disconnectFromHost();
        outcome = OutcomeOfVersionFile(*body, FVersion.toLatin1());
    }

    QGuiApplication::restoreOverrideCursor();

    if (showOutcome(outcome) == QMessageBox::Yes)
        OpenGamesPage(QUrl(GamesPageUrl));
}
