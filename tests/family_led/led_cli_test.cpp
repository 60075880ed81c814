// The led and systemboot commands of vornapiapp on a simulated board:
// standard output, exit status and the tool log.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "board.h"

using namespace vorntest;

namespace {

// One command line with everything it must produce; runCli compares all three results exactly.
struct CliCase {
    std::vector<std::string> words;
    std::string out;  // standard output; "<P>" stands for the line prefix
    int status;
    std::vector<std::string> log;  // tool log lines of the handler, prefixes removed
};

// Standard output with every line prefix replaced by "<P>".
std::string maskPrefixes(const std::string &text)
{
    static const std::regex prefix(kPrefixRe);
    return std::regex_replace(text, prefix, "<P>");
}

// The tool log from the library initialisation to the uninitialisation.
std::vector<std::string> handlerLog(const std::string &prefix)
{
    std::vector<std::string> all = stripPrefixes(lines(readFile(kAppLog)));
    // Matches whole lines, so the prefix must be the handler's exact name, such as EapiLed. Lines
    // before the initialisation and after the uninitialisation are left out of the comparison.
    auto begin = std::find(all.begin(), all.end(), prefix + "() eApiLibInitialize return success");
    auto end = std::find(all.begin(), all.end(), prefix + "() eApiLibUnInitialize return success");
    if (begin == all.end() || end == all.end())
        return all;  // shows the whole log in the failure message
    // The + 1 keeps the uninitialisation line, which logOf also puts last.
    return {begin, end + 1};
}

// Runs each case as its own command. It returns void because ASSERT_TRUE needs that, and a failed
// assertion leaves only this function, not the calling test.
void runCli(const std::string &prefix, const std::vector<CliCase> &cases)
{
    ASSERT_TRUE(onBoard()) << "run this test with vornsim";
    for (const CliCase &c : cases) {
        std::string cmd;
        for (const auto &w : c.words)
            cmd += w + " ";
        SCOPED_TRACE(cmd);
        // Each case starts without a tool log; otherwise handlerLog would find the first lines of
        // an earlier command.
        removeFile(kAppLog);
        RunResult r = app(c.words);
        EXPECT_EQ(maskPrefixes(r.out), c.out);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(handlerLog(prefix), c.log);
        // None of these commands may leave a settings file behind, whether they succeed or fail.
        EXPECT_FALSE(exists(kSettingFile));
    }
}

// Log of a handler whose operation wrote `lines` and ended with `status`.
std::vector<std::string> logOf(const std::string &prefix, std::vector<std::string> lines,
                               int status)
{
    // Builds the frame that handlerLog cuts out. For EapiLed, the line "Number of Leds: 0" and
    // status 0 it gives four lines: initialisation, that line, "StatusCode:0" and
    // uninitialisation.
    std::vector<std::string> out{prefix + "() eApiLibInitialize return success"};
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back(prefix + "() StatusCode:" + std::to_string(status));
    out.push_back(prefix + "() eApiLibUnInitialize return success");
    return out;
}

// The log prints the status as a signed number, so 0xFFFFFCFF appears as -769 and 0xFFFFFEFF as
// -257. Both failures exit with 255, so only the text and this number tell them apart.
const int kUnsupported = static_cast<int>(0xFFFFFCFF);
const int kInvalid = static_cast<int>(0xFFFFFEFF);
// Standard output has an empty line after the status name; the tool log has the bare name only.
const char kUnsupportedOut[] = "<P>VORN_API_STATUS_UNSUPPORTED\n\n";
const char kInvalidOut[] = "<P>VORN_API_STATUS_INVALID_PARAMETER\n\n";

}  // namespace

