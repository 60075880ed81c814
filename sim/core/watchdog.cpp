// The board's watchdog device (/dev/watchdog), kept in the board state.
//
// Opening the device starts it with the current timeout. A keep-alive (the
// ioctl or any write) restarts the countdown. Time is judged lazily: when
// the board is next looked at and the countdown has run out while the
// watchdog was armed, the expiry is counted as a board reset and the
// watchdog is off again (the board rebooted). Closing after a write that
// held the magic character 'V' stops it; any other close leaves it running.
#include "board.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#include <linux/watchdog.h>

namespace vornsim {

namespace {

// The wdt.fail. names must match the ones fault() puts together from that prefix and a short name;
// a knob renamed on one side alone loses its effect.
std::vector<KnobInfo> watchdogKnobs()
{
    return {
        {"wdt.timeout", "60", "timeout in seconds"},
        {"wdt.pretimeout", "0", "pretimeout in seconds (0 = none)"},
        {"wdt.armed", "0", "1 while the watchdog counts down"},
        {"wdt.open", "0", "1 while a process holds the device open"},
        {"wdt.opener", "", "the process holding the device open (pid namespace:pid)"},
        {"wdt.last_ping_ms", "0", "board clock of the last keep-alive"},
        {"wdt.keepalives", "0", "keep-alives received so far"},
        {"wdt.max_timeout", "127", "largest timeout the driver accepts"},
        {"wdt.round", "1", "driver granularity: timeouts round up to a multiple of this (4: asked 10 gives 12)"},
        {"wdt.fail.open", "0", "non-zero: opening the device fails (errno = value, 1 means EBUSY)"},
        {"wdt.fail.write", "0", "non-zero: writes fail (errno = value, 1 means EIO)"},
        {"wdt.fail.keepalive", "0", "non-zero: WDIOC_KEEPALIVE fails (errno = value, 1 means EIO)"},
        {"wdt.fail.settimeout", "0", "non-zero: WDIOC_SETTIMEOUT fails (errno = value, 1 means EIO)"},
        {"wdt.fail.gettimeout", "0", "non-zero: WDIOC_GETTIMEOUT fails (errno = value, 1 means EIO)"},
        {"wdt.fail.setpretimeout", "0", "non-zero: WDIOC_SETPRETIMEOUT fails (errno = value, 1 means EIO)"},
        {"wdt.fail.getpretimeout", "0", "non-zero: WDIOC_GETPRETIMEOUT fails (errno = value, 1 means EIO)"},
        {"wdt.fail.getsupport", "0", "non-zero: WDIOC_GETSUPPORT fails (errno = value, 1 means EIO)"},
        {"wdt.fail.setoptions", "0", "non-zero: WDIOC_SETOPTIONS fails (errno = value, 1 means EIO)"},
        {"wdt.fail.gettimeleft", "0", "non-zero: WDIOC_GETTIMELEFT fails (errno = value, 1 means EIO)"},
    };
}

// Runs during static initialisation. Bus -1 and the null factory mean there is no I2C device
// behind this entry, just the wdt. keys and their knobs.
const bool watchdogRegistered = registerModel({"watchdog", -1, 0, {"*"}, nullptr, {"wdt."}, watchdogKnobs});

// 0, or the negative errno a fault knob asks for.
int fault(const StateStore& s, const char* name, int defaultErrno = EIO)
{
    long long v = s.getInt(std::string("wdt.fail.") + name);
    if (v == 0)
        return 0;
    // The value 1 means "on" and picks the default errno, so wdt.fail.open = 1 gives -EBUSY while
    // 19 gives -19. EPERM, whose number is 1, therefore cannot be asked for.
    return -(v == 1 ? defaultErrno : static_cast<int>(v));
}

// Neither checks nor sets wdt.armed; callers do that first. The counter goes up on each restart of
// the countdown, so opening, enabling and changing the timeout of an armed watchdog count as well
// as keep-alives.
void ping(StateStore& s)
{
    s.setInt("wdt.last_ping_ms", boardNowMs(s));
    s.setInt("wdt.keepalives", s.getInt("wdt.keepalives") + 1);
}

int timeout(const StateStore& s) { return static_cast<int>(s.getInt("wdt.timeout")); }
int pretimeout(const StateStore& s) { return static_cast<int>(s.getInt("wdt.pretimeout")); }

// Runs fn on the board state and hands back its result, or -EIO when withBoardState() reports
// failure, whatever fn returned.
int runLocked(const std::string& root, const std::function<int(StateStore&)>& fn)
{
    int rc = 0;
    if (!withBoardState(root, [&](StateStore& s) {
            // An overdue expiry has to be counted before fn runs. Otherwise a keep-alive that
            // comes too late would move the deadline and hide the reset.
            settleBoard(s);
            rc = fn(s);
        }))
        return -EIO;
    return rc;
}

}  // namespace

void settleBoard(StateStore& s)
{
    if (s.getInt("wdt.armed") == 0)
        return;
    // The deadline itself counts as expired: last ping 5000 and timeout 60 give 65000, so 64999
    // still passes and 65000 is a reset. The LL keeps the product in 64 bits.
    long long deadline = s.getInt("wdt.last_ping_ms") + 1000LL * timeout(s);
    if (boardNowMs(s) < deadline)
        return;
    s.setInt(kResetsKey, s.getInt(kResetsKey) + 1);
    // Disarming makes one expiry count once, however often the board is settled afterwards.
    // wdt.open stays set, and later writes by the holder no longer restart the countdown.
    s.setInt("wdt.armed", 0);
}

namespace {

// "<pid namespace>:<pid>" of this process: pids of another run of the
// board (another namespace) never match.
std::string thisOpener()
{
    // readlink() adds no terminator; the zeroed buffer and the one byte held back supply it.
    char ns[64] = {};
    ssize_t n = readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
    return std::string(n > 0 ? ns : "") + ":" + std::to_string(getpid());
}

bool openerAlive(const std::string& opener)
{
    // The last colon is the separator, because the namespace link text holds a colon of its own,
    // as in "pid:[4026531836]:57".
    size_t colon = opener.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string self = thisOpener();
    if (opener.compare(0, colon, self, 0, self.rfind(':')) != 0)
        return false;
    // atoi() gives 0 for text without a number. Zero and negative pids must not reach kill(),
    // which would take them for process groups.
    pid_t pid = static_cast<pid_t>(std::atoi(opener.c_str() + colon + 1));
    // Signal 0 delivers nothing and just tests for existence. EPERM also means the process exists,
    // but belongs to another user.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// An ioctl's fault knob (wdt.fail.<name>) struck: its errno, else 0.
int ioctlFault(const StateStore& s, unsigned long request)
{
    // WDIOC_GETSTATUS and WDIOC_GETBOOTSTATUS have no entry and so no fault knob; they fall
    // through to 0, as unknown requests do.
    constexpr std::pair<unsigned long, const char*> kKnobs[] = {
        {WDIOC_GETSUPPORT, "getsupport"},       {WDIOC_SETOPTIONS, "setoptions"}, {WDIOC_KEEPALIVE, "keepalive"},
        {WDIOC_SETTIMEOUT, "settimeout"},       {WDIOC_GETTIMEOUT, "gettimeout"},
        {WDIOC_SETPRETIMEOUT, "setpretimeout"}, {WDIOC_GETPRETIMEOUT, "getpretimeout"},
        {WDIOC_GETTIMELEFT, "gettimeleft"},
    };
    for (const auto& [r, name] : kKnobs)
        if (r == request)
            return fault(s, name);
    return 0;
}

}  // namespace

namespace wdt {

// A second open by the same process is refused too, since its own pid is alive. A failed open
// changes neither the holder nor the countdown.
int open(const std::string& root)
{
    return runLocked(root, [](StateStore& s) {
        if (int f = fault(s, "open", EBUSY))
            return f;
        // The device opens once at a time, as the kernel's does; a holder
        // that ended without closing it no longer counts.
        if (s.getInt("wdt.open") && openerAlive(s.get("wdt.opener")))
            return -EBUSY;
        s.setInt("wdt.open", 1);
        s.set("wdt.opener", thisOpener());
        s.setInt("wdt.armed", 1);
        // Needed along with arming: the old keep-alive time may lie far back, and the next
        // settleBoard() would count a reset at once.
        ping(s);
        return 0;
    });
}

// Without magic the watchdog stays armed with no holder, so a later look at the board can still
// count a reset unless someone reopens the device and keeps it alive.
int release(const std::string& root, bool magic)
{
    return runLocked(root, [magic](StateStore& s) {
        s.setInt("wdt.open", 0);
        s.erase("wdt.opener");
        if (magic)
            s.setInt("wdt.armed", 0);
        return 0;
    });
}

// Each successful write sets *magic anew from its own bytes, so a later write without a 'V'
// cancels an earlier one. On failure *magic is left as it was. A write to a disarmed watchdog
// still reports the full size but restarts nothing.
long write(const std::string& root, std::span<const uint8_t> data, bool* magic)
{
    int rc = runLocked(root, [&](StateStore& s) {
        if (int f = fault(s, "write"))
            return f;
        *magic = std::memchr(data.data(), 'V', data.size()) != nullptr;
        if (s.getInt("wdt.armed"))
            ping(s);
        return 0;
    });
    return rc < 0 ? rc : static_cast<long>(data.size());
}

int ioctl(const std::string& root, unsigned long request, void* arg)
{
    // This check comes before the request is looked at, so an unknown request with a null argument
    // gives -EFAULT, not -ENOTTY.
    if (!arg && request != WDIOC_KEEPALIVE)
        return -EFAULT;
    int* iarg = static_cast<int*>(arg);
    return runLocked(root, [&](StateStore& s) -> int {
        if (int f = ioctlFault(s, request))
            return f;
        switch (request) {
        case WDIOC_GETSUPPORT: {
            // The zeroed struct keeps identity terminated, because strncpy() is held one byte
            // short of the field.
            watchdog_info info {};
            info.options = WDIOF_SETTIMEOUT | WDIOF_MAGICCLOSE | WDIOF_KEEPALIVEPING | WDIOF_PRETIMEOUT;
            info.firmware_version = 1;
            std::strncpy(reinterpret_cast<char*>(info.identity), "vornsim watchdog", sizeof info.identity - 1);
            std::memcpy(arg, &info, sizeof info);
            return 0;
        }
        case WDIOC_GETSTATUS:
            *iarg = 0;
            return 0;
        // Nothing here lowers the reset counter, so the flag stays up after the first counted
        // expiry.
        case WDIOC_GETBOOTSTATUS:
            *iarg = s.getInt(kResetsKey) > 0 ? WDIOF_CARDRESET : 0;
            return 0;
        case WDIOC_SETOPTIONS: {
            // Disable wins when both bits are set; a request with neither bit is an error.
            if (*iarg & WDIOS_DISABLECARD) {
                s.setInt("wdt.armed", 0);
            } else if (*iarg & WDIOS_ENABLECARD) {
                s.setInt("wdt.armed", 1);
                ping(s);
            } else {
                return -EINVAL;
            }
            return 0;
        }
        case WDIOC_KEEPALIVE:
            if (s.getInt("wdt.armed"))
                ping(s);
            return 0;
        case WDIOC_SETTIMEOUT: {
            int asked = *iarg;
            int max = static_cast<int>(s.getInt("wdt.max_timeout"));
            // The range applies to the value asked for, before rounding.
            if (asked < 1 || asked > max)
                return -EINVAL;
            int step = static_cast<int>(s.getInt("wdt.round"));
            // With step 4, 10 becomes 13 / 4 * 4 = 12. The test for step > 1 also keeps a step of
            // 0 out of the division.
            int t = step > 1 ? (asked + step - 1) / step * step : asked;
            // Rounding can pass the limit: 126 with step 4 gives 128, which is cut to 127 and is
            // then no multiple of the step.
            if (t > max)
                t = max;
            s.setInt("wdt.timeout", t);
            // The pretimeout must stay below the timeout. One that no longer fits is switched off,
            // not shortened: 30 with a new timeout of 20 becomes 0.
            if (pretimeout(s) >= t)
                s.setInt("wdt.pretimeout", 0);
            // The new timeout counts from now. Without the restart, going from 60 to 10 seconds 50
            // seconds after the last keep-alive would expire at once.
            if (s.getInt("wdt.armed"))
                ping(s);
            *iarg = t;  // the driver reports the timeout it set
            return 0;
        }
        case WDIOC_GETTIMEOUT:
            *iarg = timeout(s);
            return 0;
        case WDIOC_SETPRETIMEOUT: {
            int t = *iarg;
            // 0 switches the pretimeout off; otherwise it must be below the timeout, so 60 allows
            // at most 59. settleBoard() reckons with the timeout alone.
            if (t < 0 || (t != 0 && t >= timeout(s)))
                return -EINVAL;
            s.setInt("wdt.pretimeout", t);
            return 0;
        }
        case WDIOC_GETPRETIMEOUT:
            *iarg = pretimeout(s);
            return 0;
        case WDIOC_GETTIMELEFT: {
            // Rounded down to whole seconds: 59900 ms left reads 59, and an armed watchdog with
            // 900 ms left reads 0.
            long long left = s.getInt("wdt.last_ping_ms") + 1000LL * timeout(s) - boardNowMs(s);
            *iarg = s.getInt("wdt.armed") && left > 0 ? static_cast<int>(left / 1000) : 0;
            return 0;
        }
        default:
            return -ENOTTY;
        }
    });
}

}  // namespace wdt
}  // namespace vornsim
