// Device shim, loaded with LD_PRELOAD into every process on a simulated
// board. It watches descriptors opened on the board's /dev/i2c-N,
// /dev/i2c/N and /dev/watchdog (the files the launcher put into the board
// root) and answers their ioctls, reads and writes from the board models.
// Every other call, and every call in a process without VORNSIM_ROOT, goes
// straight to the C library.
//
// These are the C library calls it wraps, and the only symbols it exports
// (exports.map lists them; a new wrapper goes there too).
#include "shim.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace vornsim::shim;

namespace {

// Every open wrapper has this one form: a board's device node opens
// /dev/null in its place (openNode); anything else opens for real and is an
// emulated descriptor when it names a device of the board (opened).
template <typename OpenForReal>
int openAs(int dirfd, const char* path, int flags, OpenForReal openForReal)
{
    if (int fd = openNode(dirfd, path, flags); fd != -2)
        return fd;
    return opened(openForReal(), dirfd, path);
}

// The mode argument of the variadic open calls: there when the flags create
// a file.
int modeArg(int flags, va_list ap)
{
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(ap, int) : 0;
}

// `arg`: what `expr` reads from the variable arguments after `last`.
#define VARIADIC_ARG(last, type, expr) \
    va_list ap;                        \
    va_start(ap, last);                \
    type const arg = expr;             \
    va_end(ap)

FILE* fopenAs(FILE* (*real)(const char*, const char*), const char* path, const char* mode)
{
    // A device node opens /dev/null in its place (see openNode).
    FILE* f = real(boardDeviceNode(AT_FDCWD, path, 0) ? "/dev/null" : path, mode);
    if (!f || opened(fileno(f), AT_FDCWD, path) >= 0)
        return f;
    // the device refused: the descriptor is already closed
    const int e = errno;
    REAL(fclose)(f);
    errno = e;
    return nullptr;
}

// After a real dup of `fd` to `n` (over `fd2` for dup2 and dup3, -1 for dup).
int duplicatedAs(int fd, int fd2, int n)
{
    if (n >= 0 && (lookup(fd) || lookup(fd2)))
        duplicated(fd, n);
    return n;
}

int fcntlAs(int fd, int cmd, int n)
{
    return cmd == F_DUPFD || cmd == F_DUPFD_CLOEXEC ? duplicatedAs(fd, -1, n) : n;
}

// The bus open on `fd`, or nullptr.
Desc* busOf(int fd)
{
    Desc* d = lookup(fd);
    return d && d->kind == Kind::I2c ? d : nullptr;
}

}  // namespace

#define SHIM_EXPORT extern "C" __attribute__((visibility("default")))

SHIM_EXPORT int open(const char* path, int flags, ...)
{
    VARIADIC_ARG(flags, int, modeArg(flags, ap));
    return openAs(AT_FDCWD, path, flags, [&] { return REAL(open)(path, flags, arg); });
}

SHIM_EXPORT int open64(const char* path, int flags, ...)
{
    VARIADIC_ARG(flags, int, modeArg(flags, ap));
    return openAs(AT_FDCWD, path, flags, [&] { return REAL(open64)(path, flags, arg); });
}

SHIM_EXPORT int openat(int dirfd, const char* path, int flags, ...)
{
    VARIADIC_ARG(flags, int, modeArg(flags, ap));
    return openAs(dirfd, path, flags, [&] { return REAL(openat)(dirfd, path, flags, arg); });
}

SHIM_EXPORT int openat64(int dirfd, const char* path, int flags, ...)
{
    VARIADIC_ARG(flags, int, modeArg(flags, ap));
    return openAs(dirfd, path, flags, [&] { return REAL(openat64)(dirfd, path, flags, arg); });
}

// The fortified forms (no mode: they refuse O_CREAT).
SHIM_EXPORT int __open_2(const char* path, int flags)
{
    return openAs(AT_FDCWD, path, flags, [&] { return REAL(__open_2)(path, flags); });
}

