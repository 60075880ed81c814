// The accelerometer behind the MCU, reached with Master Write-Read (0x06 0x52)
// requests as the accelerometer code sends them: no status read, the
// response read once after a fixed wait.
#include "accel.h"
#include "mcu_fixture.h"

namespace vornsim::testing {
namespace {

// Checks the simulated accelerometer from both sides: registers are written and read through MCU
// requests, while samples and faults are planted in the board state. Each helper sends a request
// and then takes its response, and image() goes on to fetch the remaining parts in order. The
// helpers check the framing and strip it on reads, so the tests compare bare register values.
// Tests that expect an error code call request() and response() themselves, because readRegs()
// insists on a zero completion code.
class AccelTest : public McuTest {
protected:
    // Writes `values` from register `reg` on: "0x02 0x07 0x06 0x52 0x00 0x30
    // 0x00 REG VALUE"; returns the response frame.
    Bytes writeReg(uint8_t reg, Bytes values)
    {
        // Bus 0, device address 0x30, no bytes to read back, then the register; the values follow
        // it.
        Bytes d{0x00, 0x30, 0x00, reg};
        d.insert(d.end(), values.begin(), values.end());
        EXPECT_TRUE(request(0x06, 0x52, d));
        return response();
    }
    // Reads `n` registers from `reg`: "0x02 0x06 0x06 0x52 0x00 0x30 N REG".
    Bytes readRegs(uint8_t reg, uint8_t n)
    {
        EXPECT_TRUE(request(0x06, 0x52, {0x00, 0x30, n, reg}));
        Bytes f = response();
        // The count covers 0x07, 0x52 and the completion code besides the data, so 16 registers
        // give 19.
        EXPECT_EQ(f[0], n + 3) << "count";
        EXPECT_EQ(slice(f, 1, 3), (Bytes{0x07, 0x52, 0x00}));
        return slice(f, 4, n);
    }
    uint8_t reg(uint8_t r) { return readRegs(r, 1)[0]; }
    // The 64-register image as the three-part response it comes in.
    Bytes image()
    {
        EXPECT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x40, 0x00}));
        Bytes p1 = response(), p2 = nextPart(), p3 = nextPart();
        // A count of 0x20 takes in the marker 0x00 0x01 and the three header bytes, which leaves
        // 27 registers here. The second part spends one byte on its marker and carries 31, and the
        // last carries 6: 27 + 31 + 6 = 64.
        EXPECT_EQ(slice(p1, 0, 6), (Bytes{0x20, 0x00, 0x01, 0x07, 0x52, 0x00}));
        EXPECT_EQ(slice(p2, 0, 2), (Bytes{0x20, 0x00}));
        EXPECT_EQ(slice(p3, 0, 2), (Bytes{0x07, 0xFF}));
        Bytes img(p1.begin() + 6, p1.end());
        img.insert(img.end(), p2.begin() + 2, p2.end());
        img.insert(img.end(), p3.begin() + 2, p3.begin() + 8);
        return img;
    }
    // The 12-bit sample of an axis from its two data registers.
    static int sample(const Bytes& regs02to07, int axis)
    {
        // The high register holds the sign and the upper eight bits, the low one the last four
        // bits in its upper nibble. For -1 they are 0xFF and 0xF in that nibble: -1 * 16 + 15. The
        // shift also drops the new data flag in bit 0.
        return static_cast<int8_t>(regs02to07[2 * axis + 1]) * 16 + (regs02to07[2 * axis] >> 4);
    }
};

TEST_F(AccelTest, RegisterWriteIsAnsweredWithCountThree)
{
    Bytes f = writeReg(0x11, {0x00});
    EXPECT_EQ(slice(f, 0, 4), (Bytes{0x03, 0x07, 0x52, 0x00}));
    EXPECT_EQ(status()[0], 0x00) << "answer taken without a status read";
}

TEST_F(AccelTest, IdentityAndResetContents)
{
    EXPECT_EQ(reg(accel::kRegChipId), 0xFA);
    EXPECT_EQ(reg(accel::kRegRange), 0x03);
    EXPECT_EQ(reg(accel::kRegPowerMode), 0x00);
}

