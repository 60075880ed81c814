// The MCU link lock against a holder that never lets go, and against a
// symbolic link put in its place. On the library objects, on a simulated
// RV820B.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <vornapi/vornapi.h>

#include "board.h"
#include "mcui.h"
#include "mcui_gsensor.h"
#include "protocol.h"

using namespace vorntest;

namespace {

// What a call made in a child process gave: its result, what it printed
// on standard output, and whether the child ended by itself.
struct ChildCall {
    pid_t pid = -1;
    int out = -1;   // read end of the child's standard output
    int res = -1;   // read end of the result
    bool ended = false;
    long result = 0;
    std::string printed;
};

// Starts `call` in a child; the child gives up (and counts as not ended)
// after `guard` seconds, so a call that waits for ever cannot hang the test.
ChildCall startCall(const std::function<long()> &call, unsigned guard = 60)
{
    int out[2], res[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(res), 0);
    ChildCall c;
    c.pid = fork();
    if (c.pid == 0) {
        alarm(guard);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        close(res[0]);
        long r = call();
        fflush(stdout);
        (void)!write(res[1], &r, sizeof r);
        _exit(0);
    }
    close(out[1]);
    close(res[1]);
    c.out = out[0];
    c.res = res[0];
    return c;
}

void finish(ChildCall &c)
{
    char buf[512];
    ssize_t n;
    while ((n = read(c.out, buf, sizeof buf)) > 0)
        c.printed.append(buf, static_cast<size_t>(n));
    c.ended = read(c.res, &c.result, sizeof c.result) == static_cast<ssize_t>(sizeof c.result);
    close(c.out);
    close(c.res);
    int st = 0;
    waitpid(c.pid, &st, 0);
    c.ended = c.ended && WIFEXITED(st);
}

bool holds(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(McuLinkLockWait, HolderThatNeverLetsGoFailsTheExchangesAfterABoundedWait)
{
    // This process holds the lock; the calls run in children.
    int holder = open(MCU_LINK_LOCK_FILE, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    enableLibraryLog();

    struct Case {
        const char *what;
        std::function<long()> call;
        long result;
        std::vector<std::string> printed;  // lines besides the lock's own
    };
    std::vector<Case> cases = {
        {"power management through the library",
         [] {
             float v = 0;
             EApiLibInitialize();
             long r = VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&v);
             EApiLibUnInitialize();
             return r;
         },
         static_cast<long>(EAPI_STATUS_ERROR), {}},
        {"standard exchange", [] { float v = 0; return static_cast<long>(mcui_pm_get_lbp_threshold(&v)); },
         MCU_LINK_CMD_FAILED, {}},
        {"accelerometer register write", [] { return static_cast<long>(mcui_gsensor_enable()); },
         ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL, {"ERROR on gsensor enable; ret:-2"}},
        {"accelerometer block read",
         [] {
             unsigned char *data = nullptr;
             long r = mcui_gsensor_read_registers(&data, 1, "0x0F", 50);
             free(data);
             return r;
         },
         MCU_LINK_CMD_FAILED, {}},
    };
    // All at once: each waits the same bounded time.
    std::vector<ChildCall> calls;
    for (const Case &c : cases)
        calls.push_back(startCall(c.call));
    for (ChildCall &c : calls)
        finish(c);
    close(holder);

    const std::string lockLine = "mcu_link_lock: /run/lock/vornapi-mcu.lock is held elsewhere; gave up after " +
                                 std::to_string(MCU_LINK_LOCK_WAIT_S) + " s";
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(calls[i].ended) << "still waiting for the lock after a minute";
        EXPECT_EQ(calls[i].result, cases[i].result);
        EXPECT_TRUE(holds(calls[i].printed, lockLine + "\n")) << calls[i].printed;
        for (const std::string &l : cases[i].printed)
            EXPECT_TRUE(holds(calls[i].printed, l + "\n")) << calls[i].printed;
    }
    // The library log names the lock too, and the failure reaches the caller
    // as the family's usual error.
    auto log = normaliseLines(libLogLines());
    for (const std::string &want :
         {"mcu_link_lock() ERROR /run/lock/vornapi-mcu.lock is held elsewhere; gave up after " +
              std::to_string(MCU_LINK_LOCK_WAIT_S) + " s",
          std::string("vornVcpPMGetLBPThres() ERROR ret_mcui_err: -2"),
          reportLine('E', "lib/lib/EApiEmulVcpPowerMgmt", "EApiVcpPMGetLBPThresEmul", "ERROR", "")})
        EXPECT_NE(std::find(log.begin(), log.end(), want), log.end()) << want;

    // Let go, and the next exchange goes through.
    float v = 0;
    EXPECT_EQ(mcui_pm_get_lbp_threshold(&v), 0);
}

TEST(McuLinkLockWait, SymbolicLinkInPlaceOfTheLockIsNotFollowed)
{
    // A link to a file of someone else's: neither made open to all nor
    // locked; one to a name that is not there: nothing is created.
    const std::string target = "/run/lock/not-the-lock";
    const std::string missing = "/run/lock/no-such-file";
    writeFile(target, "mine\n");
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    for (const std::string &to : {target, missing}) {
        SCOPED_TRACE(to);
        removeFile(MCU_LINK_LOCK_FILE);
        ASSERT_EQ(symlink(to.c_str(), MCU_LINK_LOCK_FILE), 0);
        ChildCall c = startCall([] { float v = 0; return static_cast<long>(mcui_pm_get_lbp_threshold(&v)); });
        finish(c);
        ASSERT_TRUE(c.ended);
        EXPECT_EQ(c.result, 0);  // the exchange goes on without the lock
        EXPECT_TRUE(holds(c.printed, "mcu_link_lock: /run/lock/vornapi-mcu.lock is a symbolic link, not followed; "
                                     "going on without the lock\n"))
            << c.printed;
    }
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readFile(target), "mine\n");
    EXPECT_FALSE(exists(missing));
    removeFile(MCU_LINK_LOCK_FILE);
    removeFile(target);
}
