// Emulation layer of the LEDs.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

EApiStatus_t EApiLedGetNumberofLedsEmul(uint32_t *pValue);
EApiStatus_t EApiLedGetInfoEmul(LedInfo_t *pLedInfo, uint32_t *pLedCnt);
EApiStatus_t EApiLedTurnOnEmul(uint32_t LedId, uint32_t Color);
EApiStatus_t EApiLedTurnOffEmul(uint32_t LedId);
EApiStatus_t EApiLedSetSystemOccupiedEmul(uint32_t LedId, uint32_t SystemOccupied);

#ifdef __cplusplus
}
#endif
