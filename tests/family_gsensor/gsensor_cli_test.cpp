// The vcpsensor commands of the real vornapiapp on a simulated RV820B:
// exact standard output, exit status and the tool log's result lines.
#include <gtest/gtest.h>

#include "gsensor_fixture.h"

using namespace vorntest;
using namespace gstest;

namespace {

// One command line with the exact output and exit status it must give; the status defaults to 0,
// so a step that leaves it out expects success.
struct Step {
    std::vector<std::string> words;  // after "vcpsensor"
    std::string out;
    int status = 0;
};

// Runs the steps in order on one simulated board whose state carries over, so a step may depend on
// what an earlier one set. The ASSERT here ends only this helper, not the test that called it.
void runSteps(const std::vector<Step> &steps)
{
    ASSERT_TRUE(onBoard());
    for (const Step &s : steps) {
        std::vector<std::string> words = {"vcpsensor"};
        words.insert(words.end(), s.words.begin(), s.words.end());
        // The trace shows just the last word: a failing "setoffset 100 -50 25" is labelled "25".
        SCOPED_TRACE(words.back());
        RunResult r = app(words);
        EXPECT_EQ(r.out, s.out);
        EXPECT_EQ(r.status, s.status);
        EXPECT_FALSE(exists(kSettingFile));
    }
}

// A status name as parseErrorCode prints it: prefix, name, empty line.
const std::regex kErrorLine(std::string("^") + kPrefixRe + "VORN_API_STATUS_ERROR\n\n$");

}  // namespace

// An offset is added to later samples, axis by axis: x 2 + 100 = 102, y -4 - 50 = -54, z 1009 + 25
// = 1034. The message about the missing file on the first read goes with a successful exit.
TEST(GsensorCli, SamplesAndOffsets)
{
    runSteps({
        // The first sample creates the calibration file from the EEPROM.
        {{"read"}, "ERROR on Gsensor_get_calibration_data_from_file; fOpen fail\nx: 2\ny: -4\nz: 1009\n"},
        {{"getoffset"}, "x: 0\ny: 0\nz: 0\n"},
        {{"setoffset", "100", "-50", "25"}, "PASS\n"},
        {{"getoffset"}, "x: 100\ny: -50\nz: 25\n"},
        {{"read"}, "x: 102\ny: -54\nz: 1034\n"},
    });
    // Setting the offset rewrites the second line and leaves the first as the first sample made
    // it.
    EXPECT_EQ(readFile(kCalFile), "2;-4;9\n100;-50;25");
    // Result lines reach the tool log with its prefix.
    std::vector<std::string> log = stripPrefixes(lines(readFile(kAppLog)));
    EXPECT_TRUE(hasLine(log, "x: 102"));
    EXPECT_TRUE(hasLine(log, "eApiVcpGSensor() StatusCode:0"));
}

