// LEDs: VornLedGetNumberofLeds, VornLedGetInfo, VornLedTurnOn, VornLedTurnOff,
// VornLedSetSystemOccupied.
#include "EApiEmulLed.h"
#include "Pattern.h"

extern "C" {

EApiStatus_t VornLedGetNumberofLeds(uint32_t *pValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    return EApiLedGetNumberofLedsEmul(pValue);
}

EApiStatus_t VornLedGetInfo(LedInfo_t *pLedInfo, uint32_t *pLedCnt)
{
    TRACE(" *pLedCnt:%d \n", vorn::derefOr0(pLedCnt));
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pLedInfo == NULL);
    API_CHECK_ARG(pLedCnt == NULL);
    // The count must be nonzero on entry, and it can be read only after the NULL check above.
    API_CHECK_ARG(*pLedCnt == 0);
    return EApiLedGetInfoEmul(pLedInfo, pLedCnt);
}

EApiStatus_t VornLedTurnOn(uint32_t LedId, uint32_t Color)
{
    TRACE(" Id:%d, Color:%d\n", LedId, Color);
    API_CHECK_INITIALIZED();
    // Exactly one of the values 1, 2 and 4 is accepted. They are single bits, but a combination
    // such as 3 is refused.
    API_CHECK(Color != 1 && Color != 2 && Color != 4, EAPI_STATUS_INVALID_PARAMETER,
              "Unsupported Color");
    return EApiLedTurnOnEmul(LedId, Color);
}

// LedId is not range-checked at this level, here or in the other calls that take one.
EApiStatus_t VornLedTurnOff(uint32_t LedId)
{
    TRACE(" Id:%d \n", LedId);
    API_CHECK_INITIALIZED();
    return EApiLedTurnOffEmul(LedId);
}

EApiStatus_t VornLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied)
{
    TRACE(" Id:%d, SystemOccupied:%d\n", LedId, SystemOccupied);
    API_CHECK_INITIALIZED();
    // The parameter is unsigned, so this one comparison leaves just 0 and 1; a -1 from the caller
    // arrives as a huge value and is refused.
    API_CHECK(SystemOccupied > 1, EAPI_STATUS_INVALID_PARAMETER,
              "invalid SystemOccupied parameter");
    return EApiLedSetSystemOccupiedEmul(LedId, SystemOccupied);
}

}  // extern "C"
