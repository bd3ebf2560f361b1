// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an input device that may be a pad is there, asked of the system's device files without
// the game controller library, so that the library is read only once there may be a pad for it.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>

class QSocketNotifier;

// Whether the key codes a device has (bit n of `bits` set for code n) include a joystick's or a
// gamepad's buttons.
bool HasPadButtons(const unsigned char *bits, std::size_t bytes);
// Whether the device file may be a pad: this user may read it and it has such buttons. A desktop
// lets its players read pads, and not keyboards or mice.
bool MayBePad(const QString &deviceFile);

// The folder of input device files, watched for one that may be a pad. Nothing runs while the
// folder does not change.
class PadDeviceWatch : public QObject
{
    Q_OBJECT

public:
    explicit PadDeviceWatch(
        const QString &folder = QStringLiteral("/dev/input"), QObject *parent = nullptr);
    ~PadDeviceWatch() override;

    // Whether a device there now may be a pad. If none, watches the folder, and signals
    // padMayHaveCome once a file that comes or changes there may be one (or, when more changed
    // at once than the system keeps news of, once the folder then holds one). False without the
    // folder.
    bool lookNowAndWatch();

    // Test hook: what takes a device file for one that may be a pad (MayBePad unless set).
    void setPadTest(std::function<bool(const QString &)> mayBePad) { m_mayBePad = mayBePad; }

signals:
    void padMayHaveCome();

private:
    void readNews();
    bool padThere() const;

    QString m_folder;
    std::function<bool(const QString &)> m_mayBePad = MayBePad;
    int m_news = -1;
    QSocketNotifier *m_notifier = nullptr;
};
