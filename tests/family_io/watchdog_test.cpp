// The watchdog on the simulated /dev/watchdog: state table, limits, the
// timeout conversion, failing ioctls and the board's record of expiries.
#include "io_fixture.h"

namespace {

using iotest::contains;
using iotest::inOrder;
using iotest::report;
using iotest::simInt;
using vorntest::simSet;

// Module name passed to report() for lines logged by the Emul functions. Calls refused before that
// layer is reached are reported under kApi instead.
constexpr char kEmul[] = "lib/lib/EApiEmulWDT";
constexpr char kApi[] = "lib/iotapi";

// The watchdog state belongs to the process: every test leaves it stopped.
class Watchdog : public iotest::LibTest {
protected:
    // The order matters: the fault knobs go first, then the library is made ready, then the
    // watchdog is stopped, and the base class uninitialises last. A watchdog left running would
    // make the next start in the same process answer RUNNING.
    void TearDown() override
    {
        // Either of these knobs makes EApiWDogStop() fail and leaves the device open, as
        // FailingKeepAliveAndFailingStop shows, so both are cleared before the stop below.
        for (const char* knob : {"wdt.fail.write", "wdt.fail.setpretimeout"})
            simSet(knob, "0");
        // A test that called log() has already uninitialised the library, and EApiWDogStop() would
        // then answer NOT_INITIALIZED and stop nothing. The status is not checked because other
        // tests arrive here still initialised.
        EApiLibInitialize();
        // The status is ignored: a test that stopped the watchdog itself gets ERROR here, which is
        // the normal answer in the disabled state.
        EApiWDogStop();
        iotest::LibTest::TearDown();
    }
};

// One non-null output is enough for the call to succeed. It is refused when all three are null, as
// the && in the logged condition says.
TEST_F(Watchdog, Capability)
{
    // Preset to 1 so that the 0 expected in d proves that the call wrote it.
    uint32_t d = 1, e = 1, r = 1;
    ASSERT_EQ(EApiWDogGetCap(&d, &e, &r), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(d, 0u);
    EXPECT_EQ(e, 127000u);
    EXPECT_EQ(r, 127000u);
    uint32_t only = 0;
    ASSERT_EQ(EApiWDogGetCap(nullptr, nullptr, &only), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(only, 127000u);
    EXPECT_EQ(EApiWDogGetCap(nullptr, nullptr, nullptr), EAPI_STATUS_INVALID_PARAMETER);
    auto log = this->log();
    // The successful call is traced through three layers, while the all-null call ends in the API
    // layer and so reports under kApi. The second successful call also logs lines in between,
    // which inOrder() skips.
    EXPECT_TRUE(inOrder(log, {"eApiWDogGetCap() ", "eApiWDogGetCapEmul() ", "vornWDogGetCap()",
                              "eApiWDogGetCapEmul() ret:0x00 with *pMaxDelay:0, *pMaxEventTimeout:127000, "
                              "*pMaxResetTimeout:127000",
                              report('L', kEmul, "EApiWDogGetCapEmul", "SUCCESS", ""),
                              report('E', kApi, "EApiWDogGetCap", "INVALID_PARAMETER",
                                     "((pMaxDelay==NULL)&&(pMaxEventTimeout==NULL)&&(pMaxResetTimeout==NULL))")}));
}

// The maxima are checked first and give INVALID_PARAMETER; the rule that the event must come
// before the reset is checked lower down, in vornWDogStart(), and gives ERROR.
TEST_F(Watchdog, LimitsAndTheEventBeforeResetRule)
{
    // The text serves twice: as the message of a failed expectation and as the text column of the
    // report line looked for in the log.
    struct Case {
        uint32_t delay, event, reset;
        EApiStatus_t want;
        const char* text;
    };
    // The first three rows exceed one maximum each by 1, with the other values in range: the
    // largest delay is 0, so 1 is too much. In the last two the event is equal to or later than
    // the reset, so 5000 with 5000 is refused just like 6000 with 5000.
    const Case cases[] = {
        {1, 0, 5000, EAPI_STATUS_INVALID_PARAMETER, "(Delay>pMaxDelay)"},
        {0, 127001, 127000, EAPI_STATUS_INVALID_PARAMETER, "(EventTimeout>pMaxEventTimeout)"},
        {0, 0, 127001, EAPI_STATUS_INVALID_PARAMETER, "(ResetTimeout>pMaxResetTimeout)"},
        {0, 5000, 5000, EAPI_STATUS_ERROR, "Error to start watchdog"},
        {0, 6000, 5000, EAPI_STATUS_ERROR, "Error to start watchdog"},
    };
    // Checking the open count after each row shows that a refused start fails before it opens the
    // device.
    for (const Case& c : cases) {
        EXPECT_EQ(EApiWDogStart(c.delay, c.event, c.reset), c.want) << c.text;
        EXPECT_EQ(simInt("wdt.open"), 0) << "the device was opened: " << c.text;
    }
    // the limits are inclusive
    EXPECT_EQ(EApiWDogStart(0, 127000 - 1000, 127000), EAPI_STATUS_SUCCESS);
    // 127000 ms gives 127 s and 126000 ms gives 126 s. One second is the smallest gap that still
    // keeps the event before the reset once both are whole seconds.
    EXPECT_EQ(simInt("wdt.timeout"), 127);
    EXPECT_EQ(simInt("wdt.pretimeout"), 126);
    auto log = this->log();
    for (const Case& c : cases) {
        EApiStatus_t s = c.want;
        EXPECT_TRUE(contains(log, report('E', kEmul, "EApiWDogStartEmul",
                                         s == EAPI_STATUS_ERROR ? "ERROR" : "INVALID_PARAMETER", c.text)))
            << c.text;
    }
    EXPECT_TRUE(contains(log, "vornWDogStart() ERROR on parameter, event:5000, reset:5000"));
}

// A reset timeout below one second is raised first and converted afterwards: 999 ms becomes 1000
// ms, then 1 s. Converted directly, 999 / 1000 would be cut to 0.
TEST_F(Watchdog, ShortResetTimeoutBecomesOneSecond)
{
    ASSERT_EQ(EApiWDogStart(0, 0, 999), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.timeout"), 1);
    EXPECT_EQ(simInt("wdt.pretimeout"), 0);
    // Armed; on a slow machine (an emulator) the one second may already be
    // over, and then the expiry is counted as a board reset.
    EXPECT_EQ(simInt("wdt.armed") + simInt("board.resets"), 1);
    auto log = this->log();
    // The emulation layer asks for the status and the limits before it starts the device. The
    // event timeout and the final reset timeout are each read back after being set; the 127 s set
    // at first only makes room for the event timeout.
    EXPECT_TRUE(inOrder(log, {"eApiWDogStart() Delay:0, EventTimeout:0, ResetTimeout:999",
                              "eApiWDogStartEmul() going to get status. ", "vornWDogGetStatus()",
                              "eApiWDogStartEmul() get cap. ",
                              "eApiWDogStartEmul() get cap. ret:0x00, pMaxDelay:0, pMaxEventTimeout:127000, "
                              "pMaxResetTimeout:127000",
                              "eApiWDogStartEmul() start with Delay:0, EventTimeout:0, ResetTimeout:999",
                              "vornWDogStart() Delay:0, EventTimeout:0, ResetTimeout:999",
                              "vornWDogStart() change reset timeout from 999 ms. to 1000 ms.",
                              "vornWDogStart() Set reset timeout value=127 seconds",
                              "vornWDogStart() Set event timeout value=0 seconds",
                              "vornWDogStart() Get event timeout value=0 seconds",
                              "vornWDogStart() Set reset timeout value=1 seconds",
                              "vornWDogStart() Get reset timeout value=1 seconds", "eApiWDogStartEmul() ret:0x00 ",
                              report('L', kEmul, "EApiWDogStartEmul", "SUCCESS", "")}));
}

// The pretimeout is set while the timeout is still 127 s, the final
// timeout after it.
TEST_F(Watchdog, PretimeoutBeforeTheFinalTimeout)
{
    // Milliseconds are cut to whole seconds, not rounded: 1999 gives 1 and 2500 gives 2. Rounding
    // to the nearest second would give 2 for the event.
    ASSERT_EQ(EApiWDogStart(0, 1999, 2500), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.pretimeout"), 1);
    EXPECT_EQ(simInt("wdt.timeout"), 2);
    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"vornWDogStart() Set reset timeout value=127 seconds",
                              "vornWDogStart() Set event timeout value=1 seconds",
                              "vornWDogStart() Get event timeout value=1 seconds",
                              "vornWDogStart() Set reset timeout value=2 seconds",
                              "vornWDogStart() Get reset timeout value=2 seconds"}));
}

// Walks through disabled, enabled and disabled again, trying trigger, start and stop. Each
// expected status depends on the calls before it, so the lines cannot be reordered.
TEST_F(Watchdog, StateTable)
{
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_UNSUPPORTED);  // disabled: trigger
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_ERROR);           // disabled: stop, nothing open
    ASSERT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.open"), 1);
    EXPECT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_RUNNING);  // enabled: start
    // Read after the start, so that the check counts only the ping of the trigger and does not
    // depend on earlier ones.
    const long long pings = simInt("wdt.keepalives");
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.keepalives"), pings + 1);
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.open"), 0);
    EXPECT_EQ(simInt("wdt.armed"), 0);  // closed after the magic close
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_ERROR);
    // Uninitialising does not touch the state.
    ASSERT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_SUCCESS);
    // Called directly instead of through log(), since the session is reopened at once. The RUNNING
    // answer afterwards shows that the state outlives a session, which is why TearDown() has to
    // stop the watchdog explicitly.
    EApiLibUnInitialize();
    EApiLibInitialize();
    EXPECT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_RUNNING);
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_SUCCESS);

    auto log = this->log();
    // A trigger in the disabled state is refused by the emulation layer after it has asked for the
    // status, whereas a stop goes down to vornWDogStop() and fails there. inOrder() compares whole
    // lines, so spelling and trailing spaces must match the library's output exactly.
    EXPECT_TRUE(inOrder(
        log, {"eApiWDogTrigger() ", "eApiWDogTriggerEmul() going to get status. ", "vornWDogGetStatus()",
              report('E', kEmul, "EApiWDogTriggerEmul", "UNSUPPORTED",
                     "Watchdog Disabled therefore not possible to trigger"),
              "eApiWDogStop() ", "eApiWDogStopEmul() ", "vornWDogStop()", "Stop Watchdog failed.",
              "eApiWDogStopEmul() ret:0xfffff0ff ", report('E', kEmul, "EApiWDogStopEmul", "ERROR", "Error to stop watchdog"),
              report('E', kEmul, "EApiWDogStartEmul", "RUNNING", "Watchdog alread runing, need to stop before starting"),
              "eApiWDogTriggerEmul() ", "vornWDogTrigger()", "eApiWDogTriggerEmul() ret:0x00 ",
              report('L', kEmul, "EApiWDogTriggerEmul", "SUCCESS", ""),
              "eApiWDogStopEmul() ret:0x00 ", report('L', kEmul, "EApiWDogStopEmul", "SUCCESS", "")}));
}

