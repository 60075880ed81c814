// Emulation layer of the RTC.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// DayofWeek comes last, after the time of day, whereas the boot schedule calls put it before Hour.
// The getter keeps this same order.
EApiStatus_t EApiVcpRtcTimeSetEmul(uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour,
                                   uint32_t Minute, uint32_t Second, uint32_t DayofWeek);
EApiStatus_t EApiVcpRtcTimeGetEmul(uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth, uint32_t *pHour,
                                   uint32_t *pMinute, uint32_t *pSecond, uint32_t *pDayofWeek);

#ifdef __cplusplus
}
#endif
