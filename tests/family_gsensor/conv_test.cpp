// The accelerometer code's conversions: EEPROM record, calibration-file
// text, register codes and physical units, and the register-text check.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mcui_gsensor_conv.h"

using namespace vorn::gsensor;

// This check covers the hex form alone. The whole text must match, so a lowercase "0x" needs one
// or two hex digits after it and nothing before or behind them: "0X11", "0x1 " and "0x11 0x22" all
// fail.
TEST(GsensorConv, RegisterTextIsHexOfOneOrTwoDigits)
{
    for (const char *ok : {"0x11", "0x0", "0xAb", "0xff", "0x3F"})
        EXPECT_TRUE(isRegisterText(ok)) << ok;
    for (const char *bad : {"", "0x", "0x123", "0X11", "0x11;reboot", "0x1 ", " 0x1", "0xg1",
                            "0x1g", "0x11 0x22", "$(id)", "0x-1"})
        EXPECT_FALSE(isRegisterText(bad)) << bad;
    // A null pointer is answered with false, like any other unusable text.
    EXPECT_FALSE(isRegisterText(nullptr));
}

TEST(GsensorConv, CalibrationCountsToMilliG)
{
    // The pairs fit a scale of 1000 mg per 1024 counts with the fraction dropped toward zero: 5
    // counts are 4.88 mg and give 4, and -1 count gives 0. Rounding down instead would turn -1
    // into -1 mg and -5 into -5.
    const std::pair<int, int> cases[] = {{5, 4}, {-5, -4}, {-1, 0}, {511, 499}, {-512, -500}, {0, 0}};
    for (auto [count, mg] : cases)
        EXPECT_EQ(countToMg(count), mg) << count;
}

TEST(GsensorConv, RecordBytesDecodeToSignedCounts)
{
    // Bytes 0x00 0x1F 0x0A 0xFB 0x00: X -246, Y -5, Z 256 (-240, -4, 250 mg).
    const uint8_t rec[5] = {0x00, 0x1F, 0x0A, 0xFB, 0x00};
    const int counts[3] = {-246, -5, 256};
    const int mg[3] = {-240, -4, 250};
    for (int axis = 0; axis < 3; ++axis) {
        // Byte 1 holds the two high bits of each axis, X in bits 1-0, Y in 3-2 and Z in 5-4; bytes
        // 2 to 4 hold the low eight. For X, 0x1F gives 3 and the low byte is 0x0A, so the ten bits
        // are 0x30A = 778, and 778 - 1024 = -246.
        int c = recordCount(recordSignBits(rec[1], axis), rec[2 + axis]);
        EXPECT_EQ(c, counts[axis]) << axis;
        EXPECT_EQ(countToMg(c), mg[axis]) << axis;
    }
    // Every pair of sign bits.
    EXPECT_EQ(recordCount(0, 0x7F), 127);
    // The upper of the two bits is the sign of a 10-bit two's complement number: 1 adds 256, while
    // 2 makes the count -512.
    EXPECT_EQ(recordCount(1, 0x00), 256);
    EXPECT_EQ(recordCount(2, 0x00), -512);
    EXPECT_EQ(recordCount(3, 0xFF), -1);
}

TEST(GsensorConv, CountsEncodeIntoByteOneKeepingBitsSevenAndSix)
{
    // The high bits 3, 3 and 1 pack into 0x1F, and the old 0xC0 stays on top of them, which gives
    // 0xDF.
    gsensor_offset_t counts = {-246, -5, 256};
    EXPECT_EQ(recordByte1(0xC0, counts), 0xDF);
    // Bits 5-0 are replaced, not merged: small positive counts have no high bits, so the old 0x3F
    // must vanish completely.
    EXPECT_EQ(recordByte1(0x3F, gsensor_offset_t{1, 2, 3}), 0x00);
    // -512 has high bits 2, 511 has 1 and -1 has 3, moved to bit 0, 2 and 4 for X, Y and Z.
    EXPECT_EQ(recordByte1(0x40, gsensor_offset_t{-512, 511, -1}), 0x40 | 0x02 | 0x04 | 0x30);
    // Round trip of the whole 10-bit range of one axis.
    for (int c = -512; c <= 511; ++c) {
        gsensor_offset_t v = {static_cast<int16_t>(c), 0, 0};
        uint8_t b1 = recordByte1(0, v);
        // recordByte1() carries just the two high bits, so the low byte is supplied here as the
        // record would store it. Encoder and decoder must agree on the bit positions, or stored
        // calibrations would read back wrong.
        ASSERT_EQ(recordCount(recordSignBits(b1, 0), static_cast<uint8_t>(c & 0xFF)), c);
    }
}

