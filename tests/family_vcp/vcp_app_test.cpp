// The vcprtc, vcppowermgmt, vcpwakeup and vcpcomport commands of vornapiapp
// on a simulated RV820B (and on other boards): standard output, exit status
// and what reaches the MCU.
#include <gtest/gtest.h>

#include <regex>

#include "board.h"

using namespace vorntest;

namespace {

// Standard output with the line prefixes taken out.
std::string plain(const std::string& out) { return std::regex_replace(out, std::regex(kPrefixRe), ""); }

// One run of the tool and what it must give. In these tables the exit status is 0 for success and
// 255 for a refused or failed command.
struct Case {
    std::vector<std::string> words;
    int status;
    std::string out;  // standard output, prefixes taken out
};

// Runs the rows in order on one simulated board, so a row sees what earlier rows have set and
// moving a row can change what others must print. The expectations are not fatal: a failing row is
// reported and the rest still run.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Built only to name the command in a failure message; the tool gets the words as separate
        // arguments.
        std::string line;
        for (const auto& w : c.words)
            line += w + " ";
        SCOPED_TRACE(line);
        RunResult r = app(c.words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(plain(r.out), c.out);
    }
}

}  // namespace

// Switches sources on and off and reads the mask back after each change.
TEST(VcpCommands, Wakeup)
{
    ASSERT_TRUE(simSet("mcu.wakeup.last", "0x10"));
    // Numbers are accepted in hex and decimal: 0x40 and 1 together give 0x41, then disabling 64,
    // the same bit as 0x40, leaves 0x01. The two refused rows at the end must not change that.
    runCases({
        {{"vcpwakeup", "enable", "0x40"}, 0, "PASS\n"},
        {{"vcpwakeup", "enable", "1"}, 0, "PASS\n"},
        {{"vcpwakeup", "getenabledwakeuptype"}, 0, "WakeupType:0x41\n"},
        {{"vcpwakeup", "disable", "64"}, 0, "PASS\n"},
        {{"vcpwakeup", "getenabledwakeuptype"}, 0, "WakeupType:0x01\n"},
        {{"vcpwakeup", "getlastwakeupsource"}, 0, "WakeupSource:0x10\n"},
        {{"vcpwakeup", "enable", "0x100"}, 255, "set_wakeup_event: not support source: 0x100\nVORN_API_STATUS_ERROR\n\n"},
        {{"vcpwakeup", "enable", "3"}, 255, "VORN_API_STATUS_INVALID_PARAMETER\n\n"},
    });
    // The simulator gives the mask in decimal, so 0x01 reads as 1.
    EXPECT_EQ(simGet("mcu.wakeup.enabled"), "1");
}

TEST(VcpCommands, PowerManagement)
{
    // The delays of both events are set before either is read, so 30 and 16 (given as 0x10) also
    // show that they are kept apart. 11.9999 V is 11999.9 mV, which is cut and not rounded to
    // 11999 and so reads back as 11.999.
    runCases({
        {{"vcppowermgmt", "seteventdelay", "1", "30"}, 0, "PASS\n"},
        {{"vcppowermgmt", "seteventdelay", "0x2", "0x10"}, 0, "PASS\n"},
        {{"vcppowermgmt", "geteventdelay", "1"}, 0, "Seconds:30\n"},
        {{"vcppowermgmt", "geteventdelay", "2"}, 0, "Seconds:16\n"},
        {{"vcppowermgmt", "geteventdelay", "3"}, 255, "VORN_API_STATUS_INVALID_PARAMETER\n\n"},
        {{"vcppowermgmt", "setlbpthreshold", "11.9999"}, 0, "PASS\n"},
        {{"vcppowermgmt", "getlbpthreshold"}, 0, "Voltage:11.999000\n"},
    });
    EXPECT_EQ(simGet("mcu.pm.lbp_mv"), "11999");
    // the event type of geteventdelay goes to the tool log only
    std::string log = readFile(kAppLog);
    EXPECT_NE(log.find("] EventType:0x01\n"), std::string::npos);
    // The tool logs the voltage as it was typed in, before the fraction of a millivolt is lost.
    EXPECT_NE(log.find("] eApiVcpPowerMgmt() setlbpthreshold, Voltage:11.999900\n"), std::string::npos);
}

TEST(VcpCommands, Rtc)
{
    // A failed get prints the status and no date, although the library fills in its fixed one.
    // February 29 passes the checks and fails below them; month 13 is stopped as an invalid
    // parameter.
    runCases({
        {{"vcprtc", "get"}, 255, "VORN_API_STATUS_ERROR\n\n"},
        {{"vcprtc", "set", "2024", "2", "29", "13", "45", "7", "4"}, 255, "VORN_API_STATUS_ERROR\n\n"},
        {{"vcprtc", "set", "2024", "13", "29", "13", "45", "7", "4"}, 255, "VORN_API_STATUS_INVALID_PARAMETER\n\n"},
    });
}

