// The child-process runner of the library (lib/support/ChildProcess.h):
// bounded pieces and whole lines whatever the program prints, programs that
// cannot be started, and what the child inherits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "spawn_probe.h"

using vorn::ChildProcess;
using vorn::LineStore;

namespace {

// Everything a program prints, in pieces of `size`.
std::vector<std::string> pieces(const char *const argv[], size_t size, int *waitStatus = nullptr)
{
    ChildProcess child;
    std::vector<std::string> out;
    EXPECT_TRUE(child.start(argv));
    std::vector<char> buf(size, '#');
    while (size_t n = child.readPiece(buf.data(), buf.size())) {
        EXPECT_LT(n, size);
        EXPECT_EQ(buf[n], '\0');
        out.emplace_back(buf.data(), n);
    }
    int ws = child.finish();
    if (waitStatus)
        *waitStatus = ws;
    return out;
}

TEST(Runner, PiecesStopAfterALineFeedOrWhenFull)
{
    const char *const argv[] = {"printf", "%s\\nab\\ncd", "0123456789", nullptr};
    EXPECT_EQ(pieces(argv, 5), (std::vector<std::string>{"0123", "4567", "89\n", "ab\n", "cd"}));
    EXPECT_EQ(pieces(argv, 4096), (std::vector<std::string>{"0123456789\n", "ab\n", "cd"}));
    EXPECT_EQ(pieces(argv, 2), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                         "9", "\n", "a", "b", "\n", "c", "d"}));
}

TEST(Runner, NulBytesStayInsideThePiece)
{
    const char *const argv[] = {"printf", "a\\0b\\nc\\0", nullptr};
    EXPECT_EQ(pieces(argv, 16), (std::vector<std::string>{std::string("a\0b\n", 4), std::string("c\0", 2)}));
}

TEST(Runner, LinesOfAnyLength)
{
    std::string big(100000, 'x');
    const char *const argv[] = {"printf", "%s\\n\\n%s", big.c_str(), "end", nullptr};
    ChildProcess child;
    ASSERT_TRUE(child.start(argv));
    LineStore line;
    std::vector<std::string> got;
    while (child.readLine(line))
        got.emplace_back(line.data(), line.size());
    EXPECT_FALSE(child.outOfMemory());
    EXPECT_TRUE(ChildProcess::succeeded(child.finish()));
    EXPECT_EQ(got, (std::vector<std::string>{big + "\n", "\n", "end"}));
}

TEST(Runner, ExitStatusAndNoOutput)
{
    const char *const okArgv[] = {"true", nullptr};
    int ws = -1;
    EXPECT_TRUE(pieces(okArgv, 8, &ws).empty());
    EXPECT_TRUE(ChildProcess::succeeded(ws));
    const char *const failArgv[] = {"false", nullptr};
    EXPECT_TRUE(pieces(failArgv, 8, &ws).empty());
    EXPECT_FALSE(ChildProcess::succeeded(ws));
    EXPECT_FALSE(ChildProcess::succeeded(-1));
}

TEST(Runner, ProgramsThatCannotStart)
{
    if (!cmtest::spawnReportsExecFailure())
        GTEST_SKIP() << "posix_spawn here does not report a failed exec (qemu-user)";
    ChildProcess child;
    // A search path of folders anyone may read: a folder the user may not
    // search (root's own, left in PATH by su) makes the search end in EACCES.
    const std::string searchPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/usr/sbin:/usr/bin:/sbin:/bin", 1);
    const char *const missing[] = {"no-such-program-vornapi", nullptr};
    EXPECT_FALSE(child.start(missing));
    EXPECT_EQ(errno, ENOENT);
    setenv("PATH", searchPath.c_str(), 1);
    EXPECT_EQ(child.finish(), -1);

    char dir[] = "/tmp/runnerXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/plain";
    int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "#!/bin/sh\necho hi\n", 18), 18);
    close(fd);
    const char *const notExecutable[] = {path.c_str(), nullptr};
    EXPECT_FALSE(child.start(notExecutable));
    EXPECT_EQ(errno, EACCES);
    unlink(path.c_str());
    rmdir(dir);
}

TEST(Runner, ChildGetsOnlyTheStandardDescriptors)
{
    int extra = open("/proc/self/status", O_RDONLY);  // not close-on-exec
    ASSERT_GE(extra, 3);
    const char *const argv[] = {"ls", "/proc/self/fd", nullptr};
    std::vector<std::string> fds = pieces(argv, 64);
    close(extra);
    // 0, 1, 2 and the folder ls itself reads: the extra one is not there.
    EXPECT_EQ(fds.size(), 4u) << ::testing::PrintToString(fds);
}

}  // namespace
