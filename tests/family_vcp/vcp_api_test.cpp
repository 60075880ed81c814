// The COM port, RTC, wakeup and power-management functions of the real
// library on a simulated RV820B: statuses, out-values, the bytes that reach
// the MCU and the library log; and on other boards, UNSUPPORTED with no MCU
// traffic at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include <vornapi/vornapi.h>

#include "board.h"
#include "stdout_capture.h"

using namespace vorntest;

namespace {

// An initialised library with its log on; the log lines of the calls made
// since, normalised.
class Vcp : public ::testing::Test {
protected:
    // The request is cleared last, so that traffic from initialisation cannot pass for a test's
    // own. If one of these assertions fails the test body is skipped, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        enableLibraryLog();
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        ASSERT_TRUE(simSet("mcu.req", ""));
    }
    // callLines() opens the library again after reading, so there is a session to close here
    // however often a test has looked at the log.
    void TearDown() override { EApiLibUnInitialize(); }

    // The log lines of the calls made so far. Report lines reach the file
    // when the log is closed, so the library is uninitialised for the read
    // and initialised again; the lines of that are left out.
    static std::vector<std::string> callLines()
    {
        // Earlier lines survive this closing and reopening, so several lookups in a row see the
        // same calls. The inner call needs its vorntest:: prefix: unqualified, the name would find
        // this member and recurse without end.
        EApiLibUnInitialize();
        std::vector<std::string> out = vorntest::callLines();
        EApiLibInitialize();
        return out;
    }
    // Matches a whole line, trailing spaces included, anywhere in the log. It says nothing about
    // order or repetition; tests that need the newest line use callLines().back().
    static bool logged(const std::string& line)
    {
        auto l = callLines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    // The latest request as hex text. Tests set mcu.req to "" first when they want to show that
    // nothing was sent, as an older request would otherwise still be there.
    static std::string lastRequest() { return simGet("mcu.req"); }
};

// Builds the report of a call refused by the API's own argument checks, which is filed under
// lib/iotapi. Failures further down are filed under lib/lib/..., so those tests call reportLine
// directly.
std::string apiError(const char* func, const char* status, const char* text)
{
    return reportLine('E', "lib/iotapi", func, status, text);
}

}  // namespace

