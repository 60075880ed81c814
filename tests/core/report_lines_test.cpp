// Log line layouts, status names and base names, checked byte for byte on
// the library objects with the log stream pointed at a temporary file.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "DbgChk.h"

namespace {

// Checks the exact text of the logging functions by pointing the global OutputStream at a
// temporary file and reading back what they wrote. The line prefix varies from run to run, so it
// is matched by this pattern, while the rest of a line is compared as literal text with only the
// ids left open. The status name and base name lookups that feed those lines are tested directly,
// without a stream. With OutputStream null, the same writers must produce nothing and return 0.
const std::string kPrefix = R"(\[(\d+)\]\[(\d+)\]\[\d+:\d+\] )";

class LogCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
        OutputStream = file_;
    }
    void TearDown() override
    {
        // The global is cleared before the file is closed, so it never points at a closed stream.
        OutputStream = nullptr;
        std::fclose(file_);
    }
    // Returns everything written so far. The flush and rewind come first because the file is
    // shared with the writers, and reading leaves the position at the end.
    std::string text()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
            out.append(buf, n);
        return out;
    }
    FILE *file_ = nullptr;
};

// Puts a backslash before each regex special character, so expected text can be matched literally:
// "(pValue" becomes "\(pValue". In the replacement, $& stands for the matched character.
std::string escape(const std::string &s)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(s, special, R"(\$&)");
}

