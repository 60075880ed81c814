// The table of descriptors open on emulated devices, one slot per
// descriptor number, read without a lock on the fast path. Also what the
// shim does when a process starts or forks.
#include "shim.h"

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <pthread.h>
#include <span>
#include <unistd.h>

namespace vornsim::shim {

namespace {

constexpr int kMaxFd = 1 << 16;  // descriptors above are not emulated
std::atomic<Desc*> table[kMaxFd];
std::atomic<int> tracked{0};  // fast path: nothing emulated is open
std::mutex mu;

bool inRange(int fd) { return fd >= 0 && fd < kMaxFd; }

// Takes `d` into slot `fd`, counting the slot when it was empty. Lock held.
void store(int fd, Desc* d)
{
    if (!table[fd].load())
        tracked.fetch_add(1);
    table[fd].store(d, std::memory_order_release);
}

// The board's /proc is a folder with links into the board's procfs. Each
// process adds the link of its own number when it starts and when it forks,
// so that what opens /proc/<pid>/... by number (LeakSanitizer lists the
// threads in /proc/<pid>/task) finds it. A link left by an ended process,
// or by a run before, is harmless: it points at the same number in the
// procfs, and every run's numbers start again at 1.
void linkOwnProcEntry()
{
    const char* root = std::getenv("VORNSIM_ROOT");
    if (!root || !*root)
        return;
    char num[16];
    char* p = num + sizeof num;
    *--p = '\0';
    for (unsigned v = static_cast<unsigned>(getpid()); p == num + sizeof num - 1 || v != 0; v /= 10)
        *--p = static_cast<char>('0' + v % 10);
    std::string dir(root);
    const int saved = errno;
    ::symlink((dir + "/.realproc/" + p).c_str(), (dir + "/proc/" + p).c_str());
    errno = saved;
}

void atforkPrepare() { mu.lock(); }
void atforkRelease() { mu.unlock(); }
void atforkChild()
{
    mu.unlock();
    linkOwnProcEntry();
}

__attribute__((constructor)) void shimInit()
{
    pthread_atfork(atforkPrepare, atforkRelease, atforkChild);
    linkOwnProcEntry();
}

}  // namespace

std::mutex& tableLock() { return mu; }

Desc* lookup(int fd)
{
    if (!inRange(fd) || tracked.load(std::memory_order_acquire) == 0)
        return nullptr;
    return table[fd].load(std::memory_order_acquire);
}

void track(int fd, Desc* d)
{
    if (!inRange(fd))
        return;
    std::lock_guard<std::mutex> g(mu);
    store(fd, d);
}

Desc* untrack(int fd)
{
    if (!inRange(fd))
        return nullptr;
    std::lock_guard<std::mutex> g(mu);
    Desc* d = table[fd].exchange(nullptr);
    if (!d)
        return nullptr;
    tracked.fetch_sub(1);
    return --d->refs == 0 ? d : nullptr;
}

void release(Desc* d)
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
    if (!inRange(newfd) || oldfd == newfd)
        return;
    release(untrack(newfd));  // dup2/dup3 closed newfd first
    std::lock_guard<std::mutex> g(mu);
    Desc* d = inRange(oldfd) ? table[oldfd].load() : nullptr;
    if (!d)
        return;
    ++d->refs;
    store(newfd, d);
}

long watchdogWrite(Desc* d, const void* buf, size_t n)
{
    bool magic = false;
    long rc = wdt::write(d->root, {static_cast<const uint8_t*>(buf), n}, &magic);
    if (rc < 0)
        return rc;
    std::lock_guard<std::mutex> g(mu);
    d->magic = magic;
    return rc;
}

}  // namespace vornsim::shim
