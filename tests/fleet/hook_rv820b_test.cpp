// The system-shutdown hook on a simulated RV820B: run with each argument
// systemd-shutdown gives it, it tells the MCU (the chassis-control code the
// MCU received: 5 shutdown, 6 reboot); an MCU that fails once is told
// again; an MCU that never answers, or an MCU link that stays taken, holds
// it up only for its bounded attempts, and it always exits with 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "board.h"

using namespace vorntest;

namespace {

// The hook, cut off by an outer bound far beyond its own (status 124 then).
RunResult hook(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"timeout", "30", VORN_HOOK};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv);
}

long chassisCount() { return std::stol(simGet("mcu.chassis.count")); }

}  // namespace

TEST(ShutdownHook, TellsTheMcuOfEachShutdown)
{
    struct Case {
        std::vector<std::string> args;
        const char* code;  // the code the MCU received last, or nullptr: nothing sent
    };
    const std::vector<Case> cases = {
        {{"poweroff"}, "5"}, {{"reboot"}, "6"}, {{"halt"}, "5"}, {{"kexec"}, "6"},
        {{"suspend"}, nullptr}, {{}, nullptr}, {{"Poweroff"}, nullptr}, {{"poweroff; reboot"}, nullptr},
    };
    EXPECT_FALSE(exists("/run/lock/vornapi-mcu.lock"));
    for (const Case& c : cases) {
        ASSERT_TRUE(simSet("mcu.chassis.last", "-1"));
        long before = chassisCount();
        RunResult r = hook(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
        EXPECT_EQ(r.out + r.err, "") << what;
        EXPECT_EQ(simGet("mcu.chassis.last"), c.code ? c.code : "-1") << what;
        EXPECT_EQ(chassisCount() - before, c.code ? 1 : 0) << what;
    }
    // The MCU link made its lock file on the first exchange.
    EXPECT_TRUE(exists("/run/lock/vornapi-mcu.lock"));
}

TEST(ShutdownHook, BoundedWhateverTheMcuDoes)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> knobs;  // set before, cleared after
        bool told;                                               // the hook succeeded in the end
        long requests;                                           // requests the MCU took
    };
    const std::vector<Case> cases = {
        // Busy at the first status read: the second attempt tells it.
        {"busy once", {{"mcu.fault.busy", "1"}}, true, 2},
        // Never answers: three attempts, then the hook gives up.
        {"busy always", {{"mcu.fault.busy", "-1"}}, false, 3},
        {"works on each request for 3 s", {{"mcu.latency_ms", "3000"}}, false, 3},
        {"takes no request", {{"mcu.fault.nak.request", "-1"}}, false, 0},
    };
    for (const Case& c : cases) {
        for (const auto& [key, value] : c.knobs)
            ASSERT_TRUE(simSet(key, value)) << key;
        ASSERT_TRUE(simSet("mcu.chassis.last", "-1"));
        long before = chassisCount();
        RunResult r = hook({"poweroff"});
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, c.told ? "" : "vornapi-mcu-notify: the MCU was not told of the shutdown\n") << c.name;
        EXPECT_EQ(chassisCount() - before, c.requests) << c.name;
        if (c.requests > 0) {
            EXPECT_EQ(simGet("mcu.chassis.last"), "5") << c.name;
        }
        for (const auto& [key, value] : c.knobs)
            ASSERT_TRUE(simSet(key, "0")) << key;
    }

    // Another program holds the MCU link and never lets go: every attempt
    // waits for it until it is cut off, and nothing reaches the MCU.
    int fd = open("/run/lock/vornapi-mcu.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    long before = chassisCount();
    RunResult r = hook({"reboot"});
    close(fd);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "vornapi-mcu-notify: the MCU was not told of the reboot\n");
    EXPECT_EQ(chassisCount(), before);
    // The link free again: the next shutdown is told.
    EXPECT_EQ(hook({"reboot"}).status, 0);
    EXPECT_EQ(simGet("mcu.chassis.last"), "6");
}
