// Emulation layer of the boot schedule.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Id selects the event, where the board layer has one function per event. All arguments are
// uint32_t, so the compiler will not notice two in the wrong order.
EApiStatus_t VornSystemBootSetEmul(uint32_t Id, uint32_t Frequency, uint32_t DayofMonth,
                                   uint32_t DayofWeek, uint32_t Hour, uint32_t Minute,
                                   uint32_t Second);
EApiStatus_t VornSystemBootGetEmul(uint32_t Id, uint32_t *pFrequency, uint32_t *pDayofMonth,
                                   uint32_t *pDayofWeek, uint32_t *pHour, uint32_t *pMinute,
                                   uint32_t *pSecond);

#ifdef __cplusplus
}
#endif
