// The RV820B's MCU: its identity and the shutdown and reboot notices
// (mcu), its real-time clock (rtc), power management with the DC input
// (power) and the sensor records (sensors). Exported functions where the
// library has them, the MCU interface layer for the rest.
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

#include "collect.h"
#include "mcui.h"
#include "parse.h"

namespace vorncli {

// ---------------------------------------------------------------- mcu

Part collectMcu(Library &lib, const Want &want)
{
    // An absent part is returned at once, before any library call. The other collectors in this
    // file begin the same way.
    Part p = mcuPart(lib, "mcu", "MCU");
    if (p.state == PartState::Absent)
        return p;
    if (want("firmware_version")) {
        // Zeroed, so a version shorter than the buffer is followed by a terminator when it is made
        // into a string.
        char version[16] = {};
        auto f = lib.mcu("firmware version", [&] { return mcui_firmware_get_version(version); });
        put(p, readOr(f, "firmware_version", "Firmware version", Unit::None,
                      [&] { return reading("firmware_version", "Firmware version", std::string(version)); }));
    }
    const char *ids[] = {"device_id", "device_revision", "manufacturer_id", "product_id"};
    bool anyId = false;
    // The four ids come from one library call, which is made once if at least one of them is
    // wanted.
    for (const char *n : ids)
        anyId = anyId || want(n);
    if (anyId) {
        mcui_device_id id = {};
        auto f = lib.mcu("device identity", [&] { return get_device_id(&id); });
        // Uses the outcome of the shared call, so a failure is reported for each id that was asked
        // for and for no other.
        auto num = [&](const char *name, const char *label, int v) {
            if (want(name))
                put(p, readOr(f, name, label, Unit::None, [&] { return reading(name, label, int64_t{v}); }));
        };
        num("device_id", "Device id", id.device_id);
        num("device_revision", "Device revision", id.device_revision);
        num("manufacturer_id", "Manufacturer id", id.manufacture_id);
        num("product_id", "Product id", id.product_id);
    }
    return p;
}

namespace {

int mcuVersion(Invocation &inv) { return inv.ctx.showPart("mcu", collectMcu(inv.ctx.lib)); }

int mcuNotify(Invocation &inv)
{
    // The numbers only tell the two words apart in this function. The library is given a call of
    // its own for each event, not the number.
    int what = parseWord(inv, "EVENT", inv.text("EVENT"), {{"shutdown", 5}, {"reboot", 6}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("mcu"))
        return inv.ctx.fail(*absent);
    const char *name = what == 5 ? "shutdown" : "reboot";
    auto f = lib.mcu(std::string("mcu notify ") + name,
                     [&] { return what == 5 ? mcui_notify_shutdown() : mcui_notify_reboot(); });
    Result r{inv.command(), std::string("MCU notified of the ") + name, {reading("notice", "Notice", std::string(name))}};
    // The result is built whatever the outcome; act gets it together with the failure, if any.
    return act(inv.ctx, f, r);
}

// Must hold the same words as the table in mcuNotify. The nullptr marks the end.
const char *const kNotices[] = {"shutdown", "reboot", nullptr};

// ---------------------------------------------------------------- rtc

const char *const kWeekdays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// Prints the fields as they are, without checking them, so a clock that was never set shows its
// raw contents. The Z is fixed because the clock is kept in UTC.
std::string isoTime(const mcui_real_time_t &t)
{
    char text[48];
    snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
             t.second);
    return text;
}

// struct tm counts years from 1900 and months from 0, the MCU clock takes them as written: 124 and
// 1 become 2024 and 2. The weekday is copied and not worked out from the date, so the caller's tm
// must have tm_wday filled in, as gmtime_r does.
mcui_real_time_t fromTm(const struct tm &tm)
{
    mcui_real_time_t t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.week_day = tm.tm_wday == 0 ? 7 : tm.tm_wday;  // Monday = 1 ... Sunday = 7
    return t;
}

}  // namespace

Part collectRtc(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "rtc", "MCU clock");
    if (p.state == PartState::Absent)
        return p;
    mcui_real_time_t t = {};
    // One read serves all three readings, so the time, the weekday and the offset belong to the
    // same moment.
    auto f = lib.mcu("rtc", [&] { return mcui_get_rtc_time(&t); });
    // Taken directly after the clock read, so that the offset holds as little of the delay between
    // the two as possible.
    time_t system = time(nullptr);
    if (want("time"))
        put(p, readOr(f, "time", "Time (UTC)", Unit::None, [&] { return reading("time", "Time (UTC)", isoTime(t)); }));
    if (want("weekday"))
        put(p, readOr(f, "weekday", "Day of week", Unit::None, [&] {
                // The check keeps the index inside kWeekdays, where 1 is monday and 7 is sunday.
                // Any other number gives a reading without a value.
                return reading("weekday", "Day of week",
                               t.week_day >= 1 && t.week_day <= 7 ? Value(std::string(kWeekdays[t.week_day - 1]))
                                                                  : Value());
            }));
    if (want("offset"))
        put(p, readOr(f, "offset", "Ahead of the system clock", Unit::Second, [&] {
                // The offset is only given for a date that exists. timegm does not reject a bad
                // one but carries it over: 30 February 2023 becomes 2 March. Converting back and
                // comparing day and month shows that.
                struct tm tm = {};
                tm.tm_year = t.year - 1900;
                tm.tm_mon = t.month - 1;
                tm.tm_mday = t.day;
                tm.tm_hour = t.hour;
                tm.tm_min = t.minute;
                tm.tm_sec = t.second;
                // timegm reads the fields as UTC; mktime would apply the local time zone and shift
                // the offset by it.
                time_t rtc = timegm(&tm);
                struct tm back;
                gmtime_r(&rtc, &back);
                // The time of day is tested by itself because a carry there need not change the
                // date: 10:60 becomes 11:00 on the same day.
                bool valid = back.tm_mday == t.day && back.tm_mon == t.month - 1 && t.hour < 24 && t.minute < 60 &&
                             t.second < 60;
                // Positive when the MCU clock is ahead: 12:00:05 against a system time of 12:00:02
                // gives 3.
                return reading("offset", "Ahead of the system clock",
                               valid ? Value(static_cast<int64_t>(rtc - system)) : Value(), Unit::Second);
            }));
    return p;
}

