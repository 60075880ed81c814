// Register texts at the edges of what the accelerometer code reads: decimal
// bytes beside the hex ones.
#include <gtest/gtest.h>

#include <string>

#include "mcui_gsensor_conv.h"

using namespace vorn::gsensor;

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
