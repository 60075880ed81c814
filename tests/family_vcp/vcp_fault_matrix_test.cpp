// Every MCU and accelerometer fault knob of the simulator against every
// COM port, wakeup and power-management function of the real library on a
// simulated RV820B: the status each must give. The standard exchange reads
// the status register once, checks netfn and command but not the count,
// and returns the completion code, so a knob that breaks any of those makes
// the call EAPI_STATUS_ERROR, while the count, the part markers, the
// continuation reads and the accelerometer never touch it. The COM port
// read and write never reach the MCU. One test case per knob, so the leak
// check (descriptors, children, temporary files) runs after each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <vornapi/vornapi.h>

#include "board.h"
#include "stdout_capture.h"

using namespace vorntest;

namespace {

// What a knob does to a call that makes one standard MCU exchange.
enum class Effect { Fails, Harmless };

struct Knob {
    const char* name;  // the test's name
    const char* key;
    const char* value;
    const char* off;
    Effect effect;

    friend void PrintTo(const Knob& k, std::ostream* os) { *os << k.key << "=" << k.value; }
};

const Knob kKnobs[] = {
    {"notready", "mcu.fault.notready", "1", "0", Effect::Fails},
    {"busy", "mcu.fault.busy", "1", "0", Effect::Fails},
    {"format", "mcu.fault.format", "1", "0", Effect::Fails},
    {"netfn", "mcu.fault.netfn", "1", "0", Effect::Fails},
    {"cmd", "mcu.fault.cmd", "1", "0", Effect::Fails},
    {"cc", "mcu.fault.cc", "*:*:0xC1", "", Effect::Fails},
    {"count", "mcu.fault.count", "1", "0", Effect::Harmless},
    // three bytes get through (count, netfn, command): the completion code reads 0xFF
    {"short", "mcu.fault.short", "1", "0", Effect::Fails},
    {"marker", "mcu.fault.marker", "1", "0", Effect::Harmless},
    {"nak", "mcu.fault.nak", "1", "0", Effect::Fails},
    {"nak_next", "mcu.fault.nak.next", "1", "0", Effect::Harmless},
    {"nak_status", "mcu.fault.nak.status", "1", "0", Effect::Fails},
    {"nak_request", "mcu.fault.nak.request", "1", "0", Effect::Fails},
    {"accel_nak", "accel.fault.nak", "-1", "0", Effect::Harmless},
    {"accel_chipid", "accel.fault.chipid", "0x00", "", Effect::Harmless},
};

// The values the reads give on a healthy board after the writes below.
struct Reads {
    uint32_t enabled = 0, last = 0, onDelay = 0;
    float lbp = 0;
    bool operator==(const Reads& o) const
    {
        return enabled == o.enabled && last == o.last && onDelay == o.onDelay && std::fabs(lbp - o.lbp) < 1e-4f;
    }
};

struct Call {
    const char* name;
    bool mcu;  // makes a standard MCU exchange
    uint32_t (*run)(Reads& r);
};

const Call kCalls[] = {
    {"VornVcpComPortInit", true,
     [](Reads&) {
         return VornVcpComPortInit(3, VCP_COM_PORT_MODE_RS485, VCP_COM_PORT_BAUD_RATE_9600, VCP_COM_PORT_PARITY_NONE,
                                   VCP_COM_PORT_DATA_8_BIT, VCP_COM_PORT_STOP_1_BIT,
                                   VCP_COM_PORT_FLOW_CONTROL_DISABLED);
     }},
    {"VornVcpComPortEnable", true, [](Reads&) { return VornVcpComPortEnable(4); }},
    {"VornVcpComPortDisable", true, [](Reads&) { return VornVcpComPortDisable(4); }},
    {"VornVcpComPortRead", false,
     [](Reads&) {
         char buf[8] = {};
         return VornVcpComPortRead(3, buf, sizeof buf, 4);
     }},
    {"VornVcpComPortWrite", false,
     [](Reads&) {
         char buf[] = "AB";
         return VornVcpComPortWrite(3, buf, 2);
     }},
    {"VornVcpWakeupTypeEnable", true, [](Reads&) { return VornVcpWakeupTypeEnable(VCP_WAKEUP_TYPE_LTE); }},
    {"VornVcpWakeupTypeDisable", true, [](Reads&) { return VornVcpWakeupTypeDisable(VCP_WAKEUP_TYPE_DI1); }},
    {"VornVcpGetEnabledWakeupTypes", true, [](Reads& r) { return VornVcpGetEnabledWakeupTypes(&r.enabled); }},
    {"VornVcpGetLastWakeupSource", true, [](Reads& r) { return VornVcpGetLastWakeupSource(&r.last); }},
    {"VornVcpPowerMgmtSetEventDelay", true,
     [](Reads&) { return VornVcpPowerMgmtSetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, 30); }},
    {"VornVcpPowerMgmtGetEventDelay", true,
     [](Reads& r) { return VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, &r.onDelay); }},
    {"VornVcpPowerMgmtSetLowBatteryProtectionThreshold", true,
     [](Reads&) { return VornVcpPowerMgmtSetLowBatteryProtectionThreshold(12.5f); }},
    {"VornVcpPowerMgmtGetLowBatteryProtectionThreshold", true,
     [](Reads& r) { return VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&r.lbp); }},
};

class VcpFault : public ::testing::TestWithParam<Knob> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    }
    void TearDown() override { EApiLibUnInitialize(); }
};

TEST_P(VcpFault, EveryFunctionGivesItsStatus)
{
    const Knob& k = GetParam();
    // every call once on the healthy board: the reads' values
    Reads healthy;
    captureStdout([&] {
        for (const Call& c : kCalls)
            ASSERT_EQ(c.run(healthy), EAPI_STATUS_SUCCESS) << c.name << " on a healthy board";
    });
    ASSERT_EQ(healthy.onDelay, 30u);

    for (const Call& c : kCalls) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(simSet(k.key, k.value));
        Reads r = healthy;
        uint32_t status = 0;
        captureStdout([&] { status = c.run(r); });
        ASSERT_TRUE(simSet(k.key, k.off));
        const bool fails = c.mcu && k.effect == Effect::Fails;
        EXPECT_EQ(status, fails ? EAPI_STATUS_ERROR : EAPI_STATUS_SUCCESS);
        if (!fails) {
            EXPECT_TRUE(r == healthy) << "a harmless fault changed a value read";
        }
    }
    // and the board answers as before once the knob is off
    Reads after;
    captureStdout([&] {
        for (const Call& c : kCalls)
            EXPECT_EQ(c.run(after), EAPI_STATUS_SUCCESS) << c.name << " after the fault";
    });
    EXPECT_TRUE(after == healthy);
}

INSTANTIATE_TEST_SUITE_P(FaultMatrix, VcpFault, ::testing::ValuesIn(kKnobs),
                         [](const ::testing::TestParamInfo<Knob>& p) { return std::string(p.param.name); });

}  // namespace
