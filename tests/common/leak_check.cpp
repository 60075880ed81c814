// Linked into every board test program: after each test case, no descriptor
// may be open that was not open before it, no child process may be left
// (running or unreaped), and no temporary file may be left. What the
// library and the tests open, start or create must be gone when they return.
//
// Temporary files: the program gets /tmp, /var/tmp and /dev/shm of its own
// (empty tmpfs mounts in a mount namespace of its own, which the programs it
// starts share), so whatever appears there during a test case was made by
// this test's processes and not by the host or another test running at the
// same time. The board root, when it lies under /tmp, is bound back at its
// path (vornsim, the shim and the board's /proc links use that path). The
// rule: an entry of those folders that is there after a test case and was
// not there before it is a leak; the test must remove what it creates
// (captureStdout removes its file, a test's mkdtemp folder goes with it).
// Where the namespace cannot be made, the temporary-file check is left out
// and the program says so once on standard error.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sched.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kTempFolders[] = {"/tmp", "/var/tmp", "/dev/shm"};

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

bool isDir(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool mkdirs(const std::string& path)
{
    for (size_t pos = 1; pos != std::string::npos;) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Empty temporary folders for this process and its children. True when
// /tmp, /var/tmp and /dev/shm (those that exist) are this program's own.
bool privateTempFolders()
{
    const char* rootEnv = std::getenv("VORNSIM_ROOT");
    const std::string root = rootEnv ? rootEnv : "";
    if (root.empty() || root[0] != '/')
        return false;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    for (const char* dir : kTempFolders) {
        if (!isDir(dir))
            continue;
        if (root.starts_with(std::string(dir) + "/") && std::string(dir) != "/tmp")
            return false;  // a board root kept there stays reachable only on the shared folder
        if (std::string(dir) != "/tmp") {
            if (::mount("tmpfs", dir, "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
                return false;
            continue;
        }
        // /tmp: a tmpfs prepared inside the board root (so the root can be
        // bound into it while its path still resolves), then moved to /tmp.
        const std::string stage = root + "/.leakcheck-tmp";
        if ((::mkdir(stage.c_str(), 0755) != 0 && errno != EEXIST) ||
            ::mount("tmpfs", stage.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
            return false;
        if (root.starts_with("/tmp/")) {
            const std::string inside = stage + root.substr(4);
            if (!mkdirs(inside) || ::mount(root.c_str(), inside.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
                return false;
        }
        if (::mount(stage.c_str(), "/tmp", nullptr, MS_MOVE, nullptr) != 0)
            return false;
    }
    return true;
}

const bool ownTempFolders = privateTempFolders();

std::set<std::string> tempEntries()
{
    std::set<std::string> out;
    for (const char* dir : kTempFolders) {
        DIR* d = ::opendir(dir);
        if (!d)
            continue;
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                out.insert(std::string(dir) + "/" + name);
        }
        ::closedir(d);
    }
    return out;
}

class LeakCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        if (!ownTempFolders)
            std::fprintf(stderr, "leak check: no private /tmp (no mount namespace); temporary files are not checked\n");
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        before_ = openDescriptors();
        if (ownTempFolders)
            tempBefore_ = tempEntries();
    }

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
        if (ownTempFolders)
            for (const std::string& entry : tempEntries())
                if (!tempBefore_.count(entry))
                    ADD_FAILURE() << "temporary file " << entry << " is left after the test";
    }

private:
    std::map<int, std::string> before_;
    std::set<std::string> tempBefore_;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    return true;
}();

}  // namespace
