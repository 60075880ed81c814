// RTC of the RV820B: VornVcpRtcTimeSet, VornVcpRtcTimeGet.
#include "EApiEmulVcpRtcTime.h"
#include "Pattern.h"

extern "C" {

// Range-checks a date and time before passing it to the emulation layer, and reads one back
// through pointers the caller supplies. Each field is tested alone, not against the others, and
// Year goes on without a range test. Neither call converts anything: the layer below gets the
// numbers as the caller gave them.
EApiStatus_t VornVcpRtcTimeSet(uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour, uint32_t Minute,
                               uint32_t Second, uint32_t DayofWeek)
{
    TRACE(" Year:%d,Month:%d,DayofMonth:%d,Hour:%d,Minute:%d,Second:%d,DayofWeek:%d\n", Year,
          Month, DayofMonth, Hour, Minute, Second, DayofWeek);
    API_CHECK_INITIALIZED();
    API_CHECK(Month < 1 || Month > 12, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Month");
    API_CHECK(DayofMonth < 1 || DayofMonth > 31, EAPI_STATUS_INVALID_PARAMETER, "Unsupported DayofMonth");
    // Weekdays count from 1, so 0 is refused here, although hour, minute and second start at 0.
    API_CHECK(DayofWeek < 1 || DayofWeek > 7, EAPI_STATUS_INVALID_PARAMETER, "Unsupported DayofWeek");
    API_CHECK(Hour > 23, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Hour");
    API_CHECK(Minute > 59, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Minute");
    API_CHECK(Second > 59, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Second");
    return EApiVcpRtcTimeSetEmul(Year, Month, DayofMonth, Hour, Minute, Second, DayofWeek);
}

EApiStatus_t VornVcpRtcTimeGet(uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth, uint32_t *pHour,
                               uint32_t *pMinute, uint32_t *pSecond, uint32_t *pDayofWeek)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    // All seven pointers are required. They are tested in parameter order, so with several nulls
    // the first one decides the report.
    API_CHECK_ARG(pYear == NULL);
    API_CHECK_ARG(pMonth == NULL);
    API_CHECK_ARG(pDayofMonth == NULL);
    API_CHECK_ARG(pHour == NULL);
    API_CHECK_ARG(pMinute == NULL);
    API_CHECK_ARG(pSecond == NULL);
    API_CHECK_ARG(pDayofWeek == NULL);
    return EApiVcpRtcTimeGetEmul(pYear, pMonth, pDayofMonth, pHour, pMinute, pSecond, pDayofWeek);
}

}  // extern "C"
