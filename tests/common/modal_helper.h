// SPDX-License-Identifier: GPL-3.0-or-later
// Drives modal dialogs from tests: the action is scheduled before the call that opens the dialog.
// A scheduled action is a claim on the next modal dialog; the test runner rejects, as a failure,
// any modal dialog that opens while no claim is pending.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ModalHelper {
// Polls for a modal widget every 10 ms (up to timeoutMs), runs act on it, then rejects it if it
// is still open, so a failed check never leaves exec() waiting. The returned timer is gone once
// the action ran or the time is up; delete it to cancel.
QPointer<QTimer> whenModal(std::function<void(QWidget *)> act, int timeoutMs = 5000);

// Whether some whenModal action is still waiting for its dialog.
bool claimPending();

// Runs trigger, which may open one plain message box; returns its text ("" if none opened; word
// joiners left out) and its window title in *title.
QString messageFrom(const std::function<void()> &trigger, QString *title = nullptr);
} // namespace ModalHelper
