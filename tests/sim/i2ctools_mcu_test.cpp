// Debian's i2c-tools on a simulated RV820B: the MCU answers on bus 3, its
// SSIF response register reads as an SMBus block, and its fault knobs fail
// the SMBus transfers as a device that does not acknowledge does.
#include "i2ctools.h"

using i2ctools::detected;
using i2ctools::ok;
using i2ctools::tool;

namespace {

class I2cToolsMcu : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vorntest::onBoard())
            GTEST_SKIP() << "not on a simulated board";
    }
};

TEST_F(I2cToolsMcu, McuAnswersThroughSmbus)
{
    EXPECT_EQ(detected(ok("i2cdetect", {"-y", "3"})), std::set<int>{0x10});
    // Device identity: the request as an I2C block write to register 0x02,
    // the response as an SMBus block read of register 0x03.
    ok("i2cset", {"-y", "3", "0x10", "0x02", "0x02", "0x06", "0x01", "i"});
    EXPECT_EQ(ok("i2cget", {"-y", "3", "0x10", "0x00", "i", "4"}), "0x01 0x00 0x00 0x00\n") << "response ready";
    EXPECT_EQ(ok("i2cget", {"-y", "3", "0x10", "0x03", "s"}),
              "0x07 0x01 0x00 0x20 0x81 0x01 0x05 0x02 0xb5 0xa0 0x00 0x20 0x08\n");

    ASSERT_TRUE(vorntest::simSet("mcu.fault.nak.status", "1"));
    auto r = tool("i2cget", {"-y", "3", "0x10", "0x00"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Error: Read failed"), std::string::npos) << r.err;
    EXPECT_EQ(ok("i2cget", {"-y", "3", "0x10", "0x00"}), "0x00\n") << "the knob counted down";
    EXPECT_EQ(vorntest::simGet("mcu.fault.nak.status"), "0");
}

}  // namespace
