// vorn on a simulated RG640C: a board without the vehicle computer's MCU
// (every MCU family is "not on this board"), with the GPIO of its digital-I/O
// expander and the I2C buses; values written with vorn read back with
// vornapiapp and through the library.
#include <vornapi/vornapi.h>

#include "vorn_fixture.h"

using namespace vorntest;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Rg640c : public VornTest {};

}  // namespace

// Runs each command once in text and once through the JSON error helper, and expects exit status 3
// from both.
TEST_F(Rg640c, McuFamiliesAreNotOnThisBoard)
{
    // Reads and actions are mixed, and the arguments are well formed on purpose: a usage error
    // would end with 2 and hide the answer about the board.
    const std::vector<std::vector<std::string>> commands = {
        {"mcu", "version"},         {"mcu", "notify", "reboot"},   {"rtc", "get"},
        {"rtc", "set", "2024-02-29T13:45:07Z"}, {"rtc", "sync"},   {"power", "get"},
        {"power", "set", "--on-delay", "3"},   {"sensors"},         {"wakeup", "get"},
        {"wakeup", "enable", "di0"}, {"dio", "get"},                {"dio", "set", "do0", "high"},
        {"dio", "interrupt", "di0", "rising"}, {"com", "list"},     {"com", "status", "3"},
        {"com", "mode", "1", "rs422"}, {"com", "enable", "3"},      {"com", "config", "4"},
        {"pcie", "get"},            {"pcie", "set", "sata"},        {"sim", "get"},
        {"sim", "select", "sim2"},  {"gsensor", "read"},            {"gsensor", "status"},
        {"gsensor", "enable"},      {"gsensor", "resolution", "4g"}, {"gsensor", "offset", "0", "0", "0"},
        {"gsensor", "alarm", "--axes", "x"},
    };
    for (const auto& c : commands) {
        RunResult r = vorn(c);
        EXPECT_EQ(r.status, 3) << joined(c) << "\n" << r.err;
        EXPECT_EQ(r.out, "") << joined(c);
        // Only the common tail of the message is searched for, because the words before the colon
        // differ from command to command.
        EXPECT_NE(r.err.find(": not on this board (EAPI_STATUS_UNSUPPORTED: VORN RG640C has no vehicle-computer MCU)"),
                  std::string::npos)
            << joined(c) << ": " << r.err;
        json e = error(c, 3);
        EXPECT_EQ(at(e, "/status"), "EAPI_STATUS_UNSUPPORTED") << joined(c);
    }
    // Nothing was asked of an MCU: the board has none.
    EXPECT_EQ(readFile("/etc/mcu/sdr_record_data"), "");
}

