// Emulation layer of the watchdog: capability limits and running state.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Copies of the last capability read (600000 each before the first).
extern uint32_t WDTMaxDelay;
extern uint32_t WDTMaxEventTimeout;
extern uint32_t WDTMaxResetTimeout;

EApiStatus_t EApiWDogGetCapEmul(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout,
                                uint32_t *pMaxResetTimeout);
EApiStatus_t EApiWDogStartEmul(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout);
EApiStatus_t EApiWDogStartWdtServiceEmul(uint32_t Delay, uint32_t ResetTimeout);
EApiStatus_t EApiWDogTriggerEmul(void);
EApiStatus_t EApiWDogStopEmul(void);

#ifdef __cplusplus
}
#endif
