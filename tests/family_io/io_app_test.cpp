// vornapiapp watchdog, gpio and i2c: printed output and exit status.
#include <regex>

#include "io_fixture.h"

namespace {

using iotest::appLines;
using iotest::simInt;
using vorntest::app;
using vorntest::simSet;

// Runs the vornapiapp tool as a separate command and compares its printed lines and exit status
// with expected values. A Command holds one invocation, which expectCommand runs and checks;
// tables of them run in order, and later rows often depend on device state left by earlier ones.
// Beside the output, the tests read simulator counters to see what reached the hardware, and the
// tool's own log for the steps and timestamps it records. Some checks compare counter differences,
// so the order in which the values are taken matters.
struct Command {
    std::vector<std::string> words;
    std::vector<std::string> out;  // standard output lines, prefixes removed
    // A failing command ends with the low byte of the library status: -257 is 0xfffffeff, so the
    // shell sees 0xFF, while INVALID_DIRECTION ends in 0xFC and INVALID_BITMASK in 0xFB.
    int status;
};

// Compares the status first and then the complete list of lines, so an extra, missing or blank
// line fails too; that is why many tables contain empty strings. The checks do not stop the test,
// so a whole table is worked through even after a mismatch.
void expectCommand(const Command& c)
{
    std::string cmd;
    for (const auto& w : c.words)
        cmd += w + " ";
    auto r = app(c.words);
    EXPECT_EQ(r.status, c.status) << cmd << "\n" << r.out << r.err;
    EXPECT_EQ(appLines(r), c.out) << cmd;
}

class IoCli : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no command is tried outside
    // the simulator.
    void SetUp() override { ASSERT_TRUE(vorntest::onBoard()) << "run through vornsim (ctest)"; }
};

// Keep-alives the board counts for a start and a stop without triggers.
long long keepalivesOfStartAndStop()
{
    // The counter keeps running across uses, so only the difference between two readings says
    // anything.
    const long long before = simInt("wdt.keepalives");
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(EApiWDogStart(0, 1000, 5000), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_SUCCESS);
    EApiLibUnInitialize();
    return simInt("wdt.keepalives") - before;
}

TEST_F(IoCli, WatchdogGetcapAndAFullStartRun)
{
    // This run adds keep-alives of its own and must come before the reading on the next line,
    // otherwise they would be counted as the tool's.
    const long long baseline = keepalivesOfStartAndStop();
    const long long before = simInt("wdt.keepalives");
    expectCommand({{"watchdog", "getcap"}, {"MaxDelay:0, MaxEventTimeout:127000, MaxResetTimeout:127000"}, 0});
    // The last argument is the trigger period in milliseconds. 999 has no whole second in it, so
    // the five triggers follow each other without a pause.
    expectCommand({{"watchdog", "start", "0", "1000", "5000", "999"},
                   {"EApiWDogStart() PASS", "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS",
                    "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS",
                    "EApiWDogStop() PASS"},
                   0});
    // Start and stop cost the same as in the direct library run, so the five triggers must account
    // for exactly five more.
    EXPECT_EQ(simInt("wdt.keepalives") - before, baseline + 5);
    EXPECT_EQ(simInt("wdt.open"), 0);
    auto log = vorntest::stripPrefixes(vorntest::lines(vorntest::readFile(vorntest::kAppLog)));
    EXPECT_TRUE(iotest::inOrder(log, {"eapiWatchdog() eApiLibInitialize return success",
                                      "eapiWatchdog() start, delay:0, eventTimeout:1000, resetTimeout:5000",
                                      "EApiWDogStart() PASS", "EApiWDogStop() PASS", "EApiWDogStop() StatusCode:0",
                                      "EApiWDogStop() eApiLibUnInitialize return success"}));
}

