// Device shim, loaded with LD_PRELOAD into every process on a simulated
// board. It watches descriptors opened on the board's /dev/i2c-N,
// /dev/i2c/N and /dev/watchdog (the files the launcher put into the board
// root) and answers their ioctls, and the watchdog's writes, from the board
// models. Every other call, and every call in a process without
// VORNSIM_ROOT, goes straight to the C library.
#include "../core/board.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vornsim;

namespace {

enum class Kind : uint8_t { I2c, Watchdog };

// One open file description on an emulated device (shared by dup'ed fds).
struct Desc {
    Kind kind;
    int bus = -1;
    uint16_t addr = 0;
    bool magic = false;  // last watchdog write held 'V'
    int refs = 1;
    pid_t opener = 0;
    std::string root;
};

constexpr int kMaxFd = 1 << 16;
std::atomic<Desc*> table[kMaxFd];
std::atomic<int> tracked{0};  // fast path: nothing emulated is open
std::mutex mu;

template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

#define REAL(name)                                                   \
    static const auto real_##name = next<decltype(&::name)>(#name)

Desc* lookup(int fd)
{
    if (fd < 0 || fd >= kMaxFd || tracked.load(std::memory_order_acquire) == 0)
        return nullptr;
    return table[fd].load(std::memory_order_acquire);
}

// Lexically normalised absolute form of `path` (relative to `dirfd`).
std::string absolutePath(int dirfd, const char* path)
{
    std::string full;
    if (path[0] == '/') {
        full = path;
    } else {
        char buf[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(buf, sizeof buf))
                return {};
            full = buf;
        } else {
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            ssize_t n = readlink(link, buf, sizeof buf - 1);
            if (n <= 0)
                return {};
            full.assign(buf, static_cast<size_t>(n));
        }
        full += '/';
        full += path;
    }
    std::string out;
    size_t i = 0;
    while (i < full.size()) {
        size_t j = full.find('/', i);
        if (j == std::string::npos)
            j = full.size();
        std::string_view part(full.data() + i, j - i);
        if (part == "..") {
            size_t k = out.rfind('/');
            out.resize(k == std::string::npos ? 0 : k);
        } else if (!part.empty() && part != ".") {
            out += '/';
            out += part;
        }
        i = j + 1;
    }
    return out.empty() ? "/" : out;
}

bool parseBus(std::string_view digits, int* bus)
{
    if (digits.empty() || digits.size() > 6)
        return false;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    *bus = n;
    return true;
}

// Which emulated device, if any, `path` names on the board `root`.
bool classify(const std::string& root, int dirfd, const char* path, Kind* kind, int* bus)
{
    if (!std::strstr(path, "i2c") && !std::strstr(path, "watchdog"))
        return false;
    std::string p = absolutePath(dirfd, path);
    if (p.size() > root.size() && p.compare(0, root.size(), root) == 0 && p[root.size()] == '/')
        p.erase(0, root.size());
    std::string_view v(p);
    if (v == "/dev/watchdog") {
        *kind = Kind::Watchdog;
        return true;
    }
    *kind = Kind::I2c;
    if (v.starts_with("/dev/i2c-"))
        return parseBus(v.substr(9), bus);
    if (v.starts_with("/dev/i2c/"))
        return parseBus(v.substr(9), bus);
    return false;
}

void put(int fd, Desc* d)
{
    if (fd < 0 || fd >= kMaxFd)
        return;
    std::lock_guard<std::mutex> g(mu);
    if (!table[fd].load())
        tracked.fetch_add(1);
    table[fd].store(d, std::memory_order_release);
}

// Removes `fd` from the table; returns the description when this was its
// last descriptor in this process (the caller then releases it).
Desc* drop(int fd)
{
    if (fd < 0 || fd >= kMaxFd)
        return nullptr;
    std::lock_guard<std::mutex> g(mu);
    Desc* d = table[fd].exchange(nullptr);
    if (!d)
        return nullptr;
    tracked.fetch_sub(1);
    return --d->refs == 0 ? d : nullptr;
}

void releaseDesc(Desc* d)
{
    if (!d)
        return;
    // Only the process that opened the device lets go of it: a forked child
    // closing its copy does not close the device.
    if (d->kind == Kind::Watchdog && d->opener == getpid())
        wdt::release(d->root, d->magic);
    delete d;
}