TEST_F(Rg640c, StatusShowsTheGpioAndNoMcu)
{
    // 0x05 sets bits 0 and 2, so input pins 0 and 2 are high. In the latch, 0x90 sets bits 4 and
    // 7, so output pins 4 and 7 are high. The levels table below is these two masks joined, pins 0
    // to 3 from the first and 4 to 7 from the second.
    ASSERT_TRUE(simSet("expander.inputs", "0x05"));
    ASSERT_TRUE(simSet("expander.latch", "0x90"));
    json st = doc({"status"});
    for (const char* part : {"mcu", "rtc", "power", "sensors", "wakeup", "dio", "com", "pcie", "sim", "gsensor",
                             "boot", "storage", "backlight"}) {
        EXPECT_EQ(at(st, std::string("/") + part + "/status"), "absent") << part;
        EXPECT_EQ(at(st, std::string("/") + part + "/error/status"), "EAPI_STATUS_UNSUPPORTED") << part;
    }
    for (const char* part : {"board", "gpio", "watchdog", "led", "modem", "failover"})
        EXPECT_EQ(at(st, std::string("/") + part + "/status"), "ok") << part;
    EXPECT_EQ(at(st, "/board/name/value"), "RG640C");
    EXPECT_EQ(at(st, "/board/revision/value"), "B1");
    const bool levels[8] = {true, false, true, false, true, false, false, true};
    for (int pin = 0; pin < 8; ++pin) {
        std::string p = "/gpio/pins/" + std::to_string(pin);
        EXPECT_EQ(at(st, p + "/pin"), pin);
        EXPECT_EQ(at(st, p + "/direction/value"), pin < 4 ? "in" : "out");
        EXPECT_EQ(at(st, p + "/level/value"), levels[pin]) << "pin " << pin;
    }
    // The clock is asked for although the board has none. The exit status stays 0, so an absent
    // part does not count as a failure, and in the text it takes one line between the other two
    // sections.
    RunResult r = vorn({"status", "--only", "board,rtc,gpio"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Board\n"
              "  Model            VORN RG640C\n"
              "  Manufacturer     Vornel Computer Inc.\n"
              "  Name             RG640C\n"
              "  Revision         B1\n"
              "  EAPI version     1.0.0\n"
              "  Library version  1.0.0\n"
              "  PnP vendor id    VRN\n"
              "\n"
              "MCU clock not on this board (VORN RG640C has no vehicle-computer MCU)\n"
              "\n"
              "GPIO\n"
              "  Pin  Direction  Level\n"
              "  0    in         high\n"
              "  1    in         low\n"
              "  2    in         high\n"
              "  3    in         low\n"
              "  4    out        high\n"
              "  5    out        low\n"
              "  6    out        low\n"
              "  7    out        high\n");
}

TEST_F(Rg640c, GpioAndI2cReadBackWithVornapiappAndTheLibrary)
{
    // The library stays initialised in the test's own process while vorn and vornapiapp run, so
    // the reads at the end use a session opened before any of the changes.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out;  // the text form's whole standard output (or the error's start)
    };
    // The rows run in order on one board and build on each other: reading pin 5 expects the level
    // the first row set, and the I2C read expects the three bytes written by the row before it.
    // The decimal 7 in that write comes back as 0x07.
    const std::vector<Case> cases = {
        {{"gpio", "set", "5", "high"}, 0, "gpio pin 5 set high\n"},
        {{"gpio", "set", "7", "low"}, 0, "gpio pin 7 set low\n"},
        {{"gpio", "get", "5"}, 0, "GPIO\n  Pin  Direction  Level\n  5    out        high\n"},
        {{"gpio", "direction", "6"}, 0, "GPIO\n  Pin  Direction  Level\n  6    out        low\n"},
        {{"gpio", "direction", "6", "out"}, 0, "gpio pin 6 is an output\n"},
        {{"gpio", "set", "2", "high"}, 1, "vorn: gpio pin 2: EAPI_STATUS_INVALID_PARAMETER (the pin is an input)\n"},
        {{"gpio", "direction", "6", "in"}, 1,
         "vorn: gpio pin 6: EAPI_STATUS_INVALID_DIRECTION (the pin cannot be an input)\n"},
        {{"gpio", "get", "8"}, 3, "vorn: gpio pin 8: not on this board (EAPI_STATUS_UNSUPPORTED: the board has no such pin)\n"},
        {{"i2c", "write", "1", "0x50", "0xca", "0xfe", "7", "--register", "0x20"}, 0, "3 bytes written to i2c bus 1 address 0x50\n"},
        {{"i2c", "read", "1", "0x50", "3", "--register", "0x20"}, 0,
         "I2C\n  Bus       1\n  Address   0x50\n  Register  0x20\n  Data      0xca 0xfe 0x07\n"},
        {{"i2c", "probe", "1", "0x50"}, 0, "I2C\n  Bus      1\n  Address  0x50\n  Device   answers\n"},
        {{"i2c", "probe", "0", "0x50"}, 0, "I2C\n  Bus      0\n  Address  0x50\n  Device   does not answer\n"},
        {{"i2c", "info", "2"}, 0, "I2C\n  Bus               2\n  Longest transfer  512 B\n"},
        {{"i2c", "read", "9", "0x50", "1"}, 1, "vorn: i2c bus 9 address 0x50: EAPI_STATUS_NOT_FOUND\n"},
    };
    // Each row runs a second time in JSON, so the actions happen twice. They set fixed values,
    // which is why the board state checked after the loop is the same as after one run.
    for (const Case& c : cases) {
        RunResult r = vorn(c.words);
        EXPECT_EQ(r.status, c.status) << joined(c.words) << "\n" << r.err;
        EXPECT_EQ(c.status == 0 ? r.out : r.err, c.out) << joined(c.words);
        if (c.status == 0)
            doc(c.words);
        else
            error(c.words, c.status);
    }
    // The output latch as vorn left it: pin 5 high, the other outputs low.
    EXPECT_EQ(simGet("expander.latch"), "32");
    EXPECT_EQ(app({"gpio", "getlevel", "5", "1"}).out, "GPIO5:HIGH\n");
    uint32_t level = 0;
    // The mask 0xF0 asks for pins 4 to 7 only. Of those just pin 5 is high, which is bit 5, 0x20,
    // the same number the latch shows as 32 in decimal.
    EXPECT_EQ(EApiGPIOGetLevel(EAPI_ID_GPIO_BANK00, 0xF0, &level), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(level, 0x20u);
    // The EEPROM bytes vorn wrote, through vornapiapp and the library.
    RunResult a = app({"i2c", "readtransfer", "1", "0x50", "0x20", "3"});
    EXPECT_NE(a.out.find("pBuffer[0]:0xca\n"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("pBuffer[2]:0x07\n"), std::string::npos) << a.out;
    uint8_t bytes[2] = {};
    // Starts at register 0x21, one past the first byte written, so the two bytes expected are the
    // second and third: 0xfe and 0x07.
    EXPECT_EQ(EApiI2CReadTransfer(1, EAPI_I2C_ENC_7BIT_ADDR(0x50), EAPI_I2C_ENC_STD_CMD(0x21), bytes, 2, 2),
              EAPI_STATUS_SUCCESS);
    EXPECT_EQ(bytes[0], 0xfe);
    EXPECT_EQ(bytes[1], 0x07);
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
}

// The metrics of a board without the MCU: its GPIO, the connectivity, the
// MCU's collectors up with nothing to read; the knobs that reach its parts.
TEST_F(Rg640c, MetricsOfTheBoardAndItsFaultKnobs)
{
    // The parts this board can answer for. With an empty list of failed ones, the call below
    // expects none of them to have failed in the starting state.
    const std::vector<std::string> parts = {"board", "gpio", "watchdog", "led", "modem", "failover"};
    ASSERT_TRUE(simSet("expander.inputs", "0x05"));
    ASSERT_TRUE(simSet("expander.latch", "0x90"));
    // A modem that is still searching is a valid reading and not a fault: the registered gauge
    // goes to 0, the series of that state to 1, and the modem part is still counted as read.
    ASSERT_TRUE(simSet("cell.modem.0.registration", "searching"));
    Exposition e = metrics();
    expectFailedParts(e, parts, {}, "", "default state");
    const bool levels[8] = {true, false, true, false, true, false, false, true};
    for (int pin = 0; pin < 8; ++pin) {
        std::string p = "{pin=\"" + std::to_string(pin) + "\"}";
        // The boolean level becomes 1 or 0 in the metrics, and direction has a gauge of its own: 0
        // for the inputs 0 to 3, 1 for the outputs 4 to 7.
        EXPECT_EQ(e.value("vornapi_gpio_level" + p), levels[pin] ? 1.0 : 0.0) << pin;
        EXPECT_EQ(e.value("vornapi_gpio_output" + p), pin < 4 ? 0.0 : 1.0) << pin;
    }
    // The label values are part of the key, so this one lookup checks the model, maker, name,
    // revision and vendor id together with their order.
    EXPECT_TRUE(e.has("vornapi_board_info{model=\"VORN RG640C\",manufacturer=\"Vornel Computer Inc.\",name=\"RG640C\","
                      "revision=\"B1\",pnp_id=\"VRN\"}"));
    EXPECT_EQ(e.value("vornapi_modem_registered{modem=\"0\"}"), 0.0);
    EXPECT_EQ(e.value("vornapi_modem_registration_state{modem=\"0\",state=\"searching\"}"), 1.0);
    // The MCU's collectors: nothing failed, nothing to show.
    for (const char* family : {"vornapi_mcu_info", "vornapi_power_dc_input_volts", "vornapi_gsensor_present",
                               "vornapi_wakeup_source_enabled", "vornapi_com_port_mode"})
        EXPECT_EQ(e.count(family), 0u) << family;

    // Each row names a knob, the value that sets the fault, the value that clears it, and the
    // parts expected to fail. Taking the whole modem tool down also fails failover, whereas an
    // unsupported modem tool fails the modem part alone.
    expectKnobs(parts, {
                           simKnob("expander.fail", "1", "0", {"gpio"}),
                           simKnob("cell.fault.all", "exit=1", "", {"modem", "failover"}),
                           toolKnob("/sbin/vorn_cellctl", false, {"modem"}, "EAPI_STATUS_UNSUPPORTED"),
                           toolKnob("/sbin/linkswap", false, {"failover"}, "EAPI_STATUS_UNSUPPORTED"),
                           // No MCU: its knobs reach nothing.
                           simKnob("mcu.fault.busy", "-1", "0", {}),
                       });
}
