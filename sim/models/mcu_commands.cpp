// The MCU firmware's command table: what each request does to the board
// state and what it answers. Framing and link faults are in mcu.cpp.
#include "accel.h"
#include "mcu.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace vornsim::mcu {
namespace {

using Data = std::span<const uint8_t>;

Reply ok(std::vector<uint8_t> data = {}) { return {kCcOk, std::move(data)}; }
Reply fail(uint8_t cc) { return {cc, {}}; }

std::string key(const char* fmt, long long n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

uint32_t le32(Data d, size_t at)
{
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

void putLe(std::vector<uint8_t>& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint8_t bcd(int v) { return static_cast<uint8_t>((v / 10) << 4 | (v % 10)); }
// A BCD byte under `mask`, or -1 when a digit is not decimal.
int fromBcd(uint8_t b, uint8_t mask)
{
    b &= mask;
    if ((b & 0x0F) > 9 || (b >> 4) > 9)
        return -1;
    return (b >> 4) * 10 + (b & 0x0F);
}

// ---- Real-time clock --------------------------------------------------------
//
// mcu.rtc holds "YYYY-MM-DD hh:mm:ss", optionally " wN" (day of week 1-7,
// Monday = 1; computed from the date when absent; 0, which no clock set can
// store, is kept and reported as it is) and " @S" (the board's
// wall clock in seconds when that time was current). With mcu.rtc.run = 1
// the clock runs on from there with the board's wall clock (host time plus
// board.clock_offset_ms); a value without "@" starts running at the next
// access. With mcu.rtc.run = 0 the clock stands still at the stored value.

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

long long boardSeconds(const StateStore& s)
{
    using namespace std::chrono;
    const long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return (ms + s.getInt("board.clock_offset_ms", 0)) / 1000;
}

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
    RtcTime t = parseRtc(text(s, "mcu.rtc")).value_or(RtcTime{});
    const long long days = daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    if (t.wday < 0)
        t.wday = isoWeekday(days);
    if (number(s, "mcu.rtc.run") == 0)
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

Reply getRtc(StateStore& s, Data d)
{
    if (!d.empty())
        return fail(kCcBadLength);
    const RtcTime t = currentRtc(s);
    return ok({bcd(t.year - 2000), static_cast<uint8_t>(t.wday << 5 | bcd(t.month)), bcd(t.day), bcd(t.hour),
               bcd(t.minute), bcd(t.second)});
}

Reply setRtc(StateStore& s, Data d)
{
    if (d.size() != 6)
        return fail(kCcBadLength);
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
    if (number(s, "mcu.rtc.run") != 0)
        t.at = boardSeconds(s);
    s.set("mcu.rtc", formatRtc(t));
    return ok();
}

// ---- Sensors and their data records -----------------------------------------

struct SensorDef {
    const char* name;
    uint8_t entity;
    uint8_t type;     // IPMI sensor type: 0x01 temperature, 0x02 voltage
    uint8_t unit1;    // bits 7-6: analog data format
    uint8_t unit2;    // base unit: 0x01 degrees C, 0x04 volts
    int16_t m;
    int16_t b;
    uint8_t exp;      // bits 7-4 result exponent, bits 3-0 offset exponent
    uint8_t raw;      // default raw reading
};

// Sensor n (1-based) is record n-1. Readings: (raw * M + B * 10^K1) * 10^K2.
constexpr SensorDef kSensors[] = {
    {"CPU_TEMP", 0x03, 0x01, 0x80, 0x01, 1, 0, 0x00, 45},   // 45 C, signed
    {"SYS_TEMP", 0x07, 0x01, 0x00, 0x01, 5, -40, 0xF1, 130}, // 0.5 C steps from -40 C: 25.0 C
    {"VCC_3V3", 0x07, 0x02, 0x00, 0x04, 2, 0, 0xE0, 165},   // 20 mV steps: 3.30 V
    {"DC_IN", 0x0A, 0x02, 0x00, 0x04, 15, 0, 0xE0, 80},     // 150 mV steps: 12.00 V
};
constexpr int kMaxRecords = 8;

// Records beyond the four real sensors (mcu.sdr.records > 4) describe spare
// temperature channels numbered 5 on.
SensorDef sensorDef(int number)
{
    if (number >= 1 && number <= 4)
        return kSensors[number - 1];
    return kSensors[1];
}

int recordCount(const StateStore& s)
{
    return static_cast<int>(std::clamp<long long>(number(s, "mcu.sdr.records"), 1, kMaxRecords));
}

// The record's name as stored by default: the sensor's, or TEMP_n for a
// spare record.
std::string recordName(int num)
{
    char name[16];
    if (num > 4)
        std::snprintf(name, sizeof name, "TEMP_%d", num);
    else
        std::snprintf(name, sizeof name, "%s", sensorDef(num).name);
    return name;
}

// The fields of record number `num` (1-based) that the mcu.sdr.N.* keys
// can change, each with its default.
struct RecordField {
    const char* name;
    long long (*fallback)(int num);
    const char* help;
};
constexpr RecordField kRecordFields[] = {
    {"number", [](int num) { return static_cast<long long>(num); }, "sensor number the record describes"},
    {"unit1", [](int num) { return static_cast<long long>(sensorDef(num).unit1); },
     "sensor units 1: bits 7-6 analog data format (0 unsigned, 1 one's, 2 two's complement, 3 none)"},
    {"linearization", [](int) { return 0LL; }, "linearization (0 linear)"},
    {"m", [](int num) { return static_cast<long long>(sensorDef(num).m); }, "multiplier M, 16 bits"},
    {"b", [](int num) { return static_cast<long long>(sensorDef(num).b); }, "offset B, 16 bits"},
    {"exp", [](int num) { return static_cast<long long>(sensorDef(num).exp); },
     "exponents: bits 7-4 result exponent K2, bits 3-0 offset exponent K1"},
};

std::string recordKey(int num, const char* field)
{
    return key("mcu.sdr.%lld.", num) + field;
}

long long recordField(const StateStore& s, int num, const char* field)
{
    return number(s, recordKey(num, field));
}

std::vector<uint8_t> recordBytes(const StateStore& s, int index)
{
    const int num = index + 1;
    const SensorDef def = sensorDef(num);
    std::vector<uint8_t> r;
    putLe(r, static_cast<uint64_t>(index), 2);  // record ID
    r.insert(r.end(), {0x51, 0x01, 0x00});      // version, full sensor record, length (below)
    r.insert(r.end(), {static_cast<uint8_t>(recordField(s, num, "number")), def.entity, 0x01, def.type, 0x01});
    r.insert(r.end(), {0x7F, 0x68, 0x00, 0x00, 0x00, 0x00});  // init, capabilities, event masks
    r.insert(r.end(), {static_cast<uint8_t>(recordField(s, num, "unit1")), def.unit2, 0x00,
                       static_cast<uint8_t>(recordField(s, num, "linearization"))});
    putLe(r, static_cast<uint16_t>(recordField(s, num, "m")), 2);
    putLe(r, static_cast<uint16_t>(recordField(s, num, "b")), 2);
    r.push_back(static_cast<uint8_t>(recordField(s, num, "exp")));
    r.insert(r.end(), {0xFF, 0x00});                          // max and min reading
    r.insert(r.end(), 8, 0x00);                               // thresholds
    char name[16] = {};
    const std::string n = text(s, recordKey(num, "name"));
    std::memcpy(name, n.data(), std::min(n.size(), sizeof name));
    r.insert(r.end(), name, name + sizeof name);
    r[4] = static_cast<uint8_t>(r.size() - 5);  // bytes after the 5-byte header
    return r;
}

Reply getSdr(StateStore& s, Data d)
{
    if (d.size() != 4)
        return fail(kCcBadLength);
    const int id = d[0] | d[1] << 8;
    const int count = recordCount(s);
    if (id >= count)
        return fail(kCcNotPresent);
    const std::vector<uint8_t> rec = recordBytes(s, id);
    const size_t offset = d[2];
    if (offset > rec.size())
        return fail(kCcInvalidData);
    const size_t n = d[3] == 0xFF ? rec.size() - offset : std::min<size_t>(d[3], rec.size() - offset);
    std::vector<uint8_t> out;
    putLe(out, id + 1 < count ? static_cast<uint64_t>(id + 1) : 0xFFFFu, 2);
    out.insert(out.end(), rec.begin() + static_cast<long>(offset), rec.begin() + static_cast<long>(offset + n));
    return ok(std::move(out));
}

Reply getSensorReading(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] < 1 || d[0] > recordCount(s))
        return fail(kCcNotPresent);
    const long long raw = s.getInt(key("mcu.sensor.%lld.raw", d[0]), sensorDef(d[0]).raw);
    const long long state = number(s, key("mcu.sensor.%lld.state", d[0]));
    return ok({static_cast<uint8_t>(raw), static_cast<uint8_t>(state), 0x00});
}

// ---- Identity and chassis ---------------------------------------------------

Reply getDeviceId(StateStore& s, Data d)
{
    if (!d.empty())
        return fail(kCcBadLength);
    int major = 0, minor = 0;
    if (std::sscanf(text(s, "mcu.fw").c_str(), "%d.%d", &major, &minor) != 2)
        major = minor = 0;
    std::vector<uint8_t> out{static_cast<uint8_t>(number(s, "mcu.id.device")),
                             static_cast<uint8_t>(0x80 | (number(s, "mcu.id.revision") & 0x0F)),
                             static_cast<uint8_t>((major & 0x7F) | (number(s, "mcu.id.updating") ? 0x80 : 0)),
                             bcd(std::clamp(minor, 0, 99)),
                             0x02};  // IPMI version 2.0
    putLe(out, static_cast<uint64_t>(number(s, "mcu.id.manufacturer")), 3);
    putLe(out, static_cast<uint64_t>(number(s, "mcu.id.product")), 2);
    return ok(std::move(out));
}

Reply chassisControl(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 6)
        return fail(kCcInvalidData);
    s.setInt("mcu.chassis.last", d[0]);
    s.setInt("mcu.chassis.count", number(s, "mcu.chassis.count") + 1);
    return ok();
}

// ---- Accelerometer and its calibration EEPROM -------------------------------

Reply masterWriteRead(StateStore& s, Data d)
{
    if (d.size() < 3)
        return fail(kCcBadLength);
    const uint8_t bus = d[0], slave = d[1], readCount = d[2];
    const Data writes = d.subspan(3);
    if (bus != accel::kBusId)
        return fail(kCcBusError);
    if (slave != accel::kSlaveAddr)
        return fail(kCcNakOnWrite);
    long long nak = number(s, "accel.fault.nak");
    if (nak != 0) {
        if (nak > 0)
            s.setInt("accel.fault.nak", nak - 1);
        return fail(kCcNakOnWrite);
    }
    uint8_t ptr = static_cast<uint8_t>(number(s, "accel.ptr") % accel::kRegCount);
    if (!writes.empty()) {
        ptr = writes[0] % accel::kRegCount;
        if (writes.size() > 1)
            accel::write(s, ptr, writes.subspan(1));
    }
    s.setInt("accel.ptr", ptr);
    if (readCount == 0)
        return ok();
    return ok(accel::read(s, ptr, readCount));
}

Reply calibrationRecord(StateStore& s, Data d)
{
    if (d.empty()) {
        std::vector<uint8_t> rec = bytes(s, "accel.eeprom");
        rec.resize(5, 0xFF);
        return ok(std::move(rec));
    }
    if (d.size() != 5)
        return fail(kCcBadLength);
    s.setBytes("accel.eeprom", d);
    return ok();
}

// ---- COM ports (index 0 = COM3, 1 = COM4) -----------------------------------

constexpr uint32_t kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};

