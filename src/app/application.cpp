// SPDX-License-Identifier: GPL-3.0-or-later
// Application object with the error box and orderly shutdown on termination signals.
#include "app/application.h"

#include "widgets/message_box.h"

#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler writes into end 0 and the notifier reads end 1; -1 means closeOnSignals has not made
// the pair yet, which both the destructor and a repeated call check.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) { }

TApplication::~TApplication()
{
    // Default actions come back only if closeOnSignals installed the handler, so a later signal no
    // longer writes to a pair whose reader is gone.
    if (signalPipe[0] >= 0) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowErrorMessage(tr("An unexpected error occurred."));
    }
    // After a caught exception, the event counts as unhandled and the loop goes on.
    return false;
}

void TApplication::closeOnSignals(std::function<void()> onSignal)
{
    m_onSignal = std::move(onSignal);
    // A repeated call only replaces the callback.
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        if (m_onSignal)
            m_onSignal();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void EndProcess(int status)
{
    // _exit skips atexit handlers and stdio's own flushing, so every stream is flushed first.
    std::fflush(nullptr);
    ::_exit(status);
}
