// The emulation layers of the I2C, GPIO and watchdog families over
// board-support functions that return chosen statuses (statuses the
// simulated hardware cannot produce).
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "DbgChk.h"
#include "EApiEmulGPIO.h"
#include "EApiEmulI2C.h"
#include "EApiEmulWDT.h"
#include "VornEApiGPIO.h"
#include "VornEApiI2C.h"
#include "VornEApiWDT.h"
#include "captured_log.h"

namespace {
// Exercises the emulation layer by itself, with fakes in place of the board-support functions it
// calls. A test sets the globals below, calls an Emul function, and checks the translated status,
// the log text and, for the watchdog, whether a start got through to the board. The globals are
// shared by the tests, so the fixture resets them before each one. take() empties the log as it
// reads it, so each check sees only what was written since the previous take.
uint32_t gStatus = 0;       // what every fake board-support function returns
// Kept apart from gStatus so that a test can let the capability read succeed and the start after
// it fail, or the reverse.
uint32_t gCapStatus = 0;    // VornWDogGetCap's result
uint32_t gMaxDelay = 0, gMaxEvent = 127000, gMaxReset = 127000;
VORN_WATCH_DOG_STATUS gState = VORN_WATCHDOG_DISABLED;
// Counts calls to both start functions, which lets a test prove that a refused start did not reach
// the board.
int gStarts = 0;
}  // namespace

extern "C" {
// The fakes have C linkage and the names and signatures from the board-support headers, so the
// emulation code links against them. This one fills in 512 whatever status it returns.
VornI2CStatus_t VornI2CGetBusCap(EApiId_t, uint32_t *p) { *p = 512; return gStatus; }
VornI2CStatus_t VornI2CWriteReadRaw(EApiId_t, uint8_t, void *, uint32_t, void *, uint32_t) { return gStatus; }
VornI2CStatus_t VornI2CWriteRead(EApiId_t, uint8_t, void *, uint32_t, uint32_t, void *, uint32_t) { return gStatus; }
VornGpioStatus_t VornGpioGetLevel(EApiId_t, uint32_t, uint32_t *) { return gStatus; }
VornGpioStatus_t VornGpioSetLevel(EApiId_t, uint32_t, uint32_t) { return gStatus; }
VornGpioStatus_t VornGpioGetDirection(EApiId_t, uint32_t, uint32_t *) { return gStatus; }
VornGpioStatus_t VornGpioSetDirection(EApiId_t, uint32_t, uint32_t) { return gStatus; }
VornGpioStatus_t VornGpioGetDirectionCaps(EApiId_t, uint32_t *, uint32_t *) { return gStatus; }
// Reports gState, which the fake start and stop leave unchanged; a test that wants a running
// watchdog must set it itself.
VORN_WATCH_DOG_STATUS VornWDogGetStatus(void) { return gState; }
VornWdtStatus_t VornWDogGetCap(uint32_t *d, uint32_t *e, uint32_t *r)
{
    *d = gMaxDelay;
    *e = gMaxEvent;
    *r = gMaxReset;
    // The three limits are written even when this is a failure status, so a caller has to go by
    // the status and not by the values.
    return gCapStatus;
}
VornWdtStatus_t VornWDogStart(uint32_t, uint32_t, uint32_t) { ++gStarts; return gStatus; }
VornWdtStatus_t VornWDogStartWatchDogService(uint32_t, uint32_t) { ++gStarts; return gStatus; }
VornWdtStatus_t VornWDogTrigger(void) { return gStatus; }
VornWdtStatus_t VornWDogStop(void) { return gStatus; }
}

