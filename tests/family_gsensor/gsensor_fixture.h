// Helpers of the G-sensor tests on a simulated RV820B: the G-sensor log,
// the accelerometer's registers and the calibration file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "board.h"

namespace gstest {

inline const char kSwitchFile[] = "/var/log/enablegsensorlog";
inline const char kGsLog[] = "/var/log/gsensor.log";
inline const char kCalFile[] = "/usr/share/GSENCAL";

// "[pid][tid][sec][usec][v1.1] " at the start of a G-sensor log line.
inline const char kGsPrefixRe[] = R"(^\[\d+\]\[\d+\]\[\d+\]\[\d+\]\[v1\.1\] )";

inline void enableGsLog() { vorntest::writeFile(kSwitchFile, ""); }

// Lines of the G-sensor log without their prefixes (empty lines kept).
inline std::vector<std::string> gsLines()
{
    static const std::regex prefix(kGsPrefixRe);
    std::vector<std::string> out;
    for (const std::string &l : vorntest::lines(vorntest::readFile(kGsLog)))
        out.push_back(std::regex_replace(l, prefix, "", std::regex_constants::format_first_only));
    return out;
}

inline bool hasLine(const std::vector<std::string> &lines, const std::string &want)
{
    for (const std::string &l : lines)
        if (l == want)
            return true;
    return false;
}

inline int countLines(const std::vector<std::string> &lines, const std::string &want)
{
    int n = 0;
    for (const std::string &l : lines)
        n += l == want;
    return n;
}

// The accelerometer's 64 registers as the simulator keeps them.
inline std::vector<uint8_t> accelRegs()
{
    std::string hex = vorntest::simGet("accel.reg");
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Sets registers of the accelerometer directly (read-only ones included).
inline void setAccelRegs(const std::vector<std::pair<int, uint8_t>> &values)
{
    std::vector<uint8_t> regs = accelRegs();
    if (regs.size() != 64) {
        // Not touched yet: start from the reset contents.
        regs.assign(64, 0);
        regs[0x00] = 0xFA;
        regs[0x0F] = 0x03;
        regs[0x10] = 0x0F;
        regs[0x24] = 0x81;
        regs[0x25] = 0x0F;
        regs[0x26] = 0xC0;
    }
    for (auto [reg, v] : values)
        regs[static_cast<size_t>(reg)] = v;
    std::string hex;
    char b[3];
    for (uint8_t v : regs) {
        snprintf(b, sizeof b, "%02x", v);
        hex += b;
    }
    ASSERT_TRUE(vorntest::simSet("accel.reg", hex));
}

// The last request the MCU took ("" when none).
inline std::string lastRequest() { return vorntest::simGet("mcu.req"); }

}  // namespace gstest
