// The MCU's sensors (netfn 0x04, 0x2D reading) and their sensor data records
// (netfn 0x0A, 0x23).
#include "mcu_commands.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vornsim::mcu {
namespace {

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
    return static_cast<int>(std::clamp<long long>(s.getInt("mcu.sdr.records"), 1, kMaxRecords));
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
    return s.getInt(recordKey(num, field));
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
    const std::string n = s.get(recordKey(num, "name"));
    std::memcpy(name, n.data(), std::min(n.size(), sizeof name));
    r.insert(r.end(), name, name + sizeof name);
    r[4] = static_cast<uint8_t>(r.size() - 5);  // bytes after the 5-byte header
    return r;
}

Reply getSdr(StateStore& s, Data d)
{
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
    if (d[0] < 1 || d[0] > recordCount(s))
        return fail(kCcNotPresent);
    const long long raw = s.getInt(key("mcu.sensor.%lld.raw", d[0]));
    const long long state = s.getInt(key("mcu.sensor.%lld.state", d[0]));
    return ok({static_cast<uint8_t>(raw), static_cast<uint8_t>(state), 0x00});
}

constexpr Command kCommands[] = {
    {0x04, 0x2D, 1, getSensorReading},
    {0x0A, 0x23, 4, getSdr},
};

std::vector<KnobInfo> peripheralKnobs()
{
    std::vector<KnobInfo> k = {
        {"mcu.sdr.records", "4", "number of sensor data records in the chain (1-8)"},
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
    return k;
}

}  // namespace

constexpr Peripheral kSensors{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
