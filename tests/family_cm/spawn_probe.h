#pragma once

#include <spawn.h>
#include <sys/wait.h>

namespace cmtest {

// Whether posix_spawn hands a failed exec back to its caller, as it does on
// Linux. Under qemu-user the vfork it rests on is emulated as a plain fork:
// the spawn succeeds and the child ends with status 127, so the library can
// only see a tool that failed, not one that could not start.
inline bool spawnReportsExecFailure()
{
    char path[] = "/nonexistent/vornapi-spawn-probe";
    char *argv[] = {path, nullptr};
    char *envp[] = {nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, envp) != 0)
        return true;
    int st = 0;
    waitpid(pid, &st, 0);
    return false;
}

}  // namespace cmtest
