// MCU interface of the MCU's real-time clock (netfn 0x0A, commands 0x48 and 0x49).
// Clock format, 6 bytes: year - 2000 (BCD); day of week in bits 7-5 with the
// BCD month in bits 4-0; day, hour, minute and second in BCD.
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

constexpr vorn::McuCommand kGetTime{0x0A, 0x48, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x0A 0x48"};
constexpr vorn::McuCommand kSetTime{0x0A, 0x49, "/usr/sbin/i2ctransfer -y 3 w10@0x10 0x02 0x08 0x0A 0x49"};

uint8_t toBcd(int v) { return static_cast<uint8_t>(16 * (v / 10) + v % 10); }

// Prints "<func>: <what> is invalid: <shown>" when value is outside lo..hi
// (unsigned comparison, so negative values fail).
bool inRange(const char *func, const char *what, int value, unsigned lo, unsigned hi, int shown)
{
    unsigned u = static_cast<unsigned>(value);
    if (u >= lo && u <= hi)
        return true;
    printf("%s: %s is invalid: %d\n", func, what, shown);
    return false;
}

bool inRange(const char *func, const char *what, int value, unsigned lo, unsigned hi)
{
    return inRange(func, what, value, lo, hi, value);
}

}  // namespace

extern "C" {

int mcui_get_rtc_time(mcui_real_time_t *time)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetTime, nullptr, 0, &reply, 10);
    if (ret < 0)
        return ret;
    const uint8_t *b = &reply.bytes[4];
    time->year = 2000 + 10 * (b[0] >> 4) + (b[0] & 0x0F);
    time->week_day = b[1] >> 5;
    if (time->week_day == 0)
        printf("%s: week_day is forbidden\n", "mcui_get_rtc_time");
    time->month = (b[1] & 0x0F) + ((b[1] & 0x10) ? 10 : 0);
    time->day = 10 * ((b[2] >> 4) & 0x03) + (b[2] & 0x0F);
    time->hour = 10 * ((b[3] >> 4) & 0x03) + (b[3] & 0x0F);
    time->minute = 10 * ((b[4] >> 4) & 0x07) + (b[4] & 0x0F);
    time->second = 10 * ((b[5] >> 4) & 0x07) + (b[5] & 0x0F);
    return ret;
}

int mcui_set_rtc_time(mcui_real_time_t *time)
{
    const char *const func = "mcui_set_rtc_time";
    if (!inRange(func, "year", time->year - 2000, 0, 99, time->year) || !inRange(func, "month", time->month, 1, 12) ||
        !inRange(func, "day", time->day, 1, 31) || !inRange(func, "hour", time->hour, 0, 23) ||
        !inRange(func, "minute", time->minute, 0, 59) || !inRange(func, "second", time->second, 0, 59) ||
        !inRange(func, "week_day", time->week_day, 1, 7))
        return MCU_LINK_BAD_ARG;
    const uint8_t data[] = {toBcd(time->year - 2000),
                            static_cast<uint8_t>(32 * time->week_day + toBcd(time->month)),
                            toBcd(time->day),
                            toBcd(time->hour),
                            toBcd(time->minute),
                            toBcd(time->second)};
    vorn::McuReply reply;
    return vorn::mcuExchange(kSetTime, data, 6, &reply);
}

}  // extern "C"