TEST(StatusNames, LookupCoversTheTableAndRefusesOthers)
{
    struct Case {
        EApiStatus_t status;
        const char *name;
    } cases[] = {
        {EAPI_STATUS_SUCCESS, "SUCCESS"},
        {EAPI_STATUS_NOT_INITIALIZED, "NOT_INITIALIZED"},
        {EAPI_STATUS_INITIALIZED, "INITIALIZED"},
        {EAPI_STATUS_ALLOC_ERROR, "ALLOC_ERROR"},
        {EAPI_STATUS_DRIVER_TIMEOUT, "DRIVER_TIMEOUT"},
        {EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER"},
        {EAPI_STATUS_INVALID_BLOCK_ALIGNMENT, "INVALID_BLOCK_ALIGNMENT"},
        {EAPI_STATUS_INVALID_BLOCK_LENGTH, "INVALID_BLOCK_LENGTH"},
        {EAPI_STATUS_INVALID_DIRECTION, "INVALID_DIRECTION"},
        {EAPI_STATUS_INVALID_BITMASK, "INVALID_BITMASK"},
        {EAPI_STATUS_RUNNING, "RUNNING"},
        {EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED"},
        {EAPI_STATUS_NOT_FOUND, "NOT_FOUND"},
        {EAPI_STATUS_TIMEOUT, "TIMEOUT"},
        {EAPI_STATUS_BUSY_COLLISION, "BUSY_COLLISION"},
        {EAPI_STATUS_READ_ERROR, "READ_ERROR"},
        {EAPI_STATUS_WRITE_ERROR, "WRITE_ERROR"},
        {EAPI_STATUS_MORE_DATA, "MORE_DATA"},
        {EAPI_STATUS_ERROR, "ERROR"},
    };
    for (const Case &c : cases) {
        // A non-null start value proves that the call really stores a result, including the null
        // it must store for a status without a name.
        const char *name = "stale";
        EXPECT_EQ(EApiGetErrorStringA(&name, c.status), EAPI_STATUS_SUCCESS) << c.name;
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, c.name);
    }
    for (EApiStatus_t unnamed : {0xFFAFFFFFu, 0xFFFFFFFBu, 0x12u}) {
        const char *name = "stale";
        EXPECT_EQ(EApiGetErrorStringA(&name, unnamed), EAPI_STATUS_ERROR);
        EXPECT_EQ(name, nullptr);
    }
}

// Slash and backslash count equally and the last of either wins. A trailing separator gives an
// empty string, and a name without one comes back whole.
TEST(BaseName, AfterTheLastSeparatorOfEitherKind)
{
    EXPECT_STREQ(GetLastOccurance("lib/lib/EApiEmulBoardInfo"), "EApiEmulBoardInfo");
    EXPECT_STREQ(GetLastOccurance("a\\b/c\\d.cpp"), "d.cpp");
    EXPECT_STREQ(GetLastOccurance("a/b\\c/d"), "d");
    EXPECT_STREQ(GetLastOccurance("lib/iotapi/"), "");
    EXPECT_STREQ(GetLastOccurance("plain"), "plain");
    const char *path = "x/y";
    // Since nothing is copied, the result is usable only as long as the string passed in.
    EXPECT_EQ(GetLastOccurance(path), path + 2);  // points into the same string
}

TEST_F(LogCapture, TraceLineIsPrefixAndMessage)
{
    LOGFILE("eApiBoardGetValue() Id:%d\n", 3);
    std::smatch m;
    // The match results hold iterators into this string, so it must be a named variable that
    // outlives them.
    std::string t = text();
    ASSERT_TRUE(std::regex_match(t, m, std::regex(kPrefix + R"(eApiBoardGetValue\(\) Id:3\n)")))
        << t;
    // The first number in the prefix is the process id.
    EXPECT_EQ(std::stoul(m[1]), static_cast<unsigned long>(getpid()));
}

struct ReportCase {
    char type;
    const char *file;
    const char *func;
    unsigned line;
    EApiStatus_t status;
    const char *text;
    std::string expectedAfterPrefix;  // with TID and PID standing for the ids
};

TEST_F(LogCapture, ReportLineColumns)
{
    // A status without a name is printed in hex after 15 fixed spaces. 0xffafffff fills the
    // 25-column field exactly, while 0x12 ends at column 19 and its bar moves left.
    const std::string pad15 = "               ";
    // The rows cover the column limits. Line numbers are padded to four digits but may grow to
    // five, as 12345 does. The base name is padded and cut to 15 characters, so EApiEmulBoardInfo
    // loses its last two. Function names are padded to 30 but never cut, so the 40-character one
    // pushes the later columns right.
    ReportCase cases[] = {
        {'E', "lib/iotapi", "EApiBoardGetValue", 7, EAPI_STATUS_INVALID_PARAMETER, "(pValue == NULL)",
         "E0007 iotapi          EApiBoardGetValue              | TID | PID | INVALID_PARAMETER         | (pValue == NULL)\n"},
        {'L', "lib/lib/EApiEmulBoardInfo", "EApiBoardGetValueEmul", 12345, EAPI_STATUS_SUCCESS, "",
         "L12345 EApiEmulBoardIn EApiBoardGetValueEmul          | TID | PID | SUCCESS                   | \n"},
        {'E', "lib/lib/EApiEmulLed", "EApiSomeVeryLongFunctionNameBeyondThirty", 1234, 0xFFAFFFFF, "x",
         "E1234 EApiEmulLed     EApiSomeVeryLongFunctionNameBeyondThirty | TID | PID | " + pad15 + "0xffafffff | x\n"},
        {'E', "f", "g", 1, 0x12, "t", "E0001 f               g                              | TID | PID | " + pad15 + "0x12 | t\n"},
    };
    for (const ReportCase &c : cases) {
        // Truncating does not move the file position. Without the rewind, the next line would be
        // written at the old offset, behind a gap of zero bytes.
        std::rewind(file_);
        ASSERT_EQ(ftruncate(fileno(file_), 0), 0);
        int n = siFormattedMessage_SC(c.type, c.file, c.func, c.line, c.status, "%s\n", c.text);
        std::string t = text();
        // The return value counts the whole line, prefix included.
        EXPECT_EQ(n, static_cast<int>(t.size()));
        // Escaping comes before the placeholders are replaced; the other way round, the digit
        // pattern put in for TID would itself be escaped and match nothing.
        std::string re = escape(c.expectedAfterPrefix);
        re = std::regex_replace(re, std::regex("TID"), R"((\d+))");
        re = std::regex_replace(re, std::regex("PID"), std::to_string(getpid()));
        EXPECT_TRUE(std::regex_match(t, std::regex(kPrefix + re))) << t;
    }
}

// This writer takes its second value as ready text, here "Info", padded to the same 25 columns as
// a status name but placed straight after the function.
TEST_F(LogCapture, SecondValueReportHasNoIdColumns)
{
    siFormattedMessage_M2('L', "lib/iotapi", "EApiStorageCap", 42, "Info", "Id:%d\n", 1);
    std::string t = text();
    EXPECT_TRUE(std::regex_match(
        t, std::regex(kPrefix + escape("L0042 iotapi          EApiStorageCap                 | "
                                       "Info                      | Id:1\n"))))
        << t;
}

TEST_F(LogCapture, OverlongLinesAreCutNotOverrun)
{
    std::string huge(40000, 'x');
    LOGFILE("%s\n", huge.c_str());
    std::string t = text();
    // The limit covers prefix and message together. The last byte is an 'x', so a cut line also
    // loses its newline.
    EXPECT_EQ(t.size(), 16383u);
    EXPECT_EQ(t.back(), 'x');
    std::rewind(file_);
    ASSERT_EQ(ftruncate(fileno(file_), 0), 0);
    int n = siFormattedMessage_SC('E', "f", "g", 1, 0, "%s\n", huge.c_str());
    // The count returned is what was written after the cut, not the length the full text would
    // have had.
    EXPECT_EQ(n, 16383);
    EXPECT_EQ(text().size(), 16383u);
}

TEST(LoggingOff, WritersDoNothing)
{
    // A null stream is the off switch for logging. The test sets it itself, so it does not depend
    // on what ran before.
    OutputStream = nullptr;
    EXPECT_EQ(siFormattedMessage_SC('E', "f", "g", 1, 0, "%s\n", "x"), 0);
    EXPECT_EQ(siFormattedMessage_M2('L', "f", "g", 1, "Info", "%s\n", "x"), 0);
    EXPECT_EQ(LOGFILE("x\n"), 0);
    DebugMsg("x\n");  // must not crash
}

}  // namespace