void duplicated(int oldfd, int newfd)
{
    if (newfd < 0 || newfd >= kMaxFd || oldfd == newfd)
        return;
    Desc* gone = drop(newfd);  // dup2/dup3 closed newfd first
    releaseDesc(gone);
    std::lock_guard<std::mutex> g(mu);
    Desc* d = oldfd >= 0 && oldfd < kMaxFd ? table[oldfd].load() : nullptr;
    if (!d)
        return;
    ++d->refs;
    if (!table[newfd].load())
        tracked.fetch_add(1);
    table[newfd].store(d);
}

// Called after a successful real open: registers the descriptor when it is
// an emulated device. Returns the fd, or -1 with errno set when the device
// refuses the open (the real descriptor is closed again).
int opened(int fd, int dirfd, const char* path)
{
    if (fd < 0 || !path)
        return fd;
    const char* root = std::getenv("VORNSIM_ROOT");
    if (!root || !*root)
        return fd;
    Kind kind;
    int bus = -1;
    if (!classify(root, dirfd, path, &kind, &bus))
        return fd;
    if (kind == Kind::Watchdog) {
        int rc = wdt::open(root);
        if (rc < 0) {
            REAL(close);
            real_close(fd);
            errno = -rc;
            return -1;
        }
    }
    auto* d = new Desc{kind, bus, 0, false, 1, getpid(), root};
    put(fd, d);
    return fd;
}

uint16_t slaveOf(Desc* d)
{
    std::lock_guard<std::mutex> g(mu);
    return d->addr;
}

// I2C_SMBUS with i2c-dev's checks: the transfer kinds it knows, a direction,
// data for every transfer but a quick one and a byte write; the data copied
// in and out as much as the kind uses.
int smbusIoctl(Desc* d, uint8_t readWrite, uint8_t command, uint32_t size, i2c_smbus_data* user)
{
    switch (size) {
    case I2C_SMBUS_QUICK:
    case I2C_SMBUS_BYTE:
    case I2C_SMBUS_BYTE_DATA:
    case I2C_SMBUS_WORD_DATA:
    case I2C_SMBUS_PROC_CALL:
    case I2C_SMBUS_BLOCK_DATA:
    case I2C_SMBUS_I2C_BLOCK_BROKEN:
    case I2C_SMBUS_I2C_BLOCK_DATA:
    case I2C_SMBUS_BLOCK_PROC_CALL:
        break;
    default:
        return -EINVAL;
    }
    if (readWrite != I2C_SMBUS_READ && readWrite != I2C_SMBUS_WRITE)
        return -EINVAL;
    if (size == I2C_SMBUS_QUICK || (size == I2C_SMBUS_BYTE && readWrite == I2C_SMBUS_WRITE))
        return smbusTransfer(d->root, d->bus, slaveOf(d), readWrite, command, size, nullptr);
    if (!user)
        return -EINVAL;
    size_t dataSize = sizeof user->block;
    if (size == I2C_SMBUS_BYTE_DATA || size == I2C_SMBUS_BYTE)
        dataSize = sizeof user->byte;
    else if (size == I2C_SMBUS_WORD_DATA || size == I2C_SMBUS_PROC_CALL)
        dataSize = sizeof user->word;
    i2c_smbus_data temp {};
    if (size == I2C_SMBUS_PROC_CALL || size == I2C_SMBUS_BLOCK_PROC_CALL || size == I2C_SMBUS_I2C_BLOCK_DATA ||
        readWrite == I2C_SMBUS_WRITE)
        std::memcpy(&temp, user, dataSize);
    if (size == I2C_SMBUS_I2C_BLOCK_BROKEN) {  // the old I2C block call: reads 32 bytes
        size = I2C_SMBUS_I2C_BLOCK_DATA;
        if (readWrite == I2C_SMBUS_READ)
            temp.block[0] = I2C_SMBUS_BLOCK_MAX;
    }
    int rc = smbusTransfer(d->root, d->bus, slaveOf(d), readWrite, command, size, &temp);
    if (rc == 0 && (size == I2C_SMBUS_PROC_CALL || size == I2C_SMBUS_BLOCK_PROC_CALL || readWrite == I2C_SMBUS_READ))
        std::memcpy(user, &temp, dataSize);
    return rc;
}

