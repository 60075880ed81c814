// Boot schedule: VornSystemBootSet, VornSystemBootGet.
#include "EApiEmulSystemBoot.h"
#include "Pattern.h"

extern "C" {

// Checks the arguments of the boot schedule calls and passes good ones to the emulation layer,
// whose status goes back to the caller unchanged. Both calls trace first, so a refused call is
// traced too, then test for an initialized library, then look at the arguments. No schedule is
// kept at this level.
EApiStatus_t VornSystemBootSet(uint32_t Id, uint32_t Frequency, uint32_t DayofMonth,
                               uint32_t DayofWeek, uint32_t Hour, uint32_t Minute,
                               uint32_t Second)
{
    TRACE(" Id:%d, Frequency:%d, DayofMonth:%d, DayofWeek:%d, Hour:%d, "
          "Minute:%d, Second:%d\n",
          Id, Frequency, DayofMonth, DayofWeek, Hour, Minute, Second);
    API_CHECK_INITIALIZED();
    // Id is unsigned, so the upper bound is enough. It is tested before the time fields: a bad Id
    // gives "unsupported" even when Hour is 24 as well.
    API_CHECK(Id > VORN_ID_SYSTEM_BOOT_RESTART, EAPI_STATUS_UNSUPPORTED, "Unsupported Id");
    API_CHECK(Frequency > VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY,
              EAPI_STATUS_INVALID_PARAMETER, "Unsupported Frequency");
    // The day fields count only for the frequency that uses them.
    API_CHECK(Frequency == VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY &&
                  (DayofMonth < 1 || DayofMonth > 31),
              EAPI_STATUS_INVALID_PARAMETER, "Unsupported DayofMonth");
    // DayofWeek 0 passes. With any other frequency the field is not tested at all, yet it is still
    // handed on as given.
    API_CHECK(Frequency == VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_WEEKLY &&
                  DayofWeek > VORN_SYSTEM_BOOT_WEEKLY_SATURDAY,
              EAPI_STATUS_INVALID_PARAMETER, "Unsupported DayofWeek");
    API_CHECK(Hour > 23, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Hour");
    API_CHECK(Minute > 59, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Minute");
    API_CHECK(Second > 59, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Second");
    return VornSystemBootSetEmul(Id, Frequency, DayofMonth, DayofWeek, Hour, Minute, Second);
}

// All six result pointers are required: a caller that wants only the hour must still supply the
// other five.
EApiStatus_t VornSystemBootGet(uint32_t Id, uint32_t *pFrequency, uint32_t *pDayofMonth,
                               uint32_t *pDayofWeek, uint32_t *pHour, uint32_t *pMinute,
                               uint32_t *pSecond)
{
    TRACE(" Id:%d\n", Id);
    API_CHECK_INITIALIZED();
    API_CHECK(Id > VORN_ID_SYSTEM_BOOT_RESTART, EAPI_STATUS_UNSUPPORTED, "Unsupported Id");
    API_CHECK_ARG(pFrequency == NULL);
    API_CHECK_ARG(pDayofMonth == NULL);
    API_CHECK_ARG(pDayofWeek == NULL);
    API_CHECK_ARG(pHour == NULL);
    API_CHECK_ARG(pMinute == NULL);
    API_CHECK_ARG(pSecond == NULL);
    return VornSystemBootGetEmul(Id, pFrequency, pDayofMonth, pDayofWeek, pHour, pMinute,
                                 pSecond);
}

}  // extern "C"
