// The systemboot commands: get, set.
#include <stdlib.h>

#include "Commands.h"

// Reads or writes one boot schedule, chosen by the id in word 4, inside the library session that
// runCommand opens and closes. The get path fetches six fields into locals and prints them through
// parseSystemBoot, which turns frequency and weekday into names. The set path passes seven words
// straight to the library with no range check here.
extern "C" void parseSystemBoot(uint32_t Frequency, uint32_t DayofMonth, uint32_t DayofWeek,
                                uint32_t Hour, uint32_t Minute, uint32_t Second);

namespace {

// Name of a value, or "ERROR" outside the table.
template <size_t N>
const char *nameOf(const char *const (&names)[N], uint32_t value)
{
    // value is unsigned, so one comparison covers both ends: an id typed as -1 becomes 4294967295
    // and prints "ERROR", while 2 in kEventNames prints "SLEEP".
    return value < N ? names[value] : "ERROR";
}

constexpr const char *kEventNames[] = {"BOOTUP", "SHUTDOWN", "SLEEP", "RESTART"};
constexpr const char *kFrequencyNames[] = {"DISABLE", "DAILY", "WEEKLY", "MONTHLY"};
constexpr const char *kDayNames[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                     "THURSDAY", "FRIDAY", "SATURDAY"};

uint32_t word(char **argv, int n) { return static_cast<uint32_t>(atoi(argv[n - 1])); }

uint32_t getSchedule(char **argv)
{
    uint32_t id = word(argv, 4);
    uint32_t frequency = 0, dayOfMonth = 0, dayOfWeek = 0, hour = 0, minute = 0, second = 0;
    uint32_t status =
        VornSystemBootGet(id, &frequency, &dayOfMonth, &dayOfWeek, &hour, &minute, &second);
    // The id line is printed even when the call failed; only the schedule fields depend on the
    // status.
    resultLine("Id: %s\n", nameOf(kEventNames, id));
    if (!failed(status))
        parseSystemBoot(frequency, dayOfMonth, dayOfWeek, hour, minute, second);
    return status;
}

uint32_t setSchedule(char **argv)
{
    // Words 4 to 10 are id, frequency, day of month, day of week, hour, minute and second, in the
    // order of the library's parameters.
    return passOrError(VornSystemBootSet(word(argv, 4), word(argv, 5), word(argv, 6), word(argv, 7),
                                         word(argv, 8), word(argv, 9), word(argv, 10)));
}

}  // namespace

extern "C" void parseSystemBoot(uint32_t Frequency, uint32_t DayofMonth, uint32_t DayofWeek,
                                uint32_t Hour, uint32_t Minute, uint32_t Second)
{
    resultLine("Frequency:%s, DayofMonth:%d, DayofWeek:%s, Hour:%d, Minute:%d, Second:%d\n",
               nameOf(kFrequencyNames, Frequency), static_cast<int>(DayofMonth),
               nameOf(kDayNames, DayofWeek), static_cast<int>(Hour), static_cast<int>(Minute),
               static_cast<int>(Second));
}

int systemBootGet(int, char **argv)
{
    return runCommand("EapiSystemBoot", [&](bool &) -> uint32_t { return getSchedule(argv); });
}

int systemBootSet(int, char **argv)
{
    return runCommand("EapiSystemBoot", [&](bool &) -> uint32_t { return setSchedule(argv); });
}
