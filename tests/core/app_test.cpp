// vornapiapp: validation, help, board commands, exit status and log files.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <regex>

#include "board.h"

using namespace vorntest;

namespace {

// Runs the tool with chosen words and checks its exit status, its exact output and the files it
// leaves behind. The fixture and the tests share three files on the simulated board: the library
// log, the tool log and the setting file. SetUp deletes all three before each test, so a file
// found later comes from that test. Most checks go through prefixedLine, which takes off the
// varying line prefix and compares the rest exactly.
class App : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fatal check comes first: outside the simulated board SetUp ends here, before the
        // host's own files of the same names could be deleted.
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        removeFile(kLibLog);
        removeFile(kAppLog);
        removeFile(kSettingFile);
    }
};

// Standard output of a LOGFILE_STDOUT message: prefix, message, "\n".
::testing::AssertionResult prefixedLine(const std::string &out, const std::string &message)
{
    // The match results point into `out`, so they are only usable while the caller's string lives.
    std::smatch m;
    // In this regex dialect "[^]*" also matches newlines, which "." would not, so a message of
    // several lines lands whole in group 1. That numbering holds only while kPrefixRe has no
    // capturing group of its own.
    static const std::regex re(std::string("^") + kPrefixRe + "([^]*)$");
    if (!std::regex_match(out, m, re))
        return ::testing::AssertionFailure() << "no line prefix in: " << out;
    // The caller gives the message with its own newline, if it has one, and the newline of the log
    // macro is added here. An entry "ERROR on argc:1\n" therefore stands for output that ends in
    // two newlines.
    if (m[1] != message + "\n")
        return ::testing::AssertionFailure() << "message: [" << m[1] << "] wanted [" << message << "\\n]";
    return ::testing::AssertionSuccess();
}

