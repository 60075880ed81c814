// vorn on a simulated RV820B: every part read in text and JSON from a board
// state set with the simulator's knobs, actions that reach the device and
// read back through vornapiapp and the library, refusals, a status with
// failing parts, secrets, the watchdog service, and the library's own
// messages kept off standard output. Every JSON document vorn prints is
// checked against the shipped schemas (the fixture).
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

#include <vornapi/vornapi.h>

#include "vorn_fixture.h"

using namespace vorntest;

namespace {

// Adds nothing to the fixture beyond the suite name; a test that needs the board state below calls
// setBoard itself, and the others run on the simulator's starting values.
class Rv820b : public VornTest {};

// The board of the tests: a state that every value below follows from.
void setBoard()
{
    // The masks read bit by bit: wakeup 0x51 is bits 0, 4 and 6, which the tests expect as di0,
    // ignition_off and gsensor, and 0x10 is ignition_off alone. Inputs 0x05 are di0 and di2 high,
    // outputs 0x02 is do1 high. The key mcu.com.1 belongs to COM4 and mcu.com.0 to COM3. With the
    // clock's run knob at 0 the tests can expect the same second however long they take.
    const std::pair<const char*, const char*> knobs[] = {
        {"mcu.rtc", "2024-02-29 13:45:07"},  // a Thursday
        {"mcu.rtc.run", "0"},
        {"mcu.pm.on_delay", "3000"},  // 10 ms units: 30 s
        {"mcu.pm.off_delay", "1000"},
        {"mcu.pm.lbp_mv", "11500"},
        {"mcu.sensor.4.raw", "84"},  // 150 mV per count: 12.6 V
        {"mcu.wakeup.enabled", "0x51"},
        {"mcu.wakeup.last", "0x10"},
        {"mcu.dio.in", "0x05"},
        {"mcu.dio.out", "0x02"},
        {"mcu.di.int.enable", "0x01"},
        {"mcu.di.int.rising", "0x01"},
        {"mcu.gpo.0", "0xE1"},  // COM1 rs232, COM2 rs232, COM3 rs422
        {"mcu.gpo.1", "0x1C"},  // COM4 rs485, mPCIe sata, SIM 2
        {"mcu.com.1.enabled", "1"},
        {"mcu.fw", "1.23"},
        {"accel.samples.x", "0mg"},
        {"accel.samples.y", "500mg"},
        {"accel.samples.z", "1000mg"},
        {"cell.modem.0.signal", "60"},
        {"linkswap.status", "on"},
        {"cell.keepalive", "on"},
    };
    // In a helper ASSERT_TRUE leaves only the helper. The calling test goes on with a half-set
    // board, so the key printed here is the first failure to look at.
    for (const auto& [key, value] : knobs)
        ASSERT_TRUE(simSet(key, value)) << key;
}

// One row of a table of expected values: a JSON pointer from the root of the document and the
// value there. Rows use null both for a reading the board cannot give and for a member the command
// leaves out, such as /gsensor/measuring in the output of gsensor read, so a null row does not
// tell the two apart.
struct Expect {
    const char* pointer;
    json value;
};

// Checks a table against a document without stopping at the first difference, so one run shows all
// rows that are off.
void expectAll(const json& j, const std::vector<Expect>& table, const std::string& what)
{
    for (const Expect& e : table) {
        json got = at(j, e.pointer);
        // Fractions are compared with a tolerance, since 12.6 or 0.496 may be the result of a
        // calculation on counts. The second condition matters when the reading is null: it then
        // goes to the exact comparison and fails there, where get<double>() would throw.
        if (e.value.is_number_float() && got.is_number())
            EXPECT_NEAR(got.get<double>(), e.value.get<double>(), 1e-9) << what << " " << e.pointer;
        else
            EXPECT_EQ(got, e.value) << what << " " << e.pointer;
    }
}

}  // namespace

