// The board's /proc has the numbered entry of every process that has the
// shim, as a real /proc does: LeakSanitizer lists the threads of the
// process it checks in /proc/<pid>/task.
#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "board.h"

using namespace vorntest;

namespace {

bool hasTaskFolder(pid_t pid)
{
    DIR* d = ::opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    if (!d)
        return false;
    bool self = false;
    while (dirent* e = ::readdir(d))
        self = self || std::string(e->d_name) == std::to_string(pid);
    ::closedir(d);
    return self;
}

TEST(ProcEntries, EveryProcessFindsItsOwnNumber)
{
    ASSERT_TRUE(onBoard());
    EXPECT_TRUE(hasTaskFolder(::getpid()));
    // a forked child (no exec) and a program started afresh
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(hasTaskFolder(::getpid()) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto r = run({"sh", "-c", "ls /proc/$$/task"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(r.out.empty());
}

}  // namespace