// With rounding to multiples of 4, the requested 10 s becomes 12 s. The start reads the timeout
// back, sees the difference and runs the stop sequence, so the device ends up closed and the state
// disabled.
TEST_F(Watchdog, RoundingDriverFailsTheStartAndStopsTheDevice)
{
    ASSERT_TRUE(simSet("wdt.round", "4"));
    EXPECT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_ERROR);
    EXPECT_EQ(simInt("wdt.open"), 0);
    EXPECT_EQ(simInt("wdt.armed"), 0);
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_UNSUPPORTED);
    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"vornWDogStart() Set reset timeout value=10 seconds",
                              "Requested ResetTimeoutSec cannot be set. Set to 12 sec.", "vornWDogStop()",
                              "eApiWDogStartEmul() ret:0xfffff0ff ",
                              report('E', kEmul, "EApiWDogStartEmul", "ERROR", "Error to start watchdog")}));
}

// A failing ioctl at each step of the start: the failure line, then the
// stop sequence (which closes the device unless its own ioctl fails too).
struct StartFault {
    // Simulation key that makes one ioctl fail when set to "1". It must begin with "wdt.fail.",
    // because the test name is cut from what follows.
    const char* knob;
    // The complete log line of the failed step; inOrder() does not match parts of lines.
    const char* line;
    // False where the stop sequence needs the same ioctl that the knob breaks, so that the stop
    // fails as well and the device stays open.
    bool closed;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// StartFault. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const StartFault& f, std::ostream* os) { *os << f.knob; }

// Deriving from Watchdog brings in its TearDown(), which clears the pretimeout knob and closes the
// device that this row leaves open.
class WatchdogStartFault : public Watchdog, public ::testing::WithParamInterface<StartFault> {};

TEST_P(WatchdogStartFault, StartFailsAndRunsTheStopSequence)
{
    const StartFault& f = GetParam();
    ASSERT_TRUE(simSet(f.knob, "1"));
    // 2000 before 10000 satisfies the limits and the event rule, so the failure can come only from
    // the knob.
    EXPECT_EQ(EApiWDogStart(0, 2000, 10000), EAPI_STATUS_ERROR);
    EXPECT_EQ(simInt("wdt.open"), f.closed ? 0 : 1);
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_UNSUPPORTED);  // still disabled
    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {f.line, "vornWDogStop()", report('E', kEmul, "EApiWDogStartEmul", "ERROR",
                                                               "Error to start watchdog")}));
}

