#include "LogLine.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace vorn {

namespace {

// How long a program tries for the log's lock before it goes on without
// emptying the log: 20 tries, 1 ms apart.
constexpr int kLogLockAttempts = 20;
constexpr useconds_t kLogLockPauseUs = 1000;

}  // namespace

void LineBuffer::vappend(const char *fmt, va_list ap)
{
    if (len + 1 >= size)
        return;
    int n = vsnprintf(buf + len, size - len, fmt, ap);
    if (n < 0)
        return;
    len += static_cast<size_t>(n);
    if (len > size - 1)
        len = size - 1;  // cut: vsnprintf stopped at the end of the buffer
}

void LineBuffer::append(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vappend(fmt, ap);
    va_end(ap);
}

unsigned long threadId()
{
    return static_cast<unsigned long>(syscall(SYS_gettid));
}

void appendLinePrefix(LineBuffer &line)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    line.append("[%d][%lu][%u:%u] ", static_cast<int>(getpid()), threadId(),
                static_cast<unsigned>(tv.tv_sec), static_cast<unsigned>(tv.tv_usec));
}

FILE *openLogBySizeRule(const char *path)
{
    // Appending, created when missing: lines of programs that have the log
    // open at the same time all stay, whole.
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    int openErrno = errno;  // the reason of a failed open, for the caller's message
    (void)chmod(path, 0666);
    if (fd < 0) {
        errno = openErrno;
        return NULL;
    }
    // Over the limit, the log starts anew: emptied under an exclusive flock
    // by the one program that finds it so first; the others then find it
    // small. The lock is only tried for a moment: a log that another holder
    // keeps locked is appended to and emptied by a later opening.
    for (int attempt = 0; attempt < kLogLockAttempts; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat st;
            if (fstat(fd, &st) == 0 && st.st_size > kLogSizeLimit - 1)
                (void)!ftruncate(fd, 0);
            flock(fd, LOCK_UN);
            break;
        }
        usleep(kLogLockPauseUs);
    }
    FILE *stream = fdopen(fd, "a");
    if (stream == NULL) {
        openErrno = errno;
        close(fd);
        errno = openErrno;
    }
    return stream;
}

}  // namespace vorn
