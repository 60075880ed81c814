// The LED, boot-schedule, storage-area and backlight functions of the real
// library on a simulated board: statuses, out-values and the library log of
// every call, a table of cases per function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <vornapi/vornapi.h>

#include "board.h"

using namespace vorntest;

namespace {

// Report lines as the normalised log shows them.
constexpr auto &report = reportLine;

// The API layer's "E" report.
std::string apiError(const char *func, const char *status, const std::string &text)
{
    // For refusals made by the API function itself. A call that gets past those checks and fails
    // lower down is reported under the name of the emulation module instead.
    return reportLine('E', "iotapi", func, status, text);
}

// The information report of the storage calls: a second value in place of
// the ids and status columns.
std::string info(const char *func, const std::string &text)
{
    // The module is padded and cut to 15 characters; the function and "Info" are padded to 30 and
    // 25 but not cut. Only this fixed head goes through the buffer, so the length of the text is
    // not limited by it.
    char head[256];
    std::snprintf(head, sizeof head, "L#### %-15.15s %-30s | %-25s | ", "iotapi", func, "Info");
    return head + text;
}

// One call with everything it should produce. The table rows fill the fields by position, so their
// order must not change.
struct Case {
    std::string name;
    std::function<uint32_t()> call;  // may check out-values itself
    uint32_t status;
    // Compared for equality, not searched: an extra line fails the case, and an empty list means
    // that the call must log nothing.
    std::vector<std::string> log;  // library log lines of the call, normalised
};

// The log lines of the calls (vorntest::callLines); the session must be there.
std::vector<std::string> checkedCallLines()
{
    // The normalised copy serves only the two session checks; callLines() is given the raw lines.
    const std::vector<std::string> log = libLogLines();
    const std::vector<std::string> normalised = normaliseLines(log);
    // Finds the successful initialise report by two parts of the line, so that its other columns
    // do not matter. If it is missing the test fails but still goes on to return the lines.
    EXPECT_NE(std::find_if(normalised.begin(), normalised.end(),
                           [](const std::string &l) {
                               return l.find("EApiLibInitialize") != std::string::npos &&
                                      l.find("SUCCESS") != std::string::npos;
                           }),
              normalised.end());
    // This line exists only once the library has been uninitialised, so the caller must do that
    // before reading the log.
    EXPECT_NE(std::find(normalised.begin(), normalised.end(), "eApiLibUnInitialize() "), normalised.end());
    return vorntest::callLines(log);
}

// Runs each case in its own initialised session with a fresh log.
void runCases(const std::vector<Case> &cases)
{
    // ASSERT returns from this function only. A failed initialise or uninitialise therefore skips
    // the remaining cases, while a wrong status or log lets the next case run.
    ASSERT_TRUE(onBoard()) << "run this test with vornsim";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        enableLibraryLog();
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        uint32_t status = c.call();
        // The session is closed before the log is read, because checkedCallLines() expects the
        // uninitialise trace, and before the status is compared, so a wrong status cannot leave
        // the library open for the next case.
        ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(checkedCallLines(), c.log);
    }
}

// At least two digits, as the library prints return values: 0 gives 0x00, and larger values take
// as many digits as they need.
std::string hex(uint32_t v)
{
    char buf[16];
    snprintf(buf, sizeof buf, "0x%02x", v);
    return buf;
}

// The text after "ret:" in the emulation traces, 0xfffffcff, as ReportLineLayout spells it out.
const std::string kUnsupportedRet = hex(EAPI_STATUS_UNSUPPORTED);

}  // namespace

