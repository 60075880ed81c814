// File-backed board state: DIR/state/board.state, replaced atomically
// (write a temporary file, rename) while DIR/state/lock is held with flock.
#include "board.h"
#include "fd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornsim {

std::string stateFile(const std::string& root) { return root + "/state/board.state"; }
std::string lockFile(const std::string& root) { return root + "/state/lock"; }
std::string markerFile(const std::string& root) { return root + "/.vornsim"; }

// Only the marker file decides; the state itself is not looked at.
bool isBoardRoot(const std::string& root)
{
    struct stat st {};
    return ::stat(markerFile(root).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string currentBoardRoot()
{
    const char* r = std::getenv("VORNSIM_ROOT");
    return r ? std::string(r) : std::string();
}

// Writes one KEY=VALUE line per entry. Backslash and newline are escaped in values so that a value
// stays on its line. Keys go out as they are, so they must contain neither '=' nor a newline.
std::string encodeState(const MemoryStateStore& s)
{
    std::string out;
    for (const auto& [k, v] : s.entries()) {
        out += k;
        out += '=';
        for (char c : v) {
            if (c == '\\')
                out += "\\\\";
            else if (c == '\n')
                out += "\\n";
            else
                out += c;
        }
        out += '\n';
    }
    return out;
}

void decodeState(std::string_view text, MemoryStateStore& s)
{
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // Without a final newline, nl is npos and the rest of the text is the last line.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // The first '=' divides the line, so "a=b=c" gives key a and value b=c. Lines without one,
        // or with an empty key, are skipped.
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0)
            continue;
        std::string value;
        std::string_view raw = line.substr(eq + 1);
        for (size_t i = 0; i < raw.size(); ++i) {
            // A backslash at the very end of a line has nothing to escape and is kept.
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                ++i;
                value += raw[i] == 'n' ? '\n' : raw[i];
            } else {
                value += raw[i];
            }
        }
        s.set(line.substr(0, eq), value);
    }
}

namespace {

// A MemoryStateStore that remembers whether it was changed.
class TrackedStore : public MemoryStateStore {
public:
    void set(std::string_view key, std::string_view value) override
    {
        // Compares with the stored value, not the default: storing an empty text or the default
        // itself under an unset key is still a change.
        if (stored(key) == value)
            return;
        dirty = true;
        MemoryStateStore::set(key, value);
    }
    void erase(std::string_view key) override
    {
        if (!has(key))
            return;
        dirty = true;
        MemoryStateStore::erase(key);
    }
    bool dirty = false;
};

// Appends until end of file; after a failure out may hold part of the content.
bool readAll(int fd, std::string& out)
{
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        out.append(buf, static_cast<size_t>(n));
    }
}

bool writeAll(int fd, std::string_view data)
{
    // write may take fewer bytes than offered, so the rest is offered again.
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

// fn must not call this again for the same root: the second open has a flock of its own and would
// wait forever for the first.
bool withBoardState(const std::string& root, const std::function<void(StateStore&)>& fn)
{
    if (root.empty())
        return false;
    // The lock has its own file because the state file is replaced by rename, and a lock on the
    // old file would not stop whoever opens the new one. Declared first, it is released last.
    Fd lock(::open(lockFile(root).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (lock.get() < 0)
        return false;
    while (::flock(lock.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            return false;

    TrackedStore store;
    const std::string path = stateFile(root);
    {
        Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (in.get() >= 0) {
            std::string text;
            if (!readAll(in.get(), text))
                return false;
            decodeState(text, store);
            store.dirty = false;  // loading is no change
        } else if (errno != ENOENT) {
            return false;
        }
    }
    // If fn throws, its changes are dropped and the file stays as it was.
    try {
        fn(store);
    } catch (...) {
        return false;
    }
    if (!store.dirty)
        return true;

    const std::string tmp = path + ".tmp";  // only the lock holder writes it
    Fd out(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return false;
    // The content must be complete before the rename makes it the state. A leftover temporary file
    // is truncated by the next save.
    if (!writeAll(out.get(), encodeState(store)))
        return false;
    return ::rename(tmp.c_str(), path.c_str()) == 0;  // readers see the old or the new state, whole
}

// The board's clock is the host's plus an offset from the state: 1000 s and 250000000 ns give
// 1000250, and an offset of 5000 makes it 1005250.
long long boardNowMs(const StateStore& s)
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    long long now = static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    return now + s.getInt(kClockOffsetKey);
}

}  // namespace vornsim
