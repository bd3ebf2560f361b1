// One copy of the game per user. The first copy listens on a local socket in the user's runtime
// folder ($XDG_RUNTIME_DIR); a copy started while it runs reaches it there, asks it to come to
// the front and ends, so that two copies never each keep a table of their own. Plain Unix
// sockets on the event loop: the check runs before the first frame and needs no network stack.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(
        const QString &name = QStringLiteral("Stakko.instance"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy: it now listens, and onRaise runs on the event loop each
    // time a later copy starts. False when a running copy answered: it has been asked to come to
    // the front, and this copy should end. Connecting comes first; only when nobody answers is a
    // socket left by a killed copy removed. A copy that cannot listen still runs (true).
    bool claim(std::function<void()> onRaise);

    // The socket's path: <runtime folder>/<name>.
    QString socketPath() const { return m_path; }

private:
    struct Caller;
    void accept();
    void read(int fd);

    QString m_path;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::map<int, std::unique_ptr<Caller>> m_callers;
    std::function<void()> m_onRaise;
};
