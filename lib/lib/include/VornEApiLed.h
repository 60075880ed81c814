// Board-support layer of the LEDs: the board's LED table.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

VornLedStatus_t VornEapiLedGetNumberofLeds(uint32_t *pValue);
VornLedStatus_t VornEapiLedGetInfo(LedInfo_t *pLedInfo, uint32_t *pLedCnt);
VornLedStatus_t VornEapiLedTurnOn(uint32_t LedId, uint32_t Color);
VornLedStatus_t VornEapiLedTurnOff(uint32_t LedId);
VornLedStatus_t VornEapiLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied);

#ifdef __cplusplus
}
#endif
