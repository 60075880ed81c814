// Board-support layer of the boot schedule. No board of the family keeps a
// schedule of boot-up, shutdown, sleep or restart events: every event is
// unsupported and the get functions write nothing.
#include "VornEApiSystemBoot.h"

#include "DbgChk.h"

namespace {

VornSystemBootStatus_t setEvent(const char *name, uint32_t Frequency, uint32_t DayofMonth,
                                uint32_t DayofWeek, uint32_t Hour, uint32_t Minute,
                                uint32_t Second)
{
    LOGFILE("%s() Frequency:%d, DayofMonth:%d, DayofWeek:%d, Hour:%d, Minute:%d, Second:%d\n",
            name, Frequency, DayofMonth, DayofWeek, Hour, Minute, Second);
    return EAPI_STATUS_UNSUPPORTED;
}

VornSystemBootStatus_t getEvent(const char *name)
{
    LOGFILE("%s() \n", name);
    return EAPI_STATUS_UNSUPPORTED;
}

}  // namespace

extern "C" {

VornSystemBootStatus_t VornSystemBootSetBootUp(uint32_t Frequency, uint32_t DayofMonth,
                                               uint32_t DayofWeek, uint32_t Hour,
                                               uint32_t Minute, uint32_t Second)
{
    return setEvent("vornSystemBootSetBootUp", Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetShutdown(uint32_t Frequency, uint32_t DayofMonth,
                                                 uint32_t DayofWeek, uint32_t Hour,
                                                 uint32_t Minute, uint32_t Second)
{
    return setEvent("vornSystemBootSetShutdown", Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetSleep(uint32_t Frequency, uint32_t DayofMonth,
                                              uint32_t DayofWeek, uint32_t Hour,
                                              uint32_t Minute, uint32_t Second)
{
    return setEvent("vornSystemBootSetSleep", Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetRestart(uint32_t Frequency, uint32_t DayofMonth,
                                                uint32_t DayofWeek, uint32_t Hour,
                                                uint32_t Minute, uint32_t Second)
{
    return setEvent("vornSystemBootSetRestart", Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootGetBootUp(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                               uint32_t *, uint32_t *)
{
    return getEvent("vornSystemBootGetBootUp");
}

VornSystemBootStatus_t VornSystemBootGetShutdown(uint32_t *, uint32_t *, uint32_t *,
                                                 uint32_t *, uint32_t *, uint32_t *)
{
    return getEvent("vornSystemBootGetShutdown");
}

VornSystemBootStatus_t VornSystemBootGetSleep(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                              uint32_t *, uint32_t *)
{
    return getEvent("vornSystemBootGetSleep");
}

// The restart getter's trace keeps its capital letter: log readers match it.
VornSystemBootStatus_t VornSystemBootGetRestart(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                                uint32_t *, uint32_t *)
{
    return getEvent("VornSystemBootGetRestart");
}

}  // extern "C"
