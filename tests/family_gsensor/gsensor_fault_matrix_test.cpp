// Every MCU and accelerometer fault knob of the simulator against the 13
// G-sensor functions of the real library on a simulated RV820B. The
// accelerometer exchanges never read the status register, so the status
// knobs leave them alone; they check the count, netfn and command of every
// reply and take a non-zero completion code as a failure, so those knobs,
// a rejected or unacknowledged request or response and an accelerometer that
// does not acknowledge make every function that reaches the sensor
// EAPI_STATUS_ERROR. The part markers and continuation reads belong to the
// register image, which Available reads (its completion code is not looked
// at) and the other operations only dump into the G-sensor log; a wrong chip
// identity only changes what Available answers (0, with success). The
// offset lives in the calibration file, which the healthy run has made, so
// the offset functions never meet the MCU. One test case per knob (counted
// knobs set to every occasion), so the leak check runs after each.
#include <gtest/gtest.h>

#include <string>

#include <vornapi/vornapi.h>

#include "stdout_capture.h"
#include "gsensor_fixture.h"

using namespace vorntest;

namespace {

struct Knob {
    const char* name;
    const char* key;
    const char* value;
    const char* off;
    bool breaksExchange;  // a register write or block read fails
    bool breaksImage;     // the register image read fails
    bool otherChip;       // the chip identity is not the accelerometer's

    friend void PrintTo(const Knob& k, std::ostream* os) { *os << k.key << "=" << k.value; }
};

const Knob kKnobs[] = {
    {"notready", "mcu.fault.notready", "-1", "0", false, false, false},
    {"busy", "mcu.fault.busy", "-1", "0", false, false, false},
    {"nak_status", "mcu.fault.nak.status", "-1", "0", false, false, false},
    {"format", "mcu.fault.format", "-1", "0", true, true, false},
    {"netfn", "mcu.fault.netfn", "-1", "0", true, true, false},
    {"cmd", "mcu.fault.cmd", "-1", "0", true, true, false},
    {"cc", "mcu.fault.cc", "*:*:0xC1", "", true, false, false},
    {"count", "mcu.fault.count", "-1", "0", true, true, false},
    {"short", "mcu.fault.short", "-1", "0", true, true, false},
    {"marker", "mcu.fault.marker", "2", "0", false, true, false},
    {"nak", "mcu.fault.nak", "-1", "0", true, true, false},
    {"nak_next", "mcu.fault.nak.next", "-1", "0", false, true, false},
    {"nak_request", "mcu.fault.nak.request", "-1", "0", true, true, false},
    {"accel_nak", "accel.fault.nak", "-1", "0", true, true, false},
    {"accel_chipid", "accel.fault.chipid", "0x00", "", false, false, true},
};

// Everything the functions read back.
struct Values {
    VcpGSensorValue_s sample{-9, -9, -9}, offset{-9, -9, -9};
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_16G, thresholdRes = VCP_GSENSOR_RES_16G;
    int threshold = -9;
    VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING alarm = VCP_GSENSOR_ALARM_ENABLE_X_Y_Z;
    char available = 9, measuring = 9;
};

// How a call reaches the accelerometer.
enum class Path { File, Exchange, Image };

struct Call {
    const char* name;
    Path path;
    uint32_t (*run)(Values& v, const Values& healthy);
};

const Call kCalls[] = {
    {"VornVcpGSensorRead", Path::Exchange, [](Values& v, const Values&) { return VornVcpGSensorRead(&v.sample); }},
    {"VornVcpGSensorGetResolution", Path::Exchange,
     [](Values& v, const Values&) { return VornVcpGSensorGetResolution(&v.res); }},
    {"VornVcpGSensorSetResolution", Path::Exchange,
     [](Values&, const Values& h) { return VornVcpGSensorSetResolution(h.res); }},
    {"VornVcpGSensorGetAlarmThreshold", Path::Exchange,
     [](Values& v, const Values&) { return VornVcpGSensorGetAlarmThreshold(&v.thresholdRes, &v.threshold); }},
    {"VornVcpGSensorSetAlarmThreshold", Path::Exchange,
     [](Values&, const Values& h) { return VornVcpGSensorSetAlarmThreshold(h.thresholdRes, h.threshold); }},
    {"VornVcpGSensorGetAlarm", Path::Exchange, [](Values& v, const Values&) { return VornVcpGSensorGetAlarm(&v.alarm); }},
    {"VornVcpGSensorSetAlarm", Path::Exchange, [](Values&, const Values& h) { return VornVcpGSensorSetAlarm(h.alarm); }},
    {"VornVcpGSensorAvailable", Path::Image, [](Values& v, const Values&) { return VornVcpGSensorAvailable(&v.available); }},
    {"VornVcpGSensorGetStatus", Path::Exchange, [](Values& v, const Values&) { return VornVcpGSensorGetStatus(&v.measuring); }},
    {"VornVcpGSensorGetOffset", Path::File, [](Values& v, const Values&) { return VornVcpGSensorGetOffset(&v.offset); }},
    {"VornVcpGSensorSetOffset", Path::File,
     [](Values&, const Values& h) { return VornVcpGSensorSetOffset(h.offset); }},
    // switched off and on again, so that the calls after them measure
    {"VornVcpGSensorDisable", Path::Exchange, [](Values&, const Values&) { return VornVcpGSensorDisable(); }},
    {"VornVcpGSensorEnable", Path::Exchange, [](Values&, const Values&) { return VornVcpGSensorEnable(); }},
};

bool same(const VcpGSensorValue_s& a, const VcpGSensorValue_s& b)
{
    return a.x_mg == b.x_mg && a.y_mg == b.y_mg && a.z_mg == b.z_mg;
}

// The values a call read, compared with the healthy run's.
void expectValues(const char* call, const Values& got, const Values& healthy, char available)
{
    const std::string name = call;
    if (name == "VornVcpGSensorRead") {
        EXPECT_TRUE(same(got.sample, healthy.sample));
    } else if (name == "VornVcpGSensorGetResolution") {
        EXPECT_EQ(got.res, healthy.res);
    } else if (name == "VornVcpGSensorGetAlarmThreshold") {
        EXPECT_EQ(got.thresholdRes, healthy.thresholdRes);
        EXPECT_EQ(got.threshold, healthy.threshold);
    } else if (name == "VornVcpGSensorGetAlarm") {
        EXPECT_EQ(got.alarm, healthy.alarm);
    } else if (name == "VornVcpGSensorAvailable") {
        EXPECT_EQ(got.available, available);
    } else if (name == "VornVcpGSensorGetStatus") {
        EXPECT_EQ(got.measuring, healthy.measuring);
    } else if (name == "VornVcpGSensorGetOffset") {
        EXPECT_TRUE(same(got.offset, healthy.offset));
    }
}

class GsensorFault : public ::testing::TestWithParam<Knob> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    }
    void TearDown() override { EApiLibUnInitialize(); }
};

