// Board strings and values through all three layers, on a simulated board.
#include <gtest/gtest.h>

#include <cstring>

#include <vornapi/vornapi.h>

#include "board.h"

using namespace vorntest;

namespace {

// Calls the library's board functions directly and checks status, returned data and, in the last
// two tests, the lines written to the library log. SetUp gives each test the same two files under
// /proc, which the name and revision strings are read from. Starting the library is left to the
// test, because some first change those files or switch the log on. TearDown closes the library
// whatever the outcome.
class BoardInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(onBoard()) << "run this test with vornsim";
        // The second line is there to show that only the first one ends up in the board name.
        writeFile("/proc/boardinfo", "RV820B-X\nsecond line\n");
        writeFile("/proc/boardver", "A2\n");
    }
    // A failed ASSERT in a helper leaves only the helper, so the test goes on and its own checks
    // fail as well.
    void init() { ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS); }
    void TearDown() override { EApiLibUnInitialize(); }
};

TEST_F(BoardInfo, ManufacturerCopyRule)
{
    init();
    // The text has 20 characters, so 21 bytes are needed with the terminator. A null buffer with
    // length 0 asks for that size and gets MORE_DATA.
    const std::string text = "Vornel Computer Inc.";
    uint32_t len = 0;
    EXPECT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_MANUFACTURER_STR, nullptr, &len), EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(len, text.size() + 1);

    char buf[64];
    std::memset(buf, '#', sizeof buf);
    len = text.size() + 1;
    EXPECT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_MANUFACTURER_STR, buf, &len), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::string(buf), text);
    EXPECT_EQ(len, text.size() + 1);

    std::memset(buf, '#', sizeof buf);
    // One byte too few: 19 characters and the terminator fill buf[0] to buf[19], and the length
    // comes back as the 21 bytes needed, not as the bytes written.
    len = text.size();
    EXPECT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_MANUFACTURER_STR, buf, &len), EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(std::string(buf), text.substr(0, text.size() - 1));
    EXPECT_EQ(len, text.size() + 1);
    EXPECT_EQ(buf[text.size()], '#');  // nothing past the given size
}

TEST_F(BoardInfo, NameAndRevisionFromProc)
{
    init();
    char buf[128];
    uint32_t len = sizeof buf;
    ASSERT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_NAME_STR, buf, &len), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::string(buf), "RV820B-X\n");  // the first line, newline kept
    // Eight characters, the kept newline and the terminator.
    EXPECT_EQ(len, 10u);

    char rev2[128], rev5[128];
    uint32_t len2 = sizeof rev2, len5 = sizeof rev5;
    ASSERT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_REVISION_STR, rev2, &len2), EAPI_STATUS_SUCCESS);
    ASSERT_EQ(EApiBoardGetStringA(EAPI_ID_BOARD_HW_REVISION_STR, rev5, &len5), EAPI_STATUS_SUCCESS);
    EXPECT_STREQ(rev2, "A2\n");
    EXPECT_STREQ(rev5, rev2);
    EXPECT_EQ(len2, len5);
}

TEST_F(BoardInfo, UnsupportedAndFailingStringsLeaveTheCallerAlone)
{
    writeFile("/proc/boardver", "");  // empty first line
    removeFile("/proc/boardinfo");
    init();
    // Two kinds of failure give the same answer here: ids without a string, and ids 1, 2 and 5,
    // whose source file is now missing or empty. In both, the length and the buffer must stay as
    // the caller set them.
    for (EApiId_t id : {3u, 4u, 6u, 7u, 1u, 2u, 5u, 0x100u}) {
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        uint32_t len = sizeof buf;
        EXPECT_EQ(EApiBoardGetStringA(id, buf, &len), EAPI_STATUS_UNSUPPORTED) << id;
        EXPECT_EQ(len, sizeof buf) << id;
        EXPECT_EQ(buf[0], '#') << id;
    }
}

TEST_F(BoardInfo, StringArgumentChecks)
{
    init();
    // With a length other than 0 a null buffer is an error, unlike the size query in
    // ManufacturerCopyRule.
    uint32_t len = 8;
    EXPECT_EQ(EApiBoardGetStringA(0, nullptr, &len), EAPI_STATUS_INVALID_PARAMETER);
    char buf[8];
    EXPECT_EQ(EApiBoardGetStringA(0, buf, nullptr), EAPI_STATUS_INVALID_PARAMETER);
}

TEST_F(BoardInfo, EveryValueId)
{
    init();
    struct Case {
        EApiId_t id;
        EApiStatus_t status;
        uint32_t value;  // expected on success
    } cases[] = {
        {0, EAPI_STATUS_SUCCESS, 0x01000000},
        {1, EAPI_STATUS_UNSUPPORTED, 0},
        {2, EAPI_STATUS_UNSUPPORTED, 0},
        {3, EAPI_STATUS_SUCCESS, 0x4E5A},
        {4, EAPI_STATUS_UNSUPPORTED, 0},
        {5, EAPI_STATUS_UNSUPPORTED, 0},
        {0x10000, EAPI_STATUS_UNSUPPORTED, 0},
        {0x10001, EAPI_STATUS_SUCCESS, 0x01000000},
        {0x20000, EAPI_STATUS_UNSUPPORTED, 0},
        {0x20001, EAPI_STATUS_UNSUPPORTED, 0},
        {0x20002, EAPI_STATUS_UNSUPPORTED, 0},
        {0x21004, EAPI_STATUS_UNSUPPORTED, 0},
        {0x21008, EAPI_STATUS_UNSUPPORTED, 0},
        {0x2100C, EAPI_STATUS_UNSUPPORTED, 0},
        {0x21010, EAPI_STATUS_UNSUPPORTED, 0},
        {0x21014, EAPI_STATUS_UNSUPPORTED, 0},
        {0x21018, EAPI_STATUS_UNSUPPORTED, 0},
        {0x2101C, EAPI_STATUS_UNSUPPORTED, 0},
        {0x22000, EAPI_STATUS_UNSUPPORTED, 0},
        {0x22001, EAPI_STATUS_UNSUPPORTED, 0},
        {0xA1000, EAPI_STATUS_UNSUPPORTED, 0},
        {0xA1001, EAPI_STATUS_UNSUPPORTED, 0},
        {0xA3000, EAPI_STATUS_UNSUPPORTED, 0},
    };
    for (const Case &c : cases) {
        // The marker value shows whether the call wrote to the result: on any status but success
        // it must still be there.
        uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(EApiBoardGetValue(c.id, &value), c.status) << std::hex << c.id;
        EXPECT_EQ(value, c.status == EAPI_STATUS_SUCCESS ? c.value : 0xDEADBEEF) << std::hex << c.id;
    }
    // Id 3 succeeds in the table above, so the error can only come from the null pointer.
    EXPECT_EQ(EApiBoardGetValue(3, nullptr), EAPI_STATUS_INVALID_PARAMETER);
}

