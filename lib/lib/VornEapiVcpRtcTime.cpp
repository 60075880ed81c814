// Board-support layer of the RTC of the RV820B. The board's clock is not
// read through the MCU here: both calls report MCU-interface error 1
// (unknown error) and fail, and the read hands back a fixed date.
//
// Unlike every other function, these two trace under their names as they
// are, first letter upper case ("VornVcpRtcTimeSetTime() ..."), so their
// names are written out here.
#include "VornEApiVcpRtcTime.h"

#include "VcpBoard.h"

namespace {

constexpr int kMcuiUnknownError = 1;

// The gate and the MCU-interface error of a call traced under `traced`.
bool rtcBoard(const char *traced)
{
    LOGFILE("%s()\n", traced);
    return vorn::modelGate(MODEL_NAME_RV820B, traced);
}

VornVcpRtcTimeStatus_t rtcError(const char *traced)
{
    LOGFILE("%s() ERROR ret_mcui_err: %d\n", traced, kMcuiUnknownError);
    return EAPI_STATUS_ERROR;
}

}  // namespace

extern "C" {

VornVcpRtcTimeStatus_t VornVcpRtcTimeSetTime(uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour,
                                             uint32_t Minute, uint32_t Second, uint32_t DayofWeek)
{
    (void)Year, (void)Month, (void)DayofMonth, (void)Hour, (void)Minute, (void)Second, (void)DayofWeek;
    if (!rtcBoard("VornVcpRtcTimeSetTime"))
        return EAPI_STATUS_UNSUPPORTED;
    return rtcError("VornVcpRtcTimeSetTime");
}

VornVcpRtcTimeStatus_t VornVcpRtcTimeGetTime(uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth,
                                             uint32_t *pHour, uint32_t *pMinute, uint32_t *pSecond,
                                             uint32_t *pDayofWeek)
{
    if (!rtcBoard("VornVcpRtcTimeGetTime"))
        return EAPI_STATUS_UNSUPPORTED;
    *pYear = 2021;
    *pMonth = 10;
    *pDayofMonth = 13;
    *pHour = 15;
    *pMinute = 23;
    *pSecond = 13;
    *pDayofWeek = 3;
    return rtcError("VornVcpRtcTimeGetTime");
}

}  // extern "C"
