#include "LogLine.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace vorn {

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
    FILE *stream = fopen(path, "rb");
    (void)chmod(path, 0666);
    if (stream) {
        long size = 0;
        if (fseek(stream, 0, SEEK_END) == 0)
            size = ftell(stream);
        fclose(stream);
        stream = fopen(path, size > kLogSizeLimit - 1 ? "w" : "a+");
    } else {
        stream = fopen(path, "w");
    }
    // Keep the reason of a failed open for the caller's message.
    int openErrno = errno;
    (void)chmod(path, 0666);
    errno = openErrno;
    return stream;
}

}  // namespace vorn
