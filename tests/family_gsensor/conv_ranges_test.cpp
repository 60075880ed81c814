// Texts at the edges of what the accelerometer code reads: numbers of the
// calibration file beyond int32, and decimal register texts.
#include <gtest/gtest.h>

#include <string>

#include "mcui_gsensor_conv.h"

using namespace vorn::gsensor;

TEST(GsensorConvRanges, CalibrationNumbersBeyondInt32MakeTheirLineInvalid)
{
    struct Case {
        const char *text;
        bool calOk, offsetOk;
        mcui_gsensor_value_t cal, offset;
    };
    const Case cases[] = {
        {"2147483647;-2147483648;0\n-2147483648;2147483647;1", true, true,
         {2147483647, -2147483648, 0}, {-2147483648, 2147483647, 1}},
        {"2147483648;0;0\n1;2;3", false, true, {0, 0, 0}, {1, 2, 3}},
        {"1;2;3\n0;-2147483649;0", true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3\n4294967297;0;0", true, false, {1, 2, 3}, {0, 0, 0}},
        {"1;2;3\n0;0;99999999999999999999", true, false, {1, 2, 3}, {0, 0, 0}},
        {"-99999999999999999999;0;0\n5;6;7", false, true, {0, 0, 0}, {5, 6, 7}},
        {"1;2;3\n12abc;-7;+3", true, true, {1, 2, 3}, {12, -7, 3}},  // digits up to the first other character, as before
    };
    for (const Case &c : cases) {
        std::string buf = c.text;
        CalFileText got = parseCalFile(buf.data());
        SCOPED_TRACE(c.text);
        EXPECT_EQ(got.calOk, c.calOk);
        EXPECT_EQ(got.offsetOk, c.offsetOk);
        EXPECT_EQ(got.cal.x_mg, c.cal.x_mg);
        EXPECT_EQ(got.cal.y_mg, c.cal.y_mg);
        EXPECT_EQ(got.cal.z_mg, c.cal.z_mg);
        EXPECT_EQ(got.offset.x_mg, c.offset.x_mg);
        EXPECT_EQ(got.offset.y_mg, c.offset.y_mg);
        EXPECT_EQ(got.offset.z_mg, c.offset.z_mg);
    }
}

// i2ctransfer reads each byte with strtol base 0: "0x" and hex digits, or
// decimal digits. A decimal text with a leading 0 would be read as octal.
TEST(GsensorConvRanges, RegisterTextIsAlsoADecimalByte)
{
    for (const char *ok : {"0", "7", "10", "36", "200", "255", "0x24", "0xff"})
        EXPECT_TRUE(isRegisterText(ok)) << ok;
    for (const char *bad : {"256", "1000", "010", "00", "08", "-1", "+5", " 5", "5 ", "2a", "1e2", "25 5",
                            "99999999999999999999", "200;reboot"})
        EXPECT_FALSE(isRegisterText(bad)) << bad;
}
