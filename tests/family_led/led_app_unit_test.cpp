// parseSystemBoot: the printed boot-schedule entry, names of every
// frequency and day and "ERROR" outside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Declared by hand with C linkage, so the name and parameter list must match the definition.
extern "C" void parseSystemBoot(uint32_t Frequency, uint32_t DayofMonth, uint32_t DayofWeek,
                                uint32_t Hour, uint32_t Minute, uint32_t Second);

namespace {

// Turns one call's standard output into a string; the capture must start before the call, and
// fetching the text ends it.
std::string printed(uint32_t f, uint32_t dm, uint32_t dw, uint32_t h, uint32_t m, uint32_t s)
{
    testing::internal::CaptureStdout();
    parseSystemBoot(f, dm, dw, h, m, s);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(ParseSystemBoot, Names)
{
    const char *const frequencies[] = {"DISABLE", "DAILY", "WEEKLY", "MONTHLY", "ERROR", "ERROR"};
    // Paired with the names by index: 4 is the first value past MONTHLY and 0xFFFFFFFF the largest
    // a uint32_t holds.
    const uint32_t frequencyValues[] = {0, 1, 2, 3, 4, 0xFFFFFFFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(printed(frequencyValues[i], 31, 0, 23, 59, 58),
                  std::string("Frequency:") + frequencies[i] +
                      ", DayofMonth:31, DayofWeek:SUNDAY, Hour:23, Minute:59, Second:58\n");

    const char *const days[] = {"SUNDAY",   "MONDAY", "TUESDAY",  "WEDNESDAY",
                                "THURSDAY", "FRIDAY", "SATURDAY", "ERROR"};
    // Runs one past SATURDAY, so 7 must print ERROR.
    for (uint32_t d = 0; d < 8; ++d)
        EXPECT_EQ(printed(2, 0, d, 1, 2, 3),
                  std::string("Frequency:WEEKLY, DayofMonth:0, DayofWeek:") + days[d] +
                      ", Hour:1, Minute:2, Second:3\n");
}