TEST_F(IoCli, WatchdogStartFailures)
{
    // refused start: the handler ends without its closing lines
    expectCommand({{"watchdog", "start", "1", "0", "5000", "0"},
                   {"EApiWDogStart() ERROR return:0xfffffeff", "", "VORN_API_STATUS_INVALID_PARAMETER", ""},
                   0xFF});
    // Delay 1 exceeds the reported maximum of 0, so the start was refused. The log must still show
    // the library being released, but not the closing line with the status code, -257.
    auto log = vorntest::stripPrefixes(vorntest::lines(vorntest::readFile(vorntest::kAppLog)));
    EXPECT_TRUE(iotest::contains(log, "EApiLibUnInitialize return:0"));
    EXPECT_FALSE(iotest::contains(log, "EApiWDogStop() StatusCode:-257"));

    // The start itself passes and the first trigger fails. The tool gives up there instead of
    // trying the remaining four.
    ASSERT_TRUE(simSet("wdt.fail.keepalive", "1"));
    expectCommand({{"watchdog", "start", "0", "0", "5000", "0"},
                   {"EApiWDogStart() PASS", "EApiWDogTrigger() ERROR return:0xfffff0ff", "", "VORN_API_STATUS_ERROR", ""},
                   0xFF});
    EXPECT_EQ(simInt("wdt.open"), 0);  // stopped before the end
    // Cleared before the next fault is set; otherwise the run below would end at its first trigger
    // and not reach the stop.
    ASSERT_TRUE(simSet("wdt.fail.keepalive", "0"));

    // With this fault the start and the five triggers pass and only the stop fails, so the exit
    // status must come from the stop.
    ASSERT_TRUE(simSet("wdt.fail.write", "1"));
    expectCommand({{"watchdog", "start", "0", "0", "5000", "0"},
                   {"EApiWDogStart() PASS", "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS",
                    "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS", "EApiWDogTrigger() PASS",
                    "EApiWDogStop ERROR return:0xfffff0ff", "", "VORN_API_STATUS_ERROR", ""},
                   0xFF});
}

// Reads the time from a raw log prefix of three bracketed fields, skipping the first two.
// "[1][2][5:250000] " gives 5 * 1000000 + 250000 = 5250000. A line without such a prefix gives -1.
long long prefixMicros(const std::string& line)
{
    static const std::regex re(R"(^\[\d+\]\[\d+\]\[(\d+):(\d+)\] )");
    std::smatch m;
    if (!std::regex_search(line, m, re))
        return -1;
    return std::stoll(m[1]) * 1000000 + std::stoll(m[2]);
}

// The period's whole seconds pass after every trigger: the tool log's
// timestamps of consecutive trigger lines lie at least that far apart.
TEST_F(IoCli, WatchdogStartPausesBetweenTriggers)
{
    // 1500 ms contains one whole second, which is the least pause expected between triggers.
    auto r = app({"watchdog", "start", "0", "0", "5000", "1500"});
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<long long> at;
    // The lines are used with their prefixes on, because the prefix carries the timestamp.
    for (const auto& line : vorntest::lines(vorntest::readFile(vorntest::kAppLog)))
        if (line.find("EApiWDogTrigger() PASS") != std::string::npos ||
            line.find("EApiWDogStop() PASS") != std::string::npos)
            at.push_back(prefixMicros(line));
    // Five triggers and the stop. The count is asserted first so that the loop compares the
    // intended lines.
    ASSERT_EQ(at.size(), 6u);
    // The last pair is the fifth trigger and the stop, so the pause after the final trigger is
    // covered as well. Only a lower bound is checked, which a slow machine cannot break.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 1000000) << "pause " << i;
}

