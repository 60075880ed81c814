// A board state in memory and the MCU model, driven as the i2ctransfer runs
// of the library drive it: a request write, a status read, response reads.
#pragma once

#include "device.h"
#include "mcu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vornsim::testing {

using Bytes = std::vector<uint8_t>;

inline std::unique_ptr<I2cDevice> makeMcu()
{
    for (const auto& r : registeredModels())
        if (r.name == "mcu")
            return r.make();
    return nullptr;
}

class McuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev = makeMcu();
        ASSERT_NE(dev, nullptr);
        state.set("mcu.rtc.run", "0");
    }

    // One I2C_RDWR transaction; false when the device does not acknowledge.
    bool rdwr(std::vector<I2cMsg>& msgs) { return dev->transfer(state, msgs); }

    // "w<N>@0x10 0x02 N netfn cmd data..."
    bool request(uint8_t netfn, uint8_t cmd, const Bytes& data = {})
    {
        Bytes w{mcu::kRegRequest, static_cast<uint8_t>(2 + data.size()), netfn, cmd};
        w.insert(w.end(), data.begin(), data.end());
        return write(w);
    }
    bool write(const Bytes& bytes)
    {
        std::vector<I2cMsg> m{{mcu::kAddr, false, bytes}};
        return rdwr(m);
    }
    // "w1@0x10 REG rN"
    Bytes read(uint8_t reg, size_t n)
    {
        std::vector<I2cMsg> m{{mcu::kAddr, false, {reg}}, {mcu::kAddr, true, Bytes(n, 0xEE)}};
        EXPECT_TRUE(rdwr(m)) << "read of register " << int(reg) << " not acknowledged";
        return m[1].data;
    }
    Bytes status() { return read(mcu::kRegStatus, 4); }
    Bytes response() { return read(mcu::kRegResponse, 33); }
    Bytes nextPart() { return read(mcu::kRegNextPart, 33); }

    // The standard exchange; returns the 33-byte response frame.
    Bytes exchange(uint8_t netfn, uint8_t cmd, const Bytes& data = {})
    {
        EXPECT_TRUE(request(netfn, cmd, data));
        EXPECT_EQ(status(), (Bytes{0x01, 0x00, 0x00, 0x00}));
        return response();
    }
    // Response data (from byte 4) of a single-part exchange that must
    // succeed.
    Bytes ok(uint8_t netfn, uint8_t cmd, const Bytes& data = {})
    {
        Bytes f = exchange(netfn, cmd, data);
        EXPECT_EQ(f[1], netfn + 1);
        EXPECT_EQ(f[2], cmd);
        EXPECT_EQ(f[3], mcu::kCcOk) << "completion code";
        EXPECT_GE(f[0], 3);
        return Bytes(f.begin() + 4, f.begin() + 1 + std::max<int>(f[0], 3));
    }
    uint8_t cc(uint8_t netfn, uint8_t cmd, const Bytes& data = {}) { return exchange(netfn, cmd, data)[3]; }

    MemoryStateStore state;
    std::unique_ptr<I2cDevice> dev;
};

inline Bytes slice(const Bytes& b, size_t from, size_t n) { return Bytes(b.begin() + from, b.begin() + from + n); }

}  // namespace vornsim::testing
