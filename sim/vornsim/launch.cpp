// The launcher: a new PID namespace (so nothing the command leaves behind
// outlives it), and in its first process a private mount namespace where
// the board's paths resolve into the board root:
//   DIR/.realproc    a fresh procfs of the new PID namespace
//   /var/log         bind of DIR/var/log
//   /run/lock        bind of DIR/run/lock (when the host has /run/lock)
//   /usr/share, /etc, /usr/sbin   overlays, upper layer DIR/<path>
//   /dev             overlay with upper layer DIR/dev (as root); without
//                    root, a tmpfs holding binds of the host's device
//                    nodes and links to DIR/dev's entries (devtmpfs cannot
//                    be an overlay layer inside a user namespace)
//   /proc            bind of DIR/proc (model, boardinfo, boardver, and links
//                    into DIR/.realproc)
// Mounts that sit below an overlaid folder (/dev/pts, /dev/shm, files bound
// into /etc, ...) are carried over onto the overlay.
#include "launch.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vornsim {

namespace {

[[noreturn]] void fail(const std::string& what, int err)
{
    std::fprintf(stderr, "vornsim: %s: %s\n", what.c_str(), std::strerror(err));
    _exit(125);
}

void doMount(const std::string& src, const std::string& dst, const char* type, unsigned long flags,
             const std::string& data = {})
{
    if (::mount(src.empty() ? nullptr : src.c_str(), dst.c_str(), type, flags,
                data.empty() ? nullptr : data.c_str()) != 0)
        fail("cannot mount " + (src.empty() ? std::string(type ? type : "") : src) + " on " + dst, errno);
}

bool writeText(const char* path, const std::string& text)
{
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Mount points listed in mountinfo, with their octal escapes decoded.
std::vector<std::string> mountPoints()
{
    std::vector<std::string> out;
    FILE* f = std::fopen("/proc/self/mountinfo", "re");
    if (!f)
        return out;
    char* line = nullptr;
    size_t cap = 0;
    while (getline(&line, &cap, f) > 0) {
        // id parent major:minor root mountpoint ...
        char* p = line;
        for (int field = 0; field < 4 && p; ++field) {
            p = std::strchr(p, ' ');
            if (p)
                ++p;
        }
        if (!p)
            continue;
        std::string mp;
        for (; *p && *p != ' '; ++p) {
            if (*p == '\\' && p[1] && p[2] && p[3]) {
                mp += static_cast<char>((p[1] - '0') * 64 + (p[2] - '0') * 8 + (p[3] - '0'));
                p += 3;
            } else {
                mp += *p;
            }
        }
        out.push_back(mp);
    }
    std::free(line);
    std::fclose(f);
    return out;
}

// The mounts directly below `dir` (not below one another).
std::vector<std::string> submounts(const std::string& dir)
{
    std::vector<std::string> all = mountPoints(), out;
    const std::string prefix = dir + "/";
    for (const auto& m : all) {
        if (m.compare(0, prefix.size(), prefix) != 0)
            continue;
        bool nested = false;
        for (const auto& o : all)
            if (o != m && o.compare(0, prefix.size(), prefix) == 0 && m.size() > o.size() &&
                m.compare(0, o.size() + 1, o + "/") == 0)
                nested = true;
        bool dup = false;
        for (const auto& o : out)
            if (o == m)
                dup = true;
        if (!nested && !dup)
            out.push_back(m);
    }
    return out;
}

// Creates an empty mount point at `path` shaped like `like` (folder or file).
void makeMountPoint(const std::string& like, const std::string& path)
{
    struct stat st {};
    if (::stat(like.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        ::mkdir(path.c_str(), 0755);
    } else {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

struct Staged {
    std::string target;
    std::string stage;
};

int stageCounter = 0;

std::vector<Staged> stageSubmounts(const std::string& root, const std::string& dir)
{
    std::vector<Staged> staged;
    for (const auto& m : submounts(dir)) {
        std::string stage = root + "/.work/stage/" + std::to_string(stageCounter++);
        makeMountPoint(m, stage);
        if (::mount(m.c_str(), stage.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0)
            staged.push_back({m, stage});
    }
    return staged;
}

void restoreSubmounts(const std::vector<Staged>& staged)
{
    for (const auto& s : staged)
        ::mount(s.stage.c_str(), s.target.c_str(), nullptr, MS_BIND | MS_REC, nullptr);
}

void overlay(const std::string& root, const std::string& dir, const std::string& work, bool unpriv)
{
    std::vector<Staged> staged = stageSubmounts(root, dir);
    std::string data = "lowerdir=" + dir + ",upperdir=" + root + dir + ",workdir=" + root + "/.work/" + work;
    if (unpriv)
        data += ",userxattr";
    doMount("overlay", dir, "overlay", 0, data);
    restoreSubmounts(staged);
}

// Calls fn(name) for every entry of `dir` but "." and "..".
template <typename Fn>
void forEachEntry(const std::string& dir, Fn fn)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            fn(std::string(e->d_name));
    ::closedir(d);
}

// /dev without root: a tmpfs holding binds of the host's entries and links
// to the board's own DIR/dev entries (the board's win). Links rather than
// binds, so a program may remove a board entry (a bus or the watchdog that
// goes away) as it can on the overlay of a run as root.
void composeDev(const std::string& root)
{
    const std::string host = root + "/.work/stage/hostdev";
    ::mkdir(host.c_str(), 0755);
    doMount("/dev", host, nullptr, MS_BIND | MS_REC);
    doMount("tmpfs", "/dev", "tmpfs", MS_NOSUID, "mode=755");
    const std::string board = root + "/dev";
    // The host's entries the board does not have: links copied, the rest bound.
    forEachEntry(host, [&](const std::string& name) {
        const std::string src = host + "/" + name, dst = "/dev/" + name;
        struct stat st {};
        if (::lstat((board + "/" + name).c_str(), &st) == 0 || ::lstat(src.c_str(), &st) != 0)
            return;
        if (S_ISLNK(st.st_mode)) {
            char buf[4096];
            ssize_t n = ::readlink(src.c_str(), buf, sizeof buf - 1);
            if (n > 0) {
                buf[n] = '\0';
                ::symlink(buf, dst.c_str());
            }
            return;
        }
        makeMountPoint(src, dst);
        ::mount(src.c_str(), dst.c_str(), nullptr, MS_BIND | MS_REC, nullptr);
    });
    // The board's own entries, as links.
    forEachEntry(board, [&](const std::string& name) {
        ::symlink((board + "/" + name).c_str(), ("/dev/" + name).c_str());
    });
}

// As root: the board's device entries become character devices with the
// numbers of the real drivers (i2c-dev 89:N, the watchdog 10:130), made on a
// private tmpfs and bound over the entries in /dev. Their mounts are nodev,
// so no program opens a host device through them: the shim answers for
// them (see openNode there), and without the shim the open fails.
void deviceNodes(const std::string& root)
{
    const std::string nodes = root + "/.work/nodes";
    ::mkdir((root + "/.work").c_str(), 0700);
    ::mkdir(nodes.c_str(), 0700);
    doMount("tmpfs", nodes, "tmpfs", MS_NODEV | MS_NOSUID | MS_NOEXEC, "mode=700");
    auto node = [&](const std::string& entry, dev_t dev, const std::string& name) {
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        const std::string made = nodes + "/" + name;
        if (::mknod(made.c_str(), S_IFCHR | (st.st_mode & 07777), dev) != 0 ||
            ::chmod(made.c_str(), st.st_mode & 07777) != 0)  // as the entry was, whatever the umask
            fail("cannot make the device node " + entry, errno);
        doMount(made, entry, nullptr, MS_BIND);
        doMount("", entry, nullptr, MS_REMOUNT | MS_BIND | MS_NODEV | MS_NOSUID | MS_NOEXEC);
    };
    node("/dev/watchdog", makedev(10, 130), "watchdog");
    for (const char* dir : {"/dev", "/dev/i2c"}) {
        DIR* d = ::opendir(dir);
        if (!d)
            continue;
        std::vector<std::pair<std::string, int>> found;
        while (dirent* e = ::readdir(d)) {
            std::string_view name = e->d_name;
            std::string_view digits = std::string_view(dir) == "/dev" && name.starts_with("i2c-") ? name.substr(4)
                                      : std::string_view(dir) == "/dev/i2c"                      ? name
                                                                                                 : std::string_view{};
            if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            found.emplace_back(std::string(dir) + "/" + std::string(name), std::atoi(std::string(digits).c_str()));
        }
        ::closedir(d);
        for (const auto& [entry, bus] : found)
            node(entry, makedev(89, static_cast<unsigned>(bus)),
                 (std::string_view(dir) == "/dev" ? "i2c-" : "i2c.") + std::to_string(bus));
    }
}

void setupBoard(const std::string& root, bool unpriv)
{
    if (::unshare(CLONE_NEWNS) != 0)
        fail("cannot create a private mount namespace", errno);
    doMount("", "/", nullptr, MS_REC | MS_PRIVATE);
    doMount("proc", root + "/.realproc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC);
    doMount(root + "/var/log", "/var/log", nullptr, MS_BIND | MS_REC);
    // Lock files are the board's own: boards side by side share none. A host
    // without /run/lock gives the board none.
    struct stat st {};
    if (::stat("/run/lock", &st) == 0 && S_ISDIR(st.st_mode))
        doMount(root + "/run/lock", "/run/lock", nullptr, MS_BIND);
    overlay(root, "/usr/share", "usr-share", unpriv);
    overlay(root, "/etc", "etc", unpriv);
    overlay(root, "/usr/sbin", "usr-sbin", unpriv);
    if (unpriv)
        composeDev(root);
    else {
        overlay(root, "/dev", "dev", false);
        deviceNodes(root);
    }
    doMount(root + "/proc", "/proc", nullptr, MS_BIND);
}

volatile pid_t forwardTo = 0;

void forwardSignal(int sig)
{
    if (forwardTo > 0)
        ::kill(forwardTo, sig);
}

void forwardSignals()
{
    struct sigaction sa {};
    sa.sa_handler = forwardSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2})
        ::sigaction(sig, &sa, nullptr);
}

// LD_PRELOAD with `shim` first, in place of any shim an outer board put
// there (one shim per process).
std::string withShim(const char* preload, const std::string& shim)
{
    std::string out = shim;
    std::string_view rest = preload ? preload : "";
    while (!rest.empty()) {
        const size_t end = std::min(rest.find_first_of(": "), rest.size());
        const std::string_view entry = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!entry.empty() && !entry.ends_with("/libvornsim_shim.so") && entry != "libvornsim_shim.so")
            out.append(":").append(entry);
    }
    return out;
}

int exitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 125;
}

// First process of the new PID namespace: builds the board, starts the
// command and reaps every orphan until the command ends.
[[noreturn]] void boardInit(const LaunchOptions& opt, bool unpriv, const std::string& cwd)
{
    setupBoard(opt.root, unpriv);
    pid_t cmd = ::fork();
    if (cmd < 0)
        fail("fork", errno);
    if (cmd == 0) {
        if (::chdir(cwd.c_str()) != 0 && ::chdir("/") != 0)
            _exit(125);
        ::setenv("VORNSIM_ROOT", opt.root.c_str(), 1);
        // On the board the command runs as root, whose PATH holds the
        // system folders where the board's tools live.
        std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        for (const char* dir : {"/usr/sbin", "/sbin"}) {
            std::string padded = ":" + path + ":";
            if (padded.find(std::string(":") + dir + ":") == std::string::npos)
                path += (path.empty() ? "" : ":") + std::string(dir);
        }
        ::setenv("PATH", path.c_str(), 1);
        if (!opt.shim.empty()) {
            ::setenv("LD_PRELOAD", withShim(std::getenv("LD_PRELOAD"), opt.shim).c_str(), 1);
            // The shim comes before a sanitizer runtime; let it.
            std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
            if (asan.find("verify_asan_link_order") == std::string::npos)
                ::setenv("ASAN_OPTIONS", (asan.empty() ? "" : asan + ":").append("verify_asan_link_order=0").c_str(),
                         1);
        }
        std::vector<char*> args;
        for (const auto& a : opt.argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        int e = errno;
        std::fprintf(stderr, "vornsim: cannot run %s: %s\n", args[0], std::strerror(e));
        _exit(e == ENOENT ? 127 : 126);
    }
    forwardTo = cmd;
    forwardSignals();
    int status = 0;
    for (;;) {
        int st = 0;
        pid_t p = ::waitpid(-1, &st, 0);
        if (p == cmd) {
            status = st;
            break;
        }
        if (p < 0 && errno != EINTR)
            break;
    }
    _exit(exitCode(status));
}

}  // namespace

int launch(const LaunchOptions& opt)
{
    char cwdBuf[4096];
    std::string cwd = ::getcwd(cwdBuf, sizeof cwdBuf) ? cwdBuf : "/";
    const bool unpriv = ::geteuid() != 0;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();

    int flags = CLONE_NEWPID | (unpriv ? CLONE_NEWUSER : 0);
    if (::unshare(flags) != 0) {
        int e = errno;
        std::fprintf(stderr,
                     "vornsim: cannot create the board's private namespaces: %s.\n"
                     "Run vornsim as root (for example with sudo), or allow unprivileged user namespaces\n"
                     "(sysctl kernel.unprivileged_userns_clone=1 and user.max_user_namespaces above 0).\n",
                     std::strerror(e));
        return 125;
    }
    if (unpriv) {
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")) {
            std::fprintf(stderr, "vornsim: cannot map the user into the board's user namespace: %s\n",
                         std::strerror(errno));
            return 125;
        }
    }
    pid_t init = ::fork();
    if (init < 0) {
        std::perror("vornsim: fork");
        return 125;
    }
    if (init == 0)
        boardInit(opt, unpriv, cwd);
    forwardTo = init;
    forwardSignals();
    int status = 0;
    while (::waitpid(init, &status, 0) < 0)
        if (errno != EINTR)
            return 125;
    return exitCode(status);
}

}  // namespace vornsim