namespace {

// The fakes start from the same answers in every test.
class IoEmul : public vorntest::EmulLogTest {
protected:
    void SetUp() override
    {
        // Globals outlive a test, so a status or limit left by one would otherwise decide the
        // next.
        gStatus = gCapStatus = 0;
        gMaxDelay = 0;
        gMaxEvent = gMaxReset = 127000;
        gState = VORN_WATCHDOG_DISABLED;
        gStarts = 0;
    }
    // The log so far, normalised; cleared.
    std::string take() { return text(); }
};

bool has(const std::string &log, const std::string &text) { return log.find(text) != std::string::npos; }

// Whether the log holds a report line of that kind ('E' or 'L').
bool hasReport(const std::string &log, char kind)
{
    // Matches the kind only at the start of a line, so 'E' finds "E#### " at the beginning of the
    // log or after a newline, and not the same text inside a message.
    return std::regex_search(log, std::regex(std::string("(^|\n)") + kind + "#### "));
}

TEST_F(IoEmul, I2cStatusesPassOrBecomeErrorWithTheirNameTraced)
{
    // MORE_DATA is no transport status here: it becomes ERROR.
    const auto cases = vorntest::transportCases({
        {EAPI_STATUS_MORE_DATA, EAPI_STATUS_ERROR, "ERROR"},
        {EAPI_STATUS_ALLOC_ERROR, EAPI_STATUS_ERROR, "ERROR"},
        {0x12, EAPI_STATUS_ERROR, "ERROR"},
    });
    // Two bytes are enough, because the fakes do not touch the buffers.
    uint8_t b[2] = {};
    uint32_t len = 0;
    for (const vorntest::StatusCase &c : cases) {
        gStatus = c.from;
        EXPECT_EQ(EApiI2CGetBusCapEmul(1, &len), c.to) << c.name;
        EXPECT_EQ(EApiI2CWriteReadRawEmul(1, 0xA0, b, 1, b, 1), c.to) << c.name;
        EXPECT_EQ(EApiI2CWriteReadEmul(1, 0xA0, b, 2, 1, b, 2), c.to) << c.name;
        // Taken once per status, so a name left from the previous round cannot satisfy the checks
        // below.
        std::string log = take();
        // The newline after the name ties the match to the end of the line, so a longer status
        // name cannot pass for a shorter one.
        EXPECT_TRUE(has(log, std::string("eApiI2CGetBusCapEmul() EAPI_STATUS_") + c.name + "\n")) << log;
        EXPECT_TRUE(has(log, std::string("eApiI2CWriteReadRawEmul() EAPI_STATUS_") + c.name + "\n")) << log;
        EXPECT_TRUE(has(log, std::string("eApiI2CWriteReadEmul() EAPI_STATUS_") + c.name + "\n")) << log;
        EXPECT_FALSE(hasReport(log, 'E')) << "failures are traced, not reported: " << log;
    }
    // The counterpart of the loop: a success does write a report line, of kind 'L'.
    gStatus = 0;
    EXPECT_EQ(EApiI2CWriteReadEmul(1, 0xA0, b, 2, 1, b, 2), EAPI_STATUS_SUCCESS);
    std::string log = take();
    EXPECT_TRUE(hasReport(log, 'L') && has(log, "EApiI2CWriteReadEmul") && has(log, "| SUCCESS ")) << log;
}

TEST_F(IoEmul, GpioPassThroughListsPerFunction)
{
    uint32_t v = 0, w = 0;
    struct Case {
        const char *what;
        uint32_t in;
        // Lambdas without captures convert to this plain pointer, so each row can call a different
        // function through one signature. Pointers a row has no use for stay unnamed.
        uint32_t (*call)(uint32_t *, uint32_t *);
        uint32_t out;
        const char *report;  // nullptr: no report
    };
    // Each function has its own list of statuses it passes on; anything else becomes ERROR without
    // a report. INVALID_PARAMETER passes through set level but turns into ERROR in get level, and
    // INVALID_DIRECTION passes through set direction but not through set level. A shared list for
    // the family would fail these rows.
    const Case cases[] = {
        {"get level, bad bits", EAPI_STATUS_INVALID_BITMASK,
         [](uint32_t *a, uint32_t *) { return EApiGPIOGetLevelEmul(0x10000, 1, a); }, EAPI_STATUS_INVALID_BITMASK,
         "Bit-mask Selects Invalid Bits"},
        {"get level, invalid parameter", EAPI_STATUS_INVALID_PARAMETER,
         [](uint32_t *a, uint32_t *) { return EApiGPIOGetLevelEmul(0x10000, 1, a); }, EAPI_STATUS_ERROR, nullptr},
        {"set level, input pin", EAPI_STATUS_INVALID_PARAMETER,
         [](uint32_t *, uint32_t *) { return EApiGPIOSetLevelEmul(0, 1, 1); }, EAPI_STATUS_INVALID_PARAMETER,
         "Cant Set Level on Pin that is set to input"},
        {"set level, direction", EAPI_STATUS_INVALID_DIRECTION,
         [](uint32_t *, uint32_t *) { return EApiGPIOSetLevelEmul(0, 1, 1); }, EAPI_STATUS_ERROR, nullptr},
        {"set direction", EAPI_STATUS_INVALID_DIRECTION,
         [](uint32_t *, uint32_t *) { return EApiGPIOSetDirectionEmul(6, 1, 1); }, EAPI_STATUS_INVALID_DIRECTION,
         "Unsupported Input or Output Bits"},
        {"caps, bad bits", EAPI_STATUS_INVALID_BITMASK,
         [](uint32_t *a, uint32_t *b) { return EApiGPIOGetDirectionCapsEmul(0, a, b); }, EAPI_STATUS_ERROR, nullptr},
        {"caps, unsupported", EAPI_STATUS_UNSUPPORTED,
         [](uint32_t *a, uint32_t *b) { return EApiGPIOGetDirectionCapsEmul(0, a, b); }, EAPI_STATUS_UNSUPPORTED,
         "Unrecognised GPIO ID"},
        {"get direction, read error", EAPI_STATUS_READ_ERROR,
         [](uint32_t *a, uint32_t *) { return EApiGPIOGetDirectionEmul(0, 1, a); }, EAPI_STATUS_ERROR, nullptr},
    };
    for (const Case &c : cases) {
        gStatus = c.in;
        EXPECT_EQ(c.call(&v, &w), c.out) << c.what;
        std::string log = take();
        // A passed-on status must carry its exact text up to the end of the line.
        if (c.report)
            EXPECT_TRUE(has(log, std::string(" | ") + c.report + "\n")) << c.what << "\n" << log;
        else
            EXPECT_FALSE(hasReport(log, 'E')) << "\"anything else\" is not reported: " << c.what << "\n" << log;
    }
}

TEST_F(IoEmul, WatchdogCapabilityAndStartRules)
{
    uint32_t d = 0, e = 0, r = 0;
    // If the limits cannot be read, a start has nothing to check against, so both kinds of start
    // must fail before calling the board.
    gCapStatus = EAPI_STATUS_READ_ERROR;
    EXPECT_EQ(EApiWDogGetCapEmul(&d, &e, &r), EAPI_STATUS_ERROR);
    EXPECT_EQ(EApiWDogStartEmul(0, 0, 1000), EAPI_STATUS_ERROR);
    EXPECT_EQ(EApiWDogStartWdtServiceEmul(0, 1000), EAPI_STATUS_ERROR);
    EXPECT_EQ(gStarts, 0);
    EXPECT_NE(take().find("Error to get watchdog capibility"), std::string::npos);

    // Copies of the capability follow what the board reports.
    gCapStatus = 0;
    // Three different values, so that a mix-up between the limits would show in the copies.
    gMaxDelay = 5;
    gMaxEvent = 6;
    gMaxReset = 7;
    EXPECT_EQ(EApiWDogGetCapEmul(&d, &e, &r), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(WDTMaxDelay, 5u);
    EXPECT_EQ(WDTMaxEventTimeout, 6u);
    EXPECT_EQ(WDTMaxResetTimeout, 7u);

    // A board-support parameter refusal is an error at this layer.
    gMaxDelay = 0;
    // The limits go back to values that admit the request below, so its failure can only come from
    // the board call.
    gMaxEvent = gMaxReset = 127000;
    gStatus = EAPI_STATUS_INVALID_PARAMETER;
    // The same status from two sources is treated differently: the layer's own limit checks return
    // INVALID_PARAMETER, but when the board returns it the caller gets ERROR.
    EXPECT_EQ(EApiWDogStartEmul(0, 5000, 5000), EAPI_STATUS_ERROR);
    EXPECT_NE(take().find("| Error to start watchdog\n"), std::string::npos);

    // The service start: two limit checks, then the board-support call.
    gStarts = 0;
    // Delay 1 is over the limit of 0, and 127001 on the next line is one over the reset limit.
    // Both are refused before the board call, so gStarts stays 0.
    EXPECT_EQ(EApiWDogStartWdtServiceEmul(1, 1000), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(EApiWDogStartWdtServiceEmul(0, 127001), EAPI_STATUS_INVALID_PARAMETER);
    EXPECT_EQ(gStarts, 0);
    gStatus = EAPI_STATUS_UNSUPPORTED;
    // 127000 equals the limit and is allowed, so the call reaches the board once and its
    // UNSUPPORTED comes back as ERROR.
    EXPECT_EQ(EApiWDogStartWdtServiceEmul(0, 127000), EAPI_STATUS_ERROR);
    EXPECT_EQ(gStarts, 1);
    gState = VORN_WATCHDOG_ENABLED;
    // gStatus still holds UNSUPPORTED, which would give ERROR; the result RUNNING shows that the
    // watchdog's state decides here.
    EXPECT_EQ(EApiWDogStartWdtServiceEmul(0, 1000), EAPI_STATUS_RUNNING);
    std::string log = take();
    for (const char *text : {"| (Delay>pMaxDelay)\n", "| (ResetTimeout>pMaxResetTimeout)\n",
                             "eApiWDogStartWdtServiceEmul() start with Delay:0, ResetTimeout:127000\n",
                             "| Error to start watchdog service\n",
                             "| Watchdog alread runing, need to stop before starting\n"})
        EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log;
}

}  // namespace

namespace {

// The start decides on the capability it reads at that moment; the copies
// kept from earlier reads decide nothing, and the start refreshes them.
TEST_F(IoEmul, WatchdogStartChecksTheCapabilityItReads)
{
    struct Case {
        uint32_t maxDelay, maxEvent, maxReset;  // what the board reports now
        uint32_t delay, event, reset;
        EApiStatus_t want;
        const char *report;
    };
    // The first three rows each go one over a single limit, such as event 2001 against 2000, and
    // keep the other values within theirs. The last row sits exactly on all three limits and must
    // pass, so the comparison is strictly greater.
    const Case cases[] = {
        {0, 127000, 127000, 1, 0, 1000, EAPI_STATUS_INVALID_PARAMETER, "(Delay>pMaxDelay)"},
        {10, 2000, 127000, 10, 2001, 5000, EAPI_STATUS_INVALID_PARAMETER, "(EventTimeout>pMaxEventTimeout)"},
        {10, 2000, 3000, 10, 2000, 3001, EAPI_STATUS_INVALID_PARAMETER, "(ResetTimeout>pMaxResetTimeout)"},
        {10, 2000, 3000, 10, 2000, 3000, EAPI_STATUS_SUCCESS, ""},
    };
    for (const Case &c : cases) {
        // copies that would let everything pass
        WDTMaxDelay = WDTMaxEventTimeout = WDTMaxResetTimeout = 600000;
        gMaxDelay = c.maxDelay;
        gMaxEvent = c.maxEvent;
        gMaxReset = c.maxReset;
        // Reset for each row, since the next check expects exactly one board call for an accepted
        // start and none for a refused one.
        gStarts = 0;
        EXPECT_EQ(EApiWDogStartEmul(c.delay, c.event, c.reset), c.want) << c.report;
        EXPECT_EQ(gStarts, c.want == EAPI_STATUS_SUCCESS ? 1 : 0) << c.report;
        // The copies must hold the board's current limits even when the start was refused, so they
        // are refreshed regardless of the outcome.
        EXPECT_EQ(WDTMaxDelay, c.maxDelay);
        EXPECT_EQ(WDTMaxEventTimeout, c.maxEvent);
        EXPECT_EQ(WDTMaxResetTimeout, c.maxReset);
        std::string log = take();
        char capTrace[160];
        std::snprintf(capTrace, sizeof capTrace,
                      "eApiWDogStartEmul() get cap. ret:0x00, pMaxDelay:%u, pMaxEventTimeout:%u, "
                      "pMaxResetTimeout:%u\n",
                      c.maxDelay, c.maxEvent, c.maxReset);
        // The trace shows the limits the start actually read, which ties its decision to the
        // board's answer and not to the 600000 planted before the call.
        EXPECT_TRUE(has(log, capTrace)) << log;
        if (c.want != EAPI_STATUS_SUCCESS)
            EXPECT_TRUE(has(log, std::string("| INVALID_PARAMETER         | ") + c.report + "\n")) << log;
        else
            EXPECT_FALSE(hasReport(log, 'E')) << log;
    }
}

}  // namespace
