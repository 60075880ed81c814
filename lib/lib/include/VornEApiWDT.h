// Board-support layer of the watchdog (/dev/watchdog).
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    VORN_WATCHDOG_DISABLED = 0,
    VORN_WATCHDOG_ENABLED = 1
} VORN_WATCH_DOG_STATUS;

#define VORN_WDT_DEVICE "/dev/watchdog"
// Capability of the board, milliseconds.
#define VORN_WDT_MAX_DELAY 0u
#define VORN_WDT_MAX_EVENT_TIMEOUT 127000u
#define VORN_WDT_MAX_RESET_TIMEOUT 127000u

extern VORN_WATCH_DOG_STATUS VornWatchdogState;
extern int wdogDescriptor;

VORN_WATCH_DOG_STATUS VornWDogGetStatus(void);
VornWdtStatus_t VornWDogGetCap(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout,
                               uint32_t *pMaxResetTimeout);
VornWdtStatus_t VornWDogStart(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout);
VornWdtStatus_t VornWDogStartWatchDogService(uint32_t Delay, uint32_t ResetTimeout);
VornWdtStatus_t VornWDogTrigger(void);
VornWdtStatus_t VornWDogStop(void);

#ifdef __cplusplus
}
#endif