TEST(GsensorConv, CalibrationFileText)
{
    struct Case {
        const char *text;
        int lines;
        bool calOk, offsetOk;
        mcui_gsensor_value_t cal, offset;
    };
    // Empty lines are skipped and not counted, and counting stops at 5. The first counted line is
    // the calibration, the second the offset, and each is judged alone. A line needs exactly three
    // fields, but a field may have trailing letters ("12abc" is 12) or no digits at all ("x" is
    // 0). 4294967297 is refused because cutting it to 32 bits would leave a plausible 1.
    const Case cases[] = {
        {"10;-5;3\n0;0;0", 2, true, true, {10, -5, 3}, {0, 0, 0}},
        {"1;2\n3;4;5", 2, false, true, {0, 0, 0}, {3, 4, 5}},
        {"1;2;3\n4;5", 2, true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3\n4;5;6\n7;8;9", 3, true, true, {1, 2, 3}, {4, 5, 6}},
        {"1;2;3", 1, true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3;4;5;6\n0;0;0", 2, false, true, {0, 0, 0}, {0, 0, 0}},
        {"\n1;2;3\n\n\n4;5;6\n", 2, true, true, {1, 2, 3}, {4, 5, 6}},
        {"a\nb\nc\nd\ne\nf\ng", 5, false, false, {0, 0, 0}, {0, 0, 0}},
        {"12abc;-7;+3\n5;x;6", 2, true, true, {12, -7, 3}, {5, 0, 6}},
        {"\n\n", 0, false, false, {0, 0, 0}, {0, 0, 0}},
        // Numbers beyond int32 make their own line invalid and leave the other.
        {"2147483647;-2147483648;0\n-2147483648;2147483647;1", 2, true, true,
         {2147483647, -2147483648, 0}, {-2147483648, 2147483647, 1}},
        {"2147483648;0;0\n1;2;3", 2, false, true, {0, 0, 0}, {1, 2, 3}},
        {"1;2;3\n0;-2147483649;0", 2, true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3\n4294967297;0;0", 2, true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3\n0;0;99999999999999999999", 2, true, false, {1, 2, 3}, {0, 0, 0}},
        {"-99999999999999999999;0;0\n5;6;7", 2, false, true, {0, 0, 0}, {5, 6, 7}},
    };
    for (const Case &c : cases) {
        // The parser is handed a writable buffer, so each case gets its own copy of the constant
        // text.
        std::string buf = c.text;
        CalFileText got = parseCalFile(buf.data());
        SCOPED_TRACE(c.text);
        EXPECT_EQ(got.lines, c.lines);
        EXPECT_EQ(got.calOk, c.calOk);
        EXPECT_EQ(got.offsetOk, c.offsetOk);
        // The numbers are compared for refused lines too: a line whose flag is false must yield 0,
        // 0, 0, with no field left over from a partial parse.
        EXPECT_EQ(got.cal.x_mg, c.cal.x_mg);
        EXPECT_EQ(got.cal.y_mg, c.cal.y_mg);
        EXPECT_EQ(got.cal.z_mg, c.cal.z_mg);
        EXPECT_EQ(got.offset.x_mg, c.offset.x_mg);
        EXPECT_EQ(got.offset.y_mg, c.offset.y_mg);
        EXPECT_EQ(got.offset.z_mg, c.offset.z_mg);
    }
}

TEST(GsensorConv, SamplesInMilliG)
{
    // Registers 0x02..0x07 = 0x00 0x40 0xF0 0xFF 0x00 0x00: raw 1024, -1, 0.
    EXPECT_EQ(rawSample(0x00, 0x40), 1024);
    // The second byte is the high one and the sample is the upper 12 bits, signed: 0xFFF0 shifted
    // right by 4 is -1, and 0x8001 gives -2048.
    EXPECT_EQ(rawSample(0xF0, 0xFF), -1);
    EXPECT_EQ(rawSample(0x00, 0x00), 0);
    EXPECT_EQ(rawSample(0x01, 0x80), -2048);  // bit 0 (new data) does not count
    EXPECT_EQ(sampleMg(1024, countsPerG(0x03)), 1000);
    EXPECT_EQ(sampleMg(-1, countsPerG(0x03)), 0);
    const int raw = rawSample(0xF0, 0x7F);
    EXPECT_EQ(raw, 2047);
    // 2047 * 1000 / 128 is 15992.2 and the fraction is dropped. The same sample at 1024 counts per
    // g is 1999 mg, so a wrong range code scales a reading by up to eight.
    EXPECT_EQ(sampleMg(raw, countsPerG(0x0C)), 15992);
    EXPECT_EQ(sampleMg(raw, countsPerG(0x07)), 1999);  // unrecognised code: 2 g
    EXPECT_EQ(sampleMg(-2047, countsPerG(0x05)), -3998);
}

TEST(GsensorConv, AxesAddOffsetAndCalibrationHeldAtTheIntBounds)
{
    // Raw 1024, -1, 0 at 2 g: 1000, 0, 0 mg.
    const unsigned char regs[6] = {0x00, 0x40, 0xF0, 0xFF, 0x00, 0x00};
    mcui_gsensor_value_t raw{};
    mcui_gsensor_value_t mg = axesMg(regs, countsPerG(0x03), {2, -4, 9}, {100, -50, 25}, &raw);
    // The raw output holds register counts in spite of its field names: 1024 here, where the
    // converted sample is 1000 mg.
    EXPECT_EQ(raw.x_mg, 1024);
    EXPECT_EQ(raw.y_mg, -1);
    // Sample, calibration and offset are added per axis: 1000 + 2 + 100 = 1102.
    EXPECT_EQ(mg.x_mg, 1102);
    EXPECT_EQ(mg.y_mg, -54);
    EXPECT_EQ(mg.z_mg, 34);

    // A calibration file or offset near the bounds of int32_t: the sum stops
    // at the bound instead of wrapping to the other sign.
    mg = axesMg(regs, countsPerG(0x03), {INT32_MAX, INT32_MIN, INT32_MAX}, {1, -1, -5}, &raw);
    EXPECT_EQ(mg.x_mg, INT32_MAX);
    EXPECT_EQ(mg.y_mg, INT32_MIN);
    // This sum fits, so it must come out exact; the bound applies to results outside the range
    // only.
    EXPECT_EQ(mg.z_mg, INT32_MAX - 5);
    // Calibration and offset together exceed int32 here, so the sum needs a wider type before it
    // is limited.
    mg = axesMg(regs, countsPerG(0x03), {INT32_MAX, INT32_MIN, 0}, {INT32_MAX, INT32_MIN, 0}, &raw);
    EXPECT_EQ(mg.x_mg, INT32_MAX);
    EXPECT_EQ(mg.y_mg, INT32_MIN);
}

TEST(GsensorConv, RangeCodes)
{
    EXPECT_EQ(rangeOfCode(0x03), 0);
    EXPECT_EQ(rangeOfCode(0x05), 1);
    EXPECT_EQ(rangeOfCode(0x08), 2);
    EXPECT_EQ(rangeOfCode(0x0C), 3);
    EXPECT_EQ(rangeOfCode(0x83), 0);  // only bits 3-0 count
    // An unknown code is reported as -1 here, whereas countsPerG() falls back to the 2 g scale for
    // the same 0x07.
    EXPECT_EQ(rangeOfCode(0x07), -1);
    EXPECT_EQ(countsPerG(0x88), 256);
    EXPECT_STREQ(rangeCodeText(3), "0x0C");
    EXPECT_STREQ(rangeCodeText(0), "0x03");
    // Outside 0 to 3 there is no text, so a caller must check for null before using the result as
    // a string.
    EXPECT_EQ(rangeCodeText(4), nullptr);
    EXPECT_EQ(rangeCodeText(-1), nullptr);
}

TEST(GsensorConv, ThresholdRoundsInTheWidthsOfItsSteps)
{
    const int at64[] = {500, 1000, 2000, 4000};
    const int at1[] = {8, 16, 31, 63};  // 62.5 rounds half away from zero
    for (int res = 0; res < 4; ++res) {
        EXPECT_EQ(thresholdMg(res, 64), at64[res]) << res;
        EXPECT_EQ(thresholdMg(res, 1), at1[res]) << res;
    }
    EXPECT_EQ(thresholdMg(0, 255), 1992);  // 1991.55
    // This value pins the step at 15.63 mg: an exact 15.625 would give 3984.
    EXPECT_EQ(thresholdMg(1, 255), 3986);  // 3985.65

    EXPECT_EQ(thresholdValue(0, 500), 0x40);
    EXPECT_EQ(thresholdValue(1, 1000), 0x40);
    // The result is not limited to a byte. 2000 / 7.81 rounds to 256, whose low byte is 0, so a
    // threshold just past the range ends up as the smallest one.
    EXPECT_EQ(thresholdValue(0, 2000), 256);  // written as 0x00
    EXPECT_EQ(thresholdValue(0, -100), -13);  // written as 0xF3
    EXPECT_EQ(thresholdValue(2, 47), 2);      // 1.504
    EXPECT_EQ(thresholdValue(3, 31), 0);      // 0.496
    EXPECT_EQ(thresholdValue(7, 125), 2);     // any other range: the 16 g step
    // Half away from zero in the float width: 93.75 / 62.5 = 1.5.
    EXPECT_EQ(thresholdValue(3, 94), 2);
    EXPECT_EQ(thresholdValue(2, -47), -2);
}

TEST(GsensorConv, HysteresisTriggerDelayAndTriggeredAxes)
{
    // One step is 125 mg at 2 g and 1000 mg at 16 g.
    EXPECT_EQ(hysteresisMg(0, 3), 375);
    EXPECT_EQ(hysteresisMg(3, 2), 2000);
    EXPECT_EQ(hysteresisMg(1, 0), 0);

    // The register value is half the delay minus one, with the delay first held to 2..512 ms: 100
    // gives 49 = 0x31. Odd delays lose their half, so 5 gives 1, which stands for 4 ms.
    const std::pair<int, int> delays[] = {{0, 0x00}, {1, 0x00}, {2, 0x00}, {3, 0x00}, {5, 0x01},
                                          {100, 0x31}, {512, 0xFF}, {1000, 0xFF}, {65535, 0xFF}};
    for (auto [ms, value] : delays) {
        int clamped = -1;
        EXPECT_EQ(triggerDelayValue(ms, &clamped), value) << ms;
        // The reported delay is the limited one, not the one the register can express: 3 stays 3
        // although its register value 0x00 reads back as 2 ms.
        EXPECT_EQ(clamped, ms < 2 ? 2 : ms > 512 ? 512 : ms);
    }
    EXPECT_EQ(triggerDelayMs(0xFF), 512);
    EXPECT_EQ(triggerDelayMs(0x00), 2);

    // Only bits 2-0 count and the lowest set bit wins: 6 has Y and Z set and gives 2, while 0xF8
    // has none of the three and gives 0.
    const std::pair<uint8_t, int> axes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 4}, {5, 1},
                                            {6, 2}, {7, 1}, {0x0E, 2}, {0xF8, 0}};
    for (auto [reg, axis] : axes)
        EXPECT_EQ(triggeredAxis(reg), axis) << int(reg);
}
