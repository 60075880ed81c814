// Locks shared by every program and every thread on the board: an
// exclusive flock on a lock file under /run/lock. Each take opens the file
// anew, so two threads of one program exclude each other as two programs
// do.
//
// The lock files are open to every local user (mode 0666), so anyone can
// hold one. A waiter therefore gives up on a holder that keeps the lock for
// kLockHolderWaitMs, and waits at most kLockWaitCapMs in all while the lock
// keeps changing hands; a symbolic link in the lock file's place is not
// followed.
#pragma once

namespace vorn {

inline constexpr int kLockHolderWaitMs = 5000;
inline constexpr int kLockWaitCapMs = 30000;

enum class LockTake {
    Held,          // the lock is ours: release it with releaseLockFile(fd)
    NoLockFile,    // the lock file can be neither created nor opened: go on without it
    SymbolicLink,  // a symbolic link stands in the lock file's place: not followed, go on without it
    TimedOut,      // another holder kept it: give up
};

struct LockResult {
    int fd;  // >= 0 only when `take` is Held
    LockTake take;
};

// Opens `path` (created with mode 0666 when missing) and takes the lock.
// Waiters take turns: one that finds others waiting lets them go first.
LockResult takeLockFile(const char *path);

// Lets the lock go (closes the descriptor); -1 does nothing.
void releaseLockFile(int fd);

// Holds a lock file for its lifetime.
class LockFileGuard {
public:
    explicit LockFileGuard(const char *path) : r_(takeLockFile(path)) {}
    ~LockFileGuard() { releaseLockFile(r_.fd); }
    LockFileGuard(const LockFileGuard &) = delete;
    LockFileGuard &operator=(const LockFileGuard &) = delete;
    LockTake take() const { return r_.take; }

private:
    LockResult r_;
};

}  // namespace vorn