TEST(GsensorCli, SwitchingAndState)
{
    runSteps({
        {{"available"}, "1\n"},
        {{"getstatus"}, "1\n"},
        {{"disable"}, "PASS\n"},
        {{"getstatus"}, "0\n"},
        {{"enable"}, "PASS\n"},
        {{"getstatus"}, "1\n"},
    });
    // A wrong chip identity is an answer, "0" with exit status 0, not an error. The knob stays set
    // for the rest of this test.
    ASSERT_TRUE(simSet("accel.fault.chipid", "0x00"));
    runSteps({{{"available"}, "0\n"}});

    // Switched off, a sample is refused.
    writeFile(kCalFile, "0;0;0\n0;0;0");
    runSteps({{{"disable"}, "PASS\n"}});
    // The calibration file written above keeps the missing-file message out of the output, which
    // kErrorLine has to match as a whole.
    RunResult r = app({"vcpsensor", "read"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_match(r.out, kErrorLine)) << r.out;
}

TEST(GsensorCli, RangeThresholdAndAlarm)
{
    // Changing the range keeps the stored threshold count but changes its weight: 500 mg at 2G is
    // about 64 steps of 7.81 mg, and the same count reads as 1000 at 4G. A negative threshold is
    // accepted and reads back as 0.
    runSteps({
        {{"getresolution"}, "2G\n"},
        {{"getalarmthreshold"}, "1500, 2G\n"},  // reset threshold 0xC0 at 7.81 mg
        {{"setalarmthreshold", "2g", "500"}, "PASS\n"},
        {{"getalarmthreshold"}, "500, 2G\n"},
        {{"setresolution", "4g"}, "PASS\n"},
        {{"getresolution"}, "4G\n"},
        {{"getalarmthreshold"}, "1000, 4G\n"},
        {{"setresolution", "8g"}, "PASS\n"},
        {{"getresolution"}, "8G\n"},
        {{"setresolution", "16g"}, "PASS\n"},
        {{"getresolution"}, "16G\n"},
        {{"setalarmthreshold", "16g", "-5"}, "PASS\n"},
        {{"getalarmthreshold"}, "0, 16G\n"},
        {{"getalarm"}, "DISABLE\n"},
    });
    const std::pair<const char *, const char *> axes[] = {
        {"x", "ENABLE_X"},     {"y", "ENABLE_Y"},     {"z", "ENABLE_Z"},      {"xy", "ENABLE_X_Y"},
        {"xz", "ENABLE_X_Z"}, {"yz", "ENABLE_Y_Z"}, {"xyz", "ENABLE_X_Y_Z"},
    };
    // Each enable replaces the previous axes instead of adding to them: "y" straight after "x"
    // gives ENABLE_Y, not ENABLE_X_Y.
    for (auto [word, name] : axes)
        runSteps({{{"enablealarm", word}, "PASS\n"}, {{"getalarm"}, std::string(name) + "\n"}});
    runSteps({{{"disablealarm"}, "PASS\n"}, {{"getalarm"}, "DISABLE\n"}});
    // Looks in the sensor itself, so the check does not rest on getalarm alone.
    EXPECT_EQ(accelRegs().at(0x17), 0x00);

    // An unrecognised range code in the sensor: an error, not a name.
    setAccelRegs({{0x0F, 0x07}});
    RunResult r = app({"vcpsensor", "getresolution"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_match(r.out, kErrorLine)) << r.out;
}

TEST(GsensorCli, FailuresAndOtherBoards)
{
    // No calibration file yet: the offset cannot be read.
    RunResult r = app({"vcpsensor", "getoffset"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_match(r.out, std::regex("ERROR on fOpen gSENCAL\n" + std::string(kPrefixRe) +
                                                   "VORN_API_STATUS_ERROR\n\n")))
        << r.out;

    // Words refused before anything runs.
    r = app({"vcpsensor", "setresolution", "3g"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_match(r.out, std::regex(std::string(kPrefixRe) +
                                                   "ERROR on argc with setresolution:3g\n\n")))
        << r.out;

    setModel("VORN RG640C");
    // The arguments are well formed, so a refusal comes from the board model and not from the word
    // checks.
    const std::vector<std::vector<std::string>> commands = {
        {"read"},          {"getoffset"},         {"setoffset", "1", "2", "3"},
        {"enable"},        {"disable"},           {"getresolution"},
        {"setresolution", "2g"}, {"setalarmthreshold", "2g", "100"}, {"getalarmthreshold"},
        {"enablealarm", "x"}, {"disablealarm"},    {"getalarm"},
        {"available"},     {"getstatus"},
    };
    // Copied by value because the program word is inserted in front, which moves the command name
    // to words[1].
    for (std::vector<std::string> words : commands) {
        words.insert(words.begin(), "vcpsensor");
        SCOPED_TRACE(words[1]);
        r = app(words);
        EXPECT_EQ(r.status, 255);
        EXPECT_TRUE(std::regex_match(r.out, std::regex(std::string("^") + kPrefixRe +
                                                       "VORN_API_STATUS_UNSUPPORTED\n\n$")))
            << r.out;
    }
    // Covers the whole test: neither the refused words nor the unsupported commands sent the MCU a
    // request, and none of them created the calibration file.
    EXPECT_EQ(lastRequest(), "");
    EXPECT_FALSE(exists(kCalFile));
}
