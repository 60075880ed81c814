// Cases that check.sh runs one at a time on a board, to show from outside
// what the leak check of every board test program does with temporary
// files (common/leak_check.cpp). They are not registered as tests of their
// own: KeepsAFile must fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string makeFile(const std::string& dir)
{
    std::string path = dir + "/leakcheck-kept-XXXXXX";
    const int fd = ::mkstemp(path.data());
    EXPECT_GE(fd, 0) << path;
    if (fd >= 0)
        ::close(fd);
    return path;
}

}  // namespace

// A case that leaves a file in LEAKCHECK_DIR (/tmp, /var/tmp, /dev/shm).
TEST(Probe, KeepsAFile)
{
    makeFile(env("LEAKCHECK_DIR"));
}

TEST(Probe, RemovesItsFile)
{
    EXPECT_EQ(::unlink(makeFile(env("LEAKCHECK_DIR")).c_str()), 0);
}

// LEAKCHECK_MARKER names a file made in a temporary folder before the
// program started: it is the real one, readable and writable.
TEST(Probe, SeesExistingEntries)
{
    const std::string marker = env("LEAKCHECK_MARKER");
    std::ifstream in(marker);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "made before the program\n");
    std::ofstream(marker, std::ios::app) << "written in the test\n";
}
