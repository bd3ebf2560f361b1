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


private:
    std::function<void()> m_onSignal;
};

// Ends the process with this status at once, for a program whose work is done (settings saved,
// locks released): the standard streams are flushed, and nothing waits for Qt's own threads,
// such as a name lookup that gets no answer, which the resolver keeps trying for many seconds.
[[noreturn]] void EndProcess(int status);
