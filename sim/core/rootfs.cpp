// Creating and resetting board roots.
#include "board.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornsim {

namespace {

// Makes each prefix of the path in turn: for "/a/b" these are "", "/a" and "/a/b". The empty one
// before the leading slash is skipped, and a name that already exists is no failure. The umask
// still cuts mode.
bool mkdirs(const std::string& path, mode_t mode = 0755)
{
    std::string cur;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos)
            j = path.size();
        cur = path.substr(0, j);
        if (!cur.empty() && ::mkdir(cur.c_str(), mode) != 0 && errno != EEXIST)
            return false;
        i = j + 1;
    }
    return true;
}

// Replaces the whole content. The mode given to open is cut by the umask and counts only for a new
// file, so fchmod sets it again. A short write is reported as failure.
bool writeFile(const std::string& path, std::string_view text, mode_t mode = 0644)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::fchmod(fd, mode);
    // close stands first in the test so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && ok;
}

// A folder that cannot be opened counts as not empty, so initBoardRoot refuses it.
bool isEmptyDir(const std::string& path)
{
    DIR* d = ::opendir(path.c_str());
    if (!d)
        return false;
    bool empty = true;
    while (dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    ::closedir(d);
    return empty;
}

// (Re)points DIR/proc/NAME at the private procfs DIR/.realproc/NAME.
void procLink(const std::string& root, const char* name)
{
    std::string link = root + "/proc/" + name;
    std::string target = root + "/.realproc/" + name;
    char buf[4096];
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    // readlink does not terminate the buffer, so the length it returned bounds the comparison.
    if (n >= 0 && std::string_view(buf, static_cast<size_t>(n)) == target)
        return;
    struct stat st {};
    // readlink failed though the name exists, so it is no symbolic link and stays. A link to
    // another target, such as one made when the root had a different path, is replaced below.
    if (n < 0 && ::lstat(link.c_str(), &st) == 0)
        return;  // something else the user put there
    ::unlink(link.c_str());
    ::symlink(target.c_str(), link.c_str());
}

}  // namespace

// Links from the board's /proc into the private procfs. self and thread-self
// are what tools and sanitizers need; the rest keeps common programs happy.
static constexpr const char* kProcLinks[] = {
    "self", "thread-self", "mounts", "cpuinfo", "meminfo", "stat", "uptime", "loadavg",
    "filesystems", "sys", "version",
};

// Runs for new and existing roots alike, so every step here must be repeatable.
static void refreshHidden(const std::string& root)
{
    for (const char* d : {"/.realproc", "/.work/usr-share", "/.work/etc", "/.work/usr-sbin", "/.work/dev",
                          "/.work/stage"})
        mkdirs(root + d, 0700);
    // the board's own /run/lock (lock files of its programs), for roots made before it existed too
    if (mkdirs(root + "/run/lock", 0755))
        ::chmod((root + "/run/lock").c_str(), 01777);
    if (::access((root + "/proc").c_str(), F_OK) == 0)
        for (const char* name : kProcLinks)
            procLink(root, name);
}

// Gives nullopt both for a folder without the marker and for a state that cannot be read. The
// marker is tested first because withBoardState would create a lock file. The callback only reads,
// so nothing is saved.
std::optional<std::string> boardRootModel(const std::string& root)
{
    if (!isBoardRoot(root))
        return std::nullopt;
    std::string model;
    if (!withBoardState(root, [&](StateStore& s) { model = s.get(kBoardModelKey); }))
        return std::nullopt;
    return model;
}