TEST_F(App, ValidationFailures)
{
    // The number in an argc message counts the program name too: no words give 1, and "systemboot
    // set" with six values gives 9. Messages about argv repeat the refused word instead, which may
    // be empty, as in the i2c case. A byte count of "zz" is reported as 0, just like a literal
    // "0".
    struct Case {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{}, "ERROR on argc:1\n"},
        {{"nosuch"}, "Unknown arg:nosuch\n"},
        {{"getstring"}, "ERROR on argc with getstring:2\n"},
        {{"getvalue"}, "ERROR on argc with getvalue:2\n"},
        {{"setvalue", "1"}, "ERROR on argc with setvalue:3\n"},
        {{"led"}, "ERROR on argc with led:2\n"},
        {{"led", "turnon", "1"}, "ERROR on argc with turnon:4\n"},
        {{"led", "setoccupied", "1"}, "ERROR on argc with setoccupied:4\n"},
        {{"led", "turnoff"}, "ERROR on argc with turnoff:3\n"},
        {{"led", "blink"}, "ERROR on argv with led:blink\n"},
        {{"systemboot", "get"}, "ERROR on argc with get:3\n"},
        {{"systemboot", "set", "1", "2", "3", "4", "5", "6"}, "ERROR on argc with set:9\n"},
        {{"systemboot", "x"}, "ERROR on argv with systemboot:x\n"},
        {{"watchdog"}, "ERROR on argc with watchdog:2\n"},
        {{"watchdog", "start", "1", "2", "3"}, "ERROR on argc with watchdog start:6\n"},
        {{"watchdog", "stop"}, "ERROR on argv with watchdog:stop\n"},
        {{"vcprtc", "set", "2024"}, "ERROR on argc with set:4\n"},
        {{"vcprtc", "now"}, "ERROR on argv with vcprtc:now\n"},
        {{"vcppowermgmt", "setlbpthreshold"}, "ERROR on argc with setlbpthreshold:3\n"},
        {{"vcppowermgmt", "seteventdelay", "1"}, "ERROR on argc with seteventdelay:4\n"},
        {{"vcppowermgmt", "geteventdelay"}, "ERROR on argc with geteventdelay:3\n"},
        {{"vcppowermgmt", "x"}, "ERROR on argv with vcppowermgmt:x\n"},
        {{"vcpwakeup", "enable"}, "ERROR on argc with enable:3\n"},
        {{"vcpwakeup", "disable"}, "ERROR on argc with disable:3\n"},
        {{"vcpwakeup", "x"}, "ERROR on argv with vcpwakeup:x\n"},
        {{"vcpcomport", "init", "1"}, "ERROR on argc with init:4\n"},
        {{"vcpcomport", "read", "1"}, "ERROR on argc with read:4\n"},
        {{"vcpcomport", "write", "1", "2"}, "ERROR on argc with write:5\n"},
        {{"vcpcomport", "write", "1", "2", "0"}, "ERROR on argc with write ByteCnt:0\n"},
        {{"vcpcomport", "write", "1", "2", "zz"}, "ERROR on argc with write ByteCnt:0\n"},
        {{"vcpcomport", "x"}, "ERROR on argv with vcpcomport:x\n"},
        {{"vcpsensor", "setoffset", "1", "2"}, "ERROR on argc with setoffset:5\n"},
        {{"vcpsensor", "setalarmthreshold", "2g"}, "ERROR on argc with setalarmthreshold:4\n"},
        {{"vcpsensor", "setalarmthreshold", "3g", "1"}, "ERROR on argc with setalarmthreshold:3g\n"},
        {{"vcpsensor", "enablealarm"}, "ERROR on argc with enablealarm:3\n"},
        {{"vcpsensor", "enablealarm", "zyx"}, "ERROR on argc with enablealarm:zyx\n"},
        {{"vcpsensor", "setresolution", "32g"}, "ERROR on argc with setresolution:32g\n"},
        {{"vcpsensor", "x"}, "ERROR on argv with vcpsensor:x\n"},
        {{"i2c", "getbuscap"}, "ERROR on argc with getbuscap:3\n"},
        {{"i2c", "probedevice", "1"}, "ERROR on argc with probedevice:4\n"},
        {{"i2c", "readtransfer", "1", "2", "3"}, "ERROR on argc with readtransfer:6\n"},
        {{"i2c", "writetransfer", "1", "2", "3", "4"}, "ERROR on argc with writetransfer:7\n"},
        {{"i2c", "writereadraw", "1", "2", "3", "4"}, "ERROR on argc with writereadraw:7\n"},
        {{"i2c", "readraw", "1", "2"}, "ERROR on argc with readraw:5\n"},
        {{"i2c", "writeraw", "1", "2", "3"}, "ERROR on argc with writeraw:6\n"},
        {{"i2c", ""}, "ERROR on argv with i2c:\n"},
        {{"cm"}, "ERROR on argc with cm:2\n"},
        {{"cm", "getstatus"}, "ERROR on argc with getstatus:3\n"},
        {{"cm", "setapn"}, "ERROR on argc with setapn:3\n"},
        {{"cm", "switchsim", "0"}, "ERROR on argc with switchsim:4\n"},
        {{"cm", "switchcarrier", "0", "1"}, "ERROR on argc with switchcarrier:5\n"},
        {{"cm", "dance"}, "ERROR on argv with cm:dance\n"},
        {{"gpio", "getcap"}, "ERROR on argc with getcap:3\n"},
        {{"gpio", "getlevel", "1"}, "ERROR on argc with getlevel:4\n"},
        {{"gpio", "setdirection", "1", "2"}, "ERROR on argc with setdirection:5\n"},
        {{"gpio", "x"}, "ERROR on argv with gpio:x\n"},
    };
    for (const Case &c : cases) {
        RunResult r = app(c.words);
        // The label for failure messages uses at most two words; the size checks keep it from
        // reading words that the shorter cases do not have.
        std::string what = c.words.empty() ? "(none)" : c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : "");
        EXPECT_EQ(r.status, 255) << what;
        EXPECT_TRUE(prefixedLine(r.out, c.message)) << what;
        // Refused words must leave no trace: neither log nor the setting file may exist
        // afterwards. Nothing is deleted between cases, so a file left by one case also fails the
        // cases after it.
        EXPECT_FALSE(exists(kAppLog)) << what;
        EXPECT_FALSE(exists(kLibLog)) << what;
        EXPECT_FALSE(exists(kSettingFile)) << what;
    }
}

TEST_F(App, OddNumbersAndLongWordsDoNotCrash)
{
    // 100000 digits overflow any integer type, yet stay below the 128 KiB that Linux allows for
    // one argument, so the program still starts.
    std::string longWord(100000, '9');
    for (const auto &words : std::vector<std::vector<std::string>>{
             {"getvalue", longWord}, {"getstring", "-99999999999999999999"}, {"setvalue", "", ""},
             {"getvalue", "0x7fffffffffffffffff"}, {longWord}, {"vcpcomport", "write", "1", "2", longWord},
             {"vcpsensor", "setresolution", longWord}}) {
        RunResult r = app(words);
        // A status of -1 means the program did not exit normally. 139 is 128 + 11, the usual way
        // for a launcher in between to report a child that died of SIGSEGV.
        EXPECT_GE(r.status, 0);
        EXPECT_NE(r.status, 139);
    }
}