SHIM_EXPORT int __open64_2(const char* path, int flags)
{
    return openAs(AT_FDCWD, path, flags, [&] { return REAL(__open64_2)(path, flags); });
}

SHIM_EXPORT int __openat_2(int dirfd, const char* path, int flags)
{
    return openAs(dirfd, path, flags, [&] { return REAL(__openat_2)(dirfd, path, flags); });
}

SHIM_EXPORT int __openat64_2(int dirfd, const char* path, int flags)
{
    return openAs(dirfd, path, flags, [&] { return REAL(__openat64_2)(dirfd, path, flags); });
}

SHIM_EXPORT FILE* fopen(const char* path, const char* mode) { return fopenAs(REAL(fopen), path, mode); }

SHIM_EXPORT FILE* fopen64(const char* path, const char* mode) { return fopenAs(REAL(fopen64), path, mode); }

SHIM_EXPORT int fclose(FILE* f)
{
    if (f)
        release(untrack(fileno(f)));
    return REAL(fclose)(f);
}

SHIM_EXPORT int close(int fd)
{
    if (lookup(fd))
        release(untrack(fd));
    return REAL(close)(fd);
}

SHIM_EXPORT int dup(int fd) { return duplicatedAs(fd, -1, REAL(dup)(fd)); }

SHIM_EXPORT int dup2(int fd, int fd2) { return duplicatedAs(fd, fd2, REAL(dup2)(fd, fd2)); }

SHIM_EXPORT int dup3(int fd, int fd2, int flags) { return duplicatedAs(fd, fd2, REAL(dup3)(fd, fd2, flags)); }

SHIM_EXPORT int fcntl(int fd, int cmd, ...)
{
    VARIADIC_ARG(cmd, void*, va_arg(ap, void*));
    return fcntlAs(fd, cmd, REAL(fcntl)(fd, cmd, arg));
}

SHIM_EXPORT int fcntl64(int fd, int cmd, ...)
{
    VARIADIC_ARG(cmd, void*, va_arg(ap, void*));
    return fcntlAs(fd, cmd, REAL(fcntl64)(fd, cmd, arg));
}

SHIM_EXPORT int ioctl(int fd, unsigned long request, ...)
{
    VARIADIC_ARG(request, void*, va_arg(ap, void*));
    Desc* d = lookup(fd);
    if (!d)
        return REAL(ioctl)(fd, request, arg);
    return static_cast<int>(
        fromResult(d->kind == Kind::I2c ? i2cIoctl(d, request, arg) : vornsim::wdt::ioctl(d->root, request, arg)));
}

SHIM_EXPORT ssize_t read(int fd, void* buf, size_t n)
{
    Desc* d = busOf(fd);
    return d ? fromResult(plainTransfer(d, buf, n, true)) : REAL(read)(fd, buf, n);
}

SHIM_EXPORT ssize_t __read_chk(int fd, void* buf, size_t n, size_t buflen)
{
    Desc* d = n > buflen ? nullptr : busOf(fd);
    return d ? fromResult(plainTransfer(d, buf, n, true)) : REAL(__read_chk)(fd, buf, n, buflen);
}

SHIM_EXPORT ssize_t write(int fd, const void* buf, size_t n)
{
    Desc* d = lookup(fd);
    if (!d)
        return REAL(write)(fd, buf, n);
    if (d->kind == Kind::I2c)
        return fromResult(plainTransfer(d, const_cast<void*>(buf), n, false));
    return fromResult(watchdogWrite(d, buf, n));
}

SHIM_EXPORT int unlink(const char* path)
{
    detachNode(AT_FDCWD, path);
    return REAL(unlink)(path);
}

SHIM_EXPORT int unlinkat(int dirfd, const char* path, int flags)
{
    detachNode(dirfd, path);
    return REAL(unlinkat)(dirfd, path, flags);
}

SHIM_EXPORT int remove(const char* path)
{
    detachNode(AT_FDCWD, path);
    return REAL(remove)(path);
}
