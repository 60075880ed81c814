// The I2C transport and the GPIO emulation layer called directly, as other
// library code calls them (the library objects linked into the test), on the
// simulated RG640C with its EEPROM at 0x50 on bus 1.
#include <cstring>

#include "EApiEmulGPIO.h"
#include "VornEApiI2C.h"
#include "io_fixture.h"

namespace {

using iotest::inOrder;
using vorntest::simGet;
using vorntest::simSet;

constexpr uint32_t kEepromBus = 1;

class Layers : public iotest::LibTest {};

TEST_F(Layers, TransportCountsAndAddresses)
{
    iotest::fillEeprom();
    uint32_t len = 0;
    EXPECT_EQ(VornI2CGetBusCap(0xFFFF, &len), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(len, 512u);
    EXPECT_EQ(VornI2CGetBusCap(0x10000, &len), EAPI_STATUS_UNSUPPORTED);

    // Command style, counts plus one: one byte written, four read.
    uint8_t w[2] = {0x10, 0x99};
    uint8_t r[8];
    std::memset(r, 0xEE, sizeof r);
    ASSERT_EQ(VornI2CWriteRead(kEepromBus, 0xA1, w, 2, 1, r, 5), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::vector<int>(r, r + 5), (std::vector<int>{0x10, 0x11, 0x12, 0x13, 0xEE}));
    // Raw, true counts; bit 0 of the address is ignored.
    std::memset(r, 0xEE, sizeof r);
    ASSERT_EQ(VornI2CWriteReadRaw(kEepromBus, 0xA0, w, 1, r, 2), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::vector<int>(r, r + 3), (std::vector<int>{0x10, 0x11, 0xEE}));
    // Address only.
    EXPECT_EQ(VornI2CWriteReadRaw(kEepromBus, 0xA0, nullptr, 0, nullptr, 0), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(VornI2CWriteReadRaw(kEepromBus, 0x60, nullptr, 0, nullptr, 0), EAPI_STATUS_ERROR);
    EXPECT_EQ(VornI2CWriteReadRaw(0x10000, 0xA0, nullptr, 0, nullptr, 0), EAPI_STATUS_UNSUPPORTED);

    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"vornI2CWriteRead() Id:0x01, Addr:0xa1, LclAddr:0x50, WriteBCnt:0x02, CmdBCnt:0x01, "
                              "ReadBCnt:0x05",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0xa1, LclAddr:0x50, WriteBCnt:0x01, ReadBCnt:0x04",
                              "pWBuffer[0]:0x10",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0x60, LclAddr:0x30, WriteBCnt:0x00, ReadBCnt:0x00",
                              "i2c transaction failed"}));
}

// A write count without a write buffer: the byte traces print 0 instead of
// reading through the NULL pointer, and the transaction fails.
TEST_F(Layers, TransportTracesNoBytesThroughANullBuffer)
{
    EXPECT_EQ(VornI2CWriteReadRaw(kEepromBus, 0xA0, nullptr, 2, nullptr, 0), EAPI_STATUS_ERROR);
    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"vornI2CWriteReadRaw() Id:0x01, Addr:0xa0, LclAddr:0x50, WriteBCnt:0x02, ReadBCnt:0x00",
                              "pWBuffer[0]:0x00", "pWBuffer[1]:0x00", "i2c transaction failed"}));
}

// The emulation traces print 0 for an absent output rather than reading
// through the NULL pointer (the board-support function leaves it alone for
// an unknown id).
TEST_F(Layers, GpioEmulationTracesPrintZeroForAbsentOutputs)
{
    EXPECT_EQ(EApiGPIOGetLevelEmul(9, 1, nullptr), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOGetDirectionEmul(9, 1, nullptr), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOGetDirectionCapsEmul(9, nullptr, nullptr), EAPI_STATUS_UNSUPPORTED);
    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"eApiGPIOGetLevelEmul() ret:0xfffffcff with Id:9, BitMask:0x01, *pLevel:0 ",
                              "eApiGPIOGetDirectionEmul() ret:0xfffffcff with Id:9, BitMask:0x01, *pDirection:0 ",
                              "eApiGPIOGetDirectionCapsEmul() ret:0xfffffcff with Id:9, *pInputs:0x00, *pOutputs:0x00 "}));
}

}  // namespace