Reply comConfigure(StateStore& s, Data d)
{
    if (d.size() != 6)
        return fail(kCcBadLength);
    const uint32_t baud = le32(d, 1);
    const uint8_t ctrl = d[5];
    if (d[0] > 1 || std::find(std::begin(kBauds), std::end(kBauds), baud) == std::end(kBauds) ||
        ((ctrl >> 4) & 3) == 3 || (ctrl >> 6) == 3)
        return fail(kCcInvalidData);
    s.setInt(key("mcu.com.%lld.baud", d[0]), baud);
    s.setInt(key("mcu.com.%lld.ctrl", d[0]), ctrl);
    return ok();
}

Reply comEnable(StateStore& s, Data d)
{
    if (d.size() != 2)
        return fail(kCcBadLength);
    if (d[0] > 1 || d[1] > 1)
        return fail(kCcInvalidData);
    s.setInt(key("mcu.com.%lld.enabled", d[0]), d[1]);
    return ok();
}

Reply comWrite(StateStore& s, Data d)
{
    if (d.size() != 9)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    if (number(s, key("mcu.com.%lld.enabled", d[0])) == 0)
        return fail(kCcWrongState);
    const std::string k = key("mcu.com.%lld.tx", d[0]);
    std::vector<uint8_t> tx = s.getBytes(k);
    tx.insert(tx.end(), d.begin() + 1, d.end());
    s.setBytes(k, tx);
    return ok({8});
}

