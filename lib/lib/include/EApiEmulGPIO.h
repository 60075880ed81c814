// Emulation layer of the GPIO.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// The level and direction calls take a BitMask beside the Id, so one call can cover several bits.
// The capability call has no mask and returns inputs and outputs separately.
EApiStatus_t EApiGPIOGetLevelEmul(EApiId_t Id, uint32_t BitMask, uint32_t *pLevel);
EApiStatus_t EApiGPIOSetLevelEmul(EApiId_t Id, uint32_t BitMask, uint32_t Level);
EApiStatus_t EApiGPIOGetDirectionEmul(EApiId_t Id, uint32_t BitMask, uint32_t *pDirection);
EApiStatus_t EApiGPIOSetDirectionEmul(EApiId_t Id, uint32_t BitMask, uint32_t Direction);
EApiStatus_t EApiGPIOGetDirectionCapsEmul(EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs);

#ifdef __cplusplus
}
#endif