TEST_P(GsensorFault, EveryFunctionGivesItsStatus)
{
    const Knob& k = GetParam();
    // the healthy board: every call succeeds (the sample read makes the
    // calibration file) and gives the values to compare with
    Values healthy;
    captureStdout([&] {
        for (const Call& c : kCalls)
            ASSERT_EQ(c.run(healthy, healthy), EAPI_STATUS_SUCCESS) << c.name << " on a healthy board";
    });
    ASSERT_EQ(healthy.available, 1);
    ASSERT_EQ(healthy.measuring, 1);

    for (const Call& c : kCalls) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(simSet(k.key, k.value));
        Values got;
        uint32_t status = 0;
        captureStdout([&] { status = c.run(got, healthy); });
        ASSERT_TRUE(simSet(k.key, k.off));
        const bool fails = (c.path == Path::Exchange && k.breaksExchange) || (c.path == Path::Image && k.breaksImage);
        EXPECT_EQ(status, fails ? EAPI_STATUS_ERROR : EAPI_STATUS_SUCCESS);
        if (!fails)
            expectValues(c.name, got, healthy, k.otherChip ? 0 : 1);
    }
    // with the knob off the sensor answers as before (switched on first:
    // a failed switch-off may have taken effect before its reply broke)
    Values after;
    captureStdout([&] {
        EXPECT_EQ(VornVcpGSensorEnable(), EAPI_STATUS_SUCCESS);
        for (const Call& c : kCalls)
            EXPECT_EQ(c.run(after, healthy), EAPI_STATUS_SUCCESS) << c.name << " after the fault";
    });
    for (const Call& c : kCalls)
        expectValues(c.name, after, healthy, 1);
}

INSTANTIATE_TEST_SUITE_P(FaultMatrix, GsensorFault, ::testing::ValuesIn(kKnobs),
                         [](const ::testing::TestParamInfo<Knob>& p) { return std::string(p.param.name); });

}  // namespace
