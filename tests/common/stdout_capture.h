// What a piece of code prints on standard output, the commands it starts
// included (the MCU link and the MCU interface functions print there).
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "board.h"

namespace vorntest {

inline std::string captureStdout(const std::function<void()>& f)
{
    fflush(stdout);
    char path[] = "/tmp/vorn_stdoutXXXXXX";
    int fd = mkstemp(path);
    int saved = dup(1);
    dup2(fd, 1);
    f();
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(fd);
    std::string text = readFile(path);
    unlink(path);
    return text;
}

}  // namespace vorntest
