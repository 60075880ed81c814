// Emulation layer of the RTC: trace, call the board-support function, map
// its status.
#include "EApiEmulVcpRtcTime.h"

#include "Pattern.h"
#include "VornEApiVcpRtcTime.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpRtcTime";

}  // namespace

extern "C" {

EApiStatus_t EApiVcpRtcTimeSetEmul(uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour,
                                   uint32_t Minute, uint32_t Second, uint32_t DayofWeek)
{
    // No field is range-checked in this layer and the day of the week is not derived from the
    // date: all seven values go on as given, and the status of the board-support call decides.
    TRACE(" Year:%d,Month:%d,DayofMonth:%d,Hour:%d,Minute:%d,Second:%d,DayofWeek:%d\n",
          Year, Month, DayofMonth, Hour, Minute, Second, DayofWeek);
    VornVcpRtcTimeStatus_t ret = VornVcpRtcTimeSetTime(Year, Month, DayofMonth, Hour, Minute, Second, DayofWeek);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpRtcTimeGetEmul(uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth, uint32_t *pHour,
                                   uint32_t *pMinute, uint32_t *pSecond, uint32_t *pDayofWeek)
{
    TRACE(" \n");
    // The seven pointers are handed on in the same order as in the setter, with the day of the
    // week last.
    VornVcpRtcTimeStatus_t ret =
        VornVcpRtcTimeGetTime(pYear, pMonth, pDayofMonth, pHour, pMinute, pSecond, pDayofWeek);
    // The labels carry the pointer names, but the values behind them are printed, so all seven
    // pointers must be valid even when ret is a failure.
    TRACE(" pYear:%d,pMonth:%d,pDayofMonth:%d,pHour:%d,pMinute:%d,pSecond:%d,"
          "pDayofWeek:%d\n",
          *pYear, *pMonth, *pDayofMonth, *pHour, *pMinute, *pSecond, *pDayofWeek);
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
