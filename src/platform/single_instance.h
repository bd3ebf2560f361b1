// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per user. The running copy holds a lock for as long as its process lives
// and listens on a local socket beside it, in a folder only this user can enter: the runtime
// folder ($XDG_RUNTIME_DIR) when it is usable, else a private folder of the game's own under the
// user's cache folder, else under the config folder. A copy started while another runs asks it,
// over the socket, to come to the front; the running copy acknowledges, and the new one ends, so
// that two copies never each keep a table of their own. Plain Unix sockets on the event loop:
// the check runs before the first frame and needs no network stack.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Only, // this is the only copy: it now listens, and should run
        Raised, // a running copy acknowledged the request to come to the front: end quietly
        NoAnswer, // a copy runs but does not acknowledge (or does not end): tell, then end
        NoFolder, // no private folder for the lock and socket: tell, then end
    };

    explicit SingleInstance(
        const QString &name = QStringLiteral("Stakko.instance"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or asks the copy that holds it to come to the front and waits at most
    // AnswerTimeoutMs for its answer (connecting included: nothing here blocks without a time
    // limit). A copy that no longer answers because its exit has begun is waited for, up to
    // EndWaitMs, and the lock then taken. Once Only, onRaise runs on the event loop each time a
    // later copy starts, after that copy has been answered.
    Claim claim(std::function<void()> onRaise);

    // Stops answering later starts: the socket goes, callers not yet answered are dropped, and a
    // new start waits for this process to end (it keeps the lock until then). Runs by itself when
    // the application's event loop ends; call it sooner when the program ends otherwise.
    void stopAnswering();

    // What the player is told when claim() gave NoAnswer or NoFolder.
    QString refusal() const { return m_refusal; }

    // The private folder chosen, and the socket's path in it (empty when there is none).
    QString folder() const { return m_folder; }
    QString socketPath() const { return m_path; }

    // Test hooks: how long a caller may take to send its request, and the two waits of claim().
    void setTimeouts(int callerMs, int answerMs, int endWaitMs);

    static constexpr int AnswerTimeoutMs = 2000;
    static constexpr int EndWaitMs = 10000;
    static constexpr int CallerTimeoutMs = 2000;
    static constexpr int MaxCallers = 4;

private:
    struct Caller;
    void accept();
    void read(int fd);
    void drop(int fd);
    void dropLateCallers();
    void pauseAccepting(int ms);
    bool listenHere();

    QString m_folder;
    QString m_path;
    QString m_refusal;
    int m_lock = -1;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_callerTimer = nullptr;
    std::map<int, std::unique_ptr<Caller>> m_callers;
    std::function<void()> m_onRaise;
    int m_callerTimeoutMs = CallerTimeoutMs;
    int m_answerTimeoutMs = AnswerTimeoutMs;
    int m_endWaitMs = EndWaitMs;
};
