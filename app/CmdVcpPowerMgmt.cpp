// The vcppowermgmt commands: setlbpthreshold, getlbpthreshold,
// seteventdelay, geteventdelay.
#include <stdio.h>
#include <stdlib.h>

#include "Commands.h"

namespace {

// Gets and sets the low battery threshold and the event delays, with powerCommand placing each
// library call inside an initialised session. Event types and delays go through this helper, whose
// base 0 accepts 16 and 0x10 alike; the voltage is parsed separately because it has a fraction.
uint32_t number(char **argv, int n) { return static_cast<uint32_t>(strtol(argv[n - 1], NULL, 0)); }

template <typename Op>
int powerCommand(Op op)
{
    return runCommand("eApiVcpPowerMgmt", [&](bool &) -> uint32_t { return op(); });
}

}  // namespace

int vcpPowerSetLbpThreshold(int, char **argv)
{
    return powerCommand([&] {
        // atof gives 0 for text that is not a number, and that 0 would be passed on as the
        // threshold.
        float voltage = static_cast<float>(atof(argv[3]));
        LOG_FILE("eApiVcpPowerMgmt() %s, Voltage:%f\n", argv[2], static_cast<double>(voltage));
        return passOrError(VornVcpPowerMgmtSetLowBatteryProtectionThreshold(voltage));
    });
}

int vcpPowerGetLbpThreshold(int, char **)
{
    return powerCommand([] {
        float voltage = 0;
        uint32_t status = VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&voltage);
        if (!failed(status))
            resultLine("Voltage:%f\n", static_cast<double>(voltage));
        return status;
    });
}

int vcpPowerSetEventDelay(int, char **argv)
{
    return powerCommand([&] {
        return passOrError(VornVcpPowerMgmtSetEventDelay(number(argv, 4), number(argv, 5)));
    });
}

int vcpPowerGetEventDelay(int, char **argv)
{
    return powerCommand([&] {
        // Kept in a local because the same value is needed for the query and for the log line.
        const uint32_t type = number(argv, 4);
        uint32_t seconds = 0;
        uint32_t status = VornVcpPowerMgmtGetEventDelay(type, &seconds);
        if (status != EAPI_STATUS_SUCCESS) {
            parseErrorCode(status);
        } else {
            LOG_FILE("EventType:0x%02x\n", type);  // the log only
            // The seconds do not reach the log here, and the event type does not reach standard
            // output.
            printf("Seconds:%d\n", static_cast<int>(seconds));  // standard output only
        }
        return status;
    });
}
