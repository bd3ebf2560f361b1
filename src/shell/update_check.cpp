// SPDX-License-Identifier: GPL-3.0-or-later
// The build's choice for the update check, and the box of a build that leaves updates to the
// system's package manager.
#include "update_check.h"

#include "message_box.h"
#include "stakko_config.h"

#include <QMessageBox>

namespace {
bool asksSite = StakkoConfig::UpdateCheck;
}

bool UpdateCheckAsksSite()
{
    return asksSite;
}

void SetUpdateCheckAsksSite(bool asks)
{
    asksSite = asks;
}

void ShowKeptUpToDateBySystem(QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(ApplicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Information);
    box.setText(QStringLiteral("Stakko is kept up to date by the system's package manager."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