Reply comRead(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    if (number(s, key("mcu.com.%lld.enabled", d[0])) == 0)
        return fail(kCcWrongState);
    const std::string k = key("mcu.com.%lld.rx", d[0]);
    std::vector<uint8_t> rx = s.getBytes(k);
    const size_t n = std::min<size_t>(8, rx.size());
    std::vector<uint8_t> out{static_cast<uint8_t>(n)};
    out.insert(out.end(), rx.begin(), rx.begin() + static_cast<long>(n));
    out.resize(9, 0);
    rx.erase(rx.begin(), rx.begin() + static_cast<long>(n));
    s.setBytes(k, rx);
    return ok(std::move(out));
}

Reply comStatus(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    uint8_t st = number(s, key("mcu.com.%lld.enabled", d[0])) != 0 ? 0x01 : 0x00;
    if (!s.getBytes(key("mcu.com.%lld.rx", d[0])).empty())
        st |= 0x02;
    return ok({st});
}

// ---- Wakeup sources ---------------------------------------------------------

constexpr uint16_t kSwitchableSources = 0x00DF;  // all but ignition-on (0x20) and PMIC (0x100)

Reply setWakeup(StateStore& s, Data d)
{
    if (d.size() != 4)
        return fail(kCcBadLength);
    const uint16_t en = static_cast<uint16_t>(d[0] | d[1] << 8);
    const uint16_t dis = static_cast<uint16_t>(d[2] | d[3] << 8);
    if ((en | dis) & ~kSwitchableSources)
        return fail(kCcInvalidData);
    s.setInt("mcu.wakeup.enabled", ((number(s, "mcu.wakeup.enabled") | en) & ~dis) & 0xFFFF);
    return ok();
}

