// The COM port emulation layer over board-support functions that return
// chosen statuses (ones the simulated board never gives): the transfers trace
// the status they hand up by name, the others report it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DbgChk.h"
#include "EApiEmulVcpComPort.h"
#include "captured_log.h"

using vorntest::reportLine;

namespace {

// Shared by the stubs below, which all return it unchanged. It keeps its value between calls and
// tests, so each test sets it before the call it judges.
uint32_t g_status = 0;

}  // namespace

extern "C" {

// C linkage gives these stubs unmangled names. They ignore their arguments, so only the returned
// status can steer the layer under test.
VornVcpComPortStatus_t VornVcpComPortInitFunc(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    return g_status;
}
VornVcpComPortStatus_t VornVcpComPortEnableFunc(uint32_t) { return g_status; }
VornVcpComPortStatus_t VornVcpComPortDisableFunc(uint32_t) { return g_status; }
// The buffer is never filled, so a read can be judged by its status and trace, not by data.
VornVcpComPortStatus_t VornVcpComPortReadFunc(uint32_t, void *, uint32_t, uint32_t) { return g_status; }
VornVcpComPortStatus_t VornVcpComPortWriteFunc(uint32_t, void *, uint32_t) { return g_status; }

}  // extern "C"

namespace {

using ComPortEmul = vorntest::EmulLogTest;

}  // namespace

// Each case feeds one status in and expects the mapped one out: 0x1234 goes in, EAPI_STATUS_ERROR
// comes back.
TEST_F(ComPortEmul, TransfersTraceStatusNames)
{
    // The transfers hand MORE_DATA up as well.
    const auto cases = vorntest::transportCases({
        {EAPI_STATUS_MORE_DATA, EAPI_STATUS_MORE_DATA, "MORE_DATA"},
        {EAPI_STATUS_ALLOC_ERROR, EAPI_STATUS_ERROR, "ERROR"},
        {0x1234, EAPI_STATUS_ERROR, "ERROR"},
    });
    char buf[4];
    for (const vorntest::StatusCase &c : cases) {
        SCOPED_TRACE(c.name);
        g_status = c.from;
        EXPECT_EQ(EApiVcpComPortReadEmul(3, buf, 4, 2), c.to);
        // The trace shows the status before mapping. The width 02 is only a minimum, so 0x1234
        // prints as "ret:0x1234".
        char ret[32];
        snprintf(ret, sizeof ret, "ret:0x%02x", c.from);
        // The whole list is compared, so a later pass matches only if lines() no longer returns
        // what earlier calls logged.
        EXPECT_EQ(lines(), (std::vector<std::string>{"eApiVcpComPortReadEmul() Id=3;BufLen=0x04;ByteCnt=0x02",
                                                     std::string("eApiVcpComPortReadEmul() ") + ret,
                                                     std::string("eApiVcpComPortReadEmul() EAPI_STATUS_") + c.name}));
        EXPECT_EQ(EApiVcpComPortWriteEmul(4, buf, 3), c.to);
        EXPECT_EQ(lines().back(), std::string("eApiVcpComPortWriteEmul() EAPI_STATUS_") + c.name);
    }
    // With status 0 the last line takes the report form with level 'L', not the EAPI_STATUS_ trace
    // form expected in the loop.
    g_status = 0;
    EXPECT_EQ(EApiVcpComPortWriteEmul(4, buf, 3), 0u);
    EXPECT_EQ(lines().back(), reportLine('L', "lib/lib/EApiEmulVcpComPort", "EApiVcpComPortWriteEmul", "SUCCESS", ""));
}

TEST_F(ComPortEmul, SettingsReportErrors)
{
    // A read error is folded into the general ERROR, while UNSUPPORTED below comes through
    // unchanged; both are reported at level 'E'.
    g_status = EAPI_STATUS_READ_ERROR;
    EXPECT_EQ(EApiVcpComPortEnableEmul(3), EAPI_STATUS_ERROR);
    EXPECT_EQ(lines().back(), reportLine('E', "lib/lib/EApiEmulVcpComPort", "EApiVcpComPortEnableEmul", "ERROR", ""));
    g_status = EAPI_STATUS_UNSUPPORTED;
    EXPECT_EQ(EApiVcpComPortInitEmul(3, 232, 9600, 0, 0, 0, 0), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(lines().back(),
              reportLine('E', "lib/lib/EApiEmulVcpComPort", "EApiVcpComPortInitEmul", "UNSUPPORTED", ""));
}
