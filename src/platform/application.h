// SPDX-License-Identifier: GPL-3.0-or-later
// TApplication: the program's QApplication. An exception that escapes an event handler is shown
// in the error box and the program goes on; SIGTERM and SIGINT ask for an orderly close.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs onSignal on the event loop when SIGTERM or SIGINT arrives.
    void closeOnSignals(std::function<void()> onSignal);

    // Ends the message loop (exec()) when no window is left on screen. Qt does this by itself
    // when the last visible window closes, but not when the window that closes was hidden.
    void Terminate();

private:
    std::function<void()> m_onSignal;
};

// The error box: the error's message, the application title as caption, an OK button.
void ShowException(const std::exception &error);
void ShowErrorMessage(const QString &message);
// The error box for what the program says as it ends, its text written on standard error first:
// at the end of a desktop session there may be no one to see the box.
void ShowFinalError(const QString &message);
