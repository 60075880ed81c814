// Board-support layer of the boot schedule. No board of the family keeps a
// schedule of boot-up, shutdown, sleep or restart events: every event is
// unsupported and the get functions write nothing.
#include "VornEApiSystemBoot.h"

#include "Pattern.h"

namespace {

// Traced under the calling function `func`.
VornSystemBootStatus_t setEvent(const char *func, uint32_t Frequency, uint32_t DayofMonth,
                                uint32_t DayofWeek, uint32_t Hour, uint32_t Minute,
                                uint32_t Second)
{
    // The six values are traced as they come in, with no range check, and are stored nowhere, so
    // the trace is their one use.
    TRACE_OF(func, " Frequency:%d, DayofMonth:%d, DayofWeek:%d, Hour:%d, Minute:%d, Second:%d\n",
             Frequency, DayofMonth, DayofWeek, Hour, Minute, Second);
    // The answer does not depend on the arguments: an Hour of 25 gets the same status as an Hour
    // of 7.
    return EAPI_STATUS_UNSUPPORTED;
}

// Shared tail of the boot-up, shutdown and sleep getters. It is not handed the output pointers, so
// the caller's variables keep the values they had before the call.
VornSystemBootStatus_t getEvent(const char *func)
{
    TRACE_OF(func, " \n");
    return EAPI_STATUS_UNSUPPORTED;
}

}  // namespace

extern "C" {

// Like the other setters, this one passes its own __func__ down. The name has to be taken here,
// because inside setEvent the same identifier would give "setEvent" and the four events could not
// be told apart in the trace.
VornSystemBootStatus_t VornSystemBootSetBootUp(uint32_t Frequency, uint32_t DayofMonth,
                                               uint32_t DayofWeek, uint32_t Hour,
                                               uint32_t Minute, uint32_t Second)
{
    return setEvent(__func__, Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetShutdown(uint32_t Frequency, uint32_t DayofMonth,
                                                 uint32_t DayofWeek, uint32_t Hour,
                                                 uint32_t Minute, uint32_t Second)
{
    return setEvent(__func__, Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetSleep(uint32_t Frequency, uint32_t DayofMonth,
                                              uint32_t DayofWeek, uint32_t Hour,
                                              uint32_t Minute, uint32_t Second)
{
    return setEvent(__func__, Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

VornSystemBootStatus_t VornSystemBootSetRestart(uint32_t Frequency, uint32_t DayofMonth,
                                                uint32_t DayofWeek, uint32_t Hour,
                                                uint32_t Minute, uint32_t Second)
{
    return setEvent(__func__, Frequency, DayofMonth, DayofWeek, Hour, Minute,
                    Second);
}

// The pointers are unnamed and never dereferenced, so a null one does not change the result. A
// caller must look at the status before using its variables, since nothing has been filled in.
VornSystemBootStatus_t VornSystemBootGetBootUp(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                               uint32_t *, uint32_t *)
{
    return getEvent(__func__);
}

VornSystemBootStatus_t VornSystemBootGetShutdown(uint32_t *, uint32_t *, uint32_t *,
                                                 uint32_t *, uint32_t *, uint32_t *)
{
    return getEvent(__func__);
}

VornSystemBootStatus_t VornSystemBootGetSleep(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                              uint32_t *, uint32_t *)
{
    return getEvent(__func__);
}

// The restart getter's trace keeps its capital letter: log readers match it.
VornSystemBootStatus_t VornSystemBootGetRestart(uint32_t *, uint32_t *, uint32_t *, uint32_t *,
                                                uint32_t *, uint32_t *)
{
    // The name is part of the literal here, so renaming the function would leave this line as it
    // is, unlike the getters that pass __func__.
    LOGFILE("VornSystemBootGetRestart() \n");
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
