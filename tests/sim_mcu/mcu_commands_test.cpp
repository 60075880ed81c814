// The MCU's commands, from the bytes a request carries to what the board
// state and the answers show.
#include "mcu_fixture.h"

#include <cmath>
#include <ctime>
#include <string>

namespace vornsim::testing {
namespace {

// ---- Clock ------------------------------------------------------------------

TEST_F(McuTest, ClockSetArrivesAsBcdAndReadsBack)
{
    // 2024-02-29 13:45:07, Thursday (4).
    const Bytes set{0x24, 0x82, 0x29, 0x13, 0x45, 0x07};
    ok(0x0A, 0x49, set);
    EXPECT_EQ(state.get("mcu.rtc"), "2024-02-29 13:45:07 w4");
    EXPECT_EQ(ok(0x0A, 0x48), set);
}

TEST_F(McuTest, ClockReadEncodesTheStoredTime)
{
    struct Case {
        const char* stored;
        Bytes bytes;
    };
    const Case cases[] = {
        {"2099-11-31 23:59:59 w1", {0x99, 0x31, 0x31, 0x23, 0x59, 0x59}},
        {"2021-10-13 15:23:13", {0x21, 0x70, 0x13, 0x15, 0x23, 0x13}},  // a Wednesday: 3 << 5 | 0x10
        {"2000-01-01 00:00:00 w6", {0x00, 0xC1, 0x01, 0x00, 0x00, 0x00}},
        {"2024-01-01 00:00:00 w0", {0x24, 0x01, 0x01, 0x00, 0x00, 0x00}},  // a forbidden day of week
    };
    for (const auto& c : cases) {
        state.set("mcu.rtc", c.stored);
        EXPECT_EQ(ok(0x0A, 0x48), c.bytes) << c.stored;
    }
}

TEST_F(McuTest, ClockRefusesImpossibleTimes)
{
    const Bytes bad[] = {
        {0x24, 0x82, 0x30, 0x13, 0x45, 0x07},  // 30 February
        {0x23, 0x82, 0x29, 0x13, 0x45, 0x07},  // 29 February 2023
        {0x24, 0x8D, 0x01, 0x00, 0x00, 0x00},  // month 13
        {0x24, 0x01, 0x01, 0x00, 0x00, 0x00},  // day of week 0
        {0x24, 0x21, 0x01, 0x24, 0x00, 0x00},  // hour 24
        {0x24, 0x21, 0x01, 0x00, 0x5A, 0x00},  // not BCD
    };
    for (const auto& b : bad) {
        state.set("mcu.rtc", "2024-01-01 00:00:00");
        EXPECT_EQ(cc(0x0A, 0x49, b), mcu::kCcInvalidData) << ::testing::PrintToString(b);
        EXPECT_EQ(state.get("mcu.rtc"), "2024-01-01 00:00:00");
    }
}

TEST_F(McuTest, RunningClockAdvancesWithTheBoardClock)
{
    state.set("mcu.rtc.run", "1");
    // Set a day and a bit ago on the board's wall clock (an hour of margin
    // either way, so the test does not depend on when it runs).
    state.set("board.clock_offset_ms", "0");
    const long long now = std::time(nullptr);
    state.set("mcu.rtc", "2024-02-28 12:00:00 w3 @" + std::to_string(now - 86400 - 3600));
    Bytes t = ok(0x0A, 0x48);
    EXPECT_EQ(slice(t, 0, 4), (Bytes{0x24, 0x82, 0x29, 0x13})) << "2024-02-29 13:xx, Thursday";
    // The board's clock offset moves the MCU clock too.
    state.set("board.clock_offset_ms", std::to_string(2LL * 86400 * 1000));
    t = ok(0x0A, 0x48);
    EXPECT_EQ(slice(t, 0, 4), (Bytes{0x24, 0xC3, 0x02, 0x13})) << "2024-03-02 13:xx, Saturday";
    // A forbidden day of week stays so while the date runs on.
    state.set("mcu.rtc", "2024-02-28 12:00:00 w0 @" + std::to_string(now - 86400 - 3600));
    EXPECT_EQ(slice(ok(0x0A, 0x48), 0, 4), (Bytes{0x24, 0x03, 0x02, 0x13})) << "2024-03-02 13:xx, day 0";
    // A set starts the clock from the new time.
    ok(0x0A, 0x49, {0x24, 0x82, 0x29, 0x13, 0x45, 0x07});
    EXPECT_EQ(slice(ok(0x0A, 0x48), 0, 5), (Bytes{0x24, 0x82, 0x29, 0x13, 0x45}));
}

// ---- Wakeup sources -----------------------------------------------------------

TEST_F(McuTest, WakeupSourcesSwitchOneBitAtATime)
{
    ok(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00});  // enable the G-sensor
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0x40);
    ok(0x30, 0x0E, {0x01, 0x00, 0x00, 0x00});
    ok(0x30, 0x0E, {0x10, 0x00, 0x00, 0x00});
    state.set("mcu.wakeup.last", "0x10");
    EXPECT_EQ(ok(0x30, 0x0F), (Bytes{0x51, 0x00, 0x10, 0x00}));
    ok(0x30, 0x0E, {0x00, 0x00, 0x40, 0x00});  // disable it again
    EXPECT_EQ(ok(0x30, 0x0F), (Bytes{0x11, 0x00, 0x10, 0x00}));
}