bool initBoardRoot(const std::string& root, const BoardSetup& setup, std::string& err)
{
    // The path becomes part of the link targets under proc, and a relative target would be
    // resolved from the link's own folder.
    if (root.empty() || root[0] != '/') {
        err = "the board root must be an absolute path";
        return false;
    }
    if (root.find_first_of(",:\\\n") != std::string::npos) {
        err = "the board root path must not contain ',', ':', '\\' or a newline";
        return false;
    }
    // hardware is what the state records and what selects the buses; setup.model is only the text
    // of the device-tree file.
    const std::string& hardware = setup.hardware.empty() ? setup.model : setup.hardware;
    // An existing root keeps its state and device files. Only the hidden folders, the lock folder
    // and the proc links are renewed, and only if the recorded model matches.
    if (isBoardRoot(root)) {
        auto model = boardRootModel(root);
        if (!model) {
            err = root + ": cannot read the board state";
            return false;
        }
        if (*model != hardware) {
            err = root + " is a board root for \"" + *model + "\", not \"" + hardware +
                  "\"; use another --root or remove it";
            return false;
        }
        refreshHidden(root);
        return true;
    }
    struct stat st {};
    // A path that does not exist yet passes, as does an empty folder.
    if (::stat(root.c_str(), &st) == 0 && !(S_ISDIR(st.st_mode) && isEmptyDir(root))) {
        err = root + " exists and is not an empty folder or a board root";
        return false;
    }
    // From here on ok carries the first failure forward, and the steps joined to it by && are
    // skipped. The state folder gets its mode again by chmod since the umask cuts mkdir's, and
    // withBoardState has to create and rename files in it.
    bool ok = mkdirs(root) && mkdirs(root + "/proc/device-tree") && mkdirs(root + "/var/log") &&
              mkdirs(root + "/usr/share") && mkdirs(root + "/etc") && mkdirs(root + "/usr/sbin") &&
              mkdirs(root + "/dev/i2c") && mkdirs(root + "/state", 0777);
    ::chmod((root + "/state").c_str(), 0777);  // shared by every user on the board
    if (ok && !setup.model.empty())
        ok = writeFile(root + "/proc/device-tree/model", setup.model);
    ok = ok && writeFile(root + "/proc/boardinfo", setup.boardinfo) &&
         writeFile(root + "/proc/boardver", setup.boardver);
    // The adapter list i2cdetect -l reads.
    std::string adapters;
    for (int bus : busesOnBoard(hardware))
        adapters += adapterLine(bus, hardware) + "\n";
    ok = ok && mkdirs(root + "/proc/bus") && writeFile(root + "/proc/bus/i2c", adapters);
    for (int bus : busesOnBoard(hardware)) {
        char text[64];
        std::snprintf(text, sizeof text, "emulated i2c bus %d\n", bus);
        ok = ok && writeFile(root + "/dev/i2c-" + std::to_string(bus), text, 0666) &&
             writeFile(root + "/dev/i2c/" + std::to_string(bus), text, 0666);
    }
    ok = ok && writeFile(root + "/dev/watchdog", "emulated watchdog\n", 0666);
    // This first save also creates the state and lock files, so their modes can only be opened to
    // other users after it.
    ok = ok && withBoardState(root, [&](StateStore& s) { s.set(kBoardModelKey, hardware); });
    ::chmod(stateFile(root).c_str(), 0666);
    ::chmod(lockFile(root).c_str(), 0666);
    refreshHidden(root);
    // The marker comes last because isBoardRoot looks for nothing else: a root whose creation
    // failed halfway is not taken for a board.
    ok = ok && writeFile(markerFile(root), "vornsim board root\n");
    if (!ok)
        err = root + ": cannot create the board root: " + std::strerror(errno);
    return ok;
}

bool resetBoardState(const std::string& root)
{
    return withBoardState(root, [](StateStore& s) {
        // Read before the erasing, which removes this key as well, and put back at the end. It all
        // happens under one lock, so no other process sees a board without its model.
        std::string model = s.get(kBoardModelKey);
        for (const auto& k : allKnobs())
            s.erase(k.key);
        // keys a model wrote without registering them go too
        if (auto* m = dynamic_cast<MemoryStateStore*>(&s)) {
            // The keys are copied first because erasing changes the list that entries() refers to.
            std::vector<std::string> keys;
            for (const auto& e : m->entries())
                keys.push_back(e.first);
            for (const auto& k : keys)
                s.erase(k);
        }
        s.set(kBoardModelKey, model);
    });
}

}  // namespace vornsim
