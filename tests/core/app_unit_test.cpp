// The tool's status names.
#include <gtest/gtest.h>

#include <regex>

#include "AppLog.h"

namespace {

// Checks the text that parseErrorCode prints for a status code. The function writes to standard
// output, so printed() captures that, strips the line prefix and returns the bare name for the
// table below to compare. Output of another shape comes back whole behind "unexpected output: ",
// so the failed comparison shows it.
std::string printed(uint32_t code)
{
    testing::internal::CaptureStdout();
    parseErrorCode(code);
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // "<prefix><name>\n" followed by the "\n" of LOGFILE_STDOUT.
    static const std::regex re(R"(^\[\d+\]\[\d+\]\[\d+:\d+\] ([^\n]*)\n\n$)");
    std::smatch m;
    return std::regex_match(out, m, re) ? std::string(m[1]) : "unexpected output: " + out;
}

TEST(ParseErrorCode, EveryStatusAndTheFallback)
{
    // The last three rows have no name and take the numeric fallback, 0 among them. It prints at
    // least two hex digits, so 0 becomes 0x00, and longer codes are not cut.
    struct Case {
        uint32_t code;
        const char *text;
    } cases[] = {
        {0xFFFFFFFF, "VORN_API_STATUS_NOT_INITIALIZED"},
        {0xFFFFFFFE, "VORN_API_STATUS_INITIALIZED"},
        {0xFFFFFFFD, "VORN_API_STATUS_ALLOC_ERROR"},
        {0xFFFFFFFC, "VORN_API_STATUS_DRIVER_TIMEOUT"},
        {0xFFFFFFFB, "VORN_API_STATUS_DEVICE_NOT_READY"},
        {0xFFFFFEFF, "VORN_API_STATUS_INVALID_PARAMETER"},
        {0xFFFFFEFE, "VORN_API_STATUS_INVALID_BLOCK_ALIGNMENT"},
        {0xFFFFFEFD, "VORN_API_STATUS_INVALID_BLOCK_LENGTH"},
        {0xFFFFFEFC, "VORN_API_STATUS_INVALID_DIRECTION"},
        {0xFFFFFEFB, "VORN_API_STATUS_INVALID_BITMASK"},
        {0xFFFFFEFA, "VORN_API_STATUS_RUNNING"},
        {0xFFFFFCFF, "VORN_API_STATUS_UNSUPPORTED"},
        {0xFFFFFBFF, "VORN_API_STATUS_NOT_FOUND"},
        {0xFFFFFBFE, "VORN_API_STATUS_TIMEOUT"},
        {0xFFFFFBFD, "VORN_API_STATUS_BUSY_COLLISION"},
        {0xFFFFFAFF, "VORN_API_STATUS_READ_ERROR"},
        {0xFFFFFAFE, "VORN_API_STATUS_WRITE_ERROR"},
        {0xFFFFF9FF, "VORN_API_STATUS_MORE_DATA"},
        {0xFFAFFFFF, "VORN_API_STATUS_INVALID_PERMISSION_ACCESS"},
        {0xFFFFF0FF, "VORN_API_STATUS_ERROR"},
        {0x12, "Error Code: 0x12"},
        {0, "Error Code: 0x00"},
        {0x12345678, "Error Code: 0x12345678"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(printed(c.code), c.text) << std::hex << c.code;
}

}  // namespace
