#include "ChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace vorn {

LineStore::~LineStore() { free(data_); }

bool LineStore::append(const char *bytes, size_t n)
{
    if (len_ + n + 1 > cap_) {
        size_t cap = cap_ ? cap_ : 256;
        while (cap < len_ + n + 1) {
            if (cap > static_cast<size_t>(-1) / 2)
                return false;
            cap *= 2;
        }
        char *grown = static_cast<char *>(realloc(data_, cap));
        if (!grown)
            return false;
        data_ = grown;
        cap_ = cap;
    }
    memcpy(data_ + len_, bytes, n);
    len_ += n;
    data_[len_] = '\0';
    return true;
}

ChildProcess::~ChildProcess() { finish(); }

bool ChildProcess::start(const char *const argv[])
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        int saved = errno;
        close(fds[0]);
        close(fds[1]);
        errno = saved;
        return false;
    }
    // The write end becomes the child's standard output (dup2 clears the
    // close-on-exec flag on the copy); both pipe ends close at exec.
    int rc = posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // The program gets standard input, output and error only: no log file
    // or device the caller has open.
    if (rc == 0)
        rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    pid_t pid = -1;
    if (rc == 0)
        rc = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv),
                          environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        errno = rc;
        return false;
    }
    fd_ = fds[0];
    pid_ = pid;
    eof_ = false;
    oom_ = false;
    pos_ = end_ = 0;
    return true;
}

bool ChildProcess::fill()
{
    if (fd_ < 0 || eof_)
        return false;
    for (;;) {
        ssize_t n = read(fd_, buf_, sizeof buf_);
        if (n > 0) {
            pos_ = 0;
            end_ = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        eof_ = true;
        return false;
    }
}

size_t ChildProcess::readPiece(char *buf, size_t size)
{
    if (size == 0)
        return 0;
    size_t got = 0;
    while (got + 1 < size) {
        if (pos_ == end_ && !fill())
            break;
        size_t want = size - 1 - got;
        size_t avail = end_ - pos_;
        if (avail < want)
            want = avail;
        const char *start = buf_ + pos_;
        const void *nl = memchr(start, '\n', want);
        if (nl)
            want = static_cast<size_t>(static_cast<const char *>(nl) - start) + 1;
        memcpy(buf + got, start, want);
        got += want;
        pos_ += want;
        if (nl)
            break;
    }
    buf[got] = '\0';
    return got;
}

bool ChildProcess::readLine(LineStore &line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !fill())
            return any;
        const char *start = buf_ + pos_;
        size_t avail = end_ - pos_;
        const void *nl = memchr(start, '\n', avail);
        size_t take = nl ? static_cast<size_t>(static_cast<const char *>(nl) - start) + 1 : avail;
        if (!line.append(start, take)) {
            oom_ = true;
            return false;
        }
        any = true;
        pos_ += take;
        if (nl)
            return true;
    }
}

void ChildProcess::drain()
{
    while (fill())
        pos_ = end_;
}

int ChildProcess::finish()
{
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (pid_ < 0)
        return -1;
    int status = -1;
    while (waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            status = -1;
            break;
        }
    }
    pid_ = -1;
    return status;
}

bool ChildProcess::succeeded(int waitStatus)
{
    return waitStatus != -1 && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

}  // namespace vorn