TEST_F(App, NegativeNumbersReachTheCommand)
{
    // The word starts with a dash but must be taken as an id, not as an option: the answer is the
    // library's status, not a message about the arguments.
    RunResult r = app({"getstring", "-1"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(prefixedLine(r.out, "VORN_API_STATUS_UNSUPPORTED\n"));
    EXPECT_EQ(r.err, "");
}

TEST_F(App, BoardCommands)
{
    writeFile("/proc/boardinfo", "RV820B-X\n");
    // "getstring 1" ends in two newlines because the first is part of the line read from
    // /proc/boardinfo and the second is added on printing. The two setvalue rows differ only in
    // the value: 0 is refused as a parameter, while 3000 gets as far as the id and is unsupported.
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out;  // exact standard output; "PREFIXED:" marks one LOGFILE_STDOUT line
    } cases[] = {
        {{"getstring", "0"}, 0, "Vornel Computer Inc.\n"},
        {{"getstring", "1"}, 0, "RV820B-X\n\n"},
        {{"getstring", "3"}, 255, "PREFIXED:VORN_API_STATUS_UNSUPPORTED\n"},
        {{"getvalue", "0"}, 0, "Spec. Version: 1.0.0\n"},
        {{"getvalue", "3"}, 0, "Board PNPID: VRN\n"},
        {{"getvalue", "65537"}, 0, "Board Lib. Version: 1.0.0\n"},
        {{"getvalue", "131072"}, 255, "PREFIXED:VORN_API_STATUS_UNSUPPORTED\n"},
        {{"setvalue", "139264", "0"}, 255, "PREFIXED:VORN_API_STATUS_INVALID_PARAMETER\n"},
        {{"setvalue", "139264", "3000"}, 255, "PREFIXED:VORN_API_STATUS_UNSUPPORTED\n"},
    };
    for (const Case &c : cases) {
        // The file is put there before each run, so its absence afterwards shows that the command
        // deleted it, not merely that it never made one.
        writeFile(kSettingFile, "existed before");
        RunResult r = app(c.words);
        EXPECT_EQ(r.status, c.status) << c.words[0] << " " << c.words[1];
        // rfind with position 0 tests only the start of the string; the marker is 9 characters
        // long, hence substr(9).
        if (c.out.rfind("PREFIXED:", 0) == 0)
            EXPECT_TRUE(prefixedLine(r.out, c.out.substr(9))) << c.words[1];
        else
            EXPECT_EQ(r.out, c.out) << c.words[1];
        EXPECT_FALSE(exists(kSettingFile)) << c.words[1];
    }
}

TEST_F(App, ToolLogOfACommand)
{
    RunResult r = app({"getvalue", "131072"});
    ASSERT_EQ(r.status, 255);
    std::vector<std::string> log = lines(readFile(kAppLog));
    // -769 is the status 0xFFFFFCFF read as a signed number, the same code that the line above it
    // gives by name.
    std::vector<std::string> want = {
        "The version of vornapiapp is 1.0.0 ",
        "eapiGetValue() eApiLibInitialize return success",
        "VORN_API_STATUS_UNSUPPORTED",
        "eapiGetValue() StatusCode:-769",
        "eapiGetValue() eApiLibUnInitialize return success",
        "DisableLog() ",
        "DisableLog() delete file success",
    };
    // This has to be fatal, since the loop below indexes the log by the positions of the wanted
    // list.
    ASSERT_EQ(log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(std::regex_match(log[i], std::regex(std::string("^") + kPrefixRe + ".*$")));
    EXPECT_EQ(stripPrefixes(log), want);
    struct stat st;
    ASSERT_EQ(stat(kAppLog, &st), 0);
    // The mode must be exactly 0666. A file created under the common umask 022 would end up as
    // 0644 and fail here.
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    // The library log was written while the command ran.
    EXPECT_NE(readFile(kLibLog).find("Unsupported Value ID"), std::string::npos);
}

TEST_F(App, ToolLogThatCannotBeOpenedDoesNotStopTheCommand)
{
    // Binding the folder onto itself makes it a mount of its own, which can then be made read-only
    // without touching the rest of the file system. It takes two calls because the first bind
    // ignores the read-only flag.
    ASSERT_EQ(mount("/var/log", "/var/log", nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(nullptr, "/var/log", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
    RunResult r = app({"getvalue", "0"});
    // Undone before the results are checked, so that a fatal check below cannot leave the folder
    // read-only for later tests.
    umount("/var/log");
    EXPECT_EQ(r.status, 0);
    const std::string message = "Cannot create log file in /var/log/vornapiapp.log; errno:30\n";
    const std::string result = "Spec. Version: 1.0.0\n";
    // Guards the unsigned subtractions below, which would wrap around if the output were shorter
    // than the result. It also demands that something was printed ahead of the result: the message
    // with errno 30, which is EROFS on Linux.
    ASSERT_GT(r.out.size(), result.size());
    EXPECT_EQ(r.out.substr(r.out.size() - result.size()), result);
    EXPECT_TRUE(prefixedLine(r.out.substr(0, r.out.size() - result.size()), message)) << r.out;
    EXPECT_FALSE(exists(kAppLog));
}

}  // namespace