Reply getWakeup(StateStore& s, Data d)
{
    if (!d.empty())
        return fail(kCcBadLength);
    std::vector<uint8_t> out;
    putLe(out, static_cast<uint64_t>(number(s, "mcu.wakeup.enabled")), 2);
    putLe(out, static_cast<uint64_t>(number(s, "mcu.wakeup.last")), 2);
    return ok(std::move(out));
}

// ---- Power management -------------------------------------------------------

Reply setEventDelay(StateStore& s, Data d)
{
    if (d.size() != 8)
        return fail(kCcBadLength);
    const uint32_t on = le32(d, 0), off = le32(d, 4);
    if (on != 0xFFFFFFFFu)
        s.setInt("mcu.pm.on_delay", on);
    if (off != 0xFFFFFFFFu)
        s.setInt("mcu.pm.off_delay", off);
    return ok();
}

Reply getEventDelay(StateStore& s, Data d)
{
    if (!d.empty())
        return fail(kCcBadLength);
    std::vector<uint8_t> out;
    putLe(out, static_cast<uint64_t>(number(s, "mcu.pm.on_delay")), 4);
    putLe(out, static_cast<uint64_t>(number(s, "mcu.pm.off_delay")), 4);
    return ok(std::move(out));
}

Reply setLbp(StateStore& s, Data d)
{
    if (d.size() != 2)
        return fail(kCcBadLength);
    s.setInt("mcu.pm.lbp_mv", d[0] | d[1] << 8);
    return ok();
}

Reply getLbp(StateStore& s, Data d)
{
    if (!d.empty())
        return fail(kCcBadLength);
    std::vector<uint8_t> out;
    putLe(out, static_cast<uint64_t>(number(s, "mcu.pm.lbp_mv")), 2);
    return ok(std::move(out));
}

// ---- Digital I/O and the external output banks ------------------------------

constexpr uint8_t kChannels = 0x0F;

// The DIO commands address DIO block 0, the only one.
bool dioBlockOk(Data d) { return !d.empty() && d[0] == 0x00; }

Reply readInputs(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (!dioBlockOk(d))
        return fail(kCcInvalidData);
    return ok({static_cast<uint8_t>(number(s, "mcu.dio.in") & kChannels)});
}