namespace {

int rtcGet(Invocation &inv) { return inv.ctx.showPart("rtc", collectRtc(inv.ctx.lib)); }

// Both rtc set and rtc sync end here. The tm must be in UTC, and how is added to the end of the
// message.
int rtcWrite(Invocation &inv, const struct tm &tm, const std::string &how)
{
    // Tested on the tm before it is converted: tm_year 100 to 199 passes.
    if (tm.tm_year + 1900 < 2000 || tm.tm_year + 1900 > 2099)
        inv.bad("the MCU clock holds the years 2000 to 2099");
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("rtc"))
        return inv.ctx.fail(*absent);
    mcui_real_time_t t = fromTm(tm);
    auto f = lib.mcu("rtc", [&] { return mcui_set_rtc_time(&t); });
    // Shows the time that was sent; the clock is not read back.
    Result r{inv.command(), "MCU clock set to " + isoTime(t) + how, {reading("time", "Time (UTC)", isoTime(t))}};
    return act(inv.ctx, f, r);
}

int rtcSet(Invocation &inv) { return rtcWrite(inv, parseTime(inv, "TIME", inv.text("TIME")), ""); }

int rtcSync(Invocation &inv)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    // The clock holds whole seconds: wait for the next one to begin.
    if (tv.tv_usec > 0) {
        // At 250000 µs into the second this waits 750000000 ns. The test for a value above 0 also
        // keeps tv_nsec below 1000000000, the limit nanosleep accepts: 0 µs would give exactly
        // that number.
        struct timespec rest = {0, (1000000 - tv.tv_usec) * 1000L};
        nanosleep(&rest, nullptr);
        // Read again because the wait has moved the time into the next second; the first reading
        // would set the clock a second behind.
        gettimeofday(&tv, nullptr);
    }
    time_t now = tv.tv_sec;
    struct tm tm;
    // Gives UTC, which the MCU clock holds, and fills in the weekday that fromTm copies.
    gmtime_r(&now, &tm);
    return rtcWrite(inv, tm, " from the system clock");
}

}  // namespace

// ---------------------------------------------------------------- power