// The rows follow the order in which a start first uses each ioctl: set the timeout, set the
// pretimeout, read the pretimeout, read the timeout. On Linux errno 5 is EIO.
INSTANTIATE_TEST_SUITE_P(
    Steps, WatchdogStartFault,
    ::testing::Values(
        StartFault{"wdt.fail.settimeout", "vornWDogStart() Setting reset timeout failed, ret:-1 with errno:5", true},
        StartFault{"wdt.fail.setpretimeout", "vornWDogStart() Setting event timeout failed, ret:-1 with errno:5", false},
        StartFault{"wdt.fail.getpretimeout", "vornWDogStart() Getting event timeout failed, ret:-1 with errno:5", true},
        StartFault{"wdt.fail.gettimeout", "vornWDogStart() Getting ResetTimeoutSec failed, ret:-1 with errno:5", true}),
    [](const ::testing::TestParamInfo<StartFault>& info) {
        // Skips the nine characters of the prefix, so "wdt.fail.settimeout" becomes "settimeout".
        // The dots have to go because GoogleTest allows only letters, digits and underscores in
        // these names.
        std::string name = std::string(info.param.knob).substr(9);  // after "wdt.fail."
        return name;
    });

// A failed open ends the start at once, without the stop sequence that follows a failed ioctl. On
// Linux errno 16 is EBUSY.
TEST_F(Watchdog, DeviceThatCannotBeOpened)
{
    ASSERT_TRUE(simSet("wdt.fail.open", "1"));
    EXPECT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_ERROR);
    auto log = this->log();
    EXPECT_TRUE(contains(log, "vornWDogStart() Error to oepn /dev/watchdog with errno:16"));
    EXPECT_FALSE(contains(log, "vornWDogStop()"));  // nothing to stop
}