Reply writeOutputs(StateStore& s, Data d)
{
    if (d.size() != 5)
        return fail(kCcBadLength);
    if (!dioBlockOk(d) || ((d[1] | d[3]) & ~kChannels))
        return fail(kCcInvalidData);
    s.setInt("mcu.dio.out", ((number(s, "mcu.dio.out") | d[1]) & ~d[3]) & kChannels);
    return ok();
}

Reply readOutputs(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (!dioBlockOk(d))
        return fail(kCcInvalidData);
    return ok({static_cast<uint8_t>(number(s, "mcu.dio.out") & kChannels)});
}

Reply writeInterrupts(StateStore& s, Data d)
{
    if (d.size() != 9)
        return fail(kCcBadLength);
    const uint8_t en = d[1], dis = d[3], rise = d[5], fall = d[7];
    if (!dioBlockOk(d) || ((en | dis | rise | fall) & ~kChannels))
        return fail(kCcInvalidData);
    const long long touched = en | dis | rise | fall;
    s.setInt("mcu.di.int.enable", ((number(s, "mcu.di.int.enable") | en) & ~dis) & kChannels);
    s.setInt("mcu.di.int.rising", ((number(s, "mcu.di.int.rising") & ~touched) | rise) & kChannels);
    s.setInt("mcu.di.int.falling", ((number(s, "mcu.di.int.falling") & ~touched) | fall) & kChannels);
    return ok();
}

Reply readInterrupts(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (!dioBlockOk(d))
        return fail(kCcInvalidData);
    return ok({static_cast<uint8_t>(number(s, "mcu.di.int.enable")), 0x00,
               static_cast<uint8_t>(number(s, "mcu.di.int.rising")), 0x00,
               static_cast<uint8_t>(number(s, "mcu.di.int.falling")), 0x00});
}

Reply setGpo(StateStore& s, Data d)
{
    if (d.size() != 5)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    const std::string k = key("mcu.gpo.%lld", d[0]);
    s.setInt(k, ((number(s, k) | d[1]) & ~d[3]) & 0xFF);
    return ok();
}

Reply getGpo(StateStore& s, Data d)
{
    if (d.size() != 1)
        return fail(kCcBadLength);
    if (d[0] > 1)
        return fail(kCcInvalidData);
    return ok({static_cast<uint8_t>(number(s, key("mcu.gpo.%lld", d[0])))});
}

// ---- The table --------------------------------------------------------------

struct Command {
    uint8_t netfn;
    uint8_t cmd;
    Reply (*run)(StateStore&, Data);
};

constexpr Command kCommands[] = {
    {0x00, 0x02, chassisControl},
    {0x04, 0x2D, getSensorReading},
    {0x06, 0x01, getDeviceId},
    {0x06, 0x52, masterWriteRead},
    {0x0A, 0x23, getSdr},
    {0x0A, 0x48, getRtc},
    {0x0A, 0x49, setRtc},
    {0x30, 0x0E, setWakeup},
    {0x30, 0x0F, getWakeup},
    {0x30, 0x10, readInputs},
    {0x30, 0x11, writeOutputs},
    {0x30, 0x12, readOutputs},
    {0x30, 0x13, writeInterrupts},
    {0x30, 0x14, readInterrupts},
    {0x30, 0x16, setGpo},
    {0x30, 0x17, getGpo},
    {0x30, 0x20, comConfigure},
    {0x30, 0x21, comWrite},
    {0x30, 0x22, comRead},
    {0x30, 0x23, comStatus},
    {0x30, 0x24, comEnable},
    {0x30, 0x90, setEventDelay},
    {0x30, 0x91, getEventDelay},
    {0x30, 0x92, setLbp},
    {0x30, 0x93, getLbp},
    {0x30, 0xEE, calibrationRecord},
};

}  // namespace

Reply execute(StateStore& s, uint8_t netfn, uint8_t cmd, std::span<const uint8_t> data)
{
    for (const auto& c : kCommands)
        if (c.netfn == netfn && c.cmd == cmd)
            return c.run(s, data);
    return fail(kCcInvalidCommand);
}

