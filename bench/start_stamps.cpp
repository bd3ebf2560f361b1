// SPDX-License-Identifier: GPL-3.0-or-later
// start_stamps: starts a program on the X server of $DISPLAY and stamps, on the monotonic clock,
// how long after its exec its top-level window was mapped and how long until the first pixels
// were drawn into that window. It prints one line, "<pid> <mapped ms> <first content ms>", once
// both are known, then leaves the program running and ends with it (its exit status).
// Usage: start_stamps [-c cpu-list] program [arguments...]; -c pins the program (not this
// stamper, which should wake at once wherever a CPU is free) to CPUs such as "0-3" or "0,2".
//
// How it sees both from outside the program, with no window manager on the server:
// - Before the fork it selects SubstructureNotify on the root window, so the server tells it of
//   every top-level window that is created or mapped; the first MapNotify of a window that is not
//   override-redirect is "mapped".
// - On each CreateNotify it puts a DAMAGE object (level NonEmpty) on the new window at once. A
//   program cannot draw before it has mapped its window and received the expose that follows,
//   so the object is in place long before the first drawing. The first DamageNotify of the mapped
//   window after its map is "first content": the server reports it when the program's first frame
//   (its backing store put into the window) changes the window's pixels. Qt creates its windows
//   with no background, so mapping alone damages nothing.
// The stamps are taken when the events are read (this process sleeps in poll() meanwhile), so
// they carry the scheduler's wake-up latency, not a polling interval.
// The DAMAGE requests are spoken through libxcb's generic request call: the extension's small
// protocol needs no library of its own.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sched.h>
#include <set>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
xcb_extension_t damageExtension = {"DAMAGE", 0};

constexpr uint8_t damageQueryVersion = 0;
constexpr uint8_t damageCreate = 1;
constexpr uint8_t damageReportNonEmpty = 3;
constexpr int giveUpMs = 20000;

struct DamageQueryVersionRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t clientMajor;
    uint32_t clientMinor;
};

struct DamageCreateRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t damage;
    uint32_t drawable;
    uint8_t level;
    uint8_t pad[3];
};

struct DamageNotifyEvent
{
    uint8_t responseType;
    uint8_t level;
    uint16_t sequence;
    uint32_t drawable;
    uint32_t damage;
    uint32_t timestamp;
    int16_t area[4];
    int16_t geometry[4];
};

// Sends one DAMAGE request of `size` bytes; xcb fills in the opcode and the length.
unsigned sendDamageRequest(
    xcb_connection_t *connection, void *request, size_t size, uint8_t opcode, bool hasReply)
{
    xcb_protocol_request_t header = {1, &damageExtension, opcode, !hasReply};
    iovec parts[3] = {};
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    return xcb_send_request(connection, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &header);
}

double nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Parses a CPU list such as "0-3,6"; false when it is not one.
bool parseCpus(const char *list, cpu_set_t *cpus)
{
    CPU_ZERO(cpus);
    while (*list) {
        char *end;
        const long first = std::strtol(list, &end, 10);
        long last = first;
        if (end == list || first < 0 || first >= CPU_SETSIZE)
            return false;
        if (*end == '-') {
            list = end + 1;
            last = std::strtol(list, &end, 10);
            if (end == list || last < first || last >= CPU_SETSIZE)
                return false;
        }
        for (long cpu = first; cpu <= last; ++cpu)
            CPU_SET(cpu, cpus);
        if (*end == ',')
            ++end;
        else if (*end)
            return false;
        list = end;
    }
    return CPU_COUNT(cpus) > 0;
}

int childStatus(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
} // namespace

int main(int argc, char **argv)
{
    cpu_set_t cpus;
    bool pin = false;
    if (argc > 2 && std::strcmp(argv[1], "-c") == 0) {
        if (!parseCpus(argv[2], &cpus)) {
            std::fprintf(stderr, "start_stamps: not a CPU list: %s\n", argv[2]);
            return 2;
        }
        pin = true;
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: start_stamps [-c cpu-list] program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "start_stamps: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage
        = xcb_get_extension_data(connection, &damageExtension);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "start_stamps: the X server has no DAMAGE extension\n");
        return 2;
    }
    // The server serves DAMAGE requests only to clients that said which version they speak.
    DamageQueryVersionRequest version = {0, 0, 0, 1, 1};
    xcb_generic_error_t *error = nullptr;
    free(xcb_wait_for_reply(connection,
        sendDamageRequest(connection, &version, sizeof version, damageQueryVersion, true), &error));
    if (error) {
        std::fprintf(stderr, "start_stamps: the DAMAGE extension refused its version\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(xcb_request_check(connection,
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("start_stamps: fork");
        return 2;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        if (pin && sched_setaffinity(0, sizeof cpus, &cpus) != 0) {
            std::perror("start_stamps: sched_setaffinity");
            _exit(127);
        }
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "start_stamps: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    std::set<xcb_window_t> watched;
    xcb_window_t mapped = XCB_NONE;
    double mappedMs = 0;
    double contentMs = -1;
    pollfd display = {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (contentMs < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection) || nowMs() - start > giveUpMs
                || waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "start_stamps: %s showed no %s\n", argv[1],
                    mapped ? "content" : "window");
                return 1;
            }
            poll(&display, 1, 100);
            continue;
        }
        const double at = nowMs();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == root && watched.insert(created->window).second) {
                DamageCreateRequest request = {0, 0, 0, xcb_generate_id(connection),
                    created->window, damageReportNonEmpty, {}};
                sendDamageRequest(connection, &request, sizeof request, damageCreate, false);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!mapped && !map->override_redirect && watched.count(map->window)) {
                mapped = map->window;
                mappedMs = at - start;
            }
        } else if (type == damage->first_event) {
            const auto *damaged = reinterpret_cast<DamageNotifyEvent *>(event);
            if (mapped && damaged->drawable == mapped)
                contentMs = at - start;
        }
        // Errors (a window gone before its DAMAGE object was made) are of no concern.
        free(event);
    }
    std::printf("%d %.2f %.2f\n", static_cast<int>(child), mappedMs, contentMs);
    std::fflush(stdout);
    // Closing the connection drops the DAMAGE objects, so the program draws on untracked.
    xcb_disconnect(connection);
    return childStatus(child);
}
