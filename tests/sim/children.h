// Several processes at once, for the tests of what concurrent processes on
// one board do to its state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace simtest {

// Runs body(0) .. body(count - 1) each in a child process of its own, all at
// once, and expects every child to end with status 0 (body returns true).
inline void inChildren(int count, const std::function<bool(int)>& body)
{
    std::vector<pid_t> kids;
    for (int n = 0; n < count; ++n) {
        pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(body(n) ? 0 : 1);
        ASSERT_GT(pid, 0) << "fork";
        kids.push_back(pid);
    }
    for (pid_t k : kids) {
        int st = 0;
        ::waitpid(k, &st, 0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    }
}

}  // namespace simtest
