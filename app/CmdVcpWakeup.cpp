// The vcpwakeup commands: enable, disable, getenabledwakeuptype,
// getlastwakeupsource.
#include <stdlib.h>

#include "Commands.h"

namespace {

// Switches wakeup types on and off and reports the enabled types and the last source, each inside
// the library session opened by wakeupCommand. Type arguments are parsed in base 0, so the hex
// form printed by the queries can be typed back in.
uint32_t wakeupType(char **argv) { return static_cast<uint32_t>(strtol(argv[3], NULL, 0)); }

template <typename Op>
int wakeupCommand(Op op)
{
    return runCommand("eApiVcpWakeup", [&](bool &) -> uint32_t { return op(); });
}

}  // namespace

int vcpWakeupEnable(int, char **argv)
{
    return wakeupCommand([&] { return passOrError(VornVcpWakeupTypeEnable(wakeupType(argv))); });
}

int vcpWakeupDisable(int, char **argv)
{
    return wakeupCommand([&] { return passOrError(VornVcpWakeupTypeDisable(wakeupType(argv))); });
}

int vcpWakeupGetEnabledWakeupType(int, char **)
{
    return wakeupCommand([] {
        uint32_t types = 0;
        uint32_t status = VornVcpGetEnabledWakeupTypes(&types);
        if (!failed(status))
            resultLine("WakeupType:0x%02x\n", types);
        return status;
    });
}

int vcpWakeupGetLastWakeupSource(int, char **)
{
    return wakeupCommand([] {
        uint32_t source = 0;
        uint32_t status = VornVcpGetLastWakeupSource(&source);
        if (!failed(status))
            resultLine("WakeupSource:0x%02x\n", source);
        return status;
    });
}
