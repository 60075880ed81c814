// The watchdog. The library keeps the watchdog's state in the process that
// started it (the open device), so `vorn watchdog start` is a service: it
// starts the watchdog, triggers it at an interval and runs until it is told
// to stop. `vorn watchdog trigger` and `stop` reach that service by a signal;
// they find it through a lock it holds on a lock file, whose holder the
// kernel names (F_GETLK), so no stale process id can be signalled.
#include <errno.h>
#include <fcntl.h>
#include <math.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "collect.h"
#include "parse.h"

namespace vorncli {

namespace {

// wdStart locks this file and servicePid queries it, so both must use the same path. The lock
// alone marks a running service; the file may stay behind after the service ends.
constexpr const char kServiceLock[] = "/run/lock/vorn-watchdog.lock";

// The process id of the running service, or 0.
pid_t servicePid()
{
    // Without O_CREAT, a file that was never made simply means no service, and the answer is 0.
    int fd = open(kServiceLock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Start and length stay zero, which with SEEK_SET covers the whole file whatever its size. A
    // write lock is asked about because it conflicts with any lock another process holds.
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    pid_t pid = 0;
    // F_GETLK takes no lock. It sets l_type to F_UNLCK when nothing stands in the way, and
    // otherwise fills in the holder, whose l_pid is then the service.
    if (fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK)
        pid = fl.l_pid;
    // Record locks belong to the process, and closing any descriptor of the file drops them all.
    // The service must therefore not call this function while it holds its lock; it would also get
    // 0, since its own lock never conflicts.
    close(fd);
    return pid;
}

// Callers with another lock or service problem reuse this failure and overwrite its detail,
// keeping status and subject.
Failure noService(const std::string &subject)
{
    return Failure::of(EAPI_STATUS_ERROR, subject, "no vorn watchdog service runs on this board: vorn watchdog start");
}

}  // namespace

Part collectWatchdog(Library &lib, const Want &)
{
    Part p;
    p.name = "watchdog";
    p.title = "Watchdog";
    uint32_t delay = 0, event = 0, reset = 0;
    // The limits arrive in milliseconds and stay 0 if the call fails, which is why f goes along
    // into each reading below.
    auto f = lib.eapi("watchdog", [&] { return EApiWDogGetCap(&delay, &event, &reset); });
    // Only absent hardware ends the part early. After any other failure the rows are still built,
    // and the service state, which does not depend on the library, is still reported.
    if (f && f->absent()) {
        p.markAbsent(*f);
        return p;
    }
    auto seconds = [&](const char *name, const char *label, uint32_t ms) {
        // Milliseconds become seconds with three decimals, so 25500 is shown as 25.500.
        put(p, readOr(f, name, label, Unit::Second,
                      [&] { return reading(name, label, static_cast<double>(ms) / 1000.0, Unit::Second, 3); }));
    };
    seconds("max_delay", "Longest delay", delay);
    seconds("max_pretimeout", "Longest pretimeout", event);
    seconds("max_timeout", "Longest timeout", reset);
    pid_t pid = servicePid();
    put(p, flag("service", "vorn service", pid != 0, "running", "not running"));
    // With no service the value is left empty instead of showing 0 as a process id.
    put(p, reading("service_pid", "Service process", pid ? Value(int64_t{pid}) : Value()));
    return p;
}

namespace {

int wdInfo(Invocation &inv) { return inv.ctx.showPart("watchdog", collectWatchdog(inv.ctx.lib)); }

int wdStart(Invocation &inv)
{
    if (!inv.has("--timeout"))
        inv.bad("give --timeout");
    double timeout = parseAmount(inv, "--timeout", inv.text("--timeout"), Unit::Second, 1, 127);
    double pretimeout = inv.has("--pretimeout")
                            ? parseAmount(inv, "--pretimeout", inv.text("--pretimeout"), Unit::Second, 0, 126)
                            : 0;
    if (pretimeout >= timeout)
        inv.bad("--pretimeout must be shorter than --timeout");
    // Half the timeout leaves room for a late trigger: a timeout of 30 s gives an interval of 15
    // s.
    double interval = inv.has("--interval")
                          ? parseAmount(inv, "--interval", inv.text("--interval"), Unit::Second, 0.01, 3600)
                          : std::max(0.5, timeout / 2);
    if (interval >= timeout)
        inv.bad("--interval must be shorter than --timeout, or the board resets");

    // Signals are taken with sigtimedwait, never by handlers.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGUSR1, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, s);
    // Blocking comes before the lock is taken, because the lock is what lets other processes find
    // and signal this one. Unblocked, an early SIGUSR1 would end the process by its default
    // action; blocked, it stays pending until the loop collects it.
    sigprocmask(SIG_BLOCK, &signals, nullptr);

    int lock = open(kServiceLock, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat st;
    // O_NOFOLLOW refuses a symbolic link, and the file must be a regular one owned by the
    // effective user before it is locked and rewritten.
    if (lock < 0 || fstat(lock, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        if (lock >= 0)
            close(lock);
        Failure f = noService("watchdog");
        f.detail = std::string("cannot use the lock file ") + kServiceLock;
        return inv.ctx.fail(f);
    }
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // F_SETLK returns at once instead of waiting, so a second start fails here, before it has
    // touched the file's content or the watchdog.
    if (fcntl(lock, F_SETLK, &fl) != 0) {
        close(lock);
        return inv.ctx.fail(Failure::of(EAPI_STATUS_RUNNING, "watchdog",
                                        "a vorn watchdog service runs already (process " +
                                            std::to_string(servicePid()) + ")"));
    }
    char pid[32];
    int n = snprintf(pid, sizeof pid, "%d\n", static_cast<int>(getpid()));
    if (ftruncate(lock, 0) != 0 || write(lock, pid, static_cast<size_t>(n)) != n) {
        // The lock is what counts; the number is for people.
    }

    Library &lib = inv.ctx.lib;
    // The library counts in milliseconds: 1.5 s becomes 1500. Rounding keeps a fraction that
    // binary floating point holds slightly low from losing a millisecond.
    uint32_t timeoutMs = static_cast<uint32_t>(lround(timeout * 1000));
    uint32_t pretimeoutMs = static_cast<uint32_t>(lround(pretimeout * 1000));
    auto f = lib.eapi("watchdog", [&] { return EApiWDogStart(0, pretimeoutMs, timeoutMs); });
    if (f) {
        close(lock);
        return inv.ctx.fail(*f);
    }
    char summary[160];
    snprintf(summary, sizeof summary,
             "watchdog started: timeout %g s, pretimeout %g s, triggered every %g s until vorn watchdog stop",
             timeout, pretimeout, interval);
    // The result is reported before the loop, since the command does not return until the service
    // ends.
    inv.ctx.done(Result{inv.command(), summary,
                        {reading("timeout", "Timeout", timeout, Unit::Second, 3),
                         reading("pretimeout", "Pretimeout", pretimeout, Unit::Second, 3),
                         reading("interval", "Interval", interval, Unit::Second, 3),
                         reading("service_pid", "Service process", int64_t{getpid()})}});

    struct timespec wait;
    wait.tv_sec = static_cast<time_t>(interval);
    // The interval is split into whole seconds and nanoseconds: 2.5 s gives tv_sec 2 and tv_nsec
    // 500000000.
    wait.tv_nsec = static_cast<long>((interval - floor(interval)) * 1e9);
    int status = kExitOk;
    for (;;) {
        // A timeout returns -1 with EAGAIN and falls through to the trigger, as SIGUSR1 does;
        // either way the next wait is a full interval again. SIGTERM, SIGINT and SIGHUP leave the
        // loop.
        int sig = sigtimedwait(&signals, nullptr, &wait);
        if (sig < 0 && errno == EINTR)
            continue;
        if (sig > 0 && sig != SIGUSR1)
            break;  // told to stop
        if (auto tf = lib.eapi("watchdog", [] { return EApiWDogTrigger(); })) {
            status = inv.ctx.fail(*tf);
            break;
        }
    }
    // The watchdog is stopped after a failed trigger too. The lock is released only afterwards,
    // because wdSignal takes its disappearance as the sign that the stop is done.
    if (auto sf = lib.eapi("watchdog", [] { return EApiWDogStop(); }))
        status = inv.ctx.fail(*sf);
    close(lock);
    return status;
}

// Shared by trigger and stop. SIGUSR1 is only sent, with no wait for the service to act on it;
// SIGTERM is followed until the lock changes hands or is gone.
int wdSignal(Invocation &inv, int sig, const char *what)
{
    pid_t pid = servicePid();
    // The test for 0 must come first, as kill with process id 0 would signal the caller's whole
    // process group.
    if (pid == 0 || kill(pid, sig) != 0)
        return inv.ctx.fail(noService("watchdog"));
    if (sig == SIGTERM) {
        // Wait until the service has stopped the watchdog and let go of its lock.
        for (int i = 0; i < 500 && servicePid() == pid; ++i) {
            // 500 rounds of 10 ms make up the 5 s named in the failure below.
            struct timespec t = {0, 10 * 1000 * 1000};
            nanosleep(&t, nullptr);
        }
        if (servicePid() == pid) {
            Failure f = noService("watchdog");
            f.detail = "the service (process " + std::to_string(pid) + ") did not stop within 5 s";
            return inv.ctx.fail(f);
        }
    }
    return inv.ctx.done(Result{inv.command(), std::string("watchdog ") + what + " (service process " + std::to_string(pid) + ")",
                               {reading("service_pid", "Service process", int64_t{pid})}});
}

int wdTrigger(Invocation &inv) { return wdSignal(inv, SIGUSR1, "triggered"); }
int wdStop(Invocation &inv) { return wdSignal(inv, SIGTERM, "stopped"); }

}  // namespace

void watchdogRows(std::vector<Row> &rows)
{
    // This row has no handler; it only describes the group.
    rows.push_back({{"watchdog"}, "The watchdog", {}, nullptr});
    rows.push_back({{"watchdog", "info"}, "Show the watchdog's limits and whether a vorn service keeps it", {}, wdInfo});
    // The range and defaults in these texts repeat the ones wdStart applies, so change both
    // together.
    rows.push_back({{"watchdog", "start"},
                    "Start the watchdog and keep triggering it until vorn watchdog stop (runs in the foreground)",
                    {{"--timeout", "SECONDS", "Reset the board when not triggered for this long (1 to 127 s)"},
                     {"--pretimeout", "SECONDS", "Warn this long before the reset (default 0: no warning)"},
                     {"--interval", "SECONDS", "Trigger this often (default: half the timeout)"}},
                    wdStart});
    rows.push_back({{"watchdog", "trigger"}, "Make the running service trigger the watchdog now", {}, wdTrigger});
    rows.push_back({{"watchdog", "stop"}, "Make the running service stop the watchdog and end", {}, wdStop});
}

}  // namespace vorncli