namespace {

// The sensor record of sensor `number` in the MCU interface layer's table,
// when the conversion can use it.
const mcui_sdr *usableRecord(int number)
{
    // The first record with the number decides: if the conversion cannot use it, the search ends
    // with a null pointer and no later record is tried. The table is the library's own, so the
    // pointer shows whatever it holds at the time of use.
    for (const mcui_sdr &s : sensor) {
        if (s.sensor_number != number)
            continue;
        // The top two bits give the number format: 0x80 gives 2 and is accepted, 0x40 gives 1 and
        // is not. In IPMI, 0 is unsigned and 2 is two's complement. A record with a linearization
        // other than 0 is turned down as well.
        int format = (s.sensor_unit_1 >> 6) & 3;
        if (s.linearization != 0 || format == 1 || format == 3)
            return nullptr;
        return &s;
    }
    return nullptr;
}

// For a read that reported success but has no record to back its value. The error is made here and
// does not come from the library.
Failure noRecord(const std::string &subject)
{
    return Failure::of(EAPI_STATUS_ERROR, subject, "the MCU has no usable sensor record for it");
}

// IPMI sensor unit type codes (sensor units 2 of a record).
Unit ipmiUnit(int code)
{
    // A code not listed gives a reading without a unit, not a failure.
    switch (code) {
    case 1: return Unit::Celsius;
    case 2: return Unit::Fahrenheit;
    case 3: return Unit::Kelvin;
    case 4: return Unit::Volt;
    case 5: return Unit::Ampere;
    case 6: return Unit::Watt;
    case 18: return Unit::Rpm;
    case 19: return Unit::Hertz;
    default: return Unit::None;
    }
}

// Decimals that show one step of the record: 10^K2 (bits 7-4 of exp).
int recordDecimals(const mcui_sdr &s)
{
    // K2 is a signed four-bit number. With exp 0xE0 the bits are 14, which less 16 is -2, so a
    // step is a hundredth and two decimals are shown. With 0x10 it is 1, and no decimals are
    // needed.
    int k2 = (s.exp >> 4) & 0x0F;
    if (k2 & 0x08)
        k2 -= 16;
    return k2 < 0 ? -k2 : 0;
}

}  // namespace

Part collectPower(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "power", "Power");
    if (p.state == PartState::Absent)
        return p;
    if (want("dc_in")) {
        long mv = 0;
        auto f = lib.mcu("DC input", [&] { return mcui_sensor_read_dc_in(&mv); });
        // A successful call is not enough: without a usable record for sensor 4 the value is
        // replaced by a failure. A failure from the call itself is kept, as it says more.
        if (!f && !usableRecord(4))
            f = noRecord("DC input");
        put(p, readOr(f, "dc_in", "DC input", Unit::Volt,
                      [&] { return reading("dc_in", "DC input", static_cast<double>(mv) / 1000.0, Unit::Volt, 2); }));
    }
    struct Delay {
        const char *name;
        const char *label;
        uint32_t event;
    };
    // Each delay has its own call and its own outcome, so one can fail while the other is shown.
    for (const Delay &d : {Delay{"power_on_delay", "Power-on delay", VCP_POWER_MGMT_EVENT_POWER_ON},
                           Delay{"power_off_delay", "Power-off delay", VCP_POWER_MGMT_EVENT_POWER_OFF}}) {
        if (!want(d.name))
            continue;
        uint32_t seconds = 0;
        // The std::string makes this compare the text; two plain char pointers would compare
        // addresses.
        auto f = lib.eapi(d.name == std::string("power_on_delay") ? "power-on delay" : "power-off delay",
                          [&] { return VornVcpPowerMgmtGetEventDelay(d.event, &seconds); });
        put(p, readOr(f, d.name, d.label, Unit::Second,
                      [&] { return reading(d.name, d.label, int64_t{seconds}, Unit::Second); }));
    }
    if (want("low_battery_threshold")) {
        float volts = 0;
        auto f = lib.eapi("low-battery threshold",
                          [&] { return VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&volts); });
        put(p, readOr(f, "low_battery_threshold", "Low-battery threshold", Unit::Volt, [&] {
                // Millivolts on the MCU: three decimals are exact.
                double v = round(static_cast<double>(volts) * 1000.0) / 1000.0;
                // The float is not exact in decimal: 11.1 arrives as about 11.10000038. Times 1000
                // and rounded it is 11100, which gives 11.1 again.
                return reading("low_battery_threshold", "Low-battery threshold", v, Unit::Volt, 3);
            }));
    }
    return p;
}

