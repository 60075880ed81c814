#include "LockFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace vorn {
namespace {

// Waiters announce themselves with a shared record lock on byte 0 of the
// lock file (open file description locks, one per take, so threads count
// like programs); a taker that finds one there lets the waiters go first.
// The first 8 bytes of the file count the takes, so a waiter can tell a
// lock that changes hands from one that a holder keeps. Neither is needed
// for the exclusion itself, which is the flock alone: a file whose bytes
// someone else wrote only makes the turns less fair.
constexpr off_t kWaitersByte = 0;
constexpr int kYieldMs = 3;           // longer than the slowest poll below
constexpr long kPollFirstUs = 500;
constexpr long kPollMaxUs = 2000;

long long nowMs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void sleepUs(long us)
{
    struct timespec ts = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

struct flock waitersRecord(short type)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kWaitersByte;
    fl.l_len = 1;
    return fl;
}

bool othersWaiting(int fd)
{
    struct flock fl = waitersRecord(F_WRLCK);
    return fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

void announce(int fd, bool waiting)
{
    struct flock fl = waitersRecord(waiting ? F_RDLCK : F_UNLCK);
    (void)fcntl(fd, F_OFD_SETLK, &fl);
}

uint64_t takes(int fd)
{
    uint64_t n = 0;
    if (pread(fd, &n, sizeof n, 0) != static_cast<ssize_t>(sizeof n))
        n = 0;
    return n;
}

bool tryLock(int fd)
{
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    uint64_t n = takes(fd) + 1;
    (void)!pwrite(fd, &n, sizeof n, 0);  // fails harmlessly on a file opened for reading
    return true;
}

}  // namespace

LockResult takeLockFile(const char *path)
{
    // O_NONBLOCK: a FIFO put in the file's place must not hold the open up.
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd >= 0)
        (void)fchmod(fd, 0666);  // whatever the umask; fails harmlessly on another user's file
    else if (errno != ELOOP)
        fd = open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {-1, errno == ELOOP ? LockTake::SymbolicLink : LockTake::NoLockFile};

    if (!othersWaiting(fd) && tryLock(fd))
        return {fd, LockTake::Held};

    const long long start = nowMs();
    long long movedAt = start;
    uint64_t seen = takes(fd);
    announce(fd, true);
    long pollUs = kPollFirstUs;
    if (othersWaiting(fd))
        sleepUs(kYieldMs * 1000L);
    for (;;) {
        if (tryLock(fd)) {
            announce(fd, false);
            return {fd, LockTake::Held};
        }
        const long long now = nowMs();
        const uint64_t n = takes(fd);
        if (n != seen) {
            seen = n;
            movedAt = now;
        }
        if (now - movedAt >= kLockHolderWaitMs || now - start >= kLockWaitCapMs)
            break;
        sleepUs(pollUs);
        if (pollUs < kPollMaxUs)
            pollUs *= 2;
    }
    close(fd);
    return {-1, LockTake::TimedOut};
}

void releaseLockFile(int fd)
{
    if (fd >= 0)
        close(fd);  // releases the flock and any record lock of this take
}

}  // namespace vorn
