// The device shim's parts, shared by its sources:
//
//   wrappers.cpp     the C library calls it wraps (the only symbols it
//                    exports, exports.map)
//   descriptors.cpp  the table of descriptors open on emulated devices, the
//                    watchdog's descriptors, fork handling, the process's
//                    own /proc link
//   device_paths.cpp which paths name a device of the board, and opening them
//   i2c.cpp          the I2C and SMBus ioctls, read and write on a bus
#pragma once

#include "../core/board.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vornsim::shim {

enum class Kind : uint8_t { I2c, Watchdog };

// One open file description on an emulated device (shared by dup'ed fds).
// `addr` and `magic` change under tableLock().
struct Desc {
    Kind kind;
    int bus = -1;
    uint16_t addr = 0;
    bool magic = false;  // last watchdog write held 'V'
    int refs = 1;
    pid_t opener = 0;
    std::string root;
};

// ---- The descriptor table (descriptors.cpp) -----------------------------------

// The emulated device open on `fd`, or nullptr (also for any fd while no
// emulated device is open: the fast path of every wrapped call).
Desc* lookup(int fd);
// Takes `d` into the table at `fd`.
void track(int fd, Desc* d);
// Removes `fd` from the table; returns the description when this was its
// last descriptor in this process (the caller then releases it).
Desc* untrack(int fd);
// Lets go of a description untrack() handed back (nullptr: nothing to do).
void release(Desc* d);
// `newfd` is now a duplicate of `oldfd` (dup, dup2, dup3, F_DUPFD).
void duplicated(int oldfd, int newfd);
// The lock of the table and of every Desc's changing fields.
std::mutex& tableLock();
// A write on a watchdog descriptor: the byte count or a negative errno.
long watchdogWrite(Desc* d, const void* buf, size_t n);

// ---- Device paths (device_paths.cpp) ------------------------------------------

struct BoardDevice {
    std::string root;  // the board root (VORNSIM_ROOT)
    Kind kind;
    int bus = -1;      // for Kind::I2c
};

// The emulated device `path` (relative to `dirfd`) names on this process's
// board: its /dev/i2c-N, /dev/i2c/N or /dev/watchdog, also reached through
// the board root. Nothing outside a board (no VORNSIM_ROOT) or for a null path.
std::optional<BoardDevice> boardDevice(int dirfd, const char* path);
// The same, only where the entry is a character device node (`statFlags`
// for fstatat): as root the board's device entries are nodes on a nodev
// mount, which nothing can open for real.
std::optional<BoardDevice> boardDeviceNode(int dirfd, const char* path, int statFlags);
// Called after a successful real open: registers the descriptor when it is
// an emulated device. Returns the fd, or -1 with errno set when the device
// refuses the open (the real descriptor is closed again).
int opened(int fd, int dirfd, const char* path);
// An open of a board's device node opens /dev/null in its place (same
// access mode), and the descriptor is the emulated device. Returns -2 when
// `path` is no such node.
int openNode(int dirfd, const char* path, int flags);
// Before a device entry is removed: a node mounted over it comes off first.
void detachNode(int dirfd, const char* path);

// ---- I2C (i2c.cpp) ------------------------------------------------------------

// An ioctl on a bus descriptor: its result or a negative errno.
int i2cIoctl(Desc* d, unsigned long request, void* arg);
// read and write on a bus descriptor: one message to the address set with
// I2C_SLAVE, at most 8192 bytes; the byte count, or a negative errno.
long plainTransfer(Desc* d, void* buf, size_t n, bool read);

// ---- Helpers ------------------------------------------------------------------

// The C library's own definition of a call the shim wraps.
template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A C library return value from a result or a negative errno.
inline long fromResult(long rc)
{
    if (rc >= 0)
        return rc;
    errno = static_cast<int>(-rc);
    return -1;
}

}  // namespace vornsim::shim

// The C library's `name`, looked up once per call site.
#define REAL(name) ([] {                                                            \
    static const auto real = ::vornsim::shim::next<decltype(&::name)>(#name);       \
    return real;                                                                    \
}())