// read and write on a bus descriptor: one message to the address set with
// I2C_SLAVE, at most 8192 bytes; the byte count, or a negative errno.
long plainTransfer(Desc* d, void* buf, size_t n, bool read)
{
    n = std::min<size_t>(n, 8192);
    std::vector<I2cMsg> msg(1);
    msg[0].addr = slaveOf(d);
    msg[0].read = read && n > 0;  // nothing to read: the address alone
    if (read)
        msg[0].data.assign(n, 0);
    else
        msg[0].data.assign(static_cast<const uint8_t*>(buf), static_cast<const uint8_t*>(buf) + n);
    int rc = i2cTransfer(d->root, d->bus, msg);
    if (rc < 0)
        return rc;
    if (read && n)
        std::memcpy(buf, msg[0].data.data(), n);
    return static_cast<long>(n);
}

// As root the board's device nodes are character devices on a nodev mount,
// which nothing can open for real. An open of one opens /dev/null in its
// place (with the same access mode), and the descriptor is the emulated
// device. Returns -2 when `path` is not such a node.
int openNode(int dirfd, const char* path, int flags)
{
    const char* root = std::getenv("VORNSIM_ROOT");
    Kind kind;
    int bus = -1;
    if (!path || !root || !*root || !classify(root, dirfd, path, &kind, &bus))
        return -2;
    struct stat st {};
    if (::fstatat(dirfd, path, &st, 0) != 0 || !S_ISCHR(st.st_mode))
        return -2;
    REAL(open);
    return opened(real_open("/dev/null", flags & (O_ACCMODE | O_CLOEXEC | O_NONBLOCK)), dirfd, path);
}

// Before a device entry is removed: a character device node is mounted
// over the entry (see openNode), so it comes off first and the entry itself
// goes, as on a board where the node is simply deleted.
void detachNode(int dirfd, const char* path)
{
    const char* root = std::getenv("VORNSIM_ROOT");
    Kind kind;
    int bus = -1;
    struct stat st {};
    if (path && root && *root && classify(root, dirfd, path, &kind, &bus) &&
        ::fstatat(dirfd, path, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISCHR(st.st_mode))
        ::umount2(absolutePath(dirfd, path).c_str(), MNT_DETACH);
}

int i2cIoctl(Desc* d, unsigned long req, void* arg)
{
    switch (req) {
    case I2C_SLAVE:
    case I2C_SLAVE_FORCE: {
        unsigned long a = reinterpret_cast<unsigned long>(arg);
        if (a > 0x7f)
            return -EINVAL;
        std::lock_guard<std::mutex> g(mu);
        d->addr = static_cast<uint16_t>(a);
        return 0;
    }
    case I2C_TENBIT:
        return arg ? -EOPNOTSUPP : 0;
    case I2C_PEC:
    case I2C_RETRIES:
    case I2C_TIMEOUT:
        return 0;
    case I2C_FUNCS:
        if (!arg)
            return -EFAULT;
        *static_cast<unsigned long*>(arg) = adapterFuncs(d->bus);
        return 0;
    case I2C_RDWR: {
        auto* rdwr = static_cast<i2c_rdwr_ioctl_data*>(arg);
        if (!rdwr || !rdwr->msgs)
            return -EFAULT;
        if (rdwr->nmsgs > I2C_RDWR_IOCTL_MAX_MSGS)
            return -EINVAL;
        std::vector<I2cMsg> msgs(rdwr->nmsgs);
        for (unsigned i = 0; i < rdwr->nmsgs; ++i) {
            const i2c_msg& m = rdwr->msgs[i];
            if (m.len > 8192)
                return -EINVAL;
            if (m.len && !m.buf)
                return -EFAULT;
            if (m.flags & I2C_M_TEN)
                return -EOPNOTSUPP;
            msgs[i].addr = m.addr;
            msgs[i].read = (m.flags & I2C_M_RD) != 0;
            if (m.flags & I2C_M_RECV_LEN) {
                // The buffer must hold the longest block: its first byte
                // tells the bytes beyond the data (at least the count).
                if (!msgs[i].read || !m.len || m.buf[0] < 1 || m.len < m.buf[0] + I2C_SMBUS_BLOCK_MAX)
                    return -EINVAL;
                msgs[i].recvLen = true;
                msgs[i].data.assign(1, 0);
            } else if (msgs[i].read) {
                msgs[i].data.assign(m.len, 0);
            } else {
                msgs[i].data.assign(m.buf, m.buf + m.len);
            }
        }
        int rc = i2cTransfer(d->root, d->bus, msgs);
        if (rc < 0)
            return rc;
        for (unsigned i = 0; i < rdwr->nmsgs; ++i)
            if (msgs[i].read && !msgs[i].data.empty())
                std::memcpy(rdwr->msgs[i].buf, msgs[i].data.data(), msgs[i].data.size());
        return static_cast<int>(rdwr->nmsgs);
    }
    case I2C_SMBUS: {
        auto* a = static_cast<i2c_smbus_ioctl_data*>(arg);
        if (!a)
            return -EFAULT;
        return smbusIoctl(d, a->read_write, a->command, a->size, a->data);
    }
    default:
        return -ENOTTY;
    }
}

void atforkPrepare() { mu.lock(); }
void atforkRelease() { mu.unlock(); }

__attribute__((constructor)) void shimInit()
{
    pthread_atfork(atforkPrepare, atforkRelease, atforkRelease);
}

ssize_t result(long rc)
{
    if (rc < 0) {
        errno = static_cast<int>(-rc);
        return -1;
    }
    return rc;
}

int modeArg(int flags, va_list ap)
{
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(ap, int) : 0;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    REAL(open);
    va_list ap;
    va_start(ap, flags);
    int mode = modeArg(flags, ap);
    va_end(ap);
    if (int fd = openNode(AT_FDCWD, path, flags); fd != -2)
        return fd;
    return opened(real_open(path, flags, mode), AT_FDCWD, path);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    REAL(open64);
    va_list ap;
    va_start(ap, flags);
    int mode = modeArg(flags, ap);
    va_end(ap);
    if (int fd = openNode(AT_FDCWD, path, flags); fd != -2)
        return fd;
    return opened(real_open64(path, flags, mode), AT_FDCWD, path);
}

__attribute__((visibility("default"))) int openat(int dirfd, const char* path, int flags, ...)
{
    REAL(openat);
    va_list ap;
    va_start(ap, flags);
    int mode = modeArg(flags, ap);
    va_end(ap);
    if (int fd = openNode(dirfd, path, flags); fd != -2)
        return fd;
    return opened(real_openat(dirfd, path, flags, mode), dirfd, path);
}

__attribute__((visibility("default"))) int openat64(int dirfd, const char* path, int flags, ...)
{
    REAL(openat64);
    va_list ap;
    va_start(ap, flags);
    int mode = modeArg(flags, ap);
    va_end(ap);
    if (int fd = openNode(dirfd, path, flags); fd != -2)
        return fd;
    return opened(real_openat64(dirfd, path, flags, mode), dirfd, path);
}

__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    static const auto real = next<int (*)(const char*, int)>("__open_2");
    if (int fd = openNode(AT_FDCWD, path, flags); fd != -2)
        return fd;
    return opened(real(path, flags), AT_FDCWD, path);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    static const auto real = next<int (*)(const char*, int)>("__open64_2");
    if (int fd = openNode(AT_FDCWD, path, flags); fd != -2)
        return fd;
    return opened(real(path, flags), AT_FDCWD, path);
}

