// The system-shutdown hook on a simulated RG640C, a board without the MCU:
// vorn says the board has none, the hook sends nothing, says nothing and
// exits with 0 at once, whatever the argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board.h"

using namespace vorntest;

TEST(ShutdownHook, DoesNothingWithoutTheMcu)
{
    for (const char* arg : {"poweroff", "halt", "reboot", "kexec", "suspend"}) {
        RunResult r = run({"timeout", "30", VORN_HOOK, arg});
        EXPECT_EQ(r.status, 0) << arg << "\n" << r.err;
        EXPECT_EQ(r.out + r.err, "") << arg;
    }
    // No MCU exchange was even tried: the MCU link makes its lock file at
    // the first one (as the RV820B's test sees).
    EXPECT_FALSE(exists("/run/lock/vornapi-mcu.lock"));
    // vorn itself says why.
    RunResult v = run({VORN_EXE, "mcu", "notify", "shutdown"});
    EXPECT_EQ(v.status, 3);
    EXPECT_NE(v.err.find("not on this board"), std::string::npos) << v.err;
}