TEST_F(Rv820b, StatusReadsEveryPartOfTheBoard)
{
    // Must come before the first vorn run, since the expected values follow from these knobs.
    setBoard();
    json st = doc({"status"});
    // One JSON status checked against the knobs and the simulator's own starting values. A delay
    // of 3000 units of 10 ms reads as 30 s, and 84 counts of 150 mV as 12.6 V. COM1 and COM2 have
    // a mode but no switch, so their enabled value is null while COM3 and COM4 give true or false.
    // A reading that is missing, such as the CPU temperature of the board part, still carries its
    // unit.
    expectAll(st,
              {
                  {"/schema", 1},
                  {"/kind", "status"},
                  {"/board/status", "ok"},
                  {"/board/model/value", "VORN RV820B"},
                  {"/board/manufacturer/value", "Vornel Computer Inc."},
                  {"/board/name/value", "RV820B"},
                  {"/board/pnp_id/value", "VRN"},
                  {"/board/cpu_temperature/value", nullptr},
                  {"/board/cpu_temperature/unit", "°C"},
                  {"/mcu/firmware_version/value", "1.23"},
                  {"/rtc/time/value", "2024-02-29T13:45:07Z"},
                  {"/rtc/weekday/value", "thursday"},
                  {"/power/dc_in/value", 12.6},
                  {"/power/dc_in/unit", "V"},
                  {"/power/power_on_delay/value", 30},
                  {"/power/power_on_delay/unit", "s"},
                  {"/power/power_off_delay/value", 10},
                  {"/power/low_battery_threshold/value", 11.5},
                  {"/sensors/sensors/3/sensor", "DC_IN"},
                  {"/sensors/sensors/3/reading/value", 12.6},
                  {"/sensors/sensors/0/reading/unit", "°C"},
                  {"/wakeup/enabled/value", json::array({"di0", "ignition_off", "gsensor"})},
                  {"/wakeup/last/value", json::array({"ignition_off"})},
                  {"/dio/inputs/0/level/value", true},
                  {"/dio/inputs/1/level/value", false},
                  {"/dio/inputs/2/level/value", true},
                  {"/dio/inputs/0/interrupt/value", "rising"},
                  {"/dio/inputs/1/interrupt/value", "off"},
                  {"/dio/outputs/1/level/value", true},
                  {"/dio/outputs/0/level/value", false},
                  {"/com/ports/0/mode/value", "rs232"},
                  {"/com/ports/2/mode/value", "rs422"},
                  {"/com/ports/3/mode/value", "rs485"},
                  {"/com/ports/3/enabled/value", true},
                  {"/com/ports/2/enabled/value", false},
                  {"/com/ports/0/enabled/value", nullptr},
                  {"/pcie/mode/value", "sata"},
                  {"/sim/selected/value", "sim2"},
                  {"/gsensor/available/value", true},
                  {"/gsensor/measuring/value", true},
                  {"/gsensor/range/value", 2},
                  // The sample plus the calibration of the EEPROM record (3, -5, 10 counts:
                  // 2, -4, 9 mg).
                  {"/gsensor/y/value", 0.496},
                  {"/gsensor/z/value", 1.009},
                  {"/gsensor/z/unit", "g"},
                  {"/gsensor/calibration_z/value", 0.009},
                  {"/gsensor/offset_z/value", 0.0},
                  {"/gpio/status", "absent"},
                  {"/watchdog/max_timeout/value", 127.0},
                  {"/watchdog/service/value", false},
                  {"/led/count/value", 0},
                  {"/led/leds", json::array()},
                  {"/boot/status", "absent"},
                  {"/storage/status", "absent"},
                  {"/backlight/status", "absent"},
                  {"/modem/count/value", 1},
                  {"/modem/modems/0/modem", "0"},
                  {"/modem/modems/0/signal/value", 60},
                  {"/modem/modems/0/signal/unit", "%"},
                  {"/modem/modems/0/lte_rsrp/value", -95.5},
                  {"/modem/modems/0/gsm_rssi/value", nullptr},
                  {"/modem/modems/0/connected/value", true},
                  {"/modem/modems/0/ipv4_dns/value", json::array({"198.51.100.53", "198.51.100.54"})},
                  {"/modem/profile_password_set/value", false},
                  {"/failover/enabled/value", true},
                  {"/failover/group/value", json::array({"wwan0", "eth0"})},
                  {"/failover/keepalive/value", true},
              },
              "status");
    // The parts not named here are the four the table expects as absent: gpio, boot, storage and
    // backlight.
    for (const char* part : {"board", "mcu", "rtc", "power", "sensors", "wakeup", "dio", "com", "pcie", "sim",
                             "gsensor", "watchdog", "led", "modem", "failover"})
        EXPECT_EQ(at(st, std::string("/") + part + "/status"), "ok") << part;

    // The text form: aligned labels, values with their units.
    RunResult r = vorn({"status", "--only", "power,wakeup,com"});
    EXPECT_EQ(r.status, 0);
    // The whole text is compared, so column widths count as well as values. A null shows as "-",
    // as for the switches of COM1 and COM2. The number of decimals belongs to the quantity: two
    // for the DC input, three for the battery threshold.
    EXPECT_EQ(r.out,
              "Power\n"
              "  DC input               12.60 V\n"
              "  Power-on delay         30 s\n"
              "  Power-off delay        10 s\n"
              "  Low-battery threshold  11.500 V\n"
              "\n"
              "Wakeup\n"
              "  Enabled sources  di0, ignition_off, gsensor\n"
              "  Last wakeup by   ignition_off\n"
              "\n"
              "COM ports\n"
              "  Port  Mode   Enabled  Data waiting\n"
              "  1     rs232  -        -\n"
              "  2     rs232  -        -\n"
              "  3     rs422  no       no\n"
              "  4     rs485  yes      no\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Rv820b, EveryReadCommandInTextAndJson)
{
    setBoard();
    // One read command with both of its forms. The text is compared whole, the JSON only at the
    // pointers given.
    struct Case {
        std::vector<std::string> words;
        std::string text;             // the whole standard output of the text form
        std::vector<Expect> json;     // values of the --json form
    };
    // The rows only read, so their order does not matter and each can run twice. A command for one
    // port or a few fields must leave the rest out: com status com4 has a single entry in its
    // ports array, whose index is 0 although the port is 4. The product id is the same number in
    // both forms, 2080 in decimal and 0x0820 in hexadecimal. Acceleration x is the sample 0 mg
    // plus the calibration of 2 mg, hence 0.002 g.
    const std::vector<Case> cases = {
        {{"mcu", "version"},
         "MCU\n  Firmware version  1.23\n  Device id         32\n  Device revision   1\n"
         "  Manufacturer id   41141\n  Product id        2080\n",
         {{"/kind", "mcu"}, {"/mcu/firmware_version/value", "1.23"}, {"/mcu/product_id/value", 0x0820}}},
        {{"power", "get"},
         "Power\n  DC input               12.60 V\n  Power-on delay         30 s\n  Power-off delay        10 s\n"
         "  Low-battery threshold  11.500 V\n",
         {{"/power/dc_in/value", 12.6}, {"/power/low_battery_threshold/unit", "V"}}},
        {{"sensors"},
         "Sensors\n  Sensor    Number  Reading\n  CPU_TEMP  1       45 °C\n  SYS_TEMP  2       25.0 °C\n"
         "  VCC_3V3   3       3.30 V\n  DC_IN     4       12.60 V\n",
         {{"/sensors/sensors/1/sensor", "SYS_TEMP"}, {"/sensors/sensors/1/reading/value", 25.0},
          {"/sensors/sensors/2/reading/value", 3.3}, {"/sensors/sensors/2/number/value", 3}}},
        {{"wakeup", "get"}, "Wakeup\n  Enabled sources  di0, ignition_off, gsensor\n  Last wakeup by   ignition_off\n",
         {{"/wakeup/last/value", json::array({"ignition_off"})}}},
        {{"dio", "get"},
         "Digital I/O\n  Input  Level  Interrupt\n  di0    high   rising\n  di1    low    off\n  di2    high   off\n"
         "  di3    low    off\n  Output  Level\n  do0     low\n  do1     high\n  do2     low\n  do3     low\n",
         {{"/dio/inputs/2/input", "di2"}, {"/dio/outputs/1/output", "do1"}}},
        {{"com", "status", "com4"}, "COM ports\n  Port  Mode   Enabled  Data waiting\n  4     rs485  yes      no\n",
         {{"/com/ports/0/port", 4}, {"/com/ports/1", nullptr}}},
        {{"com", "mode", "3"}, "COM ports\n  Port  Mode   Enabled  Data waiting\n  3     rs422  no       no\n",
         {{"/com/ports/0/mode/value", "rs422"}}},
        {{"pcie", "get"}, "mPCIe slot\n  Mode  sata\n", {{"/pcie/mode/value", "sata"}}},
        {{"sim", "get"}, "SIM select\n  Selected  sim2\n", {{"/sim/selected/value", "sim2"}}},
        {{"gsensor", "read"}, "G-sensor\n  Acceleration x  0.002 g\n  Acceleration y  0.496 g\n  Acceleration z  1.009 g\n",
         {{"/gsensor/x/value", 0.002}, {"/gsensor/measuring", nullptr}}},
        {{"gsensor", "status"}, "G-sensor\n  Present    yes\n  Measuring  yes\n  Range (±)  2 g\n",
         {{"/gsensor/range/unit", "g"}}},
        {{"gsensor", "resolution"}, "G-sensor\n  Range (±)  2 g\n", {{"/gsensor/range/value", 2}}},
        {{"gsensor", "offset"},
         "G-sensor\n  Calibration x  0.002 g\n  Calibration y  -0.004 g\n  Calibration z  0.009 g\n"
         "  Offset x       0.000 g\n  Offset y       0.000 g\n  Offset z       0.000 g\n",
         {{"/gsensor/calibration_y/value", -0.004}}},
        {{"gsensor", "alarm"},
         "G-sensor\n  Alarm on axes       none\n  Alarm threshold     1.500 g\n  Alarm hysteresis    0.250 g\n"
         "  Alarm delay         0.032 s\n  Alarm triggered by  none\n",
         {{"/gsensor/alarm_axes/value", json::array()}, {"/gsensor/alarm_delay/unit", "s"}}},
        {{"watchdog", "info"},
         "Watchdog\n  Longest delay       0.000 s\n  Longest pretimeout  127.000 s\n  Longest timeout     127.000 s\n"
         "  vorn service        not running\n",
         {{"/watchdog/service_pid/value", nullptr}}},
        {{"led", "list"}, "LEDs\n  Number of LEDs  0\n  LEDs  none\n", {{"/led/count/value", 0}}},
        {{"modem", "list"},
         "Modems\n  Number of modems  1\n  Modems\n  Modem  Name           Manufacturer     Firmware                 "
         "      Path\n  0      VW-LTE4 Cat-4  Vornel Wireless  VW4.02.07 2024-03-12 10:21:33  /org/vornel/cell/Modem/0\n",
         {{"/modem/modems/0/name/value", "VW-LTE4 Cat-4"}}},
        {{"modem", "sim", "0"}, "Modems\n  Modem  ICCID                 IMSI\n  0      89001012012341234400  001010123456700\n",
         {{"/modem/modems/0/iccid/value", "89001012012341234400"}}},
        {{"modem", "signal"},
         "Modems\n  Modem 0\n    Signal    60%\n    LTE RSSI  -65.0 dBm\n    LTE RSRQ  -9.5 dB\n    LTE RSRP  -95.5 dBm\n"
         "    LTE SNR   13.0 dB\n",
         {{"/modem/modems/0/lte_snr/value", 13.0}, {"/modem/modems/0/lte_snr/unit", "dB"}}},
        {{"modem", "profile"},
         "Modems\n  Profile APN       internet\n  Profile user      \"\"\n  Profile password  none\n"
         "  Profile IPv4      automatic\n  Profile IPv6      automatic\n",
         {{"/modem/profile_user/value", ""}}},
        {{"failover", "status"}, "Failover\n  Failover          on\n  Interface group   wwan0, eth0\n  Modem keep-alive  on\n",
         {{"/failover/enabled/value", true}}},
        {{"info", "name", "pnp_id"}, "Board\n  Name           RV820B\n  PnP vendor id  VRN\n", {{"/board/model", nullptr}}},
    };
    for (const Case& c : cases) {
        RunResult r = vorn(c.words);
        EXPECT_EQ(r.status, 0) << joined(c.words) << "\n" << r.err;
        EXPECT_EQ(r.out, c.text) << joined(c.words);
        // A plain read has to leave standard error empty too, so a message of the library that
        // slipped through would fail here.
        EXPECT_EQ(r.err, "") << joined(c.words);
        json j = doc(c.words);
        expectAll(j, c.json, joined(c.words));
    }
    // Commands whose output moves with the clock: the fields.
    json rtc = doc({"rtc", "get"});
    EXPECT_EQ(at(rtc, "/rtc/time/value"), "2024-02-29T13:45:07Z");
    // The offset is the board clock minus the system clock. The board stands in February 2024, so
    // the difference is negative as long as the system clock is later than that.
    EXPECT_LT(at(rtc, "/rtc/offset/value").get<long long>(), 0);
    RunResult r = vorn({"rtc", "get"});
    // Only the first lines are compared, because the offset changes from one run to the next.
    EXPECT_NE(r.out.find("  Time (UTC)                 2024-02-29T13:45:07Z\n  Day of week                thursday\n"),
              std::string::npos)
        << r.out;
}

// An action through vorn, its effect on the device, and the value read back
// by vornapiapp and through the library, which share the device with vorn.
TEST_F(Rv820b, ActionsReachTheDeviceAndReadBackEverywhere)
{
    // Opened once for the whole table, so the library checks read through a session that was
    // already open when vorn, another process, changed the device.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    // One action and up to four ways to look at its effect. An empty list or a null function
    // leaves that check out, as for the clock, which is checked after the loop.
    struct Case {
        std::vector<std::string> words;
        std::string summary;                                   // the text form's line
        std::vector<std::pair<std::string, std::string>> state;  // board state afterwards
        std::vector<std::string> app;                         // vornapiapp command ...
        std::string appOut;                                   // ... and its output
        std::function<void()> library;                       // read back through the library
    };
    // The rows run in order and some need the ones before them. Disabling di1 turns the mask 0x52
    // (82) of the row above into 0x50 (80). Selecting SIM 2 adds 16 to the 9 that the mPCIe row
    // left, giving 25, which shows that the two settings share a register and do not disturb each
    // other. The 8 g range must be set before the alarm row, whose step sizes depend on it. The
    // delays are stored in units of 10 ms: 2 min is 120 s, or 12000.
    const std::vector<Case> cases = {
        {{"power", "set", "--on-delay", "2min", "--off-delay", "15", "--low-battery", "11900mV"},
         "power-on delay set to 120 s, power-off delay set to 15 s, low-battery threshold set to 11.900 V",
         {{"mcu.pm.on_delay", "12000"}, {"mcu.pm.off_delay", "1500"}, {"mcu.pm.lbp_mv", "11900"}},
         {"vcppowermgmt", "geteventdelay", "1"}, "Seconds:120\n",
         [] {
             // The app call of this row reads the power-on delay, so the library reads the other
             // one and both halves of the action are covered.
             uint32_t s = 0;
             EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_OFF, &s), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(s, 15u);
         }},
        {{"wakeup", "enable", "gsensor,di1", "ignition-off"}, "wakeup enabled for di1, ignition_off, gsensor",
         {{"mcu.wakeup.enabled", "82"}},
         {"vcpwakeup", "getenabledwakeuptype"}, "WakeupType:0x52\n",
         [] {
             // 0x52 is bits 1, 4 and 6: di1, ignition_off and gsensor. The command gave them in
             // another order, partly joined by a comma and with a hyphen in ignition-off.
             uint32_t m = 0;
             EXPECT_EQ(VornVcpGetEnabledWakeupTypes(&m), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(m, 0x52u);
         }},
        {{"wakeup", "disable", "di1"}, "wakeup disabled for di1", {{"mcu.wakeup.enabled", "80"}},
         {"vcpwakeup", "getenabledwakeuptype"}, "WakeupType:0x50\n", nullptr},
        {{"rtc", "set", "2030-06-15T10:20:30+02:00"}, "MCU clock set to 2030-06-15T08:20:30Z", {}, {}, "", nullptr},
        {{"com", "mode", "1", "rs485"}, "COM1 set to rs485", {{"mcu.gpo.0", "36"}}, {}, "", nullptr},
        {{"com", "enable", "3"}, "COM3 enabled", {{"mcu.com.0.enabled", "1"}}, {}, "", nullptr},
        {{"com", "config", "com3", "--baud", "9600", "--parity", "even", "--data-bits", "7", "--stop-bits", "2"},
         "COM3 set to rs232, 9600 baud, 7 data bits, parity even, 2 stop bits, flow control off",
         {{"mcu.com.0.baud", "9600"}, {"mcu.com.0.ctrl", "76"}}, {}, "", nullptr},
        {{"dio", "set", "do3", "high"}, "do3 set high", {{"mcu.dio.out", "8"}}, {}, "", nullptr},
        {{"dio", "interrupt", "di2", "both"}, "interrupt of di2 set to both",
         {{"mcu.di.int.enable", "4"}, {"mcu.di.int.rising", "4"}, {"mcu.di.int.falling", "4"}}, {}, "", nullptr},
        {{"pcie", "set", "sata"}, "mPCIe slot set to sata", {{"mcu.gpo.1", "9"}}, {}, "", nullptr},
        {{"sim", "select", "2"}, "sim2 selected", {{"mcu.gpo.1", "25"}}, {}, "", nullptr},
        {{"mcu", "notify", "shutdown"}, "MCU notified of the shutdown", {{"mcu.chassis.last", "5"}}, {}, "", nullptr},
        {{"gsensor", "resolution", "8g"}, "G-sensor range set to ±8 g", {},
         {"vcpsensor", "getresolution"}, "8G\n",
         [] {
             // Starts from a range other than the expected one, so a call that left the variable
             // alone would fail the comparison.
             VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
             EXPECT_EQ(VornVcpGSensorGetResolution(&res), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(res, VCP_GSENSOR_RES_8G);
         }},
        {{"gsensor", "offset", "--", "-0.02", "15mg", "0"}, "G-sensor offset set to -0.020, 0.015, 0.000 g", {},
         {"vcpsensor", "getoffset"}, "x: -20\ny: 15\nz: 0\n",
         [] {
             // -0.02 without a unit is taken as g and 15mg as milli-g. The library keeps whole
             // milli-g, so x reads -20. The vornapiapp output of the row covers y and z.
             VcpGSensorValue_s v = {};
             EXPECT_EQ(VornVcpGSensorGetOffset(&v), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(v.x_mg, -20);
         }},
        // ±8 g: the threshold counts in 31.25 mg, the hysteresis in 500 mg.
        {{"gsensor", "alarm", "--axes", "x,z", "--threshold", "0.5", "--hysteresis", "1g", "--delay", "100ms"},
         "G-sensor alarm: threshold 0.500 g, hysteresis 1.000 g, delay 100 ms, axes x,z", {},
         {"vcpsensor", "getalarm"}, "ENABLE_X_Z\n",
         [] {
             // 0.5 g is 500 mg, exactly 16 steps of 31.25 mg, so nothing is lost in rounding and
             // the value read back is equal to the one given.
             VCP_GSENSOR_RES res;
             int mg = 0;
             EXPECT_EQ(VornVcpGSensorGetAlarmThreshold(&res, &mg), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(mg, 500);
         }},
        {{"gsensor", "disable"}, "G-sensor switched off", {}, {"vcpsensor", "getstatus"}, "0\n", nullptr},
        {{"modem", "apn", "fleet.example"}, "profile APN set to \"fleet.example\"", {{"cell.profile.apn", "fleet.example"}},
         {}, "", nullptr},
        {{"modem", "ip-type", "ipv6"}, "profile IP type set to ipv6", {{"cell.profile.ipv4", "disabled"}}, {}, "",
         nullptr},
        {{"modem", "flight-mode", "0", "on"}, "modem 0: flight mode on", {{"cell.modem.0.flight", "on"}}, {}, "",
         nullptr},
        {{"failover", "group", "eth0", "wwan0", "wlan0"}, "failover group set to eth0 wwan0 wlan0",
         {{"linkswap.group", "eth0 wwan0 wlan0"}}, {"cm", "getfailovergroup"},
         "pInterface[0]:eth0\npInterface[1]:wwan0\npInterface[2]:wlan0\n", nullptr},
        {{"failover", "enable"}, "failover on", {{"linkswap.status", "on"}}, {"cm", "getfailoverstatus"}, "1\n",
         nullptr},
        {{"failover", "keepalive", "on"}, "modem keep-alive on", {{"cell.keepalive", "on"}}, {}, "",
         [] {
             // Starts at 0, so the 1 can only come from the call.
             uint32_t v = 0;
             EXPECT_EQ(VornConnMgrModemGetKeepAliveStatus(&v), EAPI_STATUS_SUCCESS);
             EXPECT_EQ(v, 1u);
         }},
    };
    // The text form runs once for each row, and its effect is read back before the next row
    // changes the board again.
    for (const Case& c : cases) {
        RunResult r = vorn(c.words);
        EXPECT_EQ(r.status, 0) << joined(c.words) << "\n" << r.err;
        EXPECT_EQ(r.out, c.summary + "\n") << joined(c.words);
        // simGet returns text, so numbers are compared as decimal strings: "82", not 0x52.
        for (const auto& [key, value] : c.state)
            EXPECT_EQ(simGet(key), value) << joined(c.words) << ": " << key;
        if (!c.app.empty()) {
            RunResult a = app(c.app);
            EXPECT_EQ(a.out, c.appOut) << joined(c.words) << " then vornapiapp " << joined(c.app);
        }
        // Calling an empty std::function throws, and rows without a library check pass nullptr.
        if (c.library)
            c.library();
    }
    // The clock as the MCU keeps it, and the same action in JSON.
    EXPECT_EQ(simGet("mcu.rtc").substr(0, 19), "2030-06-15 08:20:30");
    // Undoes the COM3 row of the table, so the 0 read below is a change made by this command and
    // not the state the board started in. Port 3 in the document is index 0 in the simulator's
    // key.
    json res = doc({"com", "disable", "3"});
    EXPECT_EQ(at(res, "/kind"), "result");
    EXPECT_EQ(at(res, "/command"), "com disable");
    EXPECT_EQ(at(res, "/values/port/value"), 3);
    EXPECT_EQ(at(res, "/values/enabled/value"), false);
    EXPECT_EQ(simGet("mcu.com.0.enabled"), "0");
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
}

// The other actions, in JSON: the result document, and the device after it.
TEST_F(Rv820b, EveryOtherActionInJson)
{
    // The counterpart of the table in the test above for the JSON form. An empty result list still
    // has the kind of the document checked.
    struct Case {
        std::vector<std::string> words;
        std::vector<Expect> result;                              // members of the result document
        std::vector<std::pair<std::string, std::string>> state;  // board state afterwards
    };
    // The order carries meaning in several groups. The modem goes off, on and through a cycle that
    // has to end with power on. It is disconnected before it is connected, since the other way
    // round the second command might have nothing to do. The APN is set to "other" just before the
    // profile is reset, so "internet" afterwards shows that the reset did something. The clock is
    // synchronised last, which keeps the time between that and the check below short.
    const std::vector<Case> cases = {
        {{"mcu", "notify", "reboot"}, {{"/values/notice/value", "reboot"}}, {{"mcu.chassis.last", "6"}}},
        {{"gsensor", "disable"}, {{"/values/measuring/value", false}}, {}},
        {{"gsensor", "enable"}, {{"/values/measuring/value", true}}, {}},
        {{"modem", "power", "0", "off"}, {{"/values/modem/value", "0"}}, {{"cell.modem.0.power", "off"}}},
        {{"modem", "power", "0", "on"}, {}, {{"cell.modem.0.power", "on"}}},
        {{"modem", "power", "0", "cycle"}, {}, {{"cell.modem.0.power", "on"}}},
        {{"modem", "disconnect", "0"}, {}, {{"cell.modem.0.connected", "no"}}},
        {{"modem", "connect", "0"}, {}, {{"cell.modem.0.connected", "yes"}}},
        {{"modem", "slot", "0", "1"}, {}, {{"cell.modem.0.sim", "1"}}},
        {{"modem", "carrier", "0", "310", "260"}, {}, {{"cell.modem.0.mcc", "310"}, {"cell.modem.0.mnc", "260"}}},
        {{"modem", "user", "fleet user"}, {{"/values/profile_user/value", "fleet user"}}, {{"cell.profile.user", "fleet user"}}},
        {{"modem", "password", "clear"}, {{"/values/profile_password_set/value", false}}, {{"cell.profile.password", ""}}},
        {{"modem", "apn", "other"}, {}, {{"cell.profile.apn", "other"}}},
        {{"modem", "profile", "reset"}, {{"/command", "modem profile reset"}}, {{"cell.profile.apn", "internet"}}},
        {{"failover", "disable"}, {{"/values/enabled/value", false}}, {{"linkswap.status", "off"}}},
        {{"failover", "group", "--clear"}, {{"/values/group/value", json::array()}}, {{"linkswap.group", ""}}},
        {{"failover", "keepalive", "off"}, {{"/values/keepalive/value", false}}, {{"cell.keepalive", "off"}}},
        {{"rtc", "sync"}, {{"/command", "rtc sync"}}, {}},
    };
    // Each action runs once here, in JSON only, and the board is read directly after it.
    for (const Case& c : cases) {
        json r = doc(c.words);
        EXPECT_EQ(at(r, "/kind"), "result") << joined(c.words);
        expectAll(r, c.result, joined(c.words));
        for (const auto& [key, value] : c.state)
            EXPECT_EQ(simGet(key), value) << joined(c.words) << ": " << key;
    }
    // The clock now holds the system clock's time (UTC, to the second).
    json rtc = doc({"rtc", "get"});
    // Two seconds are allowed because the clock holds whole seconds and some time passes between
    // the synchronisation and this read. Without the sync the offset would be that of the
    // simulator's own clock setting.
    EXPECT_LE(std::abs(at(rtc, "/rtc/offset/value").get<long long>()), 2) << rtc.dump();
    // Reads back through vorn what the carrier row set, so the read path is checked against the
    // action as well as the simulator's key.
    EXPECT_EQ(at(doc({"modem", "info", "0"}), "/modem/modems/0/mcc/value"), "310");
}

// Checks that a refusal is the same in text and JSON: the exit status, the message and, where the
// library refused, its status name.
TEST_F(Rv820b, RefusalsNameTheirReasonAndExitStatus)
{
    struct Case {
        std::vector<std::string> words;
        // 2 is a usage error found in the words themselves, 1 a request that the library or the
        // device refused, and 3 something this board does not have.
        int status;
        std::string message;  // part of the message, the same in text and JSON
        // A usage error has no library status, so nullptr here is expected as JSON null.
        const char* library;  // the status name of the JSON error, or nullptr (usage)
    };
    const std::vector<Case> cases = {
        {{"bogus"}, 2, "not expected: bogus", nullptr},
        {{"modem"}, 2, "modem: give a command: list, status", nullptr},
        {{"power", "set"}, 2, "give --on-delay, --off-delay or --low-battery", nullptr},
        {{"power", "set", "--on-delay", "50000000"}, 2, "--on-delay: 50000000 is out of range", nullptr},
        {{"power", "set", "--on-delay", "1.5"}, 2, "the MCU takes whole seconds", nullptr},
        {{"power", "set", "--low-battery", "70V"}, 2, "--low-battery: 70V is out of range", nullptr},
        {{"power", "set", "--low-battery", "12 A"}, 2, "is not a number of volts", nullptr},
        {{"wakeup", "enable", "ignition_on"}, 2, "'ignition_on' is not di0, di1, di2, di3, ignition_off, gsensor or lte", nullptr},
        {{"wakeup", "enable", "bogus"}, 2, "SOURCE: 'bogus' is not", nullptr},
        {{"com", "mode", "5", "rs232"}, 2, "PORT: 5 is out of range (1 to 4)", nullptr},
        {{"com", "enable", "2"}, 2, "PORT: 2 is out of range (3 to 4)", nullptr},
        {{"com", "mode", "2", "rs485"}, 1, "COM2 mode: EAPI_STATUS_ERROR (value out of range)", "EAPI_STATUS_ERROR"},
        {{"rtc", "set", "1999-12-31T23:59:59Z"}, 2, "the MCU clock holds the years 2000 to 2099", nullptr},
        {{"rtc", "set", "2024-04-31T00:00:00Z"}, 2, "is not a date of the calendar", nullptr},
        {{"rtc", "set", "tomorrow"}, 2, "is not an ISO 8601 time", nullptr},
        {{"gsensor", "resolution", "3g"}, 2, "RANGE: '3g' is not 2g, 4g", nullptr},
        {{"gsensor", "alarm", "--threshold", "5"}, 2, "--threshold: at most 1.992 g in the range ±2 g", nullptr},
        {{"gsensor", "offset", "1", "2"}, 2, "give the offset of all three axes", nullptr},
        {{"dio", "set", "di0", "high"}, 2, "OUTPUT: 'di0' is not do0, do1, do2 or do3", nullptr},
        {{"modem", "power", "0", "sideways"}, 2, "STATE: 'sideways' is not on, off or cycle", nullptr},
        {{"modem", "carrier", "0", "31", "260"}, 2, "MCC: three digits", nullptr},
        {{"modem", "status", "7"}, 1, "modem 7: EAPI_STATUS_ERROR", "EAPI_STATUS_ERROR"},
        {{"i2c", "read", "1", "0x80", "1"}, 2, "ADDRESS: 0x80 is out of range (0 to 127)", nullptr},
        {{"i2c", "read", "9", "0x50", "1"}, 1, "i2c bus 9 address 0x50: EAPI_STATUS_NOT_FOUND", "EAPI_STATUS_NOT_FOUND"},
        // Families this board does not have.
        {{"gpio", "get"}, 3, "gpio: not on this board (EAPI_STATUS_UNSUPPORTED", "EAPI_STATUS_UNSUPPORTED"},
        {{"boot", "get"}, 3, "boot bootup: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"backlight", "set", "on"}, 3, "backlight: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"storage", "read", "0", "4"}, 3, "storage: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"led", "on", "1", "2"}, 3, "led 1: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"led", "off", "1"}, 3, "led 1: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"led", "control", "1", "app"}, 3, "led 1: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"boot", "set", "bootup", "weekly", "--weekday", "friday", "--at", "06:30:00"}, 3, "boot bootup: not on this board",
         "EAPI_STATUS_UNSUPPORTED"},
        {{"boot", "set", "bootup", "monthly"}, 2, "monthly needs --day", nullptr},
        {{"storage", "info"}, 3, "storage: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"storage", "write", "0", "1", "2"}, 3, "storage: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"backlight", "get"}, 3, "backlight: not on this board", "EAPI_STATUS_UNSUPPORTED"},
        {{"backlight", "set", "256"}, 2, "VALUE: 256 is out of range (0 to 255)", nullptr},
        // Words no one means: printf directives, bytes that are no UTF-8, 10 kB.
        {{"power", "set", "--on-delay", "%s%n%x"}, 2, "--on-delay: '%s%n%x' is not a number of seconds", nullptr},
        {{"wakeup", "enable", "\xff\xfe"}, 2, "SOURCE: '?" "?' is not", nullptr},
        {{"modem", "apn", std::string(10000, 'a')}, 2, "the APN is longer than 1023 bytes", nullptr},
        {{"rtc", "set", std::string(10000, '9')}, 2, "is not an ISO 8601 time", nullptr},
        {{"gpio", "get", "99999999999999999999"}, 2, "is not a whole number", nullptr},
    };
    // The command runs twice, first for the text and then for the JSON error, which is possible
    // because a refused action is expected to change nothing.
    for (const Case& c : cases) {
        RunResult r = vorn(c.words);
        EXPECT_EQ(r.status, c.status) << joined(c.words) << "\n" << r.err;
        EXPECT_EQ(r.out, "") << joined(c.words);
        // rfind with position 0 can only match at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(r.err.rfind("vorn: ", 0), 0u) << joined(c.words) << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << joined(c.words) << ": " << r.err;
        json e = error(c.words, c.status);
        // Without a message member the default "" is searched, which fails the check with the
        // whole document printed instead of throwing.
        EXPECT_NE(e.value("message", "").find(c.message), std::string::npos) << joined(c.words) << ": " << e.dump();
        EXPECT_EQ(at(e, "/status"), c.library ? json(c.library) : json()) << joined(c.words);
    }
    // A refusal of the MCU interface layer carries its own message in the error.
    json e = error({"com", "mode", "2", "rs485"}, 1);
    // The whole array is compared, so the interface layer's line must be there once and with
    // nothing around it.
    EXPECT_EQ(at(e, "/output"), json::array({"mcui_set_com_mode: not support com mode"}));
}

TEST_F(Rv820b, StatusShowsFailingPartsInTheirPlace)
{
    // The MCU says it is busy at every status read: every MCU part fails,
    // with the MCU link's message in its error, and the rest is read.
    ASSERT_TRUE(simSet("mcu.fault.busy", "-1"));
    // Run directly and not through the JSON helper, because both streams are needed: the status
    // document on standard output and the error document on standard error.
    RunResult r = vorn({"--json", "status", "--only", "board,mcu,rtc,power,wakeup,modem,failover"});
    EXPECT_EQ(r.status, 1);
    keep(r.out);
    keep(r.err);
    // The MCU link's message is in the errors' output and nowhere else.
    std::string rest = r.out;
    // Takes out each quoted copy of the message: 24 characters and two quotes make 26. What is
    // left must not contain the text, so a copy printed outside a JSON string would be found. The
    // loop variable hides the helper at() only inside this loop.
    for (size_t at; (at = rest.find("\"is_bmc_done: BMC is busy\"")) != std::string::npos;)
        rest.erase(at, 26);
    EXPECT_EQ(rest.find("BMC is busy"), std::string::npos) << r.out;
    json st = json::parse(r.out);
    // These parts are all read through the MCU, so one busy MCU fails each of them under its own
    // name.
    for (const char* part : {"mcu", "rtc", "power", "wakeup"}) {
        EXPECT_EQ(at(st, std::string("/") + part + "/status"), "failed") << part;
        EXPECT_EQ(at(st, std::string("/") + part + "/error/status"), "EAPI_STATUS_ERROR") << part;
    }
    // A failed reading keeps its place with a null value, and the reason stands beside it in an
    // error member, here with the library's own message in output.
    EXPECT_EQ(at(st, "/rtc/time/value"), nullptr);
    EXPECT_EQ(at(st, "/rtc/time/error/output/0"), "is_bmc_done: BMC is busy");
    EXPECT_EQ(at(st, "/power/dc_in/error/status"), "EAPI_STATUS_ERROR");
    for (const char* part : {"board", "modem", "failover"})
        EXPECT_EQ(at(st, std::string("/") + part + "/status"), "ok") << part;
    // setBoard was not called, so this is the simulator's starting signal and not the 60 of the
    // other tests. It shows that the modem is really read while the MCU is failing.
    EXPECT_EQ(at(st, "/modem/modems/0/signal/value"), 75);
    // Standard error as a whole has to parse as one JSON document, so a stray message of the
    // library next to it would throw here.
    json err = json::parse(r.err);
    EXPECT_EQ(at(err, "/kind"), "error");
    EXPECT_EQ(at(err, "/status"), "EAPI_STATUS_ERROR");

    // The modem tool missing: the modem part fails in its place.
    ASSERT_TRUE(simSet("mcu.fault.busy", "0"));
    // The busy knob was cleared just before, so the power part can be read again and the missing
    // tool is the only fault left. The expected exit status is 1, because one failed part is
    // enough for that.
    removeFile("/sbin/vorn_cellctl");
    json st2 = doc({"status", "--only", "board,power,modem,failover"}, 1);
    EXPECT_EQ(at(st2, "/modem/status"), "failed");
    EXPECT_EQ(at(st2, "/modem/error/status"), "EAPI_STATUS_UNSUPPORTED");
    EXPECT_EQ(at(st2, "/modem/count/value"), nullptr);
    // With no tool to ask, the list is empty and not null, so a reader can loop over it without a
    // special case.
    EXPECT_EQ(at(st2, "/modem/modems"), json::array());
    EXPECT_EQ(at(st2, "/power/status"), "ok");
    EXPECT_EQ(at(st2, "/failover/status"), "ok");
    EXPECT_EQ(at(st2, "/failover/keepalive/value"), nullptr);  // the modem tool answers it
    // In text, the failure stands where the values would.
    RunResult t = vorn({"status", "--only", "modem"});
    // status ends with 1 for a part that failed, even when the reason is a missing tool. The
    // single command below ends with 3 for the same cause, so the exit status depends on the
    // command and not only on the fault.
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.out.find("  Number of modems  failed: EAPI_STATUS_UNSUPPORTED (the modem tool vorn_cellctl is not installed)\n"),
              std::string::npos)
        << t.out;
    EXPECT_EQ(t.err, "vorn: modem: not on this board (EAPI_STATUS_UNSUPPORTED: the modem tool vorn_cellctl is not installed)\n");
    // One command of the family: not on this board.
    error({"modem", "list"}, 3);
}

