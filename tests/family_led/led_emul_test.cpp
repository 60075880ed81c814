// The emulation layers of the LEDs and the boot schedule over board-support
// functions that return chosen statuses: the status mapping with its report
// texts, and the dispatch by event. Built from the emulation sources alone;
// the log is held in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DbgChk.h"
#include "EApiEmulLed.h"
#include "EApiEmulSystemBoot.h"
#include "captured_log.h"

namespace {

// Report lines as the normalised log shows them.
constexpr auto &report = vorntest::reportLine;

// Each test sets this before it calls the emulation layer; SetUp does not reset it.
uint32_t g_status = 0;             // what every board-support function returns
// Kept in call order, so a comparison with a full list also catches extra, missing or reordered
// calls.
std::vector<std::string> g_calls;  // board-support functions called, with arguments

}  // namespace

extern "C" {

// These definitions stand in for the board-support functions at link time, so their signatures
// must match the headers. The count is written whatever the status, which lets the test see that
// the value is passed on even on failure.
VornLedStatus_t VornEapiLedGetNumberofLeds(uint32_t *pValue)
{
    g_calls.push_back("count");
    *pValue = 3;
    return g_status;
}
// Records the count the caller passed in and leaves the buffer untouched.
VornLedStatus_t VornEapiLedGetInfo(LedInfo_t *, uint32_t *pLedCnt)
{
    g_calls.push_back("info " + std::to_string(*pLedCnt));
    return g_status;
}
VornLedStatus_t VornEapiLedTurnOn(uint32_t LedId, uint32_t Color)
{
    g_calls.push_back("on " + std::to_string(LedId) + " " + std::to_string(Color));
    return g_status;
}
VornLedStatus_t VornEapiLedTurnOff(uint32_t LedId)
{
    g_calls.push_back("off " + std::to_string(LedId));
    return g_status;
}
VornLedStatus_t VornEapiLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied)
{
    g_calls.push_back("occupied " + std::to_string(LedId) + " " + std::to_string(SystemOccupied));
    return g_status;
}

// Defines a setter that records its own name and its six arguments run together without
// separators. Arguments 1 to 6 give "123456", so tests should pass single digits to keep the
// record unambiguous.
#define FAKE_SET(name)                                                                        \
    VornSystemBootStatus_t name(uint32_t f, uint32_t dm, uint32_t dw, uint32_t h, uint32_t m, \
                                uint32_t s)                                                   \
    {                                                                                         \
        g_calls.push_back(#name " " + std::to_string(f) + std::to_string(dm) +                \
                          std::to_string(dw) + std::to_string(h) + std::to_string(m) +        \
                          std::to_string(s));                                                 \
        return g_status;                                                                      \
    }
// Defines a getter that writes 1 to 6 in parameter order, whatever the status; the distinct values
// make swapped pointers visible.
#define FAKE_GET(name)                                                                         \
    VornSystemBootStatus_t name(uint32_t *f, uint32_t *dm, uint32_t *dw, uint32_t *h,          \
                                uint32_t *m, uint32_t *s)                                      \
    {                                                                                          \
        g_calls.push_back(#name);                                                              \
        *f = 1, *dm = 2, *dw = 3, *h = 4, *m = 5, *s = 6;                                      \
        return g_status;                                                                       \
    }
FAKE_SET(VornSystemBootSetBootUp)
FAKE_SET(VornSystemBootSetShutdown)
FAKE_SET(VornSystemBootSetSleep)
FAKE_SET(VornSystemBootSetRestart)
FAKE_GET(VornSystemBootGetBootUp)
FAKE_GET(VornSystemBootGetShutdown)
FAKE_GET(VornSystemBootGetSleep)
FAKE_GET(VornSystemBootGetRestart)

}  // extern "C"

