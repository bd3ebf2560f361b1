// SPDX-License-Identifier: GPL-3.0-or-later
// TApplication: the program's QApplication. An exception that escapes an event handler is shown
// in the error box and the program goes on; SIGTERM and SIGINT ask for an orderly close.
#pragma once

#include <QApplication>
#include <QMessageBox>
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

// Ends the process with this status at once, for a program whose work is done (settings saved,
// locks released): the standard streams are flushed, and nothing waits for Qt's own threads,
// such as a name lookup that gets no answer, which the resolver keeps trying for many seconds.
[[noreturn]] void EndProcess(int status);

// The error box: the error's message, the application title as caption, an OK button.
void ShowException(const std::exception &error);
void ShowErrorMessage(const QString &message);
// The error box for what the program says as it ends, its text written on standard error first:
// at the end of a desktop session there may be no one to see the box.
void ShowFinalError(const QString &message);

class QWidget;
// The warning box, for what went wrong without a loss (a settings file kept aside): over
// `parent` and with its window icon, each path of the message on one line.
void ShowWarningMessage(const QString &message, QWidget *parent);
// The same box with another icon: the error box of a file that cannot be kept.
void ShowNotice(const QString &message, QMessageBox::Icon icon, QWidget *parent);
// The warning box for what the program says as it ends, its text written on standard error first.
void ShowFinalWarning(const QString &message, QWidget *parent);
// The text with a word joiner (U+2060) at each line-break opportunity inside a word that holds a
// '/', so that a path is never broken across lines; the text stays plain.
QString KeepPathsWhole(const QString &text);