__attribute__((visibility("default"))) int __openat_2(int dirfd, const char* path, int flags)
{
    static const auto real = next<int (*)(int, const char*, int)>("__openat_2");
    if (int fd = openNode(dirfd, path, flags); fd != -2)
        return fd;
    return opened(real(dirfd, path, flags), dirfd, path);
}

__attribute__((visibility("default"))) int __openat64_2(int dirfd, const char* path, int flags)
{
    static const auto real = next<int (*)(int, const char*, int)>("__openat64_2");
    if (int fd = openNode(dirfd, path, flags); fd != -2)
        return fd;
    return opened(real(dirfd, path, flags), dirfd, path);
}

// fopen of a device node opens /dev/null in its place (see openNode).
static const char* nodeOrPath(const char* path)
{
    const char* root = std::getenv("VORNSIM_ROOT");
    Kind kind;
    int bus = -1;
    struct stat st {};
    if (path && root && *root && classify(root, AT_FDCWD, path, &kind, &bus) && ::stat(path, &st) == 0 &&
        S_ISCHR(st.st_mode))
        return "/dev/null";
    return path;
}

static FILE* fopenCommon(FILE* f, const char* path)
{
    if (!f)
        return f;
    int fd = fileno(f);
    if (opened(fd, AT_FDCWD, path) < 0) {
        // the device refused: the descriptor is already closed
        int e = errno;
        static const auto real_fclose = next<int (*)(FILE*)>("fclose");
        real_fclose(f);
        errno = e;
        return nullptr;
    }
    return f;
}

__attribute__((visibility("default"))) FILE* fopen(const char* path, const char* mode)
{
    REAL(fopen);
    return fopenCommon(real_fopen(nodeOrPath(path), mode), path);
}