// Pins the complete log of a successful call, so an added, missing or reordered line fails. The
// call is traced on its way down through the API function, the Emul function and the Func
// function, then the Emul function logs the result and its report.
TEST_F(Vcp, WakeupLogOfOneCall)
{
    // 0x51 is three bits, 0x40, 0x10 and 0x01, so the mask has to come through whole and not as a
    // single source.
    ASSERT_TRUE(simSet("mcu.wakeup.enabled", "0x51"));
    uint32_t types = 0;
    EXPECT_EQ(VornVcpGetEnabledWakeupTypes(&types), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(types, 0x51u);
    EXPECT_EQ(callLines(), (std::vector<std::string>{
                               "vornVcpGetEnabledWakeupTypes() ",
                               "eApiVcpGetEnabledWakeupTypesEmul() ",
                               "vornVcpGetEnabledWakeupTypesFunc()",
                               "eApiVcpGetEnabledWakeupTypesEmul() ret:0x00, *pWakeupType:0x51",
                               reportLine('L', "lib/lib/EApiEmulVcpWakeupSource",
                                          "EApiVcpGetEnabledWakeupTypesEmul", "SUCCESS", ""),
                           }));
}

// Follows single wakeup sources through switching on and off, then through two kinds of refusal:
// by the API's argument checks, which send nothing, and by the layer below them.
TEST_F(Vcp, WakeupSwitching)
{
    EXPECT_EQ(VornVcpWakeupTypeEnable(VCP_WAKEUP_TYPE_GSENSOR), EAPI_STATUS_SUCCESS);
    // Four bytes follow 300e: the first two hold the mask to switch on, the last two the mask to
    // switch off. Enabling gives 4000 0000 and disabling the same source gives 0000 4000.
    EXPECT_EQ(lastRequest(), "300e40000000");
    EXPECT_EQ(VornVcpWakeupTypeDisable(VCP_WAKEUP_TYPE_GSENSOR), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(lastRequest(), "300e00004000");
    ASSERT_TRUE(simSet("mcu.wakeup.last", "0x10"));
    uint32_t last = 0;
    EXPECT_EQ(VornVcpGetLastWakeupSource(&last), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(last, 0x10u);

    // checks of the API layer, nothing sent
    ASSERT_TRUE(simSet("mcu.req", ""));
    EXPECT_EQ(VornVcpWakeupTypeEnable(0), EAPI_STATUS_INVALID_PARAMETER);
    // 0x03 has two bits set; the call takes one source at a time. It gets the "Unsupported Wakeup
    // Type" text, whereas 0 has a message of its own.
    EXPECT_EQ(VornVcpWakeupTypeDisable(0x03), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(VornVcpWakeupTypeEnable(0x200), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(VornVcpGetEnabledWakeupTypes(nullptr), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(VornVcpGetLastWakeupSource(nullptr), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_TRUE(logged(apiError("VornVcpWakeupTypeEnable", "INVALID_PARAMETER", "(WakeupType == 0)")));
    EXPECT_TRUE(logged(apiError("VornVcpWakeupTypeDisable", "INVALID_PARAMETER", "Unsupported Wakeup Type")));
    EXPECT_TRUE(logged(apiError("VornVcpGetEnabledWakeupTypes", "INVALID_PARAMETER", "(pWakeupTypes == NULL)")));
    EXPECT_TRUE(logged(apiError("VornVcpGetLastWakeupSource", "INVALID_PARAMETER", "(pWakeupType == NULL)")));
    // Covers the five refused calls above, as the request was cleared just before them.
    EXPECT_EQ(lastRequest(), "");

    // the PMIC passes the API check and is refused below it
    std::string out = captureStdout([] { EXPECT_EQ(VornVcpWakeupTypeEnable(VCP_WAKEUP_TYPE_PMIC), EAPI_STATUS_ERROR); });
    // The lower layer prints this to standard output itself, so a caller sees it beside the
    // returned status.
    EXPECT_EQ(out, "set_wakeup_event: not support source: 0x100\n");
    EXPECT_TRUE(logged("vornVcpWakeupTypeEnableFunc() ERROR ret_mcui_err: -1"));
    // Filed under the Emul module and not lib/iotapi, which shows that the argument check let the
    // value pass.
    EXPECT_TRUE(logged(reportLine('E', "lib/lib/EApiEmulVcpWakeupSource", "EApiVcpWakeupTypeEnableEmul", "ERROR", "")));
}

// Whatever goes wrong between the library and the MCU, the caller gets the same EAPI_STATUS_ERROR.
// One function each from the COM port, power-management and wakeup groups is tried with every
// fault; the details are left to the log.
TEST_F(Vcp, McuFaultsBecomeErrors)
{
    // Simulator settings and the values that switch them on. mcu.fault.cc takes a pattern instead
    // of a flag.
    struct Case {
        const char *key, *value;
    } cases[] = {
        {"mcu.fault.notready", "1"}, {"mcu.fault.busy", "1"},       {"mcu.fault.netfn", "1"},
        {"mcu.fault.cmd", "1"},      {"mcu.fault.nak", "1"},        {"mcu.fault.nak.request", "1"},
        {"mcu.fault.cc", "*:*:0xC1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(simSet(c.key, c.value));
        uint32_t v = 0;
        float f = 0;
        // The captured text is dropped: only the statuses matter in this loop.
        captureStdout([&] {
            EXPECT_EQ(VornVcpComPortEnable(3), EAPI_STATUS_ERROR);
            // mcu.fault.cc is set once and holds for the three calls. The other faults are set
            // anew before every call, so the test does not depend on one of them lasting beyond a
            // single exchange.
            if (std::strcmp(c.key, "mcu.fault.cc") != 0) {
                // A fatal assertion inside a lambda leaves just the lambda; the loop would go on
                // with the next fault.
                ASSERT_TRUE(simSet(c.key, c.value));
            }
            EXPECT_EQ(VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&f), EAPI_STATUS_ERROR);
            if (std::strcmp(c.key, "mcu.fault.cc") != 0) {
                ASSERT_TRUE(simSet(c.key, c.value));
            }
            EXPECT_EQ(VornVcpGetEnabledWakeupTypes(&v), EAPI_STATUS_ERROR);
        });
        // Needed because this fault stays on: left set, it would also hit the following rounds and
        // the check after the loop.
        ASSERT_TRUE(simSet("mcu.fault.cc", ""));
    }
    // tool missing
    removeFile("/usr/sbin/i2ctransfer");
    uint32_t v = 0;
    std::string out = captureStdout([&] { EXPECT_EQ(VornVcpGetEnabledWakeupTypes(&v), EAPI_STATUS_ERROR); });
    // 32512 is 127 * 256: a wait status holds the exit code in its second byte, and 127 is the
    // shell's code for a command it cannot find.
    EXPECT_EQ(out, "write_cmd: Command not found or exited with error status, ret = 32512\n");
    // The internal code is -2 here, against -1 for a refused wakeup source, so the log tells the
    // two apart although the API returns the same status for both.
    EXPECT_TRUE(logged("vornVcpGetEnabledWakeupTypesFunc() ERROR ret_mcui_err: -2"));
}

// Checks the encoding of a full port setup, then the argument checks one by one, then a port
// number that only the MCU interface refuses.
TEST_F(Vcp, ComPortConfigure)
{
    std::string out = captureStdout([] {
        EXPECT_EQ(VornVcpComPortInit(3, VCP_COM_PORT_MODE_RS232, VCP_COM_PORT_BAUD_RATE_115200,
                                     VCP_COM_PORT_PARITY_EVEN, VCP_COM_PORT_DATA_8_BIT, VCP_COM_PORT_STOP_1_BIT,
                                     VCP_COM_PORT_FLOW_CONTROL_ENABLED),
                  EAPI_STATUS_SUCCESS);
    });
    // After 3020 come the port index, the baud rate and the control byte. Port 3 is index 00,
    // 115200 is 0x0001C200 and goes low byte first as 00c20100, and 56 packs the remaining
    // settings.
    EXPECT_EQ(lastRequest(), "30200000c2010056");
    EXPECT_EQ(simGet("mcu.com.0.ctrl"), "86");  // 0x56
    EXPECT_TRUE(logged("vornVcpComPortInit() Id:3, Mode:232, BaudRate:115200, Parity:1, DataWidth:1, StopBit:1, "
                       "FlowControl:1"));
    // The same values as in the line before, but this layer writes them without spaces after the
    // commas, so the two texts are not interchangeable.
    EXPECT_TRUE(logged("eApiVcpComPortInitEmul() Id:3,Mode:232,BaudRate:115200,Parity:1,DataWidth:1,StopBit:1,"
                       "FlowControl:1"));
    EXPECT_TRUE(logged("vornVcpComPortInitFunc()"));
    EXPECT_TRUE(logged("eApiVcpComPortInitEmul() ret:0x00 "));

    ASSERT_TRUE(simSet("mcu.req", ""));
    // The first six rows spoil one argument each, so the message can come only from that check.
    // The last row spoils all six and must still report the mode.
    struct Case {
        uint32_t mode, baud, parity, width, stop, flow;
        const char* text;
    } cases[] = {
        {231, 9600, 0, 0, 0, 0, "Unsupported Mode"},   {232, 1200, 0, 0, 0, 0, "Unsupported Baud Rate"},
        {422, 9600, 3, 0, 0, 0, "Unsupported Parity"}, {485, 9600, 0, 3, 0, 0, "Unsupported Data Width"},
        {232, 9600, 0, 0, 4, 0, "Unsupported Stop Bit"}, {232, 9600, 0, 0, 0, 2, "Unsupported Flow Control"},
        {231, 1200, 3, 3, 4, 2, "Unsupported Mode"},  // the first failing check only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VornVcpComPortInit(3, c.mode, c.baud, c.parity, c.width, c.stop, c.flow),
                  EAPI_STATUS_INVALID_PARAMETER);
        // Looks at the newest line on purpose: "Unsupported Mode" is already in the log from the
        // first row, so logged() would accept the last row whatever it had reported.
        EXPECT_EQ(callLines().back(), apiError("VornVcpComPortInit", "INVALID_PARAMETER", c.text));
    }
    // Still empty after seven refusals and the log readings in between, so reopening the library
    // leaves no request behind either.
    EXPECT_EQ(lastRequest(), "");

    // port 1 passes the API and is refused by the MCU interface
    out = captureStdout([] { EXPECT_EQ(VornVcpComPortInit(1, 232, 9600, 0, 0, 0, 0), EAPI_STATUS_ERROR); });
    EXPECT_EQ(out, "mcui_comport_init: com_id is invalid\n");
    EXPECT_TRUE(logged("vornVcpComPortInitFunc() ERROR ret_mcui_err: -22"));
    EXPECT_EQ(lastRequest(), "");
}

// Switches two different ports, so that a mix-up of port number and index shows: port 4 is the
// simulator's com.1 and port 3 its com.0.
TEST_F(Vcp, ComPortEnableDisable)
{
    std::string out = captureStdout([] {
        EXPECT_EQ(VornVcpComPortEnable(4), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(VornVcpComPortDisable(3), EAPI_STATUS_SUCCESS);
    });
    // One capture holds the output of both calls, so their order is checked as well.
    EXPECT_EQ(out, "mcui_comport_enable: Enable com port 4\nmcui_comport_disable: Disable com port 3\n");
    EXPECT_EQ(simGet("mcu.com.1.enabled"), "1");
    // The request of the later call: 3024, index 00 for port 3, then 00 for off.
    EXPECT_EQ(lastRequest(), "30240000");
    EXPECT_TRUE(logged("vornVcpComPortEnable() "));
    EXPECT_TRUE(logged("eApiVcpComPortEnableEmul() Id:4"));
    EXPECT_TRUE(logged("eApiVcpComPortDisableEmul() ret:0x00 "));
    // Set after the successful calls, since a fault armed earlier would have made them fail.
    ASSERT_TRUE(simSet("mcu.fault.notready", "1"));
    EXPECT_EQ(VornVcpComPortEnable(3), EAPI_STATUS_ERROR);
    EXPECT_TRUE(logged("vornVcpComPortEnableFunc() ERROR ret_mcui_err: -1"));
}

// Read and write report success without any exchange with the MCU: a read returns a fixed text and
// a write just logs its bytes.
TEST_F(Vcp, ComPortTransfersStayOffTheMcu)
{
    char buf[64];
    // The filler shows how far a read has written: any byte past the requested count must still be
    // 'x'.
    memset(buf, 'x', sizeof buf);
    // Asking for 5 bytes with room for 4 is refused outright, not cut down to 4.
    EXPECT_EQ(VornVcpComPortRead(3, buf, 4, 5), EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(callLines().back(), "VornVcpComPortRead() ERROR EAPI_STATUS_MORE_DATA with BufLen:4,ByteCnt:5");
    EXPECT_EQ(VornVcpComPortRead(3, buf, 4, 4), EAPI_STATUS_SUCCESS);
    // Exactly four bytes are written and no NUL is added, so a caller must not treat the buffer as
    // a C string.
    EXPECT_EQ(std::string(buf, 5), "Vornx");
    EXPECT_TRUE(logged("eApiVcpComPortReadEmul() Id=3;BufLen=0x04;ByteCnt=0x04"));
    EXPECT_TRUE(logged("vornVcpComPortReadFunc()"));
    EXPECT_TRUE(logged("eApiVcpComPortReadEmul() ret:0x00"));
    // more than the text: the text, its NUL, zeros
    EXPECT_EQ(VornVcpComPortRead(3, buf, sizeof buf, 30), EAPI_STATUS_SUCCESS);
    // The text has 22 characters, so 8 zero bytes fill the count of 30. The string is built with
    // an explicit length because it would otherwise end at the first NUL.
    EXPECT_EQ(std::string(buf, 30), std::string("VornVcpComPortReadFunc") + std::string(8, '\0'));
    // The byte count sets the limit, not the buffer length of 64.
    EXPECT_EQ(buf[30], 'x');

    EXPECT_EQ(VornVcpComPortRead(3, nullptr, 4, 4), EAPI_STATUS_INVALID_PARAMETER);
    // Both lengths are zero, and the buffer length is the one reported, so it is checked first.
    EXPECT_EQ(VornVcpComPortRead(3, buf, 0, 0), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpComPortRead", "INVALID_PARAMETER", "(BufLen == 0)"));
    EXPECT_EQ(VornVcpComPortRead(3, buf, 4, 0), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpComPortRead", "INVALID_PARAMETER", "(ByteCnt == 0)"));

    // The zero in the middle shows that the count decides the length, not a terminator; 0xFF shows
    // that bytes are logged unsigned, as 0xff and not ffffffff.
    const unsigned char data[3] = {0x41, 0x00, 0xFF};
    EXPECT_EQ(VornVcpComPortWrite(4, const_cast<unsigned char*>(data), 3), EAPI_STATUS_SUCCESS);
    auto l = callLines();
    // Guards the end() - 8 below, which would be undefined on a shorter log.
    ASSERT_GE(l.size(), 8u);
    // The reads above are still in the log, so just its tail is compared.
    EXPECT_EQ(std::vector<std::string>(l.end() - 8, l.end()),
              (std::vector<std::string>{
                  "vornVcpComPortWrite() ", "eApiVcpComPortWriteEmul() Id=4;ByteCnt=0x03", "vornVcpComPortWriteFunc()",
                  "pBuffer[0]:0x41", "pBuffer[1]:0x00", "pBuffer[2]:0xff", "eApiVcpComPortWriteEmul() ret:0x00",
                  reportLine('L', "lib/lib/EApiEmulVcpComPort", "EApiVcpComPortWriteEmul", "SUCCESS", "")}));
    EXPECT_EQ(VornVcpComPortWrite(4, nullptr, 3), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(VornVcpComPortWrite(4, const_cast<unsigned char*>(data), 0), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(lastRequest(), "");  // nothing reached the MCU
    // Port 4 is com.1 in the simulator. The write returned success, yet the port has sent nothing.
    EXPECT_EQ(simGet("mcu.com.1.tx"), "");
}

// Setting and getting the time both end in an error on this board once the arguments are accepted.
TEST_F(Vcp, RtcFailsWithTheFixedDate)
{
    EXPECT_EQ(VornVcpRtcTimeSet(2024, 13, 1, 0, 0, 0, 1), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpRtcTimeSet", "INVALID_PARAMETER", "Unsupported Month"));
    // A valid leap day with its right weekday (4, a Thursday), so the argument checks pass and the
    // error comes from below them.
    EXPECT_EQ(VornVcpRtcTimeSet(2024, 2, 29, 13, 45, 7, 4), EAPI_STATUS_ERROR);
    EXPECT_TRUE(logged("VornVcpRtcTimeSetTime() ERROR ret_mcui_err: 1"));

    // Zeroed, so the date found later must have been written by the call.
    uint32_t v[7] = {};
    EXPECT_EQ(VornVcpRtcTimeGet(&v[0], &v[1], &v[2], &v[3], &v[4], nullptr, &v[6]), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpRtcTimeGet", "INVALID_PARAMETER", "(pSecond == NULL)"));
    // The call fails and still fills in the seven values, so a caller that ignores the status
    // would take a fixed date for the current time.
    EXPECT_EQ(VornVcpRtcTimeGet(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), EAPI_STATUS_ERROR);
    const uint32_t fixed[7] = {2021, 10, 13, 15, 23, 13, 3};
    EXPECT_EQ(std::vector<uint32_t>(v, v + 7), std::vector<uint32_t>(fixed, fixed + 7));
    EXPECT_TRUE(logged("eApiVcpRtcTimeGetEmul() pYear:2021,pMonth:10,pDayofMonth:13,pHour:15,pMinute:23,pSecond:13,"
                       "pDayofWeek:3"));
    EXPECT_EQ(lastRequest(), "");  // the MCU's clock is not used
}

// Writes each setting, checks its bytes and reads it back through the library, then tries the
// refused arguments.
TEST_F(Vcp, PowerManagement)
{
    EXPECT_EQ(VornVcpPowerMgmtSetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, 30), EAPI_STATUS_SUCCESS);
    // 30 s is 3000 tens of milliseconds, 0x0BB8, sent low byte first as b80b0000. The ffffffff
    // after it is the power-off field, left unchanged.
    EXPECT_EQ(lastRequest(), "3090b80b0000ffffffff");
    uint32_t s = 0;
    EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, &s), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(s, 30u);
    EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_OFF, &s), EAPI_STATUS_SUCCESS);
    // Still 0: setting the power-on delay has not disturbed the power-off one.
    EXPECT_EQ(s, 0u);
    EXPECT_TRUE(logged("eApiVcpPMGetEventDelayEmul() ret:0x00, *pSecond:0"));

    EXPECT_EQ(VornVcpPowerMgmtSetLowBatteryProtectionThreshold(11.5f), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(lastRequest(), "3092ec2c");
    EXPECT_TRUE(logged("vornVcpPowerMgmtSetLowBatteryProtectionThreshold() Voltage:11.500000"));
    EXPECT_TRUE(logged("vornVcpPMSetLBPThres() Voltage:11.500000"));
    float volts = 0;
    EXPECT_EQ(VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&volts), EAPI_STATUS_SUCCESS);
    // The value has been through whole millivolts and back, so it is compared with a small
    // tolerance and not bit for bit.
    EXPECT_FLOAT_EQ(volts, 11.5f);
    EXPECT_TRUE(logged("eApiVcpPMGetLBPThresEmul() ret:0x00, *pVoltage:11.500000"));

    ASSERT_TRUE(simSet("mcu.req", ""));
    EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(3, &s), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpPowerMgmtGetEventDelay", "INVALID_PARAMETER",
                                           "Unsupported Power Mgmt Event"));
    // Event 0 has its own message, while 3, which has the bits of both events, is reported as
    // unsupported.
    EXPECT_EQ(VornVcpPowerMgmtSetEventDelay(0, 1), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(callLines().back(), apiError("VornVcpPowerMgmtSetEventDelay", "INVALID_PARAMETER", "(EventType == 0)"));
    EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(1, nullptr), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(VornVcpPowerMgmtGetLowBatteryProtectionThreshold(nullptr), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(lastRequest(), "");
}

// Uses no fixture because the model has to be changed before the library is initialised. The names
// include the right one with a trailing space, which must not match, and the empty string, which
// stands for a board without a model entry.
TEST(VcpOtherBoards, UnsupportedWithoutMcuTraffic)
{
    for (const char* model : {"VORN RG640C", "VORN LN5Q-SB-K", "VORN RV820B ", ""}) {
        SCOPED_TRACE(model);
        if (*model) {
            setModel(model);
        } else {
            removeModel();
        }
        ASSERT_TRUE(simSet("mcu.req", ""));
        enableLibraryLog();
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        uint32_t v[7] = {};
        float f = 0;
        char buf[8];
        const uint32_t U = EAPI_STATUS_UNSUPPORTED;
        // Fifteen calls with arguments that would pass the API's checks, so the refusal can be due
        // to the board alone.
        std::string out = captureStdout([&] {
            EXPECT_EQ(VornVcpComPortInit(3, 232, 9600, 0, 1, 1, 0), U);
            EXPECT_EQ(VornVcpComPortEnable(3), U);
            EXPECT_EQ(VornVcpComPortDisable(3), U);
            EXPECT_EQ(VornVcpComPortRead(3, buf, 8, 8), U);
            EXPECT_EQ(VornVcpComPortWrite(3, buf, 8), U);
            EXPECT_EQ(VornVcpRtcTimeSet(2024, 1, 1, 0, 0, 0, 1), U);
            EXPECT_EQ(VornVcpRtcTimeGet(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), U);
            EXPECT_EQ(VornVcpWakeupTypeEnable(VCP_WAKEUP_TYPE_LTE), U);
            EXPECT_EQ(VornVcpWakeupTypeDisable(VCP_WAKEUP_TYPE_PMIC), U);
            EXPECT_EQ(VornVcpGetEnabledWakeupTypes(&v[0]), U);
            EXPECT_EQ(VornVcpGetLastWakeupSource(&v[0]), U);
            EXPECT_EQ(VornVcpPowerMgmtSetEventDelay(1, 5), U);
            EXPECT_EQ(VornVcpPowerMgmtGetEventDelay(2, &v[0]), U);
            EXPECT_EQ(VornVcpPowerMgmtSetLowBatteryProtectionThreshold(11.0f), U);
            EXPECT_EQ(VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&f), U);
        });
        // Closed before the log is read, because report lines reach the file only then.
        EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(out, "");
        // v[0] is also the year passed to VornVcpRtcTimeGet, so the fixed date is not handed out
        // on these boards.
        EXPECT_EQ(v[0], 0u);
        EXPECT_EQ(simGet("mcu.req"), "");
        EXPECT_FALSE(exists("/run/lock/vornapi-mcu.lock"));  // no exchange was even begun
        auto log = normaliseLines(libLogLines());
        // The line ends with the model exactly as set, trailing space included, and with nothing
        // after the colon when there is none.
        const std::string gate = std::string("VornVcpRtcTimeGetTime() ERROR iRet:0, modelName:") + model;
        EXPECT_NE(std::find(log.begin(), log.end(), gate), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(),
                            reportLine('E', "lib/lib/EApiEmulVcpComPort", "EApiVcpComPortEnableEmul", "UNSUPPORTED", "")),
                  log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "eApiVcpComPortReadEmul() EAPI_STATUS_UNSUPPORTED"), log.end());
    }
}
