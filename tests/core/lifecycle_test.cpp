// Library lifecycle and the library log, on a simulated board.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include <vornapi/vornapi.h>

#include "board.h"

using namespace vorntest;

namespace {

// Drives the library through initialise and uninitialise on a simulated board and checks both the
// returned statuses and the log file left behind. Tests that examine the log set up the model and
// logging before the first initialise call, then make their calls and compare the lines read back.
// Initialisation state belongs to the whole process, so the fixture uninitialises after each test
// to give the next one a clean start. A fatal failure in SetUp skips the test body, so nothing in
// it runs off the board.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(onBoard()) << "run this test with vornsim"; }
    void TearDown() override { EApiLibUnInitialize(); }
};

const std::vector<std::string> kBanner = {"#", "# Embedded API EApi", "# Version 1.0",
                                          "# Lib Version 1.0.0", "#"};
// The trailing space after "Exit" is part of the expected line, since the comparison is exact.
const std::vector<std::string> kExitBanner = {"#", "# Embedded API EApi", "# Exit ", "#"};

TEST_F(Lifecycle, RepeatedAndOutOfOrderCalls)
{
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_NOT_INITIALIZED);  // before any initialise
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_INITIALIZED);
    uint32_t v = 0;
    EXPECT_EQ(EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &v), EAPI_STATUS_SUCCESS);  // still initialised
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);  // and again
}

// Id 0 and the null pointers would be bad arguments by themselves, so NOT_INITIALIZED here shows
// that the state check comes ahead of the parameter checks.
TEST_F(Lifecycle, CallsBeforeInitialiseAreRefusedFirst)
{
    uint32_t len = 4;
    EXPECT_EQ(EApiBoardGetValue(0, nullptr), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiBoardGetStringA(0, nullptr, &len), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(VornBoardSetValue(1, 0), EAPI_STATUS_NOT_INITIALIZED);
}

TEST_F(Lifecycle, LogHoldsBannerModelReportsAndExitBanner)
{
    setModel("VORN RV820B");
    enableLibraryLog();
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    // The refused second call is deliberate: it puts an error report in the middle of the log,
    // which log[8] must match.
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_INITIALIZED);
    ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);

    std::vector<std::string> log = libLogLines();
    std::vector<std::string> expect = kBanner;
    expect.push_back("ModelName: VORN RV820B");
    // Six opening lines, four call lines and four exit lines make 14. Stopping here on a shorter
    // log keeps the fixed indexes below in range.
    ASSERT_GE(log.size(), expect.size() + 4 + kExitBanner.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6), expect);
    std::string pid = std::to_string(getpid());
    // regex_match must cover the whole line, so the pattern ends in the space that follows the
    // last bar when a report has no message text. The second id column has to be this process's
    // own pid.
    EXPECT_TRUE(std::regex_match(log[6], std::regex(std::string(kPrefixRe) +
        R"(L\d{4} iotapi          EApiLibInitialize              \| \d+ \| )" + pid +
        R"( \| SUCCESS                   \| )")))
        << log[6];
    EXPECT_TRUE(std::regex_match(log[7], std::regex(std::string(kPrefixRe) + R"(eApiLibInitialize\(\) )")))
        << log[7];
    EXPECT_TRUE(std::regex_match(log[8], std::regex(std::string(kPrefixRe) +
        R"(E\d{4} iotapi          EApiLibInitialize              \| \d+ \| \d+ \| INITIALIZED               \| Library Already Initialized)")))
        << log[8];
    EXPECT_TRUE(std::regex_match(log[9], std::regex(std::string(kPrefixRe) + R"(eApiLibUnInitialize\(\) )")))
        << log[9];
    // Running to log.end() also proves that nothing follows the exit banner.
    EXPECT_EQ(std::vector<std::string>(log.begin() + 10, log.end()), kExitBanner);
}

// The model text is logged as it stands, so its own newline plus the one ending the log line leave
// an empty line at index 6.
TEST_F(Lifecycle, NewlineInModelAddsAnEmptyLine)
{
    setModel("VORN RV820B\n");
    enableLibraryLog();
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    // The log is read while the library is still initialised, so these lines must reach the file
    // without waiting for the uninitialise call.
    std::vector<std::string> log = libLogLines();
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(log[5], "ModelName: VORN RV820B");
    EXPECT_EQ(log[6], "");
}