TEST_F(Rv820b, SecretsComeFromStandardInputOrAFileOnly)
{
    enableLibraryLog();  // the library log is on: the secrets must not reach it
    // The knob selects the slot and must come first, since the unlock rows below act on the SIM in
    // use.
    ASSERT_TRUE(simSet("cell.modem.0.sim", "1"));  // SIM slot 1 starts locked, PIN 0000
    const std::string pin = "0000", password = "Tr0ub4dor&3";

    // On the command line the secret is refused, and not repeated.
    RunResult r = vorn({"modem", "pin", "unlock", "0", pin});
    // The PIN as an extra word is a usage error. It must not be quoted in the message, unlike
    // other unexpected words, and the SIM has to be locked still, which shows that the value was
    // not used either.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.find(pin), std::string::npos) << r.err;
    EXPECT_EQ(simGet("cell.modem.0.sim1.locked"), "1");

    // The input is what vorn reads on its standard input; it stays empty for the rows that name a
    // file.
    struct Case {
        std::vector<std::string> words;
        std::string input;
        int status;
    };
    writeFile("/etc/vorn-test-pin", "1234\n");  // a wrong PIN, from a file
    // The refused rows come before the right PIN, so the SIM is still locked when they run. Exit
    // status 2 is for a PIN that is malformed, missing or in an unreadable place, and 1 for a
    // well-formed one that the SIM turns down. The password row sends two lines to show where
    // reading stops.
    const std::vector<Case> cases = {
        {{"modem", "pin", "unlock", "0"}, "12\n", 2},                                     // not 4 to 8 digits
        {{"modem", "pin", "unlock", "0"}, "", 2},                                         // nothing given
        {{"modem", "pin", "unlock", "0", "--pin-file", "/etc/vorn-test-pin"}, "", 1},     // the SIM refuses it
        {{"modem", "pin", "unlock", "0", "--pin-file", "/etc/no-such-file"}, "", 2},
        {{"modem", "pin", "unlock", "0"}, pin + "\n", 0},
        {{"modem", "password", "set"}, password + "\nnext line\n", 0},
    };
    for (const Case& c : cases) {
        RunResult s = vorn(c.words, c.input);
        EXPECT_EQ(s.status, c.status) << joined(c.words) << "\n" << s.err;
        // Each run is searched for all three values, whichever of them it was given, so a secret
        // kept from an earlier row would show up as well.
        for (const std::string& secret : {pin, password, std::string("1234")}) {
            EXPECT_EQ(s.out.find(secret), std::string::npos) << joined(c.words);
            EXPECT_EQ(s.err.find(secret), std::string::npos) << joined(c.words);
        }
    }
    removeFile("/etc/vorn-test-pin");
    // Together with the earlier check for "1" this shows that one of the rows above unlocked the
    // SIM.
    EXPECT_EQ(simGet("cell.modem.0.sim1.locked"), "0");
    EXPECT_EQ(simGet("cell.profile.password"), password);  // the first line only

    // The profile shows that there is a password, never the password.
    json p = doc({"modem", "profile"});
    // A yes or no replaces the value, and the check on the next line searches the complete
    // document, not just this member.
    EXPECT_EQ(at(p, "/modem/profile_password_set/value"), true);
    EXPECT_EQ(p.dump().find(password), std::string::npos);
    // The status takes the same data by another command, so it is searched separately.
    RunResult t = vorn({"status", "--only", "modem"});
    EXPECT_EQ(t.out.find(password), std::string::npos);

    // No log of the board holds either secret.
    DIR* d = opendir("/var/log");
    // The loop below would use a null pointer if the folder could not be opened, so the test has
    // to stop here.
    ASSERT_NE(d, nullptr);
    int files = 0;
    while (dirent* e = readdir(d)) {
        std::string path = std::string("/var/log/") + e->d_name;
        // Leaves out "." and ".." together with hidden files.
        if (e->d_name[0] == '.')
            continue;
        std::string text = readFile(path);
        // Counts the logs that hold something. Without the count, an empty or unreadable folder
        // would pass all of the searches.
        files += text.empty() ? 0 : 1;
        EXPECT_EQ(text.find(pin), std::string::npos) << path;
        EXPECT_EQ(text.find(password), std::string::npos) << path;
    }
    closedir(d);
    EXPECT_GT(files, 0);  // the library log was written
    // The trace of the unlock call is there, so the log was being written at the moment the PIN
    // was passed to the library. The searches above would prove little if it had been off.
    EXPECT_NE(readFile(kLibLog).find("vornConnMgrModemUnlockSIMByPIN() Index:0"), std::string::npos);
}