// Neither a failed trigger nor a failed stop changes the enabled state, so the stop can be tried
// again until it succeeds.
TEST_F(Watchdog, FailingKeepAliveAndFailingStop)
{
    ASSERT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_SUCCESS);
    ASSERT_TRUE(simSet("wdt.fail.keepalive", "1"));
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_ERROR);
    ASSERT_TRUE(simSet("wdt.fail.write", "1"));
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_ERROR);  // enabled: a failed stop keeps it running
    EXPECT_EQ(simInt("wdt.open"), 1);
    // RUNNING confirms that the library, and not only the device, still counts the watchdog as
    // started.
    EXPECT_EQ(EApiWDogStart(0, 0, 10000), EAPI_STATUS_RUNNING);
    ASSERT_TRUE(simSet("wdt.fail.write", "0"));
    // The stop depends on two operations, the write and the setting of the pretimeout. Each is
    // made to fail alone, and either one is enough to keep the device open.
    ASSERT_TRUE(simSet("wdt.fail.setpretimeout", "1"));
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_ERROR);
    EXPECT_EQ(simInt("wdt.open"), 1);
    ASSERT_TRUE(simSet("wdt.fail.setpretimeout", "0"));
    // The keep-alive knob is still set here, so this success also shows that stopping needs no
    // ping.
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("wdt.open"), 0);
    auto log = this->log();
    // The line about the event timeout comes from the second failing stop, although it begins with
    // vornWDogStart(): no start gets as far as the device while that knob is set.
    EXPECT_TRUE(inOrder(log, {"VornWDogTrigger() Trigger Watchdog failed.",
                              report('E', kEmul, "EApiWDogTriggerEmul", "ERROR", "Error to trigger watchdog"),
                              "Stop Watchdog failed.", "vornWDogStart() Setting event timeout failed.",
                              report('L', kEmul, "EApiWDogStopEmul", "SUCCESS", "")}));
}