__attribute__((visibility("default"))) FILE* fopen64(const char* path, const char* mode)
{
    REAL(fopen64);
    return fopenCommon(real_fopen64(nodeOrPath(path), mode), path);
}

__attribute__((visibility("default"))) int fclose(FILE* f)
{
    REAL(fclose);
    if (f)
        releaseDesc(drop(fileno(f)));
    return real_fclose(f);
}

__attribute__((visibility("default"))) int close(int fd)
{
    REAL(close);
    if (lookup(fd))
        releaseDesc(drop(fd));
    return real_close(fd);
}

__attribute__((visibility("default"))) int dup(int fd)
{
    REAL(dup);
    int n = real_dup(fd);
    if (n >= 0 && lookup(fd))
        duplicated(fd, n);
    return n;
}

__attribute__((visibility("default"))) int dup2(int fd, int fd2)
{
    REAL(dup2);
    int n = real_dup2(fd, fd2);
    if (n >= 0 && (lookup(fd) || lookup(fd2)))
        duplicated(fd, n);
    return n;
}

__attribute__((visibility("default"))) int dup3(int fd, int fd2, int flags)
{
    REAL(dup3);
    int n = real_dup3(fd, fd2, flags);
    if (n >= 0 && (lookup(fd) || lookup(fd2)))
        duplicated(fd, n);
    return n;
}

static int fcntlCommon(int (*real)(int, int, ...), int fd, int cmd, void* arg)
{
    int n = real(fd, cmd, arg);
    if (n >= 0 && (cmd == F_DUPFD || cmd == F_DUPFD_CLOEXEC) && lookup(fd))
        duplicated(fd, n);
    return n;
}

__attribute__((visibility("default"))) int fcntl(int fd, int cmd, ...)
{
    REAL(fcntl);
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return fcntlCommon(real_fcntl, fd, cmd, arg);
}

__attribute__((visibility("default"))) int fcntl64(int fd, int cmd, ...)
{
    static const auto real = next<int (*)(int, int, ...)>("fcntl64");
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return fcntlCommon(real, fd, cmd, arg);
}

__attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...)
{
    REAL(ioctl);
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    Desc* d = lookup(fd);
    if (!d)
        return real_ioctl(fd, request, arg);
    int rc = d->kind == Kind::I2c ? i2cIoctl(d, request, arg) : wdt::ioctl(d->root, request, arg);
    if (rc < 0) {
        errno = -rc;
        return -1;
    }
    return rc;
}

__attribute__((visibility("default"))) int unlink(const char* path)
{
    REAL(unlink);
    detachNode(AT_FDCWD, path);
    return real_unlink(path);
}

__attribute__((visibility("default"))) int unlinkat(int dirfd, const char* path, int flags)
{
    REAL(unlinkat);
    detachNode(dirfd, path);
    return real_unlinkat(dirfd, path, flags);
}

__attribute__((visibility("default"))) int remove(const char* path)
{
    REAL(remove);
    detachNode(AT_FDCWD, path);
    return real_remove(path);
}

__attribute__((visibility("default"))) ssize_t read(int fd, void* buf, size_t n)
{
    REAL(read);
    Desc* d = lookup(fd);
    if (!d || d->kind != Kind::I2c)
        return real_read(fd, buf, n);
    return result(plainTransfer(d, buf, n, true));
}

__attribute__((visibility("default"))) ssize_t __read_chk(int fd, void* buf, size_t n, size_t buflen)
{
    static const auto real = next<ssize_t (*)(int, void*, size_t, size_t)>("__read_chk");
    Desc* d = lookup(fd);
    if (!d || d->kind != Kind::I2c || n > buflen)
        return real(fd, buf, n, buflen);
    return result(plainTransfer(d, buf, n, true));
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buf, size_t n)
{
    REAL(write);
    Desc* d = lookup(fd);
    if (!d)
        return real_write(fd, buf, n);
    if (d->kind == Kind::I2c)
        return result(plainTransfer(d, const_cast<void*>(buf), n, false));
    bool magic = false;
    long rc = wdt::write(d->root, {static_cast<const uint8_t*>(buf), n}, &magic);
    if (rc < 0) {
        errno = static_cast<int>(-rc);
        return -1;
    }
    {
        std::lock_guard<std::mutex> g(mu);
        d->magic = magic;
    }
    return rc;
}

}  // extern "C"