std::vector<KnobInfo> commandKnobs()
{
    std::vector<KnobInfo> k = {
        {"mcu.rtc", "2024-01-01 00:00:00",
         "MCU clock: YYYY-MM-DD hh:mm:ss [wN day of week, Monday=1] [@board seconds when current]"},
        {"mcu.rtc.run", "1", "1: the MCU clock runs with the board's wall clock; 0: it stands still"},
        {"mcu.wakeup.enabled", "0", "enabled wakeup sources (bit mask)"},
        {"mcu.wakeup.last", "0x20", "source of the last wakeup (bit mask)"},
        {"mcu.pm.on_delay", "4294967295", "power-on event delay in 10 ms units (4294967295: not set)"},
        {"mcu.pm.off_delay", "4294967295", "power-off event delay in 10 ms units (4294967295: not set)"},
        {"mcu.pm.lbp_mv", "11000", "low-battery-protection threshold in mV"},
        {"mcu.dio.in", "0", "digital input levels, bit 0 = channel 1 .. bit 3 = channel 4"},
        {"mcu.dio.out", "0", "digital output states, bit 0 = channel 1 .. bit 3 = channel 4"},
        {"mcu.di.int.enable", "0", "digital inputs with the interrupt enabled (bit mask)"},
        {"mcu.di.int.rising", "0", "digital inputs interrupting on the rising edge (bit mask)"},
        {"mcu.di.int.falling", "0", "digital inputs interrupting on the falling edge (bit mask)"},
        {"mcu.gpo.0", "0x21", "external output bank 0: COM1 mode bits 2-0, COM2 bits 4-3, COM3 bits 7-5"},
        {"mcu.gpo.1", "0x01", "external output bank 1: COM4 mode bits 2-0, mPCIe SATA bit 3, SIM 2 bit 4"},
        {"mcu.fw", "1.05", "MCU firmware version major.minor (minor 0-99)"},
        {"mcu.id.updating", "0",
         "1: the identity answer says a firmware update is in progress (bit 7 of the firmware major byte)"},
        {"mcu.id.device", "0x20", "device ID of the identity answer"},
        {"mcu.id.revision", "1", "device revision (0-15)"},
        {"mcu.id.manufacturer", "0x00A0B5", "manufacturer ID (3 bytes)"},
        {"mcu.id.product", "0x0820", "product ID (2 bytes)"},
        {"mcu.chassis.last", "-1", "last chassis-control code received (5 shutdown, 6 reboot; -1 none)"},
        {"mcu.chassis.count", "0", "number of chassis-control requests received"},
        {"mcu.sdr.records", "4", "number of sensor data records in the chain (1-8)"},
        {"accel.eeprom", "a50c03fb0a", "accelerometer module's calibration record, 5 bytes hex"},
    };
    for (int n = 1; n <= kMaxRecords; ++n) {
        char help[96];
        std::snprintf(help, sizeof help, "raw reading of sensor %d%s%s", n, n <= 4 ? " " : "",
                      n <= 4 ? sensorDef(n).name : " (spare record)");
        k.push_back({key("mcu.sensor.%lld.raw", n), std::to_string(sensorDef(n).raw), help});
        k.push_back({key("mcu.sensor.%lld.state", n), "0xC0",
                     "reading state: bit 6 scanning enabled, bit 5 reading unavailable"});
        for (const auto& f : kRecordFields)
            k.push_back({recordKey(n, f.name), std::to_string(f.fallback(n)),
                         "sensor data record " + std::to_string(n) + ": " + f.help});
        k.push_back({recordKey(n, "name"), recordName(n),
                     "sensor data record " + std::to_string(n) + ": sensor name (16 bytes at most)"});
    }
    for (int p = 0; p <= 1; ++p) {
        const char* port = p == 0 ? "COM3" : "COM4";
        k.push_back({key("mcu.com.%lld.baud", p), "115200", std::string(port) + " baud rate"});
        k.push_back({key("mcu.com.%lld.ctrl", p), "0x14",
                     std::string(port) + " control bits: 0 RS-485, 1 flow, 3-2 stop, 5-4 data, 7-6 parity"});
        k.push_back({key("mcu.com.%lld.enabled", p), "0", std::string(port) + " enabled (1) or not (0)"});
        k.push_back({key("mcu.com.%lld.rx", p), "", std::string(port) + " bytes waiting to be read (hex)"});
        k.push_back({key("mcu.com.%lld.tx", p), "", std::string(port) + " bytes written so far (hex)"});
    }
    return k;
}

}  // namespace vornsim::mcu