TEST(VcpCommands, ComPort)
{
    // init prints port 3 as com_id 0, its index, while enable and disable print the number as
    // given. The control bits are 0x55 for mode 485; the library test gets 0x56 for 232 with the
    // other settings equal. Enabling port 2 announces itself before it is refused. The bytes read
    // are the start of the fixed text, "Vor".
    runCases({
        {{"vcpcomport", "init", "3", "485", "115200", "1", "1", "1", "1"}, 0,
         "mcui_comport_init: com_id = 0, com_mode = 485, baud_rate = 115200, parity = 1, data_width = 1, "
         "stop_bit = 1, flow_control = 1\nmcui_comport_init: control bits = 0x55\nPASS\n"},
        {{"vcpcomport", "init", "3", "232", "1200", "1", "1", "1", "1"}, 255, "VORN_API_STATUS_INVALID_PARAMETER\n\n"},
        {{"vcpcomport", "enable", "4"}, 0, "mcui_comport_enable: Enable com port 4\nPASS\n"},
        {{"vcpcomport", "disable", "4"}, 0, "mcui_comport_disable: Disable com port 4\nPASS\n"},
        {{"vcpcomport", "enable", "2"}, 255,
         "mcui_comport_enable: Enable com port 2\ninternal_comport_enable: com_id is invalid\nVORN_API_STATUS_ERROR\n\n"},
        {{"vcpcomport", "read", "3", "3"}, 0, "pBuffer[0]:0x56\n\npBuffer[1]:0x6f\n\npBuffer[2]:0x72\n\n"},
        {{"vcpcomport", "read", "3", "2000"}, 255, "VORN_API_STATUS_MORE_DATA\n\n"},
        {{"vcpcomport", "write", "3", "AB", "4"}, 0, "PASS\n\n"},
    });
    EXPECT_EQ(simGet("mcu.req"), "30240100");  // the last MCU request: the disable
    auto log = stripPrefixes(libLogLines());
    // "AB" with a count of 4 is written as its two characters and two zero bytes.
    std::vector<std::string> want = {"pBuffer[0]:0x41", "pBuffer[1]:0x42", "pBuffer[2]:0x00", "pBuffer[3]:0x00"};
    // Searches for the four lines as an unbroken run, so stray pBuffer lines from elsewhere cannot
    // satisfy it.
    auto at = std::search(log.begin(), log.end(), want.begin(), want.end());
    EXPECT_NE(at, log.end());
    std::string appLog = readFile(kAppLog);
    // The logged argument list ends with a space before the line break, which the pattern
    // includes.
    EXPECT_NE(appLog.find("] argv[2]:write, argv[3]:3, argv[4]:AB, argv[5]:4 \n"), std::string::npos);
    EXPECT_NE(appLog.find("] argv[2]:read, argv[3]:3, argv[4]:3 \n"), std::string::npos);
}

// Goes through the four commands with well-formed arguments on another board: each run must print
// the same status and exit with 255.
TEST(VcpCommands, OtherBoardsAreUnsupported)
{
    // Has to come before the first run, as the tool finds out the board for itself.
    setModel("VORN RG640C");
    const std::string unsupported = "VORN_API_STATUS_UNSUPPORTED\n\n";
    runCases({
        {{"vcprtc", "get"}, 255, unsupported},
        {{"vcprtc", "set", "2024", "2", "29", "13", "45", "7", "4"}, 255, unsupported},
        {{"vcppowermgmt", "setlbpthreshold", "11"}, 255, unsupported},
        {{"vcppowermgmt", "getlbpthreshold"}, 255, unsupported},
        {{"vcppowermgmt", "seteventdelay", "1", "3"}, 255, unsupported},
        {{"vcppowermgmt", "geteventdelay", "2"}, 255, unsupported},
        {{"vcpwakeup", "enable", "0x40"}, 255, unsupported},
        {{"vcpwakeup", "disable", "0x40"}, 255, unsupported},
        {{"vcpwakeup", "getenabledwakeuptype"}, 255, unsupported},
        {{"vcpwakeup", "getlastwakeupsource"}, 255, unsupported},
        {{"vcpcomport", "enable", "3"}, 255, unsupported},
        {{"vcpcomport", "disable", "3"}, 255, unsupported},
        {{"vcpcomport", "init", "3", "232", "9600", "0", "1", "1", "0"}, 255, unsupported},
        {{"vcpcomport", "read", "3", "3"}, 255, unsupported},
        {{"vcpcomport", "write", "3", "AB", "4"}, 255, unsupported},
    });
    EXPECT_EQ(simGet("mcu.req"), "");
    // The lock file would show that an exchange had been started, even one that got no request as
    // far as the MCU.
    EXPECT_FALSE(exists("/run/lock/vornapi-mcu.lock"));
}