TEST_F(McuTest, IgnitionOnAndPmicCannotBeSwitched)
{
    for (const Bytes& d : {Bytes{0x20, 0, 0, 0}, Bytes{0x00, 0x01, 0, 0}, Bytes{0, 0, 0x20, 0}, Bytes{0, 0, 0, 0x01}})
        EXPECT_EQ(cc(0x30, 0x0E, d), mcu::kCcInvalidData) << ::testing::PrintToString(d);
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0);
}

// ---- Power management -------------------------------------------------------------

TEST_F(McuTest, EventDelaysKeepTheOneNotSet)
{
    EXPECT_EQ(ok(0x30, 0x91), (Bytes{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})) << "never set";
    ok(0x30, 0x90, {0xb8, 0x0b, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff});  // power-on 30 s
    EXPECT_EQ(ok(0x30, 0x91), (Bytes{0xb8, 0x0b, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff}));
    ok(0x30, 0x90, {0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00});  // power-off 0 s
    EXPECT_EQ(ok(0x30, 0x91), (Bytes{0xb8, 0x0b, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(state.getInt("mcu.pm.on_delay"), 3000);
}

TEST_F(McuTest, LowBatteryThresholdInMillivolts)
{
    ok(0x30, 0x92, {0xec, 0x2c});
    EXPECT_EQ(state.getInt("mcu.pm.lbp_mv"), 11500);
    EXPECT_EQ(ok(0x30, 0x93), (Bytes{0xec, 0x2c}));
}

// ---- COM ports ----------------------------------------------------------------

TEST_F(McuTest, ComPortConfiguration)
{
    ok(0x30, 0x20, {0x00, 0x00, 0xC2, 0x01, 0x00, 0x56});  // COM3 115200, even, 8, 1, flow
    EXPECT_EQ(state.getInt("mcu.com.0.baud"), 115200);
    EXPECT_EQ(state.getInt("mcu.com.0.ctrl"), 0x56);
    ok(0x30, 0x20, {0x01, 0x80, 0x25, 0x00, 0x00, 0x00});  // COM4 9600
    EXPECT_EQ(state.getInt("mcu.com.1.baud"), 9600);
    const Bytes bad[] = {
        {0x02, 0x80, 0x25, 0x00, 0x00, 0x00},  // no third port
        {0x00, 0xB0, 0x04, 0x00, 0x00, 0x00},  // 1200 baud
        {0x00, 0x80, 0x25, 0x00, 0x00, 0x30},  // data width code 3
        {0x00, 0x80, 0x25, 0x00, 0x00, 0xC0},  // parity code 3
    };
    for (const auto& b : bad)
        EXPECT_EQ(cc(0x30, 0x20, b), mcu::kCcInvalidData) << ::testing::PrintToString(b);
    EXPECT_EQ(state.getInt("mcu.com.0.ctrl"), 0x56);
}

TEST_F(McuTest, ComPortDataPathNeedsAnEnabledPort)
{
    EXPECT_EQ(cc(0x30, 0x21, {0x00, 1, 2, 3, 4, 5, 6, 7, 8}), mcu::kCcWrongState);
    EXPECT_EQ(ok(0x30, 0x23, {0x00}), (Bytes{0x00}));
    ok(0x30, 0x24, {0x00, 0x01});
    EXPECT_EQ(ok(0x30, 0x21, {0x00, 'V', 'o', 'r', 'n', 'e', 'l', '!', '\n'}), (Bytes{0x08}));
    EXPECT_EQ(state.get("mcu.com.0.tx"), "566f726e656c210a");
    state.set("mcu.com.0.rx", "30313233343536373839");
    EXPECT_EQ(ok(0x30, 0x23, {0x00}), (Bytes{0x03})) << "enabled, data waiting";
    EXPECT_EQ(ok(0x30, 0x22, {0x00}), (Bytes{0x08, '0', '1', '2', '3', '4', '5', '6', '7'}));
    EXPECT_EQ(ok(0x30, 0x22, {0x00}), (Bytes{0x02, '8', '9', 0, 0, 0, 0, 0, 0})) << "short transfer";
    ok(0x30, 0x24, {0x00, 0x00});
    EXPECT_EQ(cc(0x30, 0x22, {0x00}), mcu::kCcWrongState);
    EXPECT_EQ(cc(0x30, 0x24, {0x00, 0x02}), mcu::kCcInvalidData);
}

// ---- Digital I/O and external outputs -----------------------------------------

TEST_F(McuTest, DigitalOutputsAndInputs)
{
    ok(0x30, 0x11, {0x00, 0x02, 0x00, 0x00, 0x00});  // channel 2 high
    ok(0x30, 0x11, {0x00, 0x0C, 0x00, 0x00, 0x00});
    EXPECT_EQ(ok(0x30, 0x12, {0x00}), (Bytes{0x0E}));
    ok(0x30, 0x11, {0x00, 0x00, 0x00, 0x04, 0x00});  // channel 3 low
    EXPECT_EQ(ok(0x30, 0x12, {0x00}), (Bytes{0x0A}));
    state.set("mcu.dio.in", "0x0C");
    EXPECT_EQ(ok(0x30, 0x10, {0x00}), (Bytes{0x0C}));
    EXPECT_EQ(cc(0x30, 0x11, {0x00, 0x10, 0x00, 0x00, 0x00}), mcu::kCcInvalidData) << "no channel 5";
    EXPECT_EQ(cc(0x30, 0x10, {0x01}), mcu::kCcInvalidData) << "no DIO block 1";
}

TEST_F(McuTest, InputInterruptSettings)
{
    ok(0x30, 0x13, {0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00});  // ch 2 on, both edges
    ok(0x30, 0x13, {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});  // ch 1 on, rising
    EXPECT_EQ(ok(0x30, 0x14, {0x00}), (Bytes{0x03, 0x00, 0x03, 0x00, 0x02, 0x00}));
    ok(0x30, 0x13, {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00});  // ch 2 off
    EXPECT_EQ(ok(0x30, 0x14, {0x00}), (Bytes{0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(McuTest, ExternalOutputBanksSetAndClearBits)
{
    EXPECT_EQ(ok(0x30, 0x17, {0x00}), (Bytes{0x21})) << "every port RS-232";
    ok(0x30, 0x16, {0x00, 0xE0, 0x00, 0x00, 0x00});  // COM3 to RS-422
    EXPECT_EQ(ok(0x30, 0x17, {0x00}), (Bytes{0xE1}));
    ok(0x30, 0x16, {0x01, 0x04, 0x00, 0x03, 0x00});  // COM4 to RS-485
    ok(0x30, 0x16, {0x01, 0x18, 0x00, 0x00, 0x00});  // SATA, SIM 2
    EXPECT_EQ(ok(0x30, 0x17, {0x01}), (Bytes{0x1C}));
    EXPECT_EQ(cc(0x30, 0x17, {0x02}), mcu::kCcInvalidData);
}

// ---- Identity and chassis control -----------------------------------------------

TEST_F(McuTest, DeviceIdentityCarriesTheFirmwareVersion)
{
    state.set("mcu.fw", "1.23");
    Bytes id = ok(0x06, 0x01);
    ASSERT_EQ(id.size(), 10u);
    EXPECT_EQ(id[1] & 0x80, 0x80) << "sensor data records provided";
    EXPECT_EQ(id[2], 0x01);
    EXPECT_EQ(id[3], 0x23);
    EXPECT_EQ(slice(id, 5, 5), (Bytes{0xB5, 0xA0, 0x00, 0x20, 0x08})) << "manufacturer, product LSB first";
    state.set("mcu.fw", "1.5");
    EXPECT_EQ(slice(ok(0x06, 0x01), 2, 2), (Bytes{0x01, 0x05}));
    // Bit 7 of the major byte is the update-in-progress flag, not a digit.
    state.set("mcu.id.updating", "1");
    EXPECT_EQ(slice(ok(0x06, 0x01), 2, 2), (Bytes{0x81, 0x05}));
}

TEST_F(McuTest, ChassisControlRecordsShutdownAndReboot)
{
    ok(0x00, 0x02, {0x05});
    EXPECT_EQ(state.getInt("mcu.chassis.last"), 5);
    ok(0x00, 0x02, {0x06});
    EXPECT_EQ(state.getInt("mcu.chassis.last"), 6);
    EXPECT_EQ(state.getInt("mcu.chassis.count"), 2);
    EXPECT_EQ(cc(0x00, 0x02, {0x07}), mcu::kCcInvalidData);
}

// ---- Sensor data records and readings -------------------------------------------

struct Record {
    int next, id, number, unit1, linearization, m, b, exp;
    std::string name;
};

class SensorTest : public McuTest {
protected:
    // Fetches one record as the two-part response it is.
    Record fetch(int id)
    {
        EXPECT_TRUE(request(0x0A, 0x23, {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 0x00, 0xFF}));
        EXPECT_EQ(status()[0], 0x01);
        Bytes p1 = response();
        EXPECT_EQ(slice(p1, 0, 6), (Bytes{0x20, 0x00, 0x01, 0x0B, 0x23, 0x00})) << "record " << id;
        Bytes p2 = nextPart();
        EXPECT_EQ(p2[1], 0xFF) << "two parts only";
        // Record bytes: tokens 8-32 of part 1, then part 2 after its marker;
        // the length byte counts those after the 5-byte header.
        EXPECT_EQ(p1[12], 25 + (p2[0] - 1) - 5) << "record length of record " << id;
        auto s16 = [](int v) { return v >= 0x8000 ? v - 0x10000 : v; };
        Record r{p1[6] | p1[7] << 8, p1[8] | p1[9] << 8, p1[13], p1[24], p1[27],
                 s16(p1[28] | p1[29] << 8), s16(p1[30] | p1[31] << 8), p1[32], {}};
        for (size_t i = 12; i < 28 && p2[i]; ++i)
            r.name += static_cast<char>(p2[i]);
        return r;
    }
    // The record's linear conversion of a raw reading.
    static double convert(const Record& r, int raw)
    {
        auto nib = [](int v) { return v >= 8 ? v - 16 : v; };
        const int k1 = nib(r.exp & 0x0F), k2 = nib(r.exp >> 4);
        const int x = (r.unit1 >> 6) == 2 && raw >= 128 ? raw - 256 : raw;
        return (x * r.m + r.b * std::pow(10.0, k1)) * std::pow(10.0, k2);
    }
    Bytes reading(int sensor) { return ok(0x04, 0x2D, {static_cast<uint8_t>(sensor)}); }
};

TEST_F(SensorTest, RecordChainDescribesFourSensors)
{
    std::vector<Record> chain;
    for (int id = 0; id != 0xFFFF && chain.size() < 10; id = chain.back().next)
        chain.push_back(fetch(id));
    ASSERT_EQ(chain.size(), 4u);
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i].id, static_cast<int>(i));
        EXPECT_EQ(chain[i].number, static_cast<int>(i + 1));
        EXPECT_EQ(chain[i].linearization, 0);
        EXPECT_NE(chain[i].unit1 >> 6, 1) << "analog format the conversion supports";
        EXPECT_NE(chain[i].unit1 >> 6, 3);
    }
    EXPECT_EQ(chain[3].name, "DC_IN");
    // Default readings come out as a plausible board: 12 V input, 3.3 V rail,
    // temperatures of a running computer.
    const double dcIn = convert(chain[3], reading(4)[0]);
    EXPECT_NEAR(dcIn, 12.0, 1e-9);
    EXPECT_NEAR(convert(chain[2], reading(3)[0]), 3.3, 1e-9);
    for (int t : {0, 1}) {
        const double c = convert(chain[t], reading(t + 1)[0]);
        EXPECT_GT(c, 15.0) << chain[t].name;
        EXPECT_LT(c, 90.0) << chain[t].name;
    }
    // A temperature sensor with a non-trivial M, B and both exponents.
    EXPECT_EQ(chain[1].m, 5);
    EXPECT_EQ(chain[1].b, -40);
    EXPECT_EQ(chain[1].exp, 0xF1);
    EXPECT_NEAR(convert(chain[1], 130), 25.0, 1e-9);
}

TEST_F(SensorTest, ChainLengthFollowsTheKnob)
{
    state.set("mcu.sdr.records", "6");
    int id = 0, n = 0;
    for (; id != 0xFFFF && n < 10; ++n)
        id = fetch(id).next;
    EXPECT_EQ(n, 6);
    EXPECT_EQ(fetch(5).name, "TEMP_6");
    state.set("mcu.sdr.records", "1");
    EXPECT_EQ(fetch(0).next, 0xFFFF);
    EXPECT_EQ(cc(0x0A, 0x23, {0x01, 0x00, 0x00, 0xFF}), mcu::kCcNotPresent);
}

TEST_F(SensorTest, RecordFieldsCanBeChanged)
{
    // Record 4 as a reader's tests want it: M 1, B 0, K2 -2, K1 0.
    state.set("mcu.sdr.4.m", "1");
    state.set("mcu.sdr.4.exp", "0xE0");
    Record r = fetch(3);
    EXPECT_EQ(r.m, 1);
    EXPECT_EQ(r.b, 0);
    EXPECT_EQ(r.exp, 0xE0);
    EXPECT_EQ(r.unit1, 0x00);
    EXPECT_NEAR(convert(r, 0xC8), 2.0, 1e-9);
    state.set("mcu.sdr.4.unit1", "0x80");
    EXPECT_NEAR(convert(fetch(3), 0xC8), -0.56, 1e-9);
    // Fields a reader must refuse or sign-extend, and a record that
    // describes another sensor.
    state.set("mcu.sdr.4.m", "0xFFFF");
    state.set("mcu.sdr.4.b", "-2");
    state.set("mcu.sdr.4.exp", "0x08");
    state.set("mcu.sdr.4.linearization", "7");
    state.set("mcu.sdr.4.number", "3");
    state.set("mcu.sdr.4.name", "DC IN");
    r = fetch(3);
    EXPECT_EQ(r.m, -1);
    EXPECT_EQ(r.b, -2);
    EXPECT_EQ(r.exp, 0x08);
    EXPECT_EQ(r.linearization, 7);
    EXPECT_EQ(r.number, 3);
    EXPECT_EQ(r.name, "DC IN");
    EXPECT_EQ(r.next, 0xFFFF);
    EXPECT_EQ(fetch(2).number, 3) << "other records keep their defaults";
    EXPECT_EQ(fetch(2).m, 2);
}

TEST_F(SensorTest, ReadingsCarryRawValueAndState)
{
    EXPECT_EQ(slice(reading(4), 0, 2), (Bytes{80, 0xC0}));
    state.set("mcu.sensor.4.raw", "0xC8");
    state.set("mcu.sensor.4.state", "0x60");
    EXPECT_EQ(slice(reading(4), 0, 2), (Bytes{0xC8, 0x60}));
    EXPECT_EQ(cc(0x04, 0x2D, {0x05}), mcu::kCcNotPresent);
    EXPECT_EQ(cc(0x04, 0x2D, {0x00}), mcu::kCcNotPresent);
}

// ---- Calibration record -------------------------------------------------------------

TEST_F(McuTest, CalibrationRecordReadAndWrite)
{
    Bytes f = exchange(0x30, 0xEE);
    EXPECT_EQ(slice(f, 0, 4), (Bytes{0x08, 0x31, 0xEE, 0x00}));
    EXPECT_EQ(slice(f, 4, 5), (Bytes{0xA5, 0x0C, 0x03, 0xFB, 0x0A})) << "X 3, Y -5, Z 10 counts";
    // The library writes the record as decimal text: "0 223 10 251 0".
    f = exchange(0x30, 0xEE, {0, 223, 10, 251, 0});
    EXPECT_EQ(slice(f, 0, 4), (Bytes{0x03, 0x31, 0xEE, 0x00}));
    EXPECT_EQ(slice(exchange(0x30, 0xEE), 4, 5), (Bytes{0x00, 0xDF, 0x0A, 0xFB, 0x00}));
    EXPECT_EQ(cc(0x30, 0xEE, {1, 2, 3}), mcu::kCcBadLength);
}

}  // namespace
}  // namespace vornsim::testing
