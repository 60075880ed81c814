/*
 * Small helpers over the owner types, which close what was opened on every return path;
 * readFirstLineOf works on a borrowed stream and leaves it open for its caller.
 */
#include "Process.h"

#include <string.h>
#include <unistd.h>

namespace vorn {

void Fd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

bool fileReadable(const char *path)
{
    File f(path, "r");
    return static_cast<bool>(f);
}

bool readFirstLine(const char *command, char *buf, size_t size)
{
    memset(buf, 0, size);
    Pipe pipe(command);
    if (!pipe)
        return false;
    readFirstLineOf(pipe.get(), buf, size);
    return true;
}

void readFirstLineOf(FILE *stream, char *buf, size_t size)
{
    memset(buf, 0, size);
    if (!fgets(buf, static_cast<int>(size), stream))
        buf[0] = '\0';
}

}  // namespace vorn
