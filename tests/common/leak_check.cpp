// Linked into every board test program: after each test case, no descriptor
// may be open that was not open before it, and no child process may be
// left (running or unreaped). What the library and the tests open or start
// must be gone when they return.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::map<int, std::string> openDescriptors()
{
    std::map<int, std::string> fds;
    DIR* d = ::opendir("/proc/self/fd");
    if (!d)
        return fds;
    const int own = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        const int fd = std::atoi(e->d_name);
        if (fd == own)
            continue;
        char target[4096];
        ssize_t n = ::readlinkat(own, e->d_name, target, sizeof target);
        fds[fd] = n > 0 ? std::string(target, static_cast<size_t>(n)) : "?";
    }
    ::closedir(d);
    return fds;
}

class LeakCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = openDescriptors(); }

    // Runs before the result printer's OnTestEnd (end events go to the
    // listeners in reverse order), so a failure here counts for the test.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const auto& [fd, target] : openDescriptors())
            if (!before_.count(fd))
                ADD_FAILURE() << "descriptor " << fd << " (" << target << ") is still open after the test";
        int status = 0;
        pid_t child = ::waitpid(-1, &status, WNOHANG);
        if (child > 0)
            ADD_FAILURE() << "child process " << child << " was left unreaped";
        else if (child == 0)
            ADD_FAILURE() << "a child process is still running after the test";
    }

private:
    std::map<int, std::string> before_;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    return true;
}();

}  // namespace
