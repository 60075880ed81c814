// Linked into every board test program: after each test case, no descriptor
// may be open that was not open before it, no child process may be left
// (running or unreaped), and no temporary file may be left. What the
// library and the tests open, start or create must be gone when they return.
//
// Temporary files: in a mount namespace of its own (which the programs it
// starts share), the program gets /tmp, /var/tmp and /dev/shm whose every
// entry that was there at its start is the real one, bound back at its path
// (the board root, a build tree or a clone kept there, sockets, links), while
// a new entry lands in a private tmpfs. So nothing that was there before is
// hidden, writes into existing folders reach the real ones, and an entry that
// appears during a test case was made by this test's processes, not by the
// host or another test running at the same time. The rule: an entry of those
// folders that is there after a test case and was not there before it is a
// leak; the test must remove what it creates (captureStdout removes its
// file, a test's mkdtemp folder goes with it). Where the namespace cannot be
// made, the temporary-file check is left out and the program says so once
// on standard error; the folders are then left as they are.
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
#include <utility>
#include <vector>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board.h"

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

// Puts `from` (an entry of a temporary folder) at `to` in the stage: a bind
// mount of the real entry (with the mounts below it), or a copy of a link.
// An entry that went away meanwhile is left out. False when it cannot be
// put there.
bool bindBack(const std::string& from, const std::string& to)
{
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(from.c_str(), target, sizeof target - 1);
        if (n < 0)
            return errno == ENOENT;
        target[n] = '\0';
        return ::symlink(target, to.c_str()) == 0;
    }
    const bool dir = S_ISDIR(st.st_mode);
    if (dir ? ::mkdir(to.c_str(), 0700) != 0 : ::mknod(to.c_str(), S_IFREG | 0600, 0) != 0)
        return false;
    if (::mount(from.c_str(), to.c_str(), nullptr, MS_BIND | (dir ? MS_REC : 0), nullptr) == 0)
        return true;
    const bool gone = errno == ENOENT;
    dir ? ::rmdir(to.c_str()) : ::unlink(to.c_str());
    return gone;
}

// Temporary folders of this process and its children, each a private tmpfs
// holding the folder's existing entries bound back. Every folder is prepared
// in a stage (a tmpfs below a holder in the board root, unbindable so that a
// bound-back board root does not carry it along) and moved over the folder
// only when all are ready, so a failure leaves every folder as it was.
bool privateTempFolders()
{
    const char* rootEnv = std::getenv("VORNSIM_ROOT");
    const std::string root = rootEnv ? rootEnv : "";
    if (root.empty() || root[0] != '/')
        return false;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string holder = root + "/.leakcheck-tmp";
    if ((::mkdir(holder.c_str(), 0700) != 0 && errno != EEXIST) ||
        ::mount("tmpfs", holder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0700") != 0)
        return false;
    if (::mount("", holder.c_str(), nullptr, MS_UNBINDABLE, nullptr) != 0) {
        ::umount2(holder.c_str(), MNT_DETACH);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> moves;  // stage, folder
    bool ok = true;
    for (const char* dir : kTempFolders) {
        if (!ok || !isDir(dir))
            continue;
        const std::string stage = holder + "/" + std::to_string(moves.size());
        ok = ::mkdir(stage.c_str(), 0700) == 0 &&
             ::mount("tmpfs", stage.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
        if (!ok)
            break;
        // The stage's path runs through the board root: the folder that holds
        // the root is moved last, while that path still leads to the stages.
        if (root.starts_with(std::string(dir) + "/"))
            moves.emplace_back(stage, dir);
        else
            moves.emplace(moves.begin(), stage, dir);
        for (const std::string& name : vorntest::folderEntries(dir)) {
            if (name == "." || name == "..")
                continue;
            if (!(ok = bindBack(std::string(dir) + "/" + name, stage + "/" + name)))
                break;
        }
    }
    for (size_t i = 0; ok && i < moves.size(); ++i)
        ok = ::mount(moves[i].first.c_str(), moves[i].second.c_str(), nullptr, MS_MOVE, nullptr) == 0;
    // A folder already moved holds every entry it had, so even a later
    // failure hides nothing; the stages not moved go with the holder.
    if (!ok)
        ::umount2(holder.c_str(), MNT_DETACH);
    return ok;
}

const bool ownTempFolders = privateTempFolders();

std::set<std::string> tempEntries()
{
    std::set<std::string> out;
    for (const char* dir : kTempFolders)
        for (const std::string& name : vorntest::folderEntries(dir))
            if (name != "." && name != "..")
                out.insert(std::string(dir) + "/" + name);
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
