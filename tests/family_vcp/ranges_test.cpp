// Power-management numbers that do not fit what the MCU takes: the
// low-battery threshold travels as 16-bit millivolts and the event delays
// as 32-bit tens of milliseconds. The real library on a simulated RV820B.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <vornapi/vornapi.h>

#include "board.h"

using namespace vorntest;

namespace {

// Fixture for single calls against fixed starting values. A test passes a lambda to session(),
// which opens the library, runs the lambda, closes the library and returns the log; the test then
// reads the simulator's state with simGet, which works after the library is closed.
class PmRanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so without the simulator no call is
        // attempted.
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        ASSERT_TRUE(simSet("mcu.pm.lbp_mv", "11000"));
        // The simulator holds the delay in tens of milliseconds, so 3000 is 30 s.
        ASSERT_TRUE(simSet("mcu.pm.on_delay", "3000"));
    }
    // Runs even after a fatal assertion. session() has normally closed the library by then, so the
    // status is ignored.
    void TearDown() override { EApiLibUnInitialize(); }

    // One call in a fresh session; its log lines (normalised), the
    // initialisation's and uninitialisation's own left out.
    template <typename F>
    static std::vector<std::string> session(F call)
    {
        enableLibraryLog();
        EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        // Cleared after initialisation, so that a request sent while opening the library is not
        // taken for one sent by the call.
        EXPECT_TRUE(simSet("mcu.req", ""));
        call();
        EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
        std::vector<std::string> out;
        // The log is read after the library is closed, which is why the lines of opening and
        // closing have to be filtered out here.
        for (const std::string &l : normaliseLines(libLogLines()))
            if (!l.starts_with("#") && !l.starts_with("ModelName:") && l.find("EApiLibInitialize") == std::string::npos &&
                l != "eApiLibInitialize() " && l != "eApiLibUnInitialize() ")
                out.push_back(l);
        return out;
    }
};

// NaN compares false with both limits, so a check for "below 0 or above the maximum" would let it
// through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(PmRanges, ThresholdOutsideSixteenBitMillivoltsIsRefusedUnsent)
{
    // 11.5 V is 11500 mV, 0x2CEC, sent low byte first as ec2c after 3092. The last value that fits
    // is 65535 mV (ffff); 65.536 V would need a 17th bit. -0.0005 V is refused although cutting
    // -0.5 mV to an integer would give a valid 0.
    struct Case {
        float volts;
        const char *traced;  // the trace's value
        uint32_t status;
        const char *request;  // what reached the MCU ("" for nothing)
        const char *mv;       // the MCU's threshold afterwards
    } const cases[] = {
        {11.5f, "11.500000", EAPI_STATUS_SUCCESS, "3092ec2c", "11500"},
        {0.0f, "0.000000", EAPI_STATUS_SUCCESS, "30920000", "0"},
        {65.535f, "65.535004", EAPI_STATUS_SUCCESS, "3092ffff", "65535"},
        {-1.0f, "-1.000000", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {-0.0005f, "-0.000500", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {65.536f, "65.536003", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {100.0f, "100.000000", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {1e30f, "1000000015047466219876688855040.000000", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {kNaN, "nan", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {kInf, "inf", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
        {-kInf, "-inf", EAPI_STATUS_INVALID_PARAMETER, "", "11000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.traced);
        // Accepted rows change the threshold, and refused rows prove themselves by finding 11000
        // still there.
        ASSERT_TRUE(simSet("mcu.pm.lbp_mv", "11000"));
        uint32_t status = 0;
        auto log = session([&] { status = VornVcpPowerMgmtSetLowBatteryProtectionThreshold(c.volts); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(simGet("mcu.req"), c.request);
        EXPECT_EQ(simGet("mcu.pm.lbp_mv"), c.mv);
        // Must be fatal, since front() on an empty vector is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), std::string("vornVcpPowerMgmtSetLowBatteryProtectionThreshold() Voltage:") + c.traced);
        if (c.status == EAPI_STATUS_INVALID_PARAMETER) {
            // The whole log is compared: the trace of the call, then the refusal, with no line
            // from a deeper layer.
            EXPECT_EQ(log, (std::vector<std::string>{
                               log.front(), reportLine('E', "lib/iotapi", "VornVcpPowerMgmtSetLowBatteryProtectionThreshold",
                                                       "INVALID_PARAMETER", "Unsupported Voltage")}));
        }
    }
}

TEST_F(PmRanges, DelayThatWrapsInTensOfMillisecondsIsRefusedUnsent)
{
    // The limit is 42949672 s: times 100 it is 4294967200, 0xFFFFFFA0, sent as a0ffffff. One
    // second more gives 4294967300, which would wrap to 4; 0x80000000 s would wrap to exactly 0.
    // The request carries the power-on delay first and the power-off delay second, and ffffffff in
    // a field leaves that delay alone, so the POWER_OFF row still finds 3000.
    struct Case {
        uint32_t event, seconds, status;
        const char *request, *onDelay;
    } const cases[] = {
        {VCP_POWER_MGMT_EVENT_POWER_ON, 42949672, EAPI_STATUS_SUCCESS, "3090a0ffffffffffffff", "4294967200"},
        {VCP_POWER_MGMT_EVENT_POWER_OFF, 42949672, EAPI_STATUS_SUCCESS, "3090ffffffffa0ffffff", "3000"},
        {VCP_POWER_MGMT_EVENT_POWER_ON, 42949673, EAPI_STATUS_INVALID_PARAMETER, "", "3000"},
        {VCP_POWER_MGMT_EVENT_POWER_OFF, 42949673, EAPI_STATUS_INVALID_PARAMETER, "", "3000"},
        {VCP_POWER_MGMT_EVENT_POWER_ON, 0xFFFFFFFFu, EAPI_STATUS_INVALID_PARAMETER, "", "3000"},
        {VCP_POWER_MGMT_EVENT_POWER_ON, 0x80000000u, EAPI_STATUS_INVALID_PARAMETER, "", "3000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " " + std::to_string(c.seconds));
        // The first row stores 4294967200, so the delay is put back before every row.
        ASSERT_TRUE(simSet("mcu.pm.on_delay", "3000"));
        uint32_t status = 0;
        auto log = session([&] { status = VornVcpPowerMgmtSetEventDelay(c.event, c.seconds); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(simGet("mcu.req"), c.request);
        EXPECT_EQ(simGet("mcu.pm.on_delay"), c.onDelay);
        if (c.status == EAPI_STATUS_INVALID_PARAMETER) {
            EXPECT_EQ(log.back(), reportLine('E', "lib/iotapi", "VornVcpPowerMgmtSetEventDelay", "INVALID_PARAMETER",
                                             "(Second > 42949672)"));
        }
    }
    // The event check comes first.
    uint32_t status = 0;
    // Both arguments are bad here, so the text of the report shows which check ran first.
    auto log = session([&] { status = VornVcpPowerMgmtSetEventDelay(3, 0xFFFFFFFFu); });
    EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(log.back(), reportLine('E', "lib/iotapi", "VornVcpPowerMgmtSetEventDelay", "INVALID_PARAMETER",
                                     "Unsupported Power Mgmt Event"));
}

}  // namespace
