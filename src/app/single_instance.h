// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per settings file. The running copy holds a lock that belongs to the
// file it will write (a lock file beside it, in the config folder), so that any two copies that
// would write the same file see each other, whatever their runtime folders (none, as `su` and
// cron leave it, or a private one per sandbox). The lock file also says where its holder
// listens: a local socket in a folder only this user can enter (the app's shared folder in the
// runtime folder under Flatpak, the runtime folder, else a private folder of the game's own
// under the cache folder, else under the config folder). A copy started while another runs asks
// it, over that socket, to come to the front; the running copy acknowledges, and the new one
// ends, so that two copies never each keep a table of their own. A running copy this one cannot
// reach (in another sandbox) is reported, never ignored. Plain Unix sockets on the event loop:
// the check runs before the first frame and needs no network stack or session bus.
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
        Unreachable, // a copy runs where this one cannot reach it: tell, then end
        NoLock, // the lock cannot be made or taken: tell, then end
    };

    // settingsFile: the file this copy would write; its lock is that name with ".lock" added.
    explicit SingleInstance(const QString &settingsFile, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or asks the copy that holds it to come to the front and waits at most
    // AnswerTimeoutMs for its answer (connecting included: nothing here blocks without a time
    // limit). A copy that no longer answers because its exit has begun is waited for, up to
    // EndWaitMs, and the lock then taken; one whose socket cannot be reached from here for
    // UnreachableWaitMs is reported. Once Only, onRaise runs on the event loop each time a later
    // copy starts, after that copy has been answered.
    Claim claim(std::function<void()> onRaise);

    // Stops answering later starts: the socket goes, callers not yet answered are dropped, and a
    // new start waits for this copy to let the lock go. Runs by itself when the application's
    // event loop ends; call it sooner when the program ends otherwise.
    void stopAnswering();

    // Stops answering and lets the lock go: call it once this copy will write the settings file
    // no more (after the exit save), so that a new start need not wait for the process to end.
    void release();

    // What the player is told when claim() gave NoAnswer, Unreachable or NoLock.
    QString refusal() const { return m_refusal; }

    // The lock file, the socket's private folder, and the socket's path in it (the last two
    // empty when there is no such folder: this copy then runs, but a later start cannot reach
    // it).
    QString lockPath() const { return m_lockPath; }
    QString folder() const { return m_folder; }
    QString socketPath() const { return m_path; }

    // Test hooks: how long a caller may take to send its request, and the two waits of claim().
    void setTimeouts(int callerMs, int answerMs, int endWaitMs);

    static constexpr int AnswerTimeoutMs = 2000;
    static constexpr int EndWaitMs = 10000;
    static constexpr int UnreachableWaitMs = 1000;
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
    void tellWhereThisCopyListens(const QByteArray &news);

    QString m_lockPath;
    QString m_folder;
    QString m_path;
    QString m_refusal;
    int m_lock = -1;
    bool m_holdsLock = false;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_callerTimer = nullptr;
    std::map<int, std::unique_ptr<Caller>> m_callers;
    std::function<void()> m_onRaise;
    int m_callerTimeoutMs = CallerTimeoutMs;
    int m_answerTimeoutMs = AnswerTimeoutMs;
    int m_endWaitMs = EndWaitMs;
};