TEST_F(IoCli, GpioCommands)
{
    // Inputs 1 and 3 are high, 0 and 2 low.
    ASSERT_TRUE(simSet("expander.inputs", "0x0A"));
    const std::string invalidParameter = "VORN_API_STATUS_INVALID_PARAMETER";
    // Id 65536 addresses the whole bank, in which pins 0 to 3 are inputs and 4 to 7 outputs. The
    // rows depend on their order: mask 0x30 with level 0x10 raises pin 4 and lowers pin 5, so the
    // bank reads 0x0A + 0x10 = 0x1a, and pin 5 reads LOW until a later row sets it. Mask 0x01
    // fails because pin 0 is an input, and 0x100 because it lies beyond the eight pins.
    const Command commands[] = {
        {{"gpio", "getcap", "0"}, {"GpioId:0", "Input:0x00000001", "Output:0x00000000"}, 0},
        {{"gpio", "getcap", "65536"}, {"GpioId:65536", "Input:0x0000000f", "Output:0x000000f0"}, 0},
        {{"gpio", "getcap", "8"}, {"VORN_API_STATUS_UNSUPPORTED", ""}, 0xFF},
        {{"gpio", "setlevel", "65536", "0x30", "0x10"}, {"PASS"}, 0},
        {{"gpio", "getlevel", "65536", "0xff"}, {"BANK0:0x0000001a"}, 0},
        {{"gpio", "getlevel", "4", "1"}, {"GPIO4:HIGH"}, 0},
        {{"gpio", "getlevel", "5", "1"}, {"GPIO5:LOW"}, 0},
        {{"gpio", "setlevel", "5", "1", "1"}, {"PASS"}, 0},
        {{"gpio", "getlevel", "5", "1"}, {"GPIO5:HIGH"}, 0},
        {{"gpio", "getlevel", "1", "1"}, {"GPIO1:HIGH"}, 0},
        {{"gpio", "getdirection", "65536", "0xff"}, {"BANK0:0x0000000f"}, 0},
        {{"gpio", "getdirection", "2", "1"}, {"GPIO2:INPUT"}, 0},
        {{"gpio", "getdirection", "6", "1"}, {"GPIO6:OUTPUT"}, 0},
        {{"gpio", "setdirection", "6", "1", "0"}, {"PASS"}, 0},
        {{"gpio", "setdirection", "6", "1", "1"}, {"VORN_API_STATUS_INVALID_DIRECTION", ""}, 0xFC},
        {{"gpio", "setlevel", "65536", "0x01", "1"}, {invalidParameter, ""}, 0xFF},
        {{"gpio", "getlevel", "65536", "0x100"}, {"VORN_API_STATUS_INVALID_BITMASK", ""}, 0xFB},
        {{"gpio", "getlevel", "65536", "0"}, {invalidParameter, ""}, 0xFF},
    };
    for (const Command& c : commands)
        expectCommand(c);
    // Pins 4 and 5 ended high. The mask drops the low four bits, which belong to the input pins.
    EXPECT_EQ(simInt("expander.latch") & 0xF0, 0x30);

    auto log = vorntest::stripPrefixes(vorntest::lines(vorntest::readFile(vorntest::kAppLog)));
    // These lines come from the last row, whose empty bit mask is refused; the tool must still
    // release the library afterwards.
    EXPECT_TRUE(iotest::inOrder(log, {"eapiGpio() eApiLibInitialize return success",
                                      "eapiGpio() getlevel, id:65536, bitmask:0x00", invalidParameter,
                                      "eapiGpio() StatusCode:-257", "eapiGpio() eApiLibUnInitialize return success"}));
}

TEST_F(IoCli, GpioOnAnotherModelIsUnsupported)
{
    vorntest::setModel("VORN RV820B");
    // The same command succeeds on the default board in the test above, so the refusal depends on
    // the model.
    expectCommand({{"gpio", "getlevel", "65536", "0xff"}, {"VORN_API_STATUS_UNSUPPORTED", ""}, 0xFF});
    expectCommand({{"gpio", "setdirection", "4", "1", "0"}, {"VORN_API_STATUS_UNSUPPORTED", ""}, 0xFF});
}

