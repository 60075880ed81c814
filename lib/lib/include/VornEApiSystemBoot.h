// Board-support layer of the boot schedule: one set and one get per event.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Declares the calls that set and read back a schedule for four events: boot-up, shutdown, sleep
// and restart. Each event has a setter that takes six numbers and a getter that takes six
// pointers, both in the order frequency, day of month, day of week, hour, minute, second. The
// event is part of the function name, so there is no event argument to check, and a further event
// needs a further pair.
VornSystemBootStatus_t VornSystemBootSetBootUp(uint32_t Frequency, uint32_t DayofMonth,
                                               uint32_t DayofWeek, uint32_t Hour,
                                               uint32_t Minute, uint32_t Second);
VornSystemBootStatus_t VornSystemBootSetShutdown(uint32_t Frequency, uint32_t DayofMonth,
                                                 uint32_t DayofWeek, uint32_t Hour,
                                                 uint32_t Minute, uint32_t Second);
VornSystemBootStatus_t VornSystemBootSetSleep(uint32_t Frequency, uint32_t DayofMonth,
                                              uint32_t DayofWeek, uint32_t Hour,
                                              uint32_t Minute, uint32_t Second);
VornSystemBootStatus_t VornSystemBootSetRestart(uint32_t Frequency, uint32_t DayofMonth,
                                                uint32_t DayofWeek, uint32_t Hour,
                                                uint32_t Minute, uint32_t Second);

// The pointers stand in the setter's order, so a schedule can be read, changed in one field and
// handed back position by position. All six have the same type: swapping pHour and pMinute
// compiles without a warning.
VornSystemBootStatus_t VornSystemBootGetBootUp(uint32_t *pFrequency, uint32_t *pDayofMonth,
                                               uint32_t *pDayofWeek, uint32_t *pHour,
                                               uint32_t *pMinute, uint32_t *pSecond);
VornSystemBootStatus_t VornSystemBootGetShutdown(uint32_t *pFrequency, uint32_t *pDayofMonth,
                                                 uint32_t *pDayofWeek, uint32_t *pHour,
                                                 uint32_t *pMinute, uint32_t *pSecond);
VornSystemBootStatus_t VornSystemBootGetSleep(uint32_t *pFrequency, uint32_t *pDayofMonth,
                                              uint32_t *pDayofWeek, uint32_t *pHour,
                                              uint32_t *pMinute, uint32_t *pSecond);
VornSystemBootStatus_t VornSystemBootGetRestart(uint32_t *pFrequency, uint32_t *pDayofMonth,
                                                uint32_t *pDayofWeek, uint32_t *pHour,
                                                uint32_t *pMinute, uint32_t *pSecond);

#ifdef __cplusplus
}
#endif
