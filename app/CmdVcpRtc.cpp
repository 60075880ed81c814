// The vcprtc commands: get, set.
#include <stdlib.h>

#include "Commands.h"

namespace {

// Reads or sets the clock in one library call per command, with runCommand handling the library
// session around it. Both directions use the same field order: year, month, day, hour, minute,
// second, weekday. The weekday stays a plain number.
int word(char **argv, int n) { return atoi(argv[n - 1]); }

}  // namespace

int vcpRtcGet(int, char **)
{
    return runCommand("eApiVcpRtc", [&](bool &) -> uint32_t {
        uint32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, weekDay = 0;
        uint32_t status = VornVcpRtcTimeGet(&year, &month, &day, &hour, &minute, &second, &weekDay);
        if (failed(status))
            return status;
        resultLine("Year:%d, Month:%d, DayofMonth:%d, Hour:%d, Minute:%d, Second:%d, DayofWeek:%d\n",
                   static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                   static_cast<int>(minute), static_cast<int>(second), static_cast<int>(weekDay));
        return status;
    });
}

int vcpRtcSet(int, char **argv)
{
    return runCommand("eApiVcpRtc", [&](bool &) -> uint32_t {
        uint32_t values[7];
        // Words 4 to 10 fill values[0] to values[6], so the year is argv[3] and the weekday
        // argv[9].
        for (int i = 0; i < 7; ++i)
            values[i] = static_cast<uint32_t>(word(argv, 4 + i));
        return passOrError(
            VornVcpRtcTimeSet(values[0], values[1], values[2], values[3], values[4], values[5], values[6]));
    });
}