TEST_F(IoCli, I2cCommands)
{
    // The expected output of the readraw row, whose count 0x22 is 34 and therefore asks for 33
    // bytes. Each value line is followed by a blank one.
    std::vector<std::string> readraw33;
    for (int i = 0; i < 33; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "pRBuffer[%d]:0x%02x", i, i == 0 ? 0x5c : 0xff);
        readraw33.push_back(line);
        readraw33.push_back("");
    }
    // The rows build on each other: writetransfer stores 0x5c at 0x10, and writeraw with count 2
    // sends only the byte 0x10, which places the address for the readraw after it. A raw count of
    // 1 means no bytes and is refused, while a read count of 3 returns two bytes.
    const Command commands[] = {
        {{"i2c", "getbuscap", "1"}, {"pMaxBlkLen:512", ""}, 0},
        {{"i2c", "getbuscap", "0x10000"}, {"VORN_API_STATUS_UNSUPPORTED", ""}, 0xFF},
        {{"i2c", "probedevice", "1", "0x50"}, {"PASS", ""}, 0},
        {{"i2c", "probedevice", "1", "0xd0"}, {"PASS", ""}, 0},  // 0x50 after the 7-bit mask
        {{"i2c", "probedevice", "1", "0x51"}, {"VORN_API_STATUS_ERROR", ""}, 0xFF},
        {{"i2c", "writetransfer", "1", "0x50", "0x10", "0x5c", "1"}, {"PASS", ""}, 0},
        {{"i2c", "readtransfer", "1", "0x50", "0x10", "2"}, {"pBuffer[0]:0x5c", "", "pBuffer[1]:0xff", ""}, 0},
        {{"i2c", "writeraw", "1", "0x50", "0x10", "2"}, {"PASS", ""}, 0},
        {{"i2c", "readraw", "1", "0x50", "0x22"}, readraw33, 0},
        {{"i2c", "readraw", "1", "0x50", "1"}, {"VORN_API_STATUS_INVALID_PARAMETER", ""}, 0xFF},
        {{"i2c", "writereadraw", "1", "0x50", "0x10", "2", "3"}, {"pRBuffer[0]:0x5c", "", "pRBuffer[1]:0xff", ""}, 0},
        {{"i2c", "writereadraw", "1", "0x50", "0x10", "0", "3"}, {"pRBuffer[0]:0x5c", "", "pRBuffer[1]:0xff", ""}, 0},
        {{"i2c", "readtransfer", "4", "0x50", "0x10", "2"}, {"VORN_API_STATUS_UNSUPPORTED", ""}, 0xFF},
        {{"i2c", "readtransfer", "0", "0x50", "0x10", "2"}, {"VORN_API_STATUS_ERROR", ""}, 0xFF},
    };
    for (const Command& c : commands) {
        // A write count of 0 sends no address, and the reads before it have moved the EEPROM on,
        // so the address is put back to 0x10 by hand. Testing words[1] first keeps words[5] from
        // being read in shorter commands.
        if (c.words[1] == "writereadraw" && c.words[5] == "0") {
            ASSERT_TRUE(simSet("eeprom.addr", "0x10"));
        }
        expectCommand(c);
    }
    auto log = vorntest::stripPrefixes(vorntest::lines(vorntest::readFile(vorntest::kAppLog)));
    EXPECT_TRUE(iotest::inOrder(log, {"eapiI2C() eApiLibInitialize return success",
                                      "argv[2]:readtransfer, argv[3]:0, argv[4]:0x50, argv[5]:0x10, argv[6]:2",
                                      "VORN_API_STATUS_ERROR", "eapiI2C() StatusCode:-3841"}));
    // the library got the encoded address
    auto lib = vorntest::normaliseLines(vorntest::libLogLines());
    // The user typed the 7-bit 0x50 and the tool shifted it to 0xa0. The buffer it offers is
    // 0x400, or 1024 bytes, whatever count was asked for.
    EXPECT_TRUE(iotest::contains(lib, "eApiI2CReadTransfer() Id=0x00;Addr=0xa0;Cmd=0x10;BufLen=0x400;ByteCnt=0x02"));
}

// Odd numbers never crash the tool: it exits with a status.
TEST_F(IoCli, OddNumbersNeverCrash)
{
    // The values sit at or beyond the edges of the number types and buffers: negative counts,
    // numbers above 32 bits, text that is no number, and 1025, one more than the tool's 1024 byte
    // buffer.
    const std::vector<std::vector<std::string>> commands = {
        {"i2c", "readraw", "1", "0x50", "-1"},
        {"i2c", "readraw", "1", "0x50", "99999999999"},
        {"i2c", "writereadraw", "1", "0x50", "1", "4294967295", "4294967295"},
        {"i2c", "writereadraw", "1", "0x50", "1", "70000", "2000"},
        {"i2c", "writeraw", "1", "0x50", "1", "-2"},
        {"i2c", "readtransfer", "1", "0x50", "0", "-1"},
        {"i2c", "readtransfer", "1", "0x50", "0", "1025"},
        {"i2c", "writetransfer", "1", "0x50", "0x40000000", "1", "-1"},
        {"i2c", "writetransfer", "-1", "-1", "-1", "-1", "100000"},
        {"i2c", "getbuscap", "zz"},
        {"gpio", "getlevel", "abc", "xyz"},
        {"gpio", "setlevel", "-65536", "-1", "-1"},
        {"watchdog", "start", "-1", "-1", "-1", "-1"},
        {"watchdog", "start", "0", "0", "2147483647", "-999999"},
    };
    for (const auto& words : commands) {
        auto r = app(words);
        // No particular status or output is required, since these inputs may be refused or
        // accepted; only a run that ended without an exit status counts as a failure.
        EXPECT_NE(r.status, -1) << words[0] << " " << words[1] << ": " << r.err;
    }
}

}  // namespace