TEST_F(AccelTest, ImageReadInThreePartsMatchesBlockReads)
{
    // These two values land in the second and third parts of the image, at 0x26 and 0x3F, so a
    // wrongly joined part shows up.
    writeReg(accel::kRegThreshold, {0x40});
    writeReg(0x3F, {0x5A});
    Bytes img = image();
    // Fatal, since the indexing below relies on the size.
    ASSERT_EQ(img.size(), 64u);
    EXPECT_EQ(img[0], 0xFA);
    EXPECT_EQ(img[0x26], 0x40);
    EXPECT_EQ(img[0x3F], 0x5A);
    // Registers 0x0F to 0x26 run across the join between the first two parts, which lies at 0x1B.
    EXPECT_EQ(slice(img, 0x0F, 24), readRegs(0x0F, 24));
    EXPECT_EQ(slice(img, 0x02, 16), readRegs(0x02, 16));
}

TEST_F(AccelTest, SamplesInCountsOrMilliGAtTheCurrentRange)
{
    // cx, cy and cz are the expected counts. Range codes 0x03, 0x05 and 0x0C stand for 1024, 512
    // and 128 counts per g, so -3000mg at 0x05 is -3000 * 512 / 1000 = -1536. Plain numbers are
    // counts already, and results are limited to -2048..2047, as 9999 shows.
    struct Case {
        uint8_t range;
        const char *x, *y, *z;
        int cx, cy, cz;
    };
    const Case cases[] = {
        {0x03, "1024", "-1", "0", 1024, -1, 0},
        {0x03, "1000mg", "-500mg", "0mg", 1024, -512, 0},
        {0x0C, "1000mg", "-16000mg", "2047", 128, -2048, 2047},
        {0x05, "-3000mg", "9999", "250mg", -1536, 2047, 128},
        {0x07, "1000mg", "0", "0", 1024, 0, 0},  // unknown range code: 1024 per g
    };
    for (const auto& c : cases) {
        writeReg(accel::kRegRange, {c.range});
        state.set("accel.samples.x", c.x);
        state.set("accel.samples.y", c.y);
        state.set("accel.samples.z", c.z);
        Bytes r = readRegs(0x02, 16);
        EXPECT_EQ(sample(r, 0), c.cx) << c.x;
        EXPECT_EQ(sample(r, 1), c.cy) << c.y;
        EXPECT_EQ(sample(r, 2), c.cz) << c.z;
        // The block starts at 0x02, so index 13 is register 0x0F.
        EXPECT_EQ(r[13], c.range) << "range register in the same block";
    }
}

TEST_F(AccelTest, SwitchedOffSensorKeepsItsLastSample)
{
    state.set("accel.samples.x", "100");
    EXPECT_EQ(sample(readRegs(0x02, 6), 0), 100);
    EXPECT_EQ(reg(0x02) & 0x01, 0x01) << "new data";
    writeReg(accel::kRegPowerMode, {0x80});
    // Changed while the sensor is off, so the registers must go on showing 100 until it is
    // switched on again.
    state.set("accel.samples.x", "-700");
    Bytes r = readRegs(0x02, 16);
    EXPECT_EQ(sample(r, 0), 100);
    EXPECT_EQ(r[0] & 0x01, 0x00) << "stale";
    EXPECT_EQ(r[15], 0x80);
    writeReg(accel::kRegPowerMode, {0x00});
    EXPECT_EQ(sample(readRegs(0x02, 6), 0), -700);
}

TEST_F(AccelTest, RegistersKeepEveryValueTheLibraryWrites)
{
    // Power modes the status read must tell apart, range codes, alarm bits.
    for (uint8_t v : {0x00, 0x20, 0x40, 0x80, 0xC0}) {
        writeReg(accel::kRegPowerMode, {v});
        EXPECT_EQ(reg(accel::kRegPowerMode), v);
    }
    // Bit 7 is set on top of range code 3; the whole byte must come back, not just the code.
    writeReg(accel::kRegRange, {0x83});
    EXPECT_EQ(reg(accel::kRegRange), 0x83);
    writeReg(accel::kRegIntEnable0, {0x07});
    writeReg(accel::kRegHysteresis, {0xC1});
    writeReg(accel::kRegTriggerDelay, {0x31});
    writeReg(accel::kRegThreshold, {0xF3});
    // Hysteresis, trigger delay and threshold are neighbours from 0x24 on, so one block read
    // checks all three.
    EXPECT_EQ(readRegs(0x24, 3), (Bytes{0xC1, 0x31, 0xF3}));
    EXPECT_EQ(reg(accel::kRegIntEnable0), 0x07);
}

