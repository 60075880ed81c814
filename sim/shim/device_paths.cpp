// Which paths name an emulated device of the board, and what opening or
// removing one does.
#include "shim.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornsim::shim {

namespace {

// Lexically normalised absolute form of `path` (relative to `dirfd`).
std::string absolutePath(int dirfd, const char* path)
{
    std::string full;
    if (path[0] == '/') {
        full = path;
    } else {
        char buf[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(buf, sizeof buf))
                return {};
            full = buf;
        } else {
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            ssize_t n = readlink(link, buf, sizeof buf - 1);
            if (n <= 0)
                return {};
            full.assign(buf, static_cast<size_t>(n));
        }
        full += '/';
        full += path;
    }
    std::string out;
    size_t i = 0;
    while (i < full.size()) {
        size_t j = full.find('/', i);
        if (j == std::string::npos)
            j = full.size();
        std::string_view part(full.data() + i, j - i);
        if (part == "..") {
            size_t k = out.rfind('/');
            out.resize(k == std::string::npos ? 0 : k);
        } else if (!part.empty() && part != ".") {
            out += '/';
            out += part;
        }
        i = j + 1;
    }
    return out.empty() ? "/" : out;
}

bool parseBus(std::string_view digits, int* bus)
{
    if (digits.empty() || digits.size() > 6)
        return false;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    *bus = n;
    return true;
}

// Which emulated device, if any, `path` names on the board `root`.
bool classify(const std::string& root, int dirfd, const char* path, Kind* kind, int* bus)
{
    if (!std::strstr(path, "i2c") && !std::strstr(path, "watchdog"))
        return false;
    std::string p = absolutePath(dirfd, path);
    if (p.size() > root.size() && p.compare(0, root.size(), root) == 0 && p[root.size()] == '/')
        p.erase(0, root.size());
    std::string_view v(p);
    if (v == "/dev/watchdog") {
        *kind = Kind::Watchdog;
        return true;
    }
    *kind = Kind::I2c;
    if (v.starts_with("/dev/i2c-") || v.starts_with("/dev/i2c/"))
        return parseBus(v.substr(9), bus);
    return false;
}

// Registers `fd` as the emulated device `dev`; see opened().
int trackOpened(int fd, const BoardDevice& dev)
{
    if (fd < 0)
        return fd;
    if (dev.kind == Kind::Watchdog) {
        int rc = wdt::open(dev.root);
        if (rc < 0) {
            REAL(close)(fd);
            errno = -rc;
            return -1;
        }
    }
    track(fd, new Desc{dev.kind, dev.bus, 0, false, 1, getpid(), dev.root});
    return fd;
}

}  // namespace

std::optional<BoardDevice> boardDevice(int dirfd, const char* path)
{
    const char* root = std::getenv("VORNSIM_ROOT");
    if (!path || !root || !*root)
        return std::nullopt;
    BoardDevice dev{root, Kind::I2c};
    if (!classify(dev.root, dirfd, path, &dev.kind, &dev.bus))
        return std::nullopt;
    return dev;
}

std::optional<BoardDevice> boardDeviceNode(int dirfd, const char* path, int statFlags)
{
    auto dev = boardDevice(dirfd, path);
    struct stat st {};
    if (!dev || ::fstatat(dirfd, path, &st, statFlags) != 0 || !S_ISCHR(st.st_mode))
        return std::nullopt;
    return dev;
}

int opened(int fd, int dirfd, const char* path)
{
    if (fd < 0)
        return fd;
    auto dev = boardDevice(dirfd, path);
    return dev ? trackOpened(fd, *dev) : fd;
}

int openNode(int dirfd, const char* path, int flags)
{
    auto dev = boardDeviceNode(dirfd, path, 0);
    if (!dev)
        return -2;
    return trackOpened(REAL(open)("/dev/null", flags & (O_ACCMODE | O_CLOEXEC | O_NONBLOCK)), *dev);
}

// A character device node is mounted over the entry (see openNode), so it
// comes off first and the entry itself goes, as on a board where the node
// is simply deleted.
void detachNode(int dirfd, const char* path)
{
    if (boardDeviceNode(dirfd, path, AT_SYMLINK_NOFOLLOW))
        ::umount2(absolutePath(dirfd, path).c_str(), MNT_DETACH);
}

}  // namespace vornsim::shim
