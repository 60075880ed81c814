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
    if (!fgets(buf, static_cast<int>(size), pipe.get()))
        buf[0] = '\0';
    return true;
}

}  // namespace vorn