namespace {

int powerGet(Invocation &inv) { return inv.ctx.showPart("power", collectPower(inv.ctx.lib)); }

int powerSet(Invocation &inv)
{
    // Unlike the gsensor alarm command, this one does not show the settings when no option is
    // given; power get does that.
    if (!inv.has("--on-delay") && !inv.has("--off-delay") && !inv.has("--low-battery"))
        inv.bad("give --on-delay, --off-delay or --low-battery");
    // The MCU counts the delays in 10 ms in 32 bits, the threshold in mV in 16 bits.
    const double maxDelay = 42949672;
    std::vector<Reading> set;
    std::string summary;
    struct Delay {
        const char *option;
        const char *name;
        const char *label;
        uint32_t event;
    };
    // Delays are collected here first, so that all options are parsed and checked before the first
    // one is written.
    std::vector<std::pair<Delay, uint32_t>> delays;
    for (const Delay &d : {Delay{"--on-delay", "power_on_delay", "power-on delay", VCP_POWER_MGMT_EVENT_POWER_ON},
                           Delay{"--off-delay", "power_off_delay", "power-off delay", VCP_POWER_MGMT_EVENT_POWER_OFF}}) {
        if (!inv.has(d.option))
            continue;
        // The limit is the largest whole number of seconds that fits: 42949672 s is 4294967200
        // units of 10 ms, and one second more would pass the 32-bit maximum of 4294967295.
        double s = parseAmount(inv, d.option, inv.text(d.option), Unit::Second, 0, maxDelay);
        // An amount with a unit is checked after conversion: 2min is 120 and passes, 1.5 is
        // refused.
        if (s != floor(s))
            inv.bad(std::string(d.option) + ": the MCU takes whole seconds");
        delays.emplace_back(d, static_cast<uint32_t>(s));
    }
    // Optional, so that a threshold of 0 V counts as given and differs from no option at all.
    std::optional<double> volts;
    // 65.535 V is 65535 mV, the largest number 16 bits hold.
    if (inv.has("--low-battery"))
        volts = parseAmount(inv, "--low-battery", inv.text("--low-battery"), Unit::Volt, 0, 65.535);

    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("power"))
        return inv.ctx.fail(*absent);
    // Writes one delay at a time, on-delay first, and returns at the first failure. The summary is
    // printed only when all the writes went through.
    for (const auto &delay : delays) {
        const auto &d = delay.first;
        const uint32_t seconds = delay.second;
        auto f = lib.eapi(d.label, [&] { return VornVcpPowerMgmtSetEventDelay(d.event, seconds); });
        if (f)
            return inv.ctx.fail(*f);
        set.push_back(reading(d.name, d.label, int64_t{seconds}, Unit::Second));
        // Pieces are joined with a comma: "power-on delay set to 30 s, power-off delay set to 5
        // s".
        summary += (summary.empty() ? "" : ", ") + std::string(d.label) + " set to " + std::to_string(seconds) + " s";
    }
    if (volts) {
        auto f = lib.eapi("low-battery threshold",
                          [&] { return VornVcpPowerMgmtSetLowBatteryProtectionThreshold(static_cast<float>(*volts)); });
        if (f)
            return inv.ctx.fail(*f);
        set.push_back(reading("low_battery_threshold", "low-battery threshold", *volts, Unit::Volt, 3));
        char text[64];
        snprintf(text, sizeof text, "low-battery threshold set to %.3f V", *volts);
        summary += (summary.empty() ? "" : ", ") + std::string(text);
    }
    return inv.ctx.done(Result{inv.command(), summary, set});
}

}  // namespace

// ---------------------------------------------------------------- sensors

