// TApplication: the program's QApplication. An exception that escapes an event handler is shown
// in the error box and the program goes on; SIGTERM and SIGINT ask for an orderly close.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

// The game's title: the caption of its main window and name dialog, and the application title
// that captions its message and error boxes.
inline constexpr char GameTitle[] = "Stakko";

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs onSignal on the event loop when SIGTERM or SIGINT arrives.
    void closeOnSignals(std::function<void()> onSignal);

    // Runs the message loop until Terminate() or the last visible window closing ends it.
    int Run();
    // Ends the loop that Run() runs; does nothing when it is not running. Qt ends the loop by
    // itself when a visible window closes, but not when a hidden one does.
    void Terminate();

private:
    std::function<void()> m_onSignal;
    bool m_running = false;
};

// The error box: the error's message, the application title as caption, an OK button.
void ShowException(const std::exception &error);
void ShowErrorMessage(const QString &message);
