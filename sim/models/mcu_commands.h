// The MCU firmware's commands, one source per peripheral:
//
//   mcu_clock.cpp     real-time clock             mcu_power.cpp  wakeup sources, power management
//   mcu_sensors.cpp   sensors and their records   mcu_dio.cpp    digital I/O, external output banks
//   mcu_identity.cpp  identity, chassis control   mcu_com.cpp    COM ports
//   mcu_accel.cpp     the accelerometer behind the MCU (Master Write-Read, calibration record)
//
// Each source defines a Peripheral: its rows of the command table and the
// state keys and knobs it reads (with their defaults, which the board state
// falls back to). A new peripheral is a new source plus one line in the list
// in mcu_commands.cpp. Framing and link faults are in mcu.cpp.
#pragma once

#include "mcu.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace vornsim::mcu {

using Data = std::span<const uint8_t>;

// A request whose data is not `length` bytes is answered kCcBadLength
// before `run` sees it; kAnyLength leaves the check to `run`.
inline constexpr int kAnyLength = -1;

struct Command {
    uint8_t netfn;
    uint8_t cmd;
    int length;
    Reply (*run)(StateStore&, Data);
};

struct Peripheral {
    std::span<const Command> commands;
    std::vector<KnobInfo> (*knobs)();
};

extern const Peripheral kClock;
extern const Peripheral kPower;
extern const Peripheral kDio;
extern const Peripheral kIdentity;
extern const Peripheral kSensors;
extern const Peripheral kAccelLink;
extern const Peripheral kCom;

// ---- Helpers of the command sources ------------------------------------------

inline Reply ok(std::vector<uint8_t> data = {}) { return {kCcOk, std::move(data)}; }
inline Reply fail(uint8_t cc) { return {cc, {}}; }

// A state key with a number in it: key("mcu.com.%lld.baud", 1).
inline std::string key(const char* fmt, long long n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

inline uint32_t le32(Data d, size_t at)
{
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

inline void putLe(std::vector<uint8_t>& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A successful answer of state values, each little-endian in as many bytes
// as given: okFields(s, {{"mcu.pm.on_delay", 4}, {"mcu.pm.off_delay", 4}}).
inline Reply okFields(const StateStore& s, std::initializer_list<std::pair<const char*, int>> keysAndBytes)
{
    std::vector<uint8_t> out;
    for (const auto& [k, bytes] : keysAndBytes)
        putLe(out, static_cast<uint64_t>(s.getInt(k)), bytes);
    return ok(std::move(out));
}

inline uint8_t bcd(int v) { return static_cast<uint8_t>((v / 10) << 4 | (v % 10)); }

}  // namespace vornsim::mcu