TEST_F(Rv820b, LibraryMessagesStayOffStandardOutput)
{
    // mcui_comport_init prints its control bits on standard output; vorn's
    // standard output holds its own line only, and -v shows the library's.
    RunResult r = vorn({"com", "config", "4", "--mode", "rs485", "--flow-control", "on"});
    // The options name a mode and flow control only; the speed, data bits, parity and stop bits in
    // the line below are the defaults.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "COM4 set to rs485, 115200 baud, 8 data bits, parity none, 1 stop bits, flow control on\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(simGet("mcu.com.1.ctrl"), "21");  // RS-485 bit, 8 data bits, 1 stop bit, no flow control
    RunResult v = vorn({"-v", "com", "config", "4"});
    // The mode is left out this time and the result is rs232, although the command before set
    // rs485. Options that are not given go to their defaults and do not keep the port's setting.
    EXPECT_EQ(v.out, "COM4 set to rs232, 115200 baud, 8 data bits, parity none, 1 stop bits, flow control off\n");
    // 0x14 is 20, one less than the 21 of the RS-485 run above, so the two differ only in the
    // lowest bit.
    EXPECT_NE(v.err.find("mcui_comport_init: control bits = 0x14\n"), std::string::npos) << v.err;
    json j = doc({"power", "get"});  // mcui_sensor_read_dc_in prints the DC input
    // The starting value of the simulator, since setBoard was not called. The message printed
    // while the DC input is read would spoil the document if it reached standard output.
    EXPECT_EQ(at(j, "/power/dc_in/value"), 12.0);
    // The version, in both forms.
    EXPECT_EQ(vorn({"--version"}).out, "vorn 1.0.0\n");
    EXPECT_EQ(at(doc({"--version"}), "/version"), "1.0.0");
}

