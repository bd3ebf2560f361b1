// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad module: SDL's game controller API on a thread of its own, which opens every pad as
// it comes and reports what happens to it.
//
// SDL's own wait for events (SDL_WaitEvent) looks at the pads every millisecond while one is open,
// and also without a video subsystem, whatever its hints say: a thread blocked there costs a
// steady share of a core. This thread instead sleeps in poll() on what SDL itself reads: the
// device file of each open pad (read by every reader alike), the system's news of devices coming
// and going (udev's broadcasts and the /dev/input folder, the two ways SDL learns of them), and an
// eventfd that any other thread's event in SDL's queue rings (pads made in the process itself have
// no device file). Only when one of them has something does it let SDL read the pads.
#include "services/input/gamepad_source.h"

#include <SDL.h>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/netlink.h>
#include <map>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

static_assert(int(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(int(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(int(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(int(PadButton::DPadUp) == SDL_CONTROLLER_BUTTON_DPAD_UP);
static_assert(int(PadButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(PadEvent::StickTravel == -SDL_JOYSTICK_AXIS_MIN);

// udev's own broadcast group (the kernel's raw one is 1): its messages come once udev has set up a
// device, which is when SDL's monitor hears of it too.
constexpr unsigned UdevBroadcasts = 2;

// Reads whatever is waiting on a non-blocking file; false when the file has gone (a pad taken
// away).
bool drain(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

// The files whose news means that pads may have come or gone. Either may be missing (no udev, no
// /dev/input); the pads then come as SDL finds them on other news.
class DeviceNews
{
public:
    DeviceNews()
    {
        m_folder = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_folder >= 0
            && inotify_add_watch(m_folder, "/dev/input",
                   IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM)
                < 0) {
            close(m_folder);
            m_folder = -1;
        }
        m_udev
            = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
        sockaddr_nl address {};
        address.nl_family = AF_NETLINK;
        address.nl_groups = UdevBroadcasts;
        if (m_udev >= 0
            && bind(m_udev, reinterpret_cast<const sockaddr *>(&address), sizeof address) < 0) {
            close(m_udev);
            m_udev = -1;
        }
    }
    ~DeviceNews()
    {
        for (int fd : {m_folder, m_udev})
            if (fd >= 0)
                close(fd);
    }
    DeviceNews(const DeviceNews &) = delete;
    DeviceNews &operator=(const DeviceNews &) = delete;

    std::vector<int> files() const
    {
        std::vector<int> fds;
        for (int fd : {m_folder, m_udev})
            if (fd >= 0)
                fds.push_back(fd);
        return fds;
    }

private:
    int m_folder = -1;
    int m_udev = -1;
};

class SdlGamepadSource final : public GamepadSource
{
public:
    explicit SdlGamepadSource(std::function<void(const PadEvent &)> report)
        : m_report(std::move(report)), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        m_thread = std::thread([this] { run(); });
    }

    ~SdlGamepadSource() override
    {
        m_stop = true;
        ring();
        m_thread.join();
        if (m_wake >= 0)
            close(m_wake);
    }

    SdlGamepadSource(const SdlGamepadSource &) = delete;
    SdlGamepadSource &operator=(const SdlGamepadSource &) = delete;

private:
    struct Pad
    {
        SDL_GameController *controller = nullptr;
        int device = -1; // our own reader of the pad's device file, when it has one
    };

    void ring()
    {
        const std::uint64_t one = 1;
        if (m_wake >= 0) [[maybe_unused]]
            const ssize_t n = write(m_wake, &one, sizeof one);
    }

    // Every event pushed into SDL's queue passes here, on the thread that pushes it. Those of
    // other threads (a pad made in the process, which has no device file) wake this one.
    static int SDLCALL eventPushed(void *self, SDL_Event *)
    {
        auto *source = static_cast<SdlGamepadSource *>(self);
        if (SDL_ThreadID() != source->m_sdlThread.load())
            source->ring();
        return 1;
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "stakko-gamepad");
        // The game answers the desktop's signals itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (m_wake < 0 || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return;
        m_sdlThread = SDL_ThreadID();
        SDL_AddEventWatch(&SdlGamepadSource::eventPushed, this);
        // Whatever is queued was not meant for this source; the pads there now are opened below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const DeviceNews news;
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_IsGameController(index))
                open(index);
        while (!m_stop) {
            SDL_Event event;
            while (!m_stop && SDL_PollEvent(&event))
                handle(event);
            if (!m_stop)
                sleepUntilNews(news);
        }
        for (auto &[id, pad] : m_pads)
            release(pad);
        m_pads.clear();
        SDL_DelEventWatch(&SdlGamepadSource::eventPushed, this);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void handle(const SDL_Event &event)
    {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = m_pads.find(event.cdevice.which); it != m_pads.end()) {
                release(it->second);
                m_pads.erase(it);
                report(PadEvent::Removed, event.cdevice.which);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (m_pads.count(event.cbutton.which)
                && event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                report(event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::ButtonDown
                                                              : PadEvent::ButtonUp,
                    event.cbutton.which, PadButton(event.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (m_pads.count(event.caxis.which) && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                report(PadEvent::StickX, event.caxis.which, PadButton::A, event.caxis.value);
            break;
        default:
            break;
        }
    }

    void open(int index)
    {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (id < 0 || m_pads.count(id))
            return;
        Pad pad;
        pad.controller = SDL_GameControllerOpen(index);
        if (!pad.controller)
            return;
        if (const char *path = SDL_GameControllerPath(pad.controller))
            pad.device = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_pads.emplace(id, pad);
        report(PadEvent::Added, id);
    }

    static void release(Pad &pad)
    {
        if (pad.device >= 0)
            close(pad.device);
        pad.device = -1;
        SDL_GameControllerClose(pad.controller);
    }

    void report(PadEvent::Kind kind, int pad, PadButton button = PadButton::A, int value = 0)
    {
        m_report(PadEvent {kind, pad, button, value});
    }

    void sleepUntilNews(const DeviceNews &news)
    {
        std::vector<pollfd> watched {{m_wake, POLLIN, 0}};
        for (int fd : news.files())
            watched.push_back({fd, POLLIN, 0});
        for (const auto &[id, pad] : m_pads)
            if (pad.device >= 0)
                watched.push_back({pad.device, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) <= 0)
            return;
        for (const pollfd &file : watched) {
            if (file.revents == 0)
                continue;
            // A pad's file that has gone would wake every poll: close it; SDL hears of the
            // removal through the device news.
            if (!drain(file.fd) || (file.revents & (POLLERR | POLLHUP | POLLNVAL)))
                forgetDeviceFile(file.fd);
        }
    }

    void forgetDeviceFile(int fd)
    {
        for (auto &[id, pad] : m_pads) {
            if (pad.device == fd) {
                close(pad.device);
                pad.device = -1;
            }
        }
    }

    std::function<void(const PadEvent &)> m_report;
    int m_wake = -1;
    std::atomic<bool> m_stop = false;
    std::atomic<SDL_threadID> m_sdlThread = 0;
    std::map<SDL_JoystickID, Pad> m_pads; // the thread's own
    std::thread m_thread;
};

} // namespace

extern "C" __attribute__((visibility("default"))) GamepadSource *stakkoMakeGamepadSource(
    std::function<void(const PadEvent &)> report)
{
    return new SdlGamepadSource(std::move(report));
}