namespace {

class EmulMapping : public vorntest::EmulLogTest {
protected:
    // Drops the calls recorded by an earlier test in the same process.
    void SetUp() override { g_calls.clear(); }
};

// One row: a board-support status and what each group makes of it.
struct Outcome {
    uint32_t status;       // returned
    const char *reported;  // status column of the report, nullptr: no report
    const char *text;
};

// The groups need separate columns because they treat the same status differently: an invalid
// parameter becomes ERROR for count and info but passes unchanged through the other two.
struct Row {
    uint32_t from;
    // Two entries because MORE_DATA separates them: info passes it on, count turns it into ERROR.
    Outcome countOrInfo[2];  // count, info
    Outcome switching;       // turn on, turn off
    Outcome occupied;        // set system occupied
};

// These texts are compared literally, so the spelling here must follow the emulation layer's,
// letter for letter.
constexpr const char kLedUnsup[] = "Unsupport feature of led";
constexpr const char kLedInval[] = "Invalid para. of led";
constexpr const char kLedPerm[] =
    "Invalid permission access to the led. Call VornLedSetSystemOccupied() to allow the system "
    "not to occupy the led";
constexpr uint32_t kPerm = VORN_API_STATUS_INVALID_PERMISSION_ACCESS;

// A permission status shows all three treatments: count and info report a plain ERROR, switching
// passes it on with the hint, and set occupied returns ERROR without any report. A nullptr in the
// middle of an outcome marks such a silent ERROR.
const Row kRows[] = {
    {EAPI_STATUS_SUCCESS,
     {{0, "SUCCESS", ""}, {0, "SUCCESS", ""}},
     {0, "SUCCESS", ""},
     {0, "SUCCESS", ""}},
    {EAPI_STATUS_UNSUPPORTED,
     {{EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED", ""}, {EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED", ""}},
     {EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED", kLedUnsup},
     {EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED", kLedUnsup}},
    {EAPI_STATUS_INVALID_PARAMETER,
     {{EAPI_STATUS_ERROR, "ERROR", ""}, {EAPI_STATUS_ERROR, "ERROR", ""}},
     {EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER", kLedInval},
     {EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER", kLedInval}},
    {kPerm,
     {{EAPI_STATUS_ERROR, "ERROR", ""}, {EAPI_STATUS_ERROR, "ERROR", ""}},
     {kPerm, "               0xffafffff", kLedPerm},
     {EAPI_STATUS_ERROR, nullptr, ""}},
    {EAPI_STATUS_MORE_DATA,
     {{EAPI_STATUS_ERROR, "ERROR", ""}, {EAPI_STATUS_MORE_DATA, "MORE_DATA", ""}},
     {EAPI_STATUS_ERROR, nullptr, ""},
     {EAPI_STATUS_ERROR, nullptr, ""}},
    {EAPI_STATUS_READ_ERROR,
     {{EAPI_STATUS_ERROR, "ERROR", ""}, {EAPI_STATUS_ERROR, "ERROR", ""}},
     {EAPI_STATUS_ERROR, nullptr, ""},
     {EAPI_STATUS_ERROR, nullptr, ""}},
};

// Gives the report lines one call must leave: none for a nullptr status column, otherwise exactly
// one, with level L for success and E for the rest. The level follows the mapped status, not the
// one the board-support function returned.
std::vector<std::string> expected(const char *func, const Outcome &o)
{
    if (!o.reported)
        return {};
    // An unnamed status fills the column itself: fifteen spaces and the value.
    std::string line = report(o.status == 0 ? 'L' : 'E', "EApiEmulLed", func, o.reported, o.text);
    return {line};
}

}  // namespace

// Sends each status through all five LED functions. The reports are read after every call, and
// each reading must hold only that call's lines, so a new call needs its own reading before the
// next one.
TEST_F(EmulMapping, LedStatuses)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.from);
        g_status = row.from;
        uint32_t value = 0;
        EXPECT_EQ(EApiLedGetNumberofLedsEmul(&value), row.countOrInfo[0].status);
        EXPECT_EQ(value, 3u);  // the board-support layer's value reaches the caller
        EXPECT_EQ(reports(), expected("EApiLedGetNumberofLedsEmul", row.countOrInfo[0]));

        LedInfo_t info[2];
        // The count goes in as 2 and must show up in the call list as "info 2".
        uint32_t cnt = 2;
        EXPECT_EQ(EApiLedGetInfoEmul(info, &cnt), row.countOrInfo[1].status);
        EXPECT_EQ(reports(), expected("EApiLedGetInfoEmul", row.countOrInfo[1]));

        // LED 7 and colour 4 differ, so swapped arguments would be recorded as "on 4 7".
        EXPECT_EQ(EApiLedTurnOnEmul(7, 4), row.switching.status);
        EXPECT_EQ(reports(), expected("EApiLedTurnOnEmul", row.switching));
        EXPECT_EQ(EApiLedTurnOffEmul(7), row.switching.status);
        EXPECT_EQ(reports(), expected("EApiLedTurnOffEmul", row.switching));

        EXPECT_EQ(EApiLedSetSystemOccupiedEmul(7, 1), row.occupied.status);
        EXPECT_EQ(reports(), expected("EApiLedSetSystemOccupiedEmul", row.occupied));

        // One entry per function, in the order called above: a failing status must cause neither a
        // retry nor a skipped call.
        EXPECT_EQ(g_calls, (std::vector<std::string>{"count", "info 2", "on 7 4", "off 7",
                                                     "occupied 7 1"}));
        // SetUp runs once per test, not once per row, so the list is emptied here.
        g_calls.clear();
    }
}

// Set and get share one mapping: success, unsupported and invalid parameter pass through with a
// report, and the other statuses tried become ERROR without one.
TEST_F(EmulMapping, SystemBootStatuses)
{
    struct {
        uint32_t from, to;
        const char *reported, *text;
    } const rows[] = {
        {EAPI_STATUS_SUCCESS, 0, "SUCCESS", ""},
        {EAPI_STATUS_UNSUPPORTED, EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED",
         "Unsupport feature of system boot"},
        {EAPI_STATUS_INVALID_PARAMETER, EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER",
         "Invalid para. of system boot"},
        {EAPI_STATUS_MORE_DATA, EAPI_STATUS_ERROR, nullptr, ""},
        {EAPI_STATUS_ERROR, EAPI_STATUS_ERROR, nullptr, ""},
        {kPerm, EAPI_STATUS_ERROR, nullptr, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.from);
        g_status = row.from;
        std::vector<std::string> want;
        // The reports are read once after both calls, so the set line must come before the get
        // line; a silent row leaves the list empty.
        for (const char *func : {"VornSystemBootSetEmul", "VornSystemBootGetEmul"})
            if (row.reported)
                want.push_back(report(row.from == 0 ? 'L' : 'E', "EApiEmulSystemBoot", func,
                                      row.reported, row.text));
        // The first argument, 1, selects the shutdown event; the other six are the schedule.
        EXPECT_EQ(VornSystemBootSetEmul(1, 3, 4, 5, 6, 7, 8), row.to);
        uint32_t v[6] = {};
        EXPECT_EQ(VornSystemBootGetEmul(1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), row.to);
        EXPECT_EQ(reports(), want);
    }
}

TEST_F(EmulMapping, SystemBootDispatchByEvent)
{
    g_status = EAPI_STATUS_SUCCESS;
    uint32_t v[6] = {};
    // Every event gets a set and then a get, which gives the alternating order of the list below.
    for (uint32_t id = 0; id < 4; ++id) {
        EXPECT_EQ(VornSystemBootSetEmul(id, 1, 2, 3, 4, 5, 6), 0u);
        EXPECT_EQ(VornSystemBootGetEmul(id, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 0u);
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "VornSystemBootSetBootUp 123456", "VornSystemBootGetBootUp",
                           "VornSystemBootSetShutdown 123456", "VornSystemBootGetShutdown",
                           "VornSystemBootSetSleep 123456", "VornSystemBootGetSleep",
                           "VornSystemBootSetRestart 123456", "VornSystemBootGetRestart"}));
    // Joins the six outputs into one number, 1 * 100000 + 2 * 10000 and so on. Each get overwrites
    // v, so this shows the values of the last one, event 3.
    EXPECT_EQ(v[0] * 100000 + v[1] * 10000 + v[2] * 1000 + v[3] * 100 + v[4] * 10 + v[5], 123456u);
    // Discards the eight success reports so that the last check sees only those of the unknown
    // events.
    reports();

    // An event the API layer never lets through: reported, no board-support call.
    g_calls.clear();
    EXPECT_EQ(VornSystemBootSetEmul(4, 1, 2, 3, 4, 5, 6), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(VornSystemBootGetEmul(9, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
              EAPI_STATUS_UNSUPPORTED);
    EXPECT_TRUE(g_calls.empty());
    // The text is the same as when a board-support function returns unsupported, so only the empty
    // call list tells the two cases apart.
    EXPECT_EQ(reports(), (std::vector<std::string>{
                             report('E', "EApiEmulSystemBoot", "VornSystemBootSetEmul",
                                    "UNSUPPORTED", "Unsupport feature of system boot"),
                             report('E', "EApiEmulSystemBoot", "VornSystemBootGetEmul",
                                    "UNSUPPORTED", "Unsupport feature of system boot")}));
}
