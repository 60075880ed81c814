// LEDs: VornLedGetNumberofLeds, VornLedGetInfo, VornLedTurnOn, VornLedTurnOff,
// VornLedSetSystemOccupied.
#include "EApiEmulLed.h"
#include "Pattern.h"

extern "C" {

EApiStatus_t VornLedGetNumberofLeds(uint32_t *pValue)
{
    LOGFILE("vornLedGetNumberofLeds() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pValue == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pValue == NULL)");
    return EApiLedGetNumberofLedsEmul(pValue);
}

EApiStatus_t VornLedGetInfo(LedInfo_t *pLedInfo, uint32_t *pLedCnt)
{
    LOGFILE("vornLedGetInfo() *pLedCnt:%d \n", vorn::derefOr0(pLedCnt));
    API_CHECK_INITIALIZED();
    API_CHECK(pLedInfo == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pLedInfo == NULL)");
    API_CHECK(pLedCnt == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pLedCnt == NULL)");
    API_CHECK(*pLedCnt == 0, EAPI_STATUS_INVALID_PARAMETER, "(*pLedCnt == 0)");
    return EApiLedGetInfoEmul(pLedInfo, pLedCnt);
}

EApiStatus_t VornLedTurnOn(uint32_t LedId, uint32_t Color)
{
    LOGFILE("vornLedTurnOn() Id:%d, Color:%d\n", LedId, Color);
    API_CHECK_INITIALIZED();
    API_CHECK(Color != 1 && Color != 2 && Color != 4, EAPI_STATUS_INVALID_PARAMETER,
              "Unsupported Color");
    return EApiLedTurnOnEmul(LedId, Color);
}

EApiStatus_t VornLedTurnOff(uint32_t LedId)
{
    LOGFILE("vornLedTurnOff() Id:%d \n", LedId);
    API_CHECK_INITIALIZED();
    return EApiLedTurnOffEmul(LedId);
}

EApiStatus_t VornLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied)
{
    LOGFILE("vornLedSetSystemOccupied() Id:%d, SystemOccupied:%d\n", LedId, SystemOccupied);
    API_CHECK_INITIALIZED();
    API_CHECK(SystemOccupied > 1, EAPI_STATUS_INVALID_PARAMETER,
              "invalid SystemOccupied parameter");
    return EApiLedSetSystemOccupiedEmul(LedId, SystemOccupied);
}

}  // extern "C"