TEST(FamilyLedCli, Led)
{
    const std::string L = "EapiLed";
    // In the turnon and setoccupied pairs only the last word differs: colour 2 and occupied value
    // 1 get as far as the unsupported answer, while 3 and 2 are rejected as invalid.
    runCli(L, {
        // No LEDs: an ERROR line, but the command succeeds.
        {{"led", "getcap"}, "ERROR, Number of Leds: 0\n", 0,
         logOf(L, {"ERROR, Number of Leds: 0"}, 0)},
        {{"led", "getnumberofleds"}, "Number of Leds: 0\n", 0, logOf(L, {"Number of Leds: 0"}, 0)},
        {{"led", "turnon", "1", "2"}, kUnsupportedOut, 255,
         logOf(L, {"VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)},
        {{"led", "turnon", "1", "3"}, kInvalidOut, 255,
         logOf(L, {"VORN_API_STATUS_INVALID_PARAMETER"}, kInvalid)},
        {{"led", "turnoff", "4"}, kUnsupportedOut, 255,
         logOf(L, {"VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)},
        {{"led", "setoccupied", "1", "1"}, kUnsupportedOut, 255,
         logOf(L, {"VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)},
        {{"led", "setoccupied", "1", "2"}, kInvalidOut, 255,
         logOf(L, {"VORN_API_STATUS_INVALID_PARAMETER"}, kInvalid)},
    });
}

TEST(FamilyLedCli, SystemBoot)
{
    const std::string S = "EapiSystemBoot";
    std::vector<CliCase> cases;
    // Indexed by event id, so the order must stay that of ids 0 to 3.
    const char *const events[] = {"BOOTUP", "SHUTDOWN", "SLEEP", "RESTART"};
    for (int id = 0; id < 4; ++id)
        cases.push_back({{"systemboot", "get", std::to_string(id)},
                         std::string("Id: ") + events[id] + "\n" + kUnsupportedOut, 255,
                         logOf(S, {std::string("Id: ") + events[id], "VORN_API_STATUS_UNSUPPORTED"},
                               kUnsupported)});
    // An unknown event: the "ERROR" name comes before the library's status.
    cases.push_back({{"systemboot", "get", "7"}, std::string("Id: ERROR\n") + kUnsupportedOut, 255,
                     logOf(S, {"Id: ERROR", "VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)});
    // After the id come frequency, day of month, day of week, hour, minute and second. A daily
    // schedule (1) does not mind day of week 7 and reaches the unsupported answer.
    cases.push_back({{"systemboot", "set", "0", "1", "0", "7", "23", "59", "59"}, kUnsupportedOut,
                     255, logOf(S, {"VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)});
    // The same day of week 7 is invalid once the frequency is weekly (2).
    cases.push_back({{"systemboot", "set", "1", "2", "0", "7", "23", "59", "59"}, kInvalidOut, 255,
                     logOf(S, {"VORN_API_STATUS_INVALID_PARAMETER"}, kInvalid)});
    // Event 4 with that invalid weekly schedule still gives unsupported, so the unknown event
    // decides before the schedule does.
    cases.push_back({{"systemboot", "set", "4", "2", "0", "7", "23", "59", "59"}, kUnsupportedOut,
                     255, logOf(S, {"VORN_API_STATUS_UNSUPPORTED"}, kUnsupported)});
    runCli(S, cases);
}

TEST(FamilyLedCli, CommandsWriteTheLibraryLog)
{
    ASSERT_TRUE(onBoard()) << "run this test with vornsim";
    RunResult r = app({"systemboot", "get", "3"});
    EXPECT_EQ(r.status, 255);
    std::vector<std::string> log = stripPrefixes(lines(readFile(kLibLog)));
    // The comparison covers the whole line, so the trailing space counts.
    EXPECT_NE(std::find(log.begin(), log.end(), "VornSystemBootGetRestart() "), log.end());
    // The status is the same value as kUnsupported, here in hex, and the six outputs are logged as
    // 0 after the failed read.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "eApiSystemBootGetEmul() ret:0xfffffcff with Id:3, *pFrequency:0, "
                        "*pDayofMonth:0, *pDayofWeek:0, *pHour:0, *pMinute:0, *pSecond:0"),
              log.end());
}