namespace {

// `vorn watchdog start` in the background, its standard output on a pipe.
struct Service {
    // Greater than 0 while there is a child that has to be reaped. wait() sets it back to -1 once
    // it has done so, which keeps the destructor from signalling a process id that the system may
    // have given to someone else.
    pid_t pid = -1;
    // The read end of the pipe, owned by this object, or -1 when the pipe could not be made.
    int out = -1;
    explicit Service(const std::vector<std::string>& words)
    {
        // args owns the strings and argv only points into them, so args must be complete before
        // the pointers are taken and must live until the spawn call returns.
        std::vector<std::string> args{VORN_EXE, "watchdog", "start"};
        args.insert(args.end(), words.begin(), words.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // The argument array has to end with a null pointer, which is how the new program finds
        // its end.
        argv.push_back(nullptr);
        int p[2];
        // The close-on-exec flag keeps both pipe ends out of the new program. The copy that the
        // file action makes as descriptor 1 does not inherit the flag and so stays open there.
        if (pipe2(p, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, p[1], 1);
        // posix_spawn returns an error number, not -1, and may leave pid unspecified when it
        // fails, hence the explicit reset.
        if (posix_spawn(&pid, VORN_EXE, &fa, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        // The service must hold the only write end. With this copy open, firstLine() would wait
        // for ever if the service ended without printing a line.
        close(p[1]);
        out = p[0];
    }
    // Blocks until a whole line has come or the service has closed its output, so it also serves
    // to wait until the service is up. A service that dies early gives an empty or partial line.
    std::string firstLine()
    {
        std::string line;
        char c;
        // Reads one byte at a time, so nothing after the line feed is taken from the pipe.
        while (read(out, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    // Its exit status once it has ended, within 10 s; -1 when it has not.
    int wait()
    {
        // 1000 rounds of 10 ms make the 10 s. With no child left the loop does not start and the
        // result is -1 at once.
        for (int i = 0; i < 1000 && pid > 0; ++i) {
            int st = 0;
            if (waitpid(pid, &st, WNOHANG) == pid) {
                pid = -1;
                // A death by signal is told from a normal exit in the way shells do it: SIGKILL,
                // number 9, gives 137.
                return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
            usleep(10000);
        }
        return -1;
    }
    // Cleans up after a test that stopped early. SIGKILL cannot be caught, so the waitpid after it
    // returns and the child does not outlive the test or stay as a zombie.
    ~Service()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            close(out);
    }
};

}  // namespace

TEST_F(Rv820b, WatchdogServiceStartsTriggersAndStops)
{
    // Without a service there is no one to pass the request to, and the command fails with 1
    // instead of touching the watchdog.
    EXPECT_EQ(vorn({"watchdog", "trigger"}).status, 1);  // nothing runs yet
    // Triggered by itself every 90 s: within the test only when asked to.
    Service s({"--timeout", "100", "--pretimeout", "5", "--interval", "90"});
    // The steps below compare with this pid and read from the pipe, so the test stops when the
    // service could not be started.
    ASSERT_GT(s.pid, 0);
    // Waiting for this line comes before all the checks on the device: until it is printed, the
    // watchdog may not be armed yet.
    ASSERT_EQ(s.firstLine(),
              "watchdog started: timeout 100 s, pretimeout 5 s, triggered every 90 s until vorn watchdog stop");
    EXPECT_EQ(simGet("wdt.armed"), "1");
    EXPECT_EQ(simGet("wdt.timeout"), "100");
    EXPECT_EQ(simGet("wdt.pretimeout"), "5");
    json info = doc({"watchdog", "info"});
    EXPECT_EQ(at(info, "/watchdog/service/value"), true);
    // The service runs in the very process that was started and does not move to a background
    // child, otherwise the two ids would differ.
    EXPECT_EQ(at(info, "/watchdog/service_pid/value"), s.pid);

    // Taken after the start, so the keep-alives that belong to arming the watchdog are not
    // mistaken for the trigger's.
    long before = std::stol(simGet("wdt.keepalives"));
    RunResult t = vorn({"watchdog", "trigger"});
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(t.out, "watchdog triggered (service process " + std::to_string(s.pid) + ")\n");
    // Polls for up to 2 s, 200 rounds of 10 ms, because the trigger command may return before the
    // service has acted on it. The service's own interval of 90 s is far longer, so a rise within
    // this time comes from the command.
    for (int i = 0; i < 200 && std::stol(simGet("wdt.keepalives")) == before; ++i)
        usleep(10000);
    EXPECT_GT(std::stol(simGet("wdt.keepalives")), before);

    // A second service is refused (in the background: were it to start, it would run on).
    Service second({"--timeout", "30"});
    // The running service has to keep its place: the second one ends by itself with 1. If it did
    // not, wait() would give -1 after 10 s and the destructor would end it.
    EXPECT_EQ(second.wait(), 1);
    // An interval equal to the timeout is a usage error, since the watchdog could run out just as
    // the trigger is due.
    error({"watchdog", "start", "--timeout", "10", "--interval", "10"}, 2);

    json stop = doc({"watchdog", "stop"});
    EXPECT_EQ(at(stop, "/values/service_pid/value"), s.pid);
    // The stop is an orderly end with status 0 and not a death by signal. This also reaps the
    // process, so the destructor has nothing left to end.
    EXPECT_EQ(s.wait(), 0);
    EXPECT_EQ(simGet("wdt.armed"), "0");  // stopped with the magic close
    // The watchdog did not run out at any point of the test, neither while the service ran nor
    // after it was stopped.
    EXPECT_EQ(simGet("board.resets"), "0");
    EXPECT_EQ(at(doc({"watchdog", "info"}), "/watchdog/service/value"), false);
}

// ---------------------------------------------------------------- metrics

namespace {

// The parts with a collector that this board can answer for. gpio, boot, storage and backlight are
// missing because the board does not have them.
const std::vector<std::string> kRv820bParts = {"board", "watchdog", "led",  "mcu",  "rtc",   "power",   "sensors", "wakeup",
                                               "dio",   "com",      "pcie", "sim",  "gsensor", "modem", "failover"};

// Lists what was exported, sorted by series as the map keeps it, so the message of a failed lookup
// shows near misses such as a different label.
std::string seriesText(const Exposition& e)
{
    std::string s;
    for (const auto& [series, value] : e.samples)
        s += series + " " + value + "\n";
    return s;
}

}  // namespace

TEST_F(Rv820b, MetricsOfTheBoard)
{
    setBoard();
    ASSERT_TRUE(simSet("cell.modem.0.roaming", "yes"));
    // Taken after the knobs are set; all the checks up to the search for private values use this
    // one reading.
    Exposition e = metrics();
    // The metrics are in base units: accelerations go from g to metres per second squared, so the
    // 1.5 g threshold becomes 14.709975.
    const double g = 9.80665;
    // The same board state as in the status test, now in units and gauges. The signal of 60%
    // becomes the ratio 0.6. States with a name are a series with that name as a label and the
    // value 1. The failover priority counts from 1 in the order of the group, so wwan0 gets 1 and
    // eth0 gets 2. Sources that are switched off, such as di1, are exported with 0 and not left
    // out.
    const std::vector<std::pair<std::string, double>> want = {
        {"vornapi_board_info{model=\"VORN RV820B\",manufacturer=\"Vornel Computer Inc.\",name=\"RV820B\",revision=\"A2\","
         "pnp_id=\"VRN\"}", 1},
        {"vornapi_library_info{version=\"1.0.0\",eapi_version=\"1.0.0\"}", 1},
        {"vornapi_mcu_info{firmware=\"1.23\"}", 1},
        {"vornapi_power_dc_input_volts", 12.6},
        {"vornapi_power_on_delay_seconds", 30},
        {"vornapi_power_off_delay_seconds", 10},
        {"vornapi_power_low_battery_threshold_volts", 11.5},
        {"vornapi_sensor_temperature_celsius{sensor=\"CPU_TEMP\"}", 45},
        {"vornapi_sensor_temperature_celsius{sensor=\"SYS_TEMP\"}", 25},
        {"vornapi_sensor_voltage_volts{sensor=\"VCC_3V3\"}", 3.3},
        {"vornapi_sensor_voltage_volts{sensor=\"DC_IN\"}", 12.6},
        {"vornapi_wakeup_source_enabled{source=\"di0\"}", 1},
        {"vornapi_wakeup_source_enabled{source=\"di1\"}", 0},
        {"vornapi_wakeup_source_enabled{source=\"ignition_off\"}", 1},
        {"vornapi_wakeup_source_enabled{source=\"gsensor\"}", 1},
        {"vornapi_wakeup_source_enabled{source=\"lte\"}", 0},
        {"vornapi_wakeup_last_source{source=\"ignition_off\"}", 1},
        {"vornapi_dio_input_level{input=\"di0\"}", 1},
        {"vornapi_dio_input_level{input=\"di1\"}", 0},
        {"vornapi_dio_input_level{input=\"di2\"}", 1},
        {"vornapi_dio_output_level{output=\"do0\"}", 0},
        {"vornapi_dio_output_level{output=\"do1\"}", 1},
        {"vornapi_com_port_mode{port=\"1\",mode=\"rs232\"}", 1},
        {"vornapi_com_port_mode{port=\"3\",mode=\"rs422\"}", 1},
        {"vornapi_com_port_mode{port=\"4\",mode=\"rs485\"}", 1},
        {"vornapi_com_port_enabled{port=\"3\"}", 0},
        {"vornapi_com_port_enabled{port=\"4\"}", 1},
        {"vornapi_pcie_mode{mode=\"sata\"}", 1},
        {"vornapi_sim_selected{sim=\"sim2\"}", 1},
        {"vornapi_gsensor_present", 1},
        {"vornapi_gsensor_measuring", 1},
        {"vornapi_gsensor_range_meters_per_second_squared", 2 * g},
        // The samples plus the EEPROM record's calibration (vorn gsensor read).
        {"vornapi_gsensor_acceleration_meters_per_second_squared{axis=\"y\"}", 0.496 * g},
        {"vornapi_gsensor_acceleration_meters_per_second_squared{axis=\"z\"}", 1.009 * g},
        {"vornapi_gsensor_alarm_enabled{axis=\"x\"}", 0},
        {"vornapi_gsensor_alarm_triggered{axis=\"x\"}", 0},
        {"vornapi_gsensor_alarm_threshold_meters_per_second_squared", 1.5 * g},
        {"vornapi_watchdog_service_running", 0},
        {"vornapi_modems", 1},
        {"vornapi_modem_info{modem=\"0\",manufacturer=\"Vornel Wireless\",model=\"VW-LTE4 Cat-4\","
         "firmware=\"VW4.02.07 2024-03-12 10:21:33\"}", 1},
        {"vornapi_modem_registration_state{modem=\"0\",state=\"connected\"}", 1},
        {"vornapi_modem_registered{modem=\"0\"}", 1},
        {"vornapi_modem_connected{modem=\"0\"}", 1},
        {"vornapi_modem_roaming{modem=\"0\"}", 1},
        {"vornapi_modem_radio{modem=\"0\",radio=\"lte\"}", 1},
        {"vornapi_modem_signal_ratio{modem=\"0\"}", 0.6},
        {"vornapi_modem_rsrp_dbm{modem=\"0\",technology=\"lte\"}", -95.5},
        {"vornapi_modem_rsrq_db{modem=\"0\",technology=\"lte\"}", -9.5},
        {"vornapi_modem_keepalive_enabled", 1},
        {"vornapi_failover_enabled", 1},
        {"vornapi_failover_interface_priority{interface=\"wwan0\"}", 1},
        {"vornapi_failover_interface_priority{interface=\"eth0\"}", 2},
    };
    for (const auto& [series, value] : want) {
        // value() gives an empty optional for an unknown series, so the test must stop before the
        // next line reads through it. The message lists all series that were there.
        ASSERT_TRUE(e.has(series)) << series << "\n" << seriesText(e);
        EXPECT_NEAR(*e.value(series), value, 1e-9) << series;
    }
    expectFailedParts(e, kRv820bParts, {}, "", "default state");
    // The clock stands at 2024-02-29T13:45:07Z: its offset from now.
    double offset = *e.value("vornapi_mcu_clock_offset_seconds");
    // 1709214307 is that moment in seconds since 1970. The sign is board minus system, as in rtc
    // get, and 5 s cover the time between the reading and this line.
    EXPECT_NEAR(offset, static_cast<double>(1709214307 - time(nullptr)), 5);
    // Every collector took its time, the MCU's the longest of those three.
    for (const char* c : {"board", "mcu", "gsensor", "modem", "failover"})
        EXPECT_GT(*e.value(std::string("vornapi_collector_duration_seconds{collector=\"") + c + "\"}"), 0) << c;
    // The measurements the modem does not report have no series; who uses
    // the modem stays out.
    EXPECT_EQ(e.count("vornapi_modem_rscp_dbm"), 0u);
    // The raw text is searched and not the parsed samples, so help lines and label values are
    // covered as well. The list includes the ICCID and IMSI that modem sim prints and the
    // profile's APN.
    RunResult r = vorn({"metrics"});
    for (const char* secret : {"89001012012341234400", "001010123456700", "192.0.2.10", "01A2B3C4", "internet"})
        EXPECT_EQ(r.out.find(secret), std::string::npos) << secret;
}

TEST_F(Rv820b, MetricsTextfileIsReplacedWhole)
{
    // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the
    // X's.
    char tmpl[] = "/tmp/vorn-textfile-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, file = dir + "/vornapi.prom", other = dir + "/other";
    writeFile(other, "keep\n");
    // The target file name starts out as a symbolic link to another file. A writer that simply
    // opened the name would follow the link and overwrite that file.
    ASSERT_EQ(symlink(other.c_str(), file.c_str()), 0);
    // The umask is inherited by the vorn process. With 077 a file created with mode 0644 would end
    // up as 0600, so the mode checked below has to be set explicitly.
    mode_t old = umask(077);  // the file is 0644 whatever the umask
    // The first round replaces the link, the second the regular file that the first one left.
    for (int round = 0; round < 2; ++round) {
        RunResult r = vorn({"metrics", "--textfile", dir});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out + r.err, "");
        struct stat st;
        // lstat looks at the name itself. stat would follow a link that is still there and report
        // its regular target, which would hide the very case tested.
        ASSERT_EQ(lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "round " << round;
        EXPECT_EQ(st.st_mode & 07777, 0644u) << "round " << round;
        Exposition e = parseExposition(readFile(file));
        EXPECT_TRUE(e.problems.empty()) << problemText(e);
        EXPECT_EQ(e.value("vornapi_up{collector=\"mcu\"}"), 1.0);
        // A lower bound that catches a file cut short, without tying the test to an exact number
        // of series.
        EXPECT_GT(e.samples.size(), 60u);
        // The link's target is untouched, and nothing else is left in the folder.
        EXPECT_EQ(readFile(other), "keep\n");
        // A temporary file left beside the result would appear in this list, and the collector
        // that reads the folder could find it.
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        ASSERT_NE(d, nullptr);
        while (dirent* ent = readdir(d))
            if (std::string(ent->d_name) != "." && std::string(ent->d_name) != "..")
                names.push_back(ent->d_name);
        closedir(d);
        // readdir gives the names in no particular order.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"other", "vornapi.prom"}));
    }
    umask(old);

    struct Case {
        std::vector<std::string> words;
        int status;
        std::string err;  // the start of standard error
    };
    // A folder that is missing or is no folder ends with 1, since the words were right and the
    // file system said no. A missing or empty argument is a usage error and ends with 2, and so
    // does --json, because the metrics have a format of their own.
    const std::vector<Case> cases = {
        {{"metrics", "--textfile", dir + "/none"}, 1, "vorn: metrics: " + dir + "/none: No such file or directory\n"},
        {{"metrics", "--textfile", other}, 1, "vorn: metrics: " + other + " is not a folder\n"},
        {{"metrics", "--textfile", ""}, 2, "vorn: metrics: --textfile: give the textfile collector's folder\n"},
        {{"metrics", "--textfile"}, 2, "vorn: metrics: --textfile: 1 required"},
        {{"--json", "metrics"}, 2, "{\"schema\":1,\"kind\":\"error\",\"exit\":2,\"status\":null,\"message\":\"metrics: the metrics"},
    };
    for (const Case& c : cases) {
        RunResult r = vorn(c.words);
        EXPECT_EQ(r.status, c.status) << joined(c.words) << "\n" << r.err;
        EXPECT_EQ(r.out, "") << joined(c.words);
        // Cuts the output to the length of the expected start, so a row can give the beginning of
        // a message and leave the rest open.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << joined(c.words);
    }
    removeFile(file);
    removeFile(other);
    // rmdir works only on an empty folder, so this also shows that the refused runs left nothing
    // behind.
    ASSERT_EQ(rmdir(dir.c_str()), 0);
}

// promtool accepts the metrics under every fault knob that reaches a part,
// and each knob fails exactly the parts it reaches: their collectors' up is
// 0 and their series are gone, every other part keeps its series.
namespace {

// The parts that fail when the MCU's status cannot be read. The G-sensor sits behind the MCU too
// but is kept apart, because its exchanges do not read that status.
const std::vector<std::string> kMcuParts = {"mcu", "rtc", "power", "sensors", "wakeup", "dio", "com", "pcie", "sim"};

// Takes its list by value, so the extended copy is returned and the shared constant stays as it
// is.
std::vector<std::string> plus(std::vector<std::string> a, const std::string& b)
{
    a.push_back(b);
    return a;
}

}  // namespace

TEST_F(Rv820b, MetricsUnderEveryMcuFaultKnob)
{
    // The healthy board first: the sensor records and the calibration are
    // read once and kept in their files, as on a board in service.
    expectFailedParts(metrics(), kRv820bParts, {}, "", "healthy");
    // The value -1 keeps a fault on for all exchanges, while 1 uses it up on the first: the same
    // busy knob then fails nine parts or just one. The rows fall into groups by what a fault
    // touches: the status, the reply itself, or only the accelerometer's exchanges. An empty list
    // means that no part may fail.
    const std::vector<MetricsKnob> knobs = {
        simKnob("mcu.fault.notready", "-1", "0", kMcuParts),
        simKnob("mcu.fault.busy", "-1", "0", kMcuParts),
        simKnob("mcu.fault.busy", "1", "0", {"mcu"}),  // the first exchange only: one part
        simKnob("mcu.fault.nak.status", "-1", "0", kMcuParts),
        // The accelerometer exchanges read no status: the knobs of the reply
        // itself reach the G-sensor too.
        simKnob("mcu.fault.format", "-1", "0", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.netfn", "-1", "0", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.cmd", "-1", "0", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.cc", "*:*:0xC1", "", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.short", "-1", "0", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.nak", "-1", "0", plus(kMcuParts, "gsensor")),
        simKnob("mcu.fault.nak.request", "-1", "0", plus(kMcuParts, "gsensor")),
        // Only the accelerometer's replies check the count, and only its
        // register image comes in parts (the sensor records are in their file).
        simKnob("mcu.fault.count", "-1", "0", {"gsensor"}),
        simKnob("mcu.fault.marker", "2", "0", {"gsensor"}),
        simKnob("mcu.fault.nak.next", "-1", "0", {"gsensor"}),
        simKnob("accel.fault.nak", "-1", "0", {"gsensor"}),
        // Another chip: read, and not the accelerometer.
        simKnob("accel.fault.chipid", "0x00", "", {}),
    };
    expectKnobs(kRv820bParts, knobs);
    // The knobs have been cleared again by now, so the sensor must be back. This is the baseline
    // for the next step.
    EXPECT_EQ(metrics().value("vornapi_gsensor_present"), 1.0);
    simSet("accel.fault.chipid", "0x00");
    // A foreign chip id is an answer and not an error, so the gauge is exported with 0 instead of
    // disappearing as it would for a failed part.
    EXPECT_EQ(metrics().value("vornapi_gsensor_present"), 0.0);
}

TEST_F(Rv820b, MetricsUnderEveryToolFaultKnob)
{
    // A tool that fails and a tool that is not supported are different cases. When the modem tool
    // exits with 1, failover fails with it. When it is unsupported only the modem part fails,
    // which matches the status test, where failover stays ok and just its keep-alive is null. The
    // failover tool reaches its own part alone in both cases.
    const std::vector<MetricsKnob> knobs = {
        simKnob("cell.fault.all", "exit=1", "", {"modem", "failover"}),  // the keep-alive is the modem tool's
        simKnob("cell.fault.all", "signal=9", "", {"modem", "failover"}),
        simKnob("cell.fault.iccid", "exit=1", "", {"modem"}),  // not exported, yet the part failed
        // A registration state the modem tool reports: the part is read.
        {"cell.fault.attach_status=word=searching",
         [] { ASSERT_TRUE(simSet("cell.fault.attach_status", "word=searching")); },
         [] { ASSERT_TRUE(simSet("cell.fault.attach_status", "")); }, {}, "",
         [](const Exposition& e) {
             // This row brings its own check: the word the tool reports becomes the state label,
             // and searching does not count as registered, so that gauge is 0 while the part
             // itself has been read.
             EXPECT_EQ(e.value("vornapi_modem_registration_state{modem=\"0\",state=\"searching\"}"), 1.0);
             EXPECT_EQ(e.value("vornapi_modem_registered{modem=\"0\"}"), 0.0);
         }},
        toolKnob("/sbin/vorn_cellctl", false, {"modem"}, "EAPI_STATUS_UNSUPPORTED"),
        toolKnob("/sbin/vorn_cellctl", true, {"modem", "failover"}),
        toolKnob("/sbin/linkswap", false, {"failover"}, "EAPI_STATUS_UNSUPPORTED"),
        toolKnob("/sbin/linkswap", true, {"failover"}),
    };
    // The list of parts is passed along so that the ones a row does not name can be checked to
    // have kept their series.
    expectKnobs(kRv820bParts, knobs);
}