// The board resets when the countdown runs out, not after a stop.
TEST_F(Watchdog, TheBoardRecordsExpiries)
{
    // A 2 s countdown is stopped before the clock moves on by 10 s, so no reset is counted.
    ASSERT_EQ(EApiWDogStart(0, 0, 2000), EAPI_STATUS_SUCCESS);
    ASSERT_EQ(EApiWDogTrigger(), EAPI_STATUS_SUCCESS);
    ASSERT_EQ(EApiWDogStop(), EAPI_STATUS_SUCCESS);
    ASSERT_TRUE(simSet("board.clock_offset_ms", "10000"));
    EXPECT_EQ(simInt("board.resets"), 0);

    // This start happens with the offset at 10000, so moving it to 20000 lets ten more seconds
    // pass, well over the 2 s countdown, and one reset is counted.
    ASSERT_EQ(EApiWDogStart(0, 0, 2000), EAPI_STATUS_SUCCESS);
    ASSERT_TRUE(simSet("board.clock_offset_ms", "20000"));
    EXPECT_EQ(simInt("board.resets"), 1);
}

TEST_F(Watchdog, ServiceStartIsUnsupportedAndNothingRunsBeforeInitialisation)
{
    // The second call passes values far above the limits that EApiWDogStart() enforces and gets
    // the same answer, so the arguments are not checked.
    EXPECT_EQ(VornWDogStartWdtService(0, 0), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(VornWDogStartWdtService(99, 999999), EAPI_STATUS_UNSUPPORTED);
    // Only the trace: no lower layer runs and the fixed answer is not reported.
    auto log = this->log();
    // The uninitialise line is written by log() itself and shows that the log was complete when it
    // was read.
    EXPECT_TRUE(inOrder(log, {"vornWDogStartWdtService() Delay:0, ResetTimeout:0",
                              "vornWDogStartWdtService() Delay:99, ResetTimeout:999999", "eApiLibUnInitialize() "}));
    // The trace spells the name with a small v and a bracket after it, so a capital V with a
    // following space matches only the padded function column of a report line.
    for (const auto& line : log) {
        EXPECT_EQ(line.find("VornWDogStartWdtService "), std::string::npos) << line;
        EXPECT_EQ(line.find("eApiWDogStartWdtServiceEmul"), std::string::npos) << line;
        EXPECT_EQ(line.find("vornWDogStartWatchDogService"), std::string::npos) << line;
    }
    // log() closed the session. A new one is opened and closed here so that the calls below run
    // after a clean uninitialise, which must not leave the library usable.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    EApiLibUnInitialize();
    EXPECT_EQ(VornWDogStartWdtService(0, 0), EAPI_STATUS_NOT_INITIALIZED);
    // All-null outputs would give INVALID_PARAMETER in a session, so this answer shows that the
    // initialised check comes before the argument checks.
    EXPECT_EQ(EApiWDogGetCap(nullptr, nullptr, nullptr), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiWDogStart(0, 0, 5000), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiWDogTrigger(), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiWDogStop(), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(simInt("wdt.open"), 0);
}

}  // namespace
