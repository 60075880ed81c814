// The MCU's real-time clock (netfn 0x0A, commands 0x48 read and 0x49 set).
//
// mcu.rtc holds "YYYY-MM-DD hh:mm:ss", optionally " wN" (day of week 1-7,
// Monday = 1; computed from the date when absent; 0, which no clock set can
// store, is kept and reported as it is) and " @S" (the board's
// wall clock in seconds when that time was current). With mcu.rtc.run = 1
// the clock runs on from there with the board's wall clock (host time plus
// board.clock_offset_ms); a value without "@" starts running at the next
// access. With mcu.rtc.run = 0 the clock stands still at the stored value.
#include "mcu_commands.h"

#include "board.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vornsim::mcu {
namespace {

// A BCD byte under `mask`, or -1 when a digit is not decimal.
int fromBcd(uint8_t b, uint8_t mask)
{
    b &= mask;
    if ((b & 0x0F) > 9 || (b >> 4) > 9)
        return -1;
    return (b >> 4) * 10 + (b & 0x0F);
}

struct RtcTime {
    int year = 2024, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int wday = -1;  // -1: from the date
    std::optional<long long> at;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

int isoWeekday(long long days) { return static_cast<int>(((days % 7) + 7 + 3) % 7) + 1; }

int daysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

long long boardSeconds(const StateStore& s) { return boardNowMs(s) / 1000; }

std::optional<RtcTime> parseRtc(const std::string& v)
{
    RtcTime t;
    int used = 0;
    if (std::sscanf(v.c_str(), "%d-%d-%d %d:%d:%d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                    &used) != 6)
        return std::nullopt;
    if (t.year < 2000 || t.year > 2099 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 ||
        t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    const char* p = v.c_str() + used;
    while (*p) {
        int n = 0;
        long long at = 0;
        if (std::sscanf(p, " w%d%n", &t.wday, &n) == 1 && n > 0 && t.wday >= 0 && t.wday <= 7)
            p += n;
        else if (std::sscanf(p, " @%lld%n", &at, &n) == 1 && n > 0) {
            t.at = at;
            p += n;
        } else if (*p == ' ')
            ++p;
        else
            return std::nullopt;
    }
    return t;
}

std::string formatRtc(const RtcTime& t)
{
    char buf[96];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d w%d", t.year, t.month, t.day, t.hour,
                          t.minute, t.second, t.wday);
    if (t.at)
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), " @%lld", *t.at);
    return buf;
}

RtcTime currentRtc(StateStore& s)
{
    RtcTime t = parseRtc(s.get("mcu.rtc")).value_or(RtcTime{});
    const long long days = daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    if (t.wday < 0)
        t.wday = isoWeekday(days);
    if (s.getInt("mcu.rtc.run") == 0)
        return t;
    const long long now = boardSeconds(s);
    if (!t.at) {
        t.at = now;
        s.set("mcu.rtc", formatRtc(t));
        return t;
    }
    const long long elapsed = std::max(0LL, now - *t.at);
    const long long secs = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second + elapsed;
    const long long newDays = secs / 86400;
    RtcTime r = t;
    civilFromDays(newDays, r.year, r.month, r.day);
    r.year = 2000 + (r.year - 2000) % 100;
    r.hour = static_cast<int>(secs % 86400 / 3600);
    r.minute = static_cast<int>(secs % 3600 / 60);
    r.second = static_cast<int>(secs % 60);
    if (t.wday != 0)
        r.wday = static_cast<int>((t.wday - 1 + (newDays - days)) % 7) + 1;
    return r;
}

Reply getRtc(StateStore& s, Data)
{
    const RtcTime t = currentRtc(s);
    return ok({bcd(t.year - 2000), static_cast<uint8_t>(t.wday << 5 | bcd(t.month)), bcd(t.day), bcd(t.hour),
               bcd(t.minute), bcd(t.second)});
}

Reply setRtc(StateStore& s, Data d)
{
    RtcTime t;
    t.year = fromBcd(d[0], 0xFF);
    t.wday = d[1] >> 5;
    t.month = fromBcd(d[1], 0x1F);
    t.day = fromBcd(d[2], 0x3F);
    t.hour = fromBcd(d[3], 0x3F);
    t.minute = fromBcd(d[4], 0x7F);
    t.second = fromBcd(d[5], 0x7F);
    if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59 || t.wday < 1 || t.wday > 7)
        return fail(kCcInvalidData);
    t.year += 2000;
    if (t.day > daysInMonth(t.year, t.month))
        return fail(kCcInvalidData);
    if (s.getInt("mcu.rtc.run") != 0)
        t.at = boardSeconds(s);
    s.set("mcu.rtc", formatRtc(t));
    return ok();
}

constexpr Command kCommands[] = {
    {0x0A, 0x48, 0, getRtc},
    {0x0A, 0x49, 6, setRtc},
};

std::vector<KnobInfo> peripheralKnobs()
{
    return {
        {"mcu.rtc", "2024-01-01 00:00:00",
         "MCU clock: YYYY-MM-DD hh:mm:ss [wN day of week, Monday=1] [@board seconds when current]"},
        {"mcu.rtc.run", "1", "1: the MCU clock runs with the board's wall clock; 0: it stands still"},
    };
}

}  // namespace

constexpr Peripheral kClock{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