// Relies on the library being uninitialised when it starts, so tests that run earlier in the same
// process must close their sessions.
TEST(FamilyLed, EveryFunctionRefusesBeforeInitialisation)
{
    // Invalid arguments too: the initialised check comes first.
    uint32_t v = 0;
    LedInfo_t info[1];
    // The names are used only in failure messages. The entries with good arguments at the end show
    // that the refusal does not depend on the arguments being bad.
    const std::vector<std::pair<const char *, std::function<uint32_t()>>> calls = {
        {"VornLedGetNumberofLeds", [] { return VornLedGetNumberofLeds(nullptr); }},
        {"VornLedGetInfo", [] { return VornLedGetInfo(nullptr, nullptr); }},
        {"VornLedTurnOn", [] { return VornLedTurnOn(1, 3); }},
        {"VornLedTurnOff", [] { return VornLedTurnOff(1); }},
        {"VornLedSetSystemOccupied", [] { return VornLedSetSystemOccupied(1, 2); }},
        {"VornSystemBootSet", [] { return VornSystemBootSet(9, 9, 0, 9, 99, 99, 99); }},
        {"VornSystemBootGet",
         [] { return VornSystemBootGet(9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"EApiStorageCap", [] { return EApiStorageCap(0, nullptr, nullptr); }},
        {"EApiStorageAreaRead", [] { return EApiStorageAreaRead(0, 0, nullptr, 0, 0); }},
        {"EApiStorageAreaWrite", [] { return EApiStorageAreaWrite(0, 0, nullptr, 0); }},
        {"EApiVgaGetBacklightEnable", [] { return EApiVgaGetBacklightEnable(0, nullptr); }},
        {"EApiVgaSetBacklightEnable", [] { return EApiVgaSetBacklightEnable(0, 7); }},
        {"EApiVgaGetBacklightBrightness", [] { return EApiVgaGetBacklightBrightness(0, nullptr); }},
        {"EApiVgaSetBacklightBrightness", [] { return EApiVgaSetBacklightBrightness(0, 999); }},
        // valid arguments
        {"VornLedGetNumberofLeds valid", [&] { return VornLedGetNumberofLeds(&v); }},
        {"VornLedGetInfo valid", [&] { v = 1; return VornLedGetInfo(info, &v); }},
        {"EApiVgaGetBacklightEnable valid", [&] { return EApiVgaGetBacklightEnable(0, &v); }},
    };
    // EXPECT instead of ASSERT, so one function that answers differently does not hide the others.
    for (const auto &[name, call] : calls)
        EXPECT_EQ(call(), EAPI_STATUS_NOT_INITIALIZED) << name;
}

// The null pointer is refused in the API layer, which leaves two log lines. The good call passes
// through the emulation layer to the board-support function and leaves five.
TEST(FamilyLed, NumberOfLeds)
{
    runCases({
        {"NULL pointer", [] { return VornLedGetNumberofLeds(nullptr); }, EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedGetNumberofLeds() ",
          apiError("VornLedGetNumberofLeds", "INVALID_PARAMETER", "(pValue == NULL)")}},
        {"no LEDs",
         [] {
             // Any value other than 0 would do: the board reports no LEDs, and the preset lets the
             // test tell a written 0 from an untouched variable.
             uint32_t count = 20;
             uint32_t s = VornLedGetNumberofLeds(&count);
             EXPECT_EQ(count, 0u);
             return s;
         },
         EAPI_STATUS_SUCCESS,
         {"vornLedGetNumberofLeds() ", "eApiLedGetNumberofLedsEmul() ",
          "vornEapiLedGetNumberofLeds() ", "eApiLedGetNumberofLedsEmul() ret:0x00, *pValue:0",
          report('L', "EApiEmulLed", "EApiLedGetNumberofLedsEmul", "SUCCESS", "")}},
    });
}

TEST(FamilyLed, LedInfo)
{
    // Calls VornLedGetInfo on a four-record array and checks that a refused
    // call leaves the records and (where given) the count alone.
    auto getInfo = [](bool withInfo, bool withCount, uint32_t count, uint32_t countAfter) {
        // Captures by value, because the returned call runs in runCases(), long after the
        // parameters of getInfo have gone.
        return [=]() {
            LedInfo_t info[4];
            // The sevens mark the records, so that a write to any of the three fields of any
            // record shows up.
            std::fill(std::begin(info), std::end(info), LedInfo_t{7, 7, 7});
            // When no count is passed, this variable is never handed to the library, so countAfter
            // has to equal count in those rows.
            uint32_t cnt = count;
            uint32_t s = VornLedGetInfo(withInfo ? info : nullptr, withCount ? &cnt : nullptr);
            EXPECT_EQ(cnt, countAfter);
            for (const LedInfo_t &r : info)
                EXPECT_TRUE(r.LedId == 7 && r.SupportedColor == 7 && r.SystemOccupied == 7);
            return s;
        };
    };
    const char *f = "VornLedGetInfo";
    // The array is checked before the count pointer, and the pointer before the value, so with
    // both missing the report names pLedInfo. The trace prints 0 for a missing count. In the last
    // row the call reaches the board-support function, whose map is empty: the count changes from
    // 4 to 0, but the records keep their sevens.
    runCases({
        {"no array", getInfo(false, true, 4, 4), EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedGetInfo() *pLedCnt:4 ", apiError(f, "INVALID_PARAMETER", "(pLedInfo == NULL)")}},
        {"no array and no count", getInfo(false, false, 0, 0), EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedGetInfo() *pLedCnt:0 ", apiError(f, "INVALID_PARAMETER", "(pLedInfo == NULL)")}},
        {"no count", getInfo(true, false, 0, 0), EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedGetInfo() *pLedCnt:0 ", apiError(f, "INVALID_PARAMETER", "(pLedCnt == NULL)")}},
        {"count 0", getInfo(true, true, 0, 0), EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedGetInfo() *pLedCnt:0 ", apiError(f, "INVALID_PARAMETER", "(*pLedCnt == 0)")}},
        {"count 4", getInfo(true, true, 4, 0), EAPI_STATUS_UNSUPPORTED,
         {"vornLedGetInfo() *pLedCnt:4 ", "eApiLedGetInfoEmul() *pLedCnt:4 ",
          "vornEapiLedGetInfo() *pLedCnt: 4 ",
          "vornEapiLedGetInfo() ERROR unsupport, with ARRAY_SIZE(LedMap): 0 ",
          "eApiLedGetInfoEmul() ret:" + kUnsupportedRet + " ",
          report('E', "EApiEmulLed", "EApiLedGetInfoEmul", "UNSUPPORTED", "")}},
    });
}

// Separates two kinds of refusal: a bad colour is stopped in the API layer, while an accepted one
// travels down to the board-support function and comes back as UNSUPPORTED.
TEST(FamilyLed, TurnOn)
{
    std::vector<Case> cases;
    // 3, 5 and 6 each combine two of the accepted values 1, 2 and 4, so only a single colour
    // passes. 0, 8 and the largest value lie outside them.
    for (uint32_t color : {0u, 3u, 5u, 6u, 8u, 0xFFFFFFFFu}) {
        // The trace prints the colour as a signed number, so 0xFFFFFFFF is expected as -1.
        std::string c = std::to_string(static_cast<int>(color));
        cases.push_back({"colour " + c, [=] { return VornLedTurnOn(1, color); },
                         EAPI_STATUS_INVALID_PARAMETER,
                         {"vornLedTurnOn() Id:1, Color:" + c,
                          apiError("VornLedTurnOn", "INVALID_PARAMETER", "Unsupported Color")}});
    }
    // LED 3 is asked for although the board reports none. The API layer does not object to the id;
    // the refusal comes from the lowest layer.
    for (uint32_t color : {1u, 2u, 4u}) {
        std::string c = std::to_string(color);
        cases.push_back({"colour " + c, [=] { return VornLedTurnOn(3, color); },
                         EAPI_STATUS_UNSUPPORTED,
                         {"vornLedTurnOn() Id:3, Color:" + c, "eApiLedTurnOnEmul() Id:3, color:" + c + " ",
                          "vornEapiLedTurnOn() LedId: 3, Color: " + c + " ",
                          "vornEapiLedTurnOn() ERROR unsupport, with LedId: 3, color: " + c + " ",
                          "eApiLedTurnOnEmul() ret:" + kUnsupportedRet + " with Id:3 ",
                          report('E', "EApiEmulLed", "EApiLedTurnOnEmul", "UNSUPPORTED",
                                 "Unsupport feature of led")}});
    }
    runCases(cases);
}

// There is no colour or flag to refuse here, so the call goes straight through all the layers and
// the log shows the id at each of them.
TEST(FamilyLed, TurnOff)
{
    runCases({
        {"any LED", [] { return VornLedTurnOff(5); }, EAPI_STATUS_UNSUPPORTED,
         {"vornLedTurnOff() Id:5 ", "eApiLedTurnOffEmul() Id:5 ", "vornEapiLedTurnOff() LedId: 5 ",
          "vornEapiLedTurnOff() ERROR unsupport, with LedId: 5 ",
          "eApiLedTurnOffEmul() ret:" + kUnsupportedRet + " with Id:5 ",
          report('E', "EApiEmulLed", "EApiLedTurnOffEmul", "UNSUPPORTED",
                 "Unsupport feature of led")}},
    });
}

// Only the flag is checked in the API layer: 0 and 1 go on to the board-support function, and
// anything larger stops at once.
TEST(FamilyLed, SetSystemOccupied)
{
    std::vector<Case> cases;
    for (uint32_t flag : {2u, 0xFFFFFFFFu}) {
        // Signed in the trace, like the colour in TurnOn: 0xFFFFFFFF appears as -1.
        std::string v = std::to_string(static_cast<int>(flag));
        cases.push_back({"flag " + v, [=] { return VornLedSetSystemOccupied(2, flag); },
                         EAPI_STATUS_INVALID_PARAMETER,
                         {"vornLedSetSystemOccupied() Id:2, SystemOccupied:" + v,
                          apiError("VornLedSetSystemOccupied", "INVALID_PARAMETER",
                                   "invalid SystemOccupied parameter")}});
    }
    for (uint32_t flag : {0u, 1u}) {
        std::string v = std::to_string(flag);
        // The emulation and board-support traces end in a space and the API trace does not. The
        // lines are compared for equality, so these spaces have to stay.
        cases.push_back(
            {"flag " + v, [=] { return VornLedSetSystemOccupied(2, flag); }, EAPI_STATUS_UNSUPPORTED,
             {"vornLedSetSystemOccupied() Id:2, SystemOccupied:" + v,
              "eApiLedSetSystemOccupiedEmul() Id:2, SystemOccupied:" + v + " ",
              "vornEapiLedSetSystemOccupied() LedId: 2, SystemOccupied: " + v + " ",
              "vornEapiLedSetSystemOccupied() ERROR unsupport, with LedId: 2, SystemOccupied: " + v + " ",
              "eApiLedSetSystemOccupiedEmul() ret:" + kUnsupportedRet + " with Id:2 ",
              report('E', "EApiEmulLed", "EApiLedSetSystemOccupiedEmul", "UNSUPPORTED",
                     "Unsupport feature of led")}});
    }
    runCases(cases);
}

// The other tests build their report lines with reportLine(), so a wrong column width there could
// go unnoticed. These literals fix the layout independently: "EApiEmulSystemB" is
// EApiEmulSystemBoot cut to 15 characters.
TEST(FamilyLed, ReportLineLayout)
{
    // One line spelled out whole: the widths of the report columns.
    runCases({
        {"colour 3", [] { return VornLedTurnOn(1, 3); }, EAPI_STATUS_INVALID_PARAMETER,
         {"vornLedTurnOn() Id:1, Color:3",
          "E#### iotapi          VornLedTurnOn                  | T | P | INVALID_PARAMETER         | "
          "Unsupported Color"}},
        {"boot get", [] {
             // Starts at zero because the trace prints the values behind the pointers, and the
             // expected line is written with zeros.
             uint32_t v[6] = {};
             return VornSystemBootGet(2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
         },
         EAPI_STATUS_UNSUPPORTED,
         {"vornSystemBootGet() Id:2", "eApiSystemBootGetEmul() Id:2", "vornSystemBootGetSleep() ",
          "eApiSystemBootGetEmul() ret:0xfffffcff with Id:2, *pFrequency:0, *pDayofMonth:0, "
          "*pDayofWeek:0, *pHour:0, *pMinute:0, *pSecond:0",
          "E#### EApiEmulSystemB VornSystemBootGetEmul          | T | P | UNSUPPORTED               | "
          "Unsupport feature of system boot"}},
    });
}

namespace {

// The fields stand in the argument order of VornSystemBootSet(), so a row in braces reads like the
// call.
struct Schedule {
    uint32_t id, frequency, dayOfMonth, dayOfWeek, hour, minute, second;
};

// The tail that the traces of all three layers share. Six numbers of up to ten digits and their
// labels fit easily in the buffer.
std::string scheduleTrace(const Schedule &s)
{
    char buf[256];
    snprintf(buf, sizeof buf,
             "Frequency:%u, DayofMonth:%u, DayofWeek:%u, Hour:%u, Minute:%u, Second:%u",
             s.frequency, s.dayOfMonth, s.dayOfWeek, s.hour, s.minute, s.second);
    return buf;
}

// For schedules that the API layer refuses: the log holds only its trace and its report, which
// shows that no lower layer was called.
Case setCase(const std::string &name, Schedule s, uint32_t status, const std::string &text)
{
    std::string trace = "vornSystemBootSet() Id:" + std::to_string(s.id) + ", " + scheduleTrace(s);
    // Only two statuses are told apart. Anything but UNSUPPORTED is expected in the report as
    // INVALID_PARAMETER, so a row with a third status would need a change here.
    return {name,
            [=] {
                return VornSystemBootSet(s.id, s.frequency, s.dayOfMonth, s.dayOfWeek, s.hour,
                                         s.minute, s.second);
            },
            status,
            {trace, apiError("VornSystemBootSet",
                             status == EAPI_STATUS_UNSUPPORTED ? "UNSUPPORTED" : "INVALID_PARAMETER",
                             text)}};
}

// Indexed by the event id, so the order is fixed: 0 is BootUp and 3 is Restart. setPassCase() does
// not check the index, so its rows must use ids from 0 to 3.
const char *const kEventFns[] = {"BootUp", "Shutdown", "Sleep", "Restart"};

// A schedule that passes the checks, through the emulation layer to the
// board-support function of its event.
Case setPassCase(const std::string &name, Schedule s)
{
    // The same values must appear unchanged at each layer, so one string serves all three traces.
    std::string values = scheduleTrace(s);
    std::string id = std::to_string(s.id);
    // The status is UNSUPPORTED even for a good schedule. What tells it apart from a refused id is
    // the log, which here runs down to the function of the event.
    return {name,
            [=] {
                return VornSystemBootSet(s.id, s.frequency, s.dayOfMonth, s.dayOfWeek, s.hour,
                                         s.minute, s.second);
            },
            EAPI_STATUS_UNSUPPORTED,
            {"vornSystemBootSet() Id:" + id + ", " + values,
             "eApiSystemBootSetEmul() Id:" + id + ", " + values,
             std::string("vornSystemBootSet") + kEventFns[s.id] + "() " + values,
             "eApiSystemBootSetEmul() ret:" + kUnsupportedRet + " with Id:" + id + " ",
             report('E', "EApiEmulSystemBoot", "VornSystemBootSetEmul", "UNSUPPORTED",
                    "Unsupport feature of system boot")}};
}

}  // namespace

// The checks run in a fixed order: id, frequency, the day field that the frequency uses, hour,
// minute, second. The first one that fails decides the report.
TEST(FamilyLed, SystemBootSet)
{
    const uint32_t D = VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_DAILY;
    const uint32_t W = VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_WEEKLY;
    const uint32_t M = VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY;
    // Most refused rows carry later errors as well, to prove the order. "hour 24", for instance,
    // also has minute 60 and second 60, yet only the hour is reported. The rows at the end use the
    // outermost accepted values: days 1 and 31 of the month, day 6 of the week, and 23:59:59.
    runCases({
        setCase("id 4 before every other check", {4, 9, 0, 9, 24, 60, 60}, EAPI_STATUS_UNSUPPORTED,
                "Unsupported Id"),
        setCase("frequency 4", {0, 4, 0, 9, 24, 60, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported Frequency"),
        setCase("monthly, day 0", {1, M, 0, 9, 24, 60, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported DayofMonth"),
        setCase("monthly, day 32", {1, M, 32, 0, 0, 0, 0}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported DayofMonth"),
        setCase("weekly, day 7", {2, W, 0, 7, 24, 60, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported DayofWeek"),
        setCase("hour 24", {3, D, 0, 7, 24, 60, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported Hour"),
        setCase("minute 60", {3, D, 0, 7, 23, 60, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported Minute"),
        setCase("second 60", {3, D, 0, 7, 23, 59, 60}, EAPI_STATUS_INVALID_PARAMETER,
                "Unsupported Second"),
        // Day fields of another frequency are not checked.
        setPassCase("daily, days out of range", {0, D, 0, 7, 23, 59, 59}),
        setPassCase("weekly, day of month 0", {1, W, 0, 6, 0, 0, 0}),
        setPassCase("monthly, day of week 9", {2, M, 31, 9, 12, 30, 30}),
        setPassCase("disabled", {3, VORN_SYSTEM_BOOT_DISABLE_FREQUENCY, 0, 99, 0, 0, 0}),
        setPassCase("monthly, day 1", {3, M, 1, 0, 0, 0, 0}),
    });
}

namespace {

// VornSystemBootGet with six variables preset to 11..16; `nullFrom` makes
// that pointer and every later one NULL (6: none).
std::function<uint32_t()> getCall(uint32_t id, int nullFrom)
{
    // Captured by value because the call runs later. The variables are created anew on each call,
    // so no case sees the values of another.
    return [=] {
        uint32_t v[6] = {11, 12, 13, 14, 15, 16};
        uint32_t *p[6];
        // With nullFrom 2, the first two pointers are good and the other four are null. The report
        // must then name the third, which shows that the pointers are checked in argument order.
        for (int i = 0; i < 6; ++i)
            p[i] = i >= nullFrom ? nullptr : &v[i];
        uint32_t s = VornSystemBootGet(id, p[0], p[1], p[2], p[3], p[4], p[5]);
        // Checked for refused and unsupported calls alike: neither may write through any of the
        // pointers, not even the good ones before the first null.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(v[i], 11u + i) << "variable " << i;
        return s;
    };
}

}  // namespace

// Covers the three stages at which the call can end: the id check, the six pointer checks, and the
// getter of the event at the bottom.
TEST(FamilyLed, SystemBootGet)
{
    // nullFrom 0 makes all six pointers null, yet the report is about the id, so the id is checked
    // first.
    std::vector<Case> cases = {
        {"id 4 before the pointers", getCall(4, 0), EAPI_STATUS_UNSUPPORTED,
         {"vornSystemBootGet() Id:4", apiError("VornSystemBootGet", "UNSUPPORTED", "Unsupported Id")}},
    };
    // In the argument order of VornSystemBootGet(), because the index is also the nullFrom of the
    // case.
    const char *const names[] = {"pFrequency", "pDayofMonth", "pDayofWeek",
                                 "pHour",      "pMinute",     "pSecond"};
    // Pointer i and all later ones are null, and the expected report names only the first of them.
    for (int i = 0; i < 6; ++i)
        cases.push_back({std::string(names[i]) + " NULL", getCall(1, i), EAPI_STATUS_INVALID_PARAMETER,
                         {"vornSystemBootGet() Id:1",
                          apiError("VornSystemBootGet", "INVALID_PARAMETER",
                                   std::string("(") + names[i] + " == NULL)")}});
    // The restart getter's trace starts with a capital letter.
    const char *const getters[] = {"vornSystemBootGetBootUp", "vornSystemBootGetShutdown",
                                   "vornSystemBootGetSleep", "VornSystemBootGetRestart"};
    // The trace after the getter shows 11 to 16, the presets of getCall(), because the unsupported
    // getters leave the values as they were.
    for (uint32_t id = 0; id < 4; ++id) {
        std::string i = std::to_string(id);
        cases.push_back({"event " + i, getCall(id, 6), EAPI_STATUS_UNSUPPORTED,
                         {"vornSystemBootGet() Id:" + i, "eApiSystemBootGetEmul() Id:" + i,
                          std::string(getters[id]) + "() ",
                          "eApiSystemBootGetEmul() ret:" + kUnsupportedRet + " with Id:" + i +
                              ", *pFrequency:11, *pDayofMonth:12, *pDayofWeek:13, *pHour:14, "
                              "*pMinute:15, *pSecond:16",
                          report('E', "EApiEmulSystemBoot", "VornSystemBootGetEmul", "UNSUPPORTED",
                                 "Unsupport feature of system boot")}});
    }
    runCases(cases);
}

// One pointer of the two is enough to pass the check. After that the call answers UNSUPPORTED and,
// unlike the LED functions, logs nothing.
TEST(FamilyLed, StorageCap)
{
    auto cap = [](bool size, bool block) {
        return [=] {
            // Two different presets, so that a write to either output would be noticed.
            uint32_t s = 5, b = 6;
            uint32_t r = EApiStorageCap(EAPI_ID_STORAGE_STD, size ? &s : nullptr, block ? &b : nullptr);
            EXPECT_EQ(s, 5u);
            EXPECT_EQ(b, 6u);
            return r;
        };
    };
    runCases({
        {"no pointers", cap(false, false), EAPI_STATUS_INVALID_PARAMETER,
         {apiError("EApiStorageCap", "INVALID_PARAMETER",
                   "((pBlockLength==NULL)&&(pStorageSize==NULL))")}},
        {"block length only", cap(false, true), EAPI_STATUS_UNSUPPORTED, {}},
        {"storage size only", cap(true, false), EAPI_STATUS_UNSUPPORTED, {}},
        {"both", cap(true, true), EAPI_STATUS_UNSUPPORTED, {}},
    });
}

// The information line is written before any check, so it is expected in every row, including the
// one with a null buffer.
TEST(FamilyLed, StorageAreaRead)
{
    auto read = [](bool buffer, uint32_t bufLen, uint32_t byteCnt) {
        return [=] {
            // The rest of the array is zero, so the string comparison is well defined, and it
            // would show a write at the start of the buffer.
            char data[16] = "untouched";
            uint32_t r = EApiStorageAreaRead(1, 2, buffer ? data : nullptr, bufLen, byteCnt);
            EXPECT_STREQ(data, "untouched");
            return r;
        };
    };
    auto infoLine = [](uint32_t bufLen, uint32_t byteCnt) {
        return info("EApiStorageAreaRead", "Id=1, Offset=2, BufLen=" + std::to_string(bufLen) +
                                               ", ByteCnt=" + std::to_string(byteCnt));
    };
    const char *f = "EApiStorageAreaRead";
    // The order is buffer, count, length, then count against length. With length 4 and count 8 the
    // log reports MORE_DATA while the call returns UNSUPPORTED; with 8 and 8 there is no report,
    // so equal sizes are accepted.
    runCases({
        {"no buffer, count 0", read(false, 0, 0), EAPI_STATUS_INVALID_PARAMETER,
         {infoLine(0, 0), apiError(f, "INVALID_PARAMETER", "(pBuffer == NULL)")}},
        {"count 0, length 0", read(true, 0, 0), EAPI_STATUS_INVALID_PARAMETER,
         {infoLine(0, 0), apiError(f, "INVALID_PARAMETER", "(ByteCnt == 0)")}},
        {"length 0", read(true, 0, 8), EAPI_STATUS_INVALID_PARAMETER,
         {infoLine(0, 8), apiError(f, "INVALID_PARAMETER", "(BufLen == 0)")}},
        {"count over length", read(true, 4, 8), EAPI_STATUS_UNSUPPORTED,
         {infoLine(4, 8), apiError(f, "MORE_DATA", " pBuffer Overflow PreventedByteCnt>BufLen")}},
        {"count equal to length", read(true, 8, 8), EAPI_STATUS_UNSUPPORTED, {infoLine(8, 8)}},
    });
}

// A write takes no buffer length, so only the pointer and the count are checked, in that order. A
// call that passes leaves just the information line.
TEST(FamilyLed, StorageAreaWrite)
{
    auto write = [](bool buffer, uint32_t byteCnt) {
        return [=] {
            char data[4] = "abc";
            return EApiStorageAreaWrite(3, 4, buffer ? data : nullptr, byteCnt);
        };
    };
    auto infoLine = [](uint32_t byteCnt) {
        return info("EApiStorageAreaWrite", "Id=3, Offset=4, ByteCnt=" + std::to_string(byteCnt));
    };
    const char *f = "EApiStorageAreaWrite";
    runCases({
        {"no buffer, count 0", write(false, 0), EAPI_STATUS_INVALID_PARAMETER,
         {infoLine(0), apiError(f, "INVALID_PARAMETER", "(pBuffer == NULL)")}},
        {"count 0", write(true, 0), EAPI_STATUS_INVALID_PARAMETER,
         {infoLine(0), apiError(f, "INVALID_PARAMETER", "(ByteCnt == 0)")}},
        {"count 3", write(true, 3), EAPI_STATUS_UNSUPPORTED, {infoLine(3)}},
    });
}

TEST(FamilyLed, Backlight)
{
    // Both getters have the same signature, so the function to test is passed in. The preset of 77
    // must survive, whether or not its address was given to the call.
    auto getter = [](EApiStatus_t (*fn)(EApiId_t, uint32_t *), bool given) {
        return [=] {
            uint32_t v = 77;
            uint32_t r = fn(EAPI_ID_BACKLIGHT_1, given ? &v : nullptr);
            EXPECT_EQ(v, 77u);
            return r;
        };
    };
    std::vector<Case> cases = {
        {"enable, no pointer", getter(EApiVgaGetBacklightEnable, false), EAPI_STATUS_INVALID_PARAMETER,
         {apiError("EApiVgaGetBacklightEnable", "INVALID_PARAMETER", "(pEnable == NULL)")}},
        {"enable", getter(EApiVgaGetBacklightEnable, true), EAPI_STATUS_UNSUPPORTED, {}},
        {"brightness, no pointer", getter(EApiVgaGetBacklightBrightness, false),
         EAPI_STATUS_INVALID_PARAMETER,
         {apiError("EApiVgaGetBacklightBrightness", "INVALID_PARAMETER", "(pBright == NULL)")}},
        {"brightness", getter(EApiVgaGetBacklightBrightness, true), EAPI_STATUS_UNSUPPORTED, {}},
    };
    // The two named constants pass the check and end in UNSUPPORTED without a log line, unlike the
    // refused values below, which are reported.
    for (uint32_t enable : {EAPI_BACKLIGHT_SET_ON, EAPI_BACKLIGHT_SET_OFF})
        cases.push_back({"set enable " + std::to_string(enable),
                         [=] { return EApiVgaSetBacklightEnable(EAPI_ID_BACKLIGHT_2, enable); },
                         EAPI_STATUS_UNSUPPORTED, {}});
    // 1 is refused, so the argument must not be treated as a plain true or false. Callers have to
    // pass the named constants.
    for (uint32_t enable : {1u, 255u, 0xFFFFFFFEu})
        cases.push_back({"set enable " + std::to_string(enable),
                         [=] { return EApiVgaSetBacklightEnable(EAPI_ID_BACKLIGHT_2, enable); },
                         EAPI_STATUS_INVALID_PARAMETER,
                         {apiError("EApiVgaSetBacklightEnable", "INVALID_PARAMETER",
                                   "Enable Invalid Value")}});
    // Both ends of the accepted range, 0 and 255, and a value between them; 256 below is the first
    // one refused.
    for (uint32_t bright : {0u, 128u, 255u})
        cases.push_back({"set brightness " + std::to_string(bright),
                         [=] { return EApiVgaSetBacklightBrightness(EAPI_ID_BACKLIGHT_3, bright); },
                         EAPI_STATUS_UNSUPPORTED, {}});
    for (uint32_t bright : {256u, 0xFFFFFFFFu})
        cases.push_back({"set brightness " + std::to_string(bright),
                         [=] { return EApiVgaSetBacklightBrightness(EAPI_ID_BACKLIGHT_3, bright); },
                         EAPI_STATUS_INVALID_PARAMETER,
                         {apiError("EApiVgaSetBacklightBrightness", "INVALID_PARAMETER",
                                   "Brightness Invalid Value")}});
    runCases(cases);
}

// Checks statuses only, without the log. The board is changed while the library is uninitialised,
// so each round opens its session on the new board.
TEST(FamilyLed, NoModelGate)
{
    // The same answers on another board and on a board without a model.
    for (bool withModel : {true, false}) {
        SCOPED_TRACE(withModel ? "RV820B" : "no model");
        if (withModel)
            setModel("VORN RV820B");
        else
            removeModel();
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        uint32_t count = 20;
        // Success with a count of 0 here too: having no LEDs is an answer, not an error, even when
        // the board has no model.
        EXPECT_EQ(VornLedGetNumberofLeds(&count), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(VornLedTurnOff(1), EAPI_STATUS_UNSUPPORTED);
        // A one is in range for every field and 0 is a known event, so UNSUPPORTED cannot come
        // from the argument checks. The brightness of 1 below is chosen in the same way.
        EXPECT_EQ(VornSystemBootSet(0, 1, 1, 1, 1, 1, 1), EAPI_STATUS_UNSUPPORTED);
        EXPECT_EQ(EApiVgaSetBacklightBrightness(0, 1), EAPI_STATUS_UNSUPPORTED);
        ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    }
}