Part collectSensors(Library &lib, const Want &)
{
    // The selection is not used here: the part always holds the sensors with all their readings.
    Part p = mcuPart(lib, "sensors", "Sensors");
    if (p.state == PartState::Absent)
        return p;
    Collection c{"sensors", "sensor", "Sensor", "Sensors", {}};
    // Loads the records into the table that is copied below and that usableRecord searches, so it
    // has to come before both.
    auto f = lib.mcu("sensor records", [] { return mcui_sdr_init(); });
    if (f) {
        p.noteFailure(*f);
        // The empty collection is still added, so the part keeps its sensors entry next to the
        // failure.
        p.collections.push_back(std::move(c));
        return p;
    }
    // The table as the records left it: the readings may refresh it.
    mcui_sdr records[MCUI_SDR_SLOTS];
    // The loop runs over this copy, so a refresh of the table during a reading cannot change the
    // records being walked through.
    memcpy(records, sensor, sizeof records);
    for (const mcui_sdr &s : records) {
        // Only sensors numbered 1 to 4 are listed; a slot with number 0 is passed over.
        if (s.sensor_number < 1 || s.sensor_number > 4)
            continue;
        // The name is copied into a zeroed buffer so that it ends in a terminator even when it
        // fills its field. The buffer must stay at least one byte longer than sensor_name.
        char name[17] = {};
        memcpy(name, s.sensor_name, sizeof s.sensor_name);
        Item it{std::string(name), {}};
        std::string subject = std::string("sensor ") + name;
        put(p, it, reading("number", "Number", int64_t{s.sensor_number}));
        double value = 0;
        auto rf = lib.mcu(subject, [&] { return mcui_get_sensor_reading(s.sensor_number, &value); });
        // Looked up in the library's table after the reading, not in the copy, so it is the record
        // as it stands once the reading is done.
        const mcui_sdr *rec = rf ? nullptr : usableRecord(s.sensor_number);
        if (!rf && !rec)
            rf = noRecord(subject);
        // Worked out before the outcome matters, so a failed reading still carries its unit.
        Unit unit = ipmiUnit(s.sensor_unit_2);
        // rec is null whenever rf holds a failure, so this relies on readOr calling the function
        // only when there is none.
        put(p, it, readOr(rf, "reading", "Reading", unit,
                          [&] { return reading("reading", "Reading", value, unit, recordDecimals(*rec)); }));
        c.items.push_back(std::move(it));
    }
    p.collections.push_back(std::move(c));
    return p;
}

namespace {

int sensorsShow(Invocation &inv) { return inv.ctx.showPart("sensors", collectSensors(inv.ctx.lib)); }

}  // namespace

void mcuRows(std::vector<Row> &rows)
{
    // The rows for mcu, rtc and power alone are headings without a handler. sensors has no
    // subcommands and carries its handler itself.
    rows.push_back({{"mcu"}, "The vehicle computer's MCU: firmware version, shutdown and reboot notices", {}, nullptr});
    rows.push_back({{"mcu", "version"}, "Show the MCU's firmware version and identity", {}, mcuVersion});
    // EVENT is required here because mcuNotify reads it without asking whether it was given. The
    // same goes for TIME in rtc set.
    rows.push_back({{"mcu", "notify"},
                    "Tell the MCU that the system shuts down or reboots",
                    {{"EVENT", nullptr, "What the system is about to do", kRequired, kNotices}},
                    mcuNotify});
    rows.push_back({{"rtc"}, "The MCU's real-time clock", {}, nullptr});
    rows.push_back({{"rtc", "get"}, "Show the MCU's real-time clock (UTC) and how far it is ahead of the system clock", {}, rtcGet});
    rows.push_back({{"rtc", "set"},
                    "Set the MCU's real-time clock",
                    {{"TIME", nullptr, "ISO 8601 time, 2024-02-29T13:45:07Z (without a zone: UTC)", kRequired}},
                    rtcSet});
    rows.push_back({{"rtc", "sync"}, "Set the MCU's real-time clock from the system clock (UTC)", {}, rtcSync});
    rows.push_back({{"power"}, "Power management: DC input, power-on and power-off delays, low-battery threshold", {}, nullptr});
    rows.push_back({{"power", "get"},
                    "Show the DC input, the power-on and power-off delays and the low-battery threshold",
                    {},
                    powerGet});
    // Each option may be left out as far as this row goes; powerSet refuses the command when all
    // three are missing.
    rows.push_back({{"power", "set"},
                    "Set the power-on and power-off delays (seconds) and the low-battery threshold (volts)",
                    {{"--on-delay", "SECONDS", "Delay before the system is switched on (30, 30s, 2min)"},
                     {"--off-delay", "SECONDS", "Delay before the system is switched off"},
                     {"--low-battery", "VOLTS", "Cut the power below this input voltage (11.5, 11500mV)"}},
                    powerSet});
    rows.push_back({{"sensors"}, "Show every sensor of the MCU with its name, reading and unit", {}, sensorsShow});
}

}  // namespace vorncli
