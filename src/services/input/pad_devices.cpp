// SPDX-License-Identifier: GPL-3.0-or-later
// Input device files that may be pads: the evdev key bits of each, and inotify on their folder.
#include "services/input/pad_devices.h"

#include <QDir>
#include <QSocketNotifier>
#include <array>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr std::array<std::pair<int, int>, 2> padButtonCodes {{
    {BTN_JOYSTICK, BTN_THUMBR}, // a joystick's trigger and buttons, then a gamepad's
    {BTN_TRIGGER_HAPPY, BTN_TRIGGER_HAPPY40}, // the extra buttons of pads with many
}};

bool isDeviceName(const QString &name)
{
    return name.startsWith(QLatin1String("event"));
}
} // namespace

bool HasPadButtons(const unsigned char *bits, std::size_t bytes)
{
    for (const auto &[first, last] : padButtonCodes)
        for (int code = first; code <= last && std::size_t(code / 8) < bytes; ++code)
            if (bits[code / 8] & (1u << (code % 8)))
                return true;
    return false;
}

bool MayBePad(const QString &deviceFile)
{
    const int fd
        = open(QFile::encodeName(deviceFile).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::array<unsigned char, KEY_MAX / 8 + 1> bits {};
    const int bytes = ioctl(fd, EVIOCGBIT(EV_KEY, bits.size()), bits.data());
    close(fd);
    return bytes > 0 && HasPadButtons(bits.data(), std::size_t(bytes));
}

PadDeviceWatch::PadDeviceWatch(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
}

PadDeviceWatch::~PadDeviceWatch()
{
    if (m_news >= 0)
        close(m_news);
}

bool PadDeviceWatch::lookNowAndWatch()
{
    const QDir folder(m_folder);
    if (!folder.exists())
        return false;
    // Watching first, so that a pad that comes while the folder is read is not missed.
    if (m_news < 0) {
        m_news = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // udev makes a device file, then lets the player's session read it (an attribute change).
        if (m_news >= 0
            && inotify_add_watch(m_news, QFile::encodeName(m_folder).constData(),
                   IN_CREATE | IN_ATTRIB | IN_MOVED_TO)
                >= 0) {
            m_notifier = new QSocketNotifier(m_news, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &PadDeviceWatch::readNews);
        }
    }
    return padThere();
}

bool PadDeviceWatch::padThere() const
{
    const QDir folder(m_folder);
    const QStringList devices = folder.entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : devices)
        if (isDeviceName(name) && m_mayBePad(folder.filePath(name)))
            return true;
    return false;
}

void PadDeviceWatch::readNews()
{
    alignas(inotify_event) char buffer[4096];
    bool mayBePad = false;
    bool newsLost = false;
    for (;;) {
        const ssize_t length = read(m_news, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto *news = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + news->len);
            if (news->mask & IN_Q_OVERFLOW)
                newsLost = true;
            const QString name = news->len ? QFile::decodeName(news->name) : QString();
            if (isDeviceName(name) && m_mayBePad(QDir(m_folder).filePath(name)))
                mayBePad = true;
        }
    }
    // The queue ran over and later news was dropped, a new pad's perhaps: look at every file.
    if (newsLost && !mayBePad)
        mayBePad = padThere();
    if (mayBePad)
        emit padMayHaveCome();
}
