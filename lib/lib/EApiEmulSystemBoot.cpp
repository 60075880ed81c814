// Emulation layer of the boot schedule: dispatch by event to its
// board-support pair and map the status.
#include "EApiEmulSystemBoot.h"

#include <iterator>

#include "Pattern.h"
#include "VornEApiSystemBoot.h"

namespace {

// Sets and reads the boot schedule through two functions that pick their board-support call from a
// table, with the event id as the index. An id beyond the table is reported and refused before any
// call is made; otherwise the chosen function runs and its status goes through one shared mapping.
// The schedule fields themselves are passed on unchecked.
constexpr const char kSrc[] = "lib/lib/EApiEmulSystemBoot";
constexpr const char kUnsupported[] = "Unsupport feature of system boot";

// Other failures become EAPI_STATUS_ERROR without a report.
constexpr vorn::EmulRow kRows[] = {
    {EAPI_STATUS_UNSUPPORTED, kUnsupported},
    {EAPI_STATUS_INVALID_PARAMETER, "Invalid para. of system boot"},
};
constexpr vorn::EmulMapping kMapping{kRows, vorn::kEmulSilentError};

using SetFn = VornSystemBootStatus_t (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                         uint32_t);
using GetFn = VornSystemBootStatus_t (*)(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                         uint32_t *, uint32_t *);

// Indexed by event: boot-up, shutdown, sleep, restart.
constexpr SetFn kSetters[] = {VornSystemBootSetBootUp, VornSystemBootSetShutdown,
                              VornSystemBootSetSleep, VornSystemBootSetRestart};
// Must keep the order of kSetters, or a schedule would be written for one event and read back for
// another.
constexpr GetFn kGetters[] = {VornSystemBootGetBootUp, VornSystemBootGetShutdown,
                              VornSystemBootGetSleep, VornSystemBootGetRestart};
// Ties the table length to the last event id, so a missing or extra entry stops the build. It
// checks the count only, not the order.
static_assert(std::size(kSetters) == VORN_ID_SYSTEM_BOOT_RESTART + 1);
static_assert(std::size(kGetters) == VORN_ID_SYSTEM_BOOT_RESTART + 1);

}  // namespace

// The two functions trace under the names eApiSystemBootSetEmul and
// eApiSystemBootGetEmul, not their own, so those are written out.
extern "C" {

EApiStatus_t VornSystemBootSetEmul(uint32_t Id, uint32_t Frequency, uint32_t DayofMonth,
                                   uint32_t DayofWeek, uint32_t Hour, uint32_t Minute,
                                   uint32_t Second)
{
    // Logged ahead of the id check, so refused ids appear in the log too.
    LOGFILE("eApiSystemBootSetEmul() Id:%d, Frequency:%d, DayofMonth:%d, DayofWeek:%d, "
            "Hour:%d, Minute:%d, Second:%d\n",
            Id, Frequency, DayofMonth, DayofWeek, Hour, Minute, Second);
    // Id is unsigned, so one upper bound is enough: 3 selects restart, 4 is refused, and a
    // negative number converted to uint32_t is refused as well.
    if (Id >= std::size(kSetters)) {
        // No board-support status exists yet to map, so the report is made directly, with the text
        // that kRows uses for the same status.
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, kUnsupported);
        return EAPI_STATUS_UNSUPPORTED;
    }
    // For example, Id 1 calls VornSystemBootSetShutdown.
    VornSystemBootStatus_t ret = kSetters[Id](Frequency, DayofMonth, DayofWeek, Hour, Minute,
                                              Second);
    LOGFILE("eApiSystemBootSetEmul() ret:0x%02x with Id:%d \n", ret, Id);
    return EMUL_MAP_WITH(kMapping, kSrc, ret);
}

EApiStatus_t VornSystemBootGetEmul(uint32_t Id, uint32_t *pFrequency, uint32_t *pDayofMonth,
                                   uint32_t *pDayofWeek, uint32_t *pHour, uint32_t *pMinute,
                                   uint32_t *pSecond)
{
    LOGFILE("eApiSystemBootGetEmul() Id:%d\n", Id);
    if (Id >= std::size(kGetters)) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, kUnsupported);
        return EAPI_STATUS_UNSUPPORTED;
    }
    VornSystemBootStatus_t ret = kGetters[Id](pFrequency, pDayofMonth, pDayofWeek, pHour,
                                              pMinute, pSecond);
    // All six outputs are read here even if the call failed, so the caller must supply every
    // pointer, including those for fields it does not need.
    LOGFILE("eApiSystemBootGetEmul() ret:0x%02x with Id:%d, *pFrequency:%d, *pDayofMonth:%d, "
            "*pDayofWeek:%d, *pHour:%d, *pMinute:%d, *pSecond:%d\n",
            ret, Id, *pFrequency, *pDayofMonth, *pDayofWeek, *pHour, *pMinute, *pSecond);
    return EMUL_MAP_WITH(kMapping, kSrc, ret);
}

}  // extern "C"