TEST_F(Lifecycle, NoDeviceTreeModelNoModelLine)
{
    removeModel();
    enableLibraryLog();
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    std::vector<std::string> log = libLogLines();
    ASSERT_GE(log.size(), 6u);
    // Only the five banner lines have a fixed place here; the loop then checks that no later line
    // mentions a model either.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), kBanner);
    for (const auto &line : log)
        EXPECT_EQ(line.find("ModelName"), std::string::npos) << line;
}

TEST_F(Lifecycle, ModelPipeThatCannotStartStillWritesTheModelLine)
{
    setModel("VORN RV820B");
    enableLibraryLog();
    // In a child with room for the log stream and the model-file test but
    // not for a pipe: the model cannot be read through the shell.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Descriptors inherited from the test runner would use up the small limit set next, so
        // everything above stderr is closed first.
        close_range(3, ~0U, 0);
        // A limit of 5 allows descriptors 0 to 4. With 0 to 2 taken, two are free: the open log
        // stream holds one, and the single one left is too few for a pipe, which needs two.
        struct rlimit lim = {5, 5};
        setrlimit(RLIMIT_NOFILE, &lim);
        EApiLibInitialize();
        EApiLibUnInitialize();
        // _exit keeps the child from running the test framework's exit handlers or flushing stdio
        // buffers copied from the parent. The child makes no assertions; the parent judges it by
        // the log.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // This fails if a signal killed the child, so a crash on the failed pipe is caught here.
    ASSERT_TRUE(WIFEXITED(status));
    std::vector<std::string> log = libLogLines();
    std::vector<std::string> expect = kBanner;
    expect.push_back("ERROR on fModel:NULL");
    expect.push_back("ModelName: ");
    ASSERT_GE(log.size(), expect.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + expect.size()), expect);
}

TEST_F(Lifecycle, NoSettingFileNoLog)
{
    removeFile(kSettingFile);
    removeFile(kLibLog);
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    uint32_t v;
    // Gives the library a call it could log, so that the missing file covers ordinary calls as
    // well as the lifecycle ones.
    EApiBoardGetValue(5, &v);
    ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    EXPECT_FALSE(exists(kLibLog));
}

TEST_F(Lifecycle, SettingFileCountsOnlyAtInitialisation)
{
    removeFile(kSettingFile);
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    writeFile(kSettingFile, "");  // too late for this initialisation
    uint32_t v;
    EApiBoardGetValue(3, &v);
    EXPECT_FALSE(exists(kLibLog));
}

// Checks both sides of the size limit: a log of 2499999 bytes is kept and appended to, while one
// of 2500000 bytes is emptied before the new banner is written.
TEST_F(Lifecycle, LogSizeRule)
{
    struct Case {
        size_t size;
        bool emptied;
    } cases[] = {{2499999, false}, {2500000, true}};
    for (const Case &c : cases) {
        writeFile(kSettingFile, "");
        writeFile(kLibLog, std::string(c.size, 'x'));
        // Starts from a narrow mode so that the 0666 seen at the end must have been set during the
        // library cycle, for a kept log as well as an emptied one.
        chmod(kLibLog, 0600);
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
        std::string log = readFile(kLibLog);
        if (c.emptied) {
            // rfind with position 0 can match only at the start, so this is a prefix test that
            // finds no leftover 'x' before the banner.
            EXPECT_EQ(log.rfind("#\n# Embedded API EApi\n", 0), 0u) << c.size;
        } else {
            EXPECT_GT(log.size(), c.size);
            EXPECT_EQ(log.substr(0, c.size), std::string(c.size, 'x'));
            EXPECT_EQ(log.substr(c.size, 2), "#\n");
        }
        struct stat st;
        ASSERT_EQ(stat(kLibLog, &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666u);
    }
}

TEST_F(Lifecycle, UnwritableLogFolderPrintsMessageAndStillInitialises)
{
    writeFile(kSettingFile, "");
    removeFile(kLibLog);
    // Linux applies the read-only flag to a bind mount through a remount, so the folder is first
    // bound onto itself and then remounted. Both steps need the privilege to mount.
    ASSERT_EQ(mount("/var/log", "/var/log", nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(nullptr, "/var/log", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
    testing::internal::CaptureStdout();
    EApiStatus_t status = EApiLibInitialize();
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // Unmounted before the checks, so a failed expectation cannot leave the folder read-only for
    // later tests.
    umount("/var/log");
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    // 30 is EROFS on Linux, the error for opening a file to write on a read-only mount.
    EXPECT_EQ(out, "Cannot create log file in /var/log/vornapi.log; errno:30\n");
    uint32_t v = 0;
    EXPECT_EQ(EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &v), EAPI_STATUS_SUCCESS);
}

}  // namespace