TEST_F(AccelTest, ReadOnlyRegistersAndSoftReset)
{
    // The write itself is answered normally, but the identity stays as it was.
    writeReg(accel::kRegChipId, {0x11});
    EXPECT_EQ(reg(accel::kRegChipId), 0xFA);
    // Moves the range off its reset value, so that the reset has something to undo.
    writeReg(accel::kRegRange, {0x0C});
    writeReg(accel::kRegSoftReset, {0xB6});
    EXPECT_EQ(reg(accel::kRegRange), 0x03);
}

TEST_F(AccelTest, AlarmFlagsTheAxesOverTheThreshold)
{
    writeReg(accel::kRegThreshold, {0x40});   // 64 x 7.81 mg = 500 mg at 2 g
    writeReg(accel::kRegIntEnable0, {0x03});  // X and Y
    state.set("accel.samples.x", "600mg");
    state.set("accel.samples.y", "-700mg");
    state.set("accel.samples.z", "900mg");    // over, but not enabled
    // Bits 0 to 2 flag X, Y and Z. Y counts by magnitude, so -700mg is over 500mg, and Z stays
    // clear because it isn't enabled.
    EXPECT_EQ(reg(accel::kRegIntStatus3) & 0x07, 0x03);
    EXPECT_EQ(reg(accel::kRegIntStatus0) & 0x02, 0x02);
    // The flags follow the present samples and drop without being cleared by a write.
    state.set("accel.samples.x", "100mg");
    state.set("accel.samples.y", "0mg");
    EXPECT_EQ(reg(accel::kRegIntStatus3) & 0x07, 0x00);
    EXPECT_EQ(reg(accel::kRegIntStatus0) & 0x02, 0x00);
}

TEST_F(AccelTest, RegistersSurviveAcrossDeviceInstances)
{
    writeReg(accel::kRegRange, {0x08});
    // The new device shares only the board state with the old one, so the range has to be kept
    // there.
    dev = makeMcu();
    EXPECT_EQ(reg(accel::kRegRange), 0x08);
}

TEST_F(AccelTest, WrongAddressingAndFaults)
{
    // The MCU accepts the request even so; the failure shows only in the completion code, in a
    // frame of count 3 with no data.
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x32, 0x01, 0x00}));
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x03, 0x07, 0x52, mcu::kCcNakOnWrite})) << "no device at 0x32";
    ASSERT_TRUE(request(0x06, 0x52, {0x01, 0x30, 0x01, 0x00}));
    EXPECT_EQ(response()[3], mcu::kCcBusError) << "no bus 1";

    state.set("accel.fault.chipid", "0xF9");
    EXPECT_EQ(reg(accel::kRegChipId), 0xF9);
    // The planted identity must show in the multi-part read as well as in the single one.
    EXPECT_EQ(image()[0], 0xF9);
    state.set("accel.fault.chipid", "");
    EXPECT_EQ(reg(accel::kRegChipId), 0xFA);

    // The fault is used up by the access that meets it, so the read after it succeeds.
    state.set("accel.fault.nak", "1");
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x01, 0x00}));
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x03, 0x07, 0x52, mcu::kCcNakOnWrite}));
    EXPECT_EQ(reg(accel::kRegChipId), 0xFA) << "one access only";
}

TEST(AccelSamples, ParseCountsAndMilliG)
{
    // The second argument is the counts per g, used only for mg values: 250 * 512 / 1000 = 128. A
    // fraction of a count goes to 0, as -1mg at 128 is -0.128. Other units, or a unit with no
    // number, yield no value at all.
    EXPECT_EQ(accel::parseSample("12", 1024), 12);
    EXPECT_EQ(accel::parseSample("-5000", 1024), -2048);
    EXPECT_EQ(accel::parseSample("250mg", 512), 128);
    EXPECT_EQ(accel::parseSample("-1mg", 128), 0);
    EXPECT_EQ(accel::parseSample("1g", 1024), std::nullopt);
    EXPECT_EQ(accel::parseSample("", 1024), std::nullopt);
    EXPECT_EQ(accel::parseSample("mg", 1024), std::nullopt);
}

}  // namespace
}  // namespace vornsim::testing
