// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Check for Updates (UpdateCheck) and its handler on TMainForm.
#include "shell/update_check.h"

#include "core/stakko_config.h"
#include "desktop/games_page.h"
#include "services/net/http_client.h"
#include "services/net/version_file.h"
#include "shell/main_form.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QUrl>

namespace {
bool asksSiteNow = StakkoConfig::UpdateCheck;

// The box of a build that asks no site: it says the system's package manager keeps the game up
// to date. Caption the application title, an information icon, OK; application-modal.
void showKeptUpToDateBySystem(QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(ApplicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Information);
    box.setText(QCoreApplication::translate(
        "UpdateCheck", "Stakko is kept up to date by the system's package manager."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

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
        box.setText(QCoreApplication::translate("UpdateCheck",
            "No connection could be established.\n"
            "Check that you are connected to the Internet."));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case UpdateOutcome::UpToDate:
        box.setIcon(QMessageBox::Information);
        box.setText(QCoreApplication::translate("UpdateCheck", "Your version is up to date."));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case UpdateOutcome::UpdateAvailable:
        box.setIcon(QMessageBox::Question);
        box.setText(QCoreApplication::translate(
            "UpdateCheck", "An update is available. Would you like to download it?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void TMainForm::MMUpdatesItemClick()
{
    m_updates->run();
}

UpdateCheck::UpdateCheck(UpdateCheckWindow window) : m_window(std::move(window)) { }

bool UpdateCheck::asksSite()
{
    return asksSiteNow;
}

void UpdateCheck::setAsksSite(bool asks)
{
    asksSiteNow = asks;
}

void UpdateCheck::run()
{
    if (m_checking)
        return;
    const QScopedValueRollback checking(m_checking, true);

    m_window.pauseIfRunning();

    if (!asksSite()) {
        showKeptUpToDateBySystem(QApplication::activeWindow());
        return;
    }

    // The busy cursor and the closed menu are drawn before the wait.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();

    UpdateOutcome outcome = UpdateOutcome::Failure;
    if (const std::optional<QByteArray> body = m_window.http->get(QUrl(m_window.versionFileUrl))) {
        m_window.http->disconnectFromHost();
        outcome = OutcomeOfVersionFile(*body, m_window.version.toLatin1());
    }

    QGuiApplication::restoreOverrideCursor();

    if (showOutcome(outcome) == QMessageBox::Yes)
        OpenGamesPage(QUrl(m_window.gamesPageUrl));
}