TEST_F(BoardInfo, SetValue)
{
    // Value 0 is refused even for an unknown id; each call with another value gets as far as the
    // id and ends as unsupported.
    init();
    EXPECT_EQ(VornBoardSetValue(0x12345, 0), EAPI_STATUS_INVALID_PARAMETER);  // value checked before the id
    EXPECT_EQ(VornBoardSetValue(EAPI_ID_HWMON_FAN_CPU, 3000), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(VornBoardSetValue(EAPI_ID_HWMON_FAN_SYSTEM, 3000), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(VornBoardSetValue(1, 5), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(VornBoardSetValue(5, 5), EAPI_STATUS_UNSUPPORTED);
}

// The trace and report lines of the calls, normalised.
std::vector<std::string> callLog()
{
    std::vector<std::string> out;
    bool started = false;
    for (const std::string &line : normaliseLines(libLogLines())) {
        // Everything up to the last line that names this call is dropped. The comparison is
        // case-sensitive, so "eApiLibUnInitialize" does not match and is filtered below.
        if (line.find("EApiLibInitialize") != std::string::npos) {
            started = true;
            continue;
        }
        if (!started || line.rfind("eApiLibUnInitialize", 0) == 0)
            continue;
        // Tested only once the start was seen, so a bare "#" earlier in the log does not end the
        // search.
        if (line == "#")
            break;
        out.push_back(line);
    }
    return out;
}

TEST_F(BoardInfo, TracesAndReportsOfAValueCall)
{
    // Switched on before init(), so that the log holds the start line which callLog() looks for.
    enableLibraryLog();
    init();
    uint32_t v;
    EApiBoardGetValue(0x20000, &v);
    EApiBoardGetValue(5, &v);
    VornBoardSetValue(1, 7);
    EApiLibUnInitialize();
    std::vector<std::string> got = callLog();
    // Ids 131072 and 5 return the same status, and only the log tells them apart: the first is
    // known but unsupported, the second unrecognised and reported without a trace from the lower
    // layer. The value 3733 appears in the trace although the call fails.
    std::vector<std::string> want = {
        "eApiBoardGetValue() Id:131072",
        "eApiBoardGetValueEmul() Id:131072",
        "vornInfoGetHwmonCpuTemp()",
        "eApiBoardGetValueEmul() ret:0xfffffcff with Id:131072, value:3733",
        "E#### EApiEmulBoardIn EApiBoardGetValueEmul          | T | P | UNSUPPORTED               | Unsupported Value ID",
        "eApiBoardGetValue() Id:5",
        "E#### EApiEmulBoardIn EApiBoardGetValueEmul          | T | P | UNSUPPORTED               | Unrecognised Value ID",
        "vornBoardSetValue() Id:1, Value:7",
        "eApiBoardSetValueEmul() Id:1, Value:7",
        "eApiBoardSetValueEmul() ret: 0xfffffcff with Id:1, Value:7",
        "E#### EApiEmulBoardIn EApiBoardSetValueEmul          | T | P | UNSUPPORTED               | Unsupported Value ID",
    };
    EXPECT_EQ(got, want);
}

TEST_F(BoardInfo, TracesOfAStringCall)
{
    enableLibraryLog();
    init();
    // Four bytes hold "Vor" and the terminator. The trace shows the lower layer fetching the whole
    // text into 512 bytes first, then cutting it to the caller's size while reporting the full 21.
    char buf[4];
    uint32_t len = sizeof buf;
    EApiBoardGetStringA(0, buf, &len);
    EApiLibUnInitialize();
    std::vector<std::string> got = callLog();
    std::vector<std::string> want = {
        "eApiBoardGetStringA() Id:0, *pBufLen:4",
        "eApiBoardGetStringAEmul() Id:0, len:512",
        "vornInfoGetBoardManufacturerStr() *pBufLen:512",
        "eApiBoardGetStringAEmul() ret:0x00 with Id:0, vornFunc str:Vornel Computer Inc., len:21, strlen(str):20",
        "eApiBoardGetStringAEmul() StringLookup[0].StringPtr:Vornel Computer Inc., strlen(StringLookup[0].StringPtr):20",
        "eApiBoardGetStringAEmul() BufLenSav:4, *pBufLen:21, strlen(pBuffer):3, pBuffer:Vor",
        "E#### EApiEmulBoardIn EApiBoardGetStringAEmul        | T | P | MORE_DATA                 | pBuffer Overrun Prevented",
    };
    EXPECT_EQ(got, want);
}

}  // namespace
