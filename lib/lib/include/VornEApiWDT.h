// Board-support layer of the watchdog (/dev/watchdog).
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares the watchdog calls, their limits and two shared variables, a state and a descriptor.
// Both variables are extern, so including this header creates no copy of them.
typedef enum {
    VORN_WATCHDOG_DISABLED = 0,
    VORN_WATCHDOG_ENABLED = 1
} VORN_WATCH_DOG_STATUS;

#define VORN_WDT_DEVICE "/dev/watchdog"
// Capability of the board, milliseconds.
#define VORN_WDT_MAX_DELAY 0u
// 127000 ms is 127 seconds.
#define VORN_WDT_MAX_EVENT_TIMEOUT 127000u
#define VORN_WDT_MAX_RESET_TIMEOUT 127000u

extern VORN_WATCH_DOG_STATUS VornWatchdogState;
extern int wdogDescriptor;

VORN_WATCH_DOG_STATUS VornWDogGetStatus(void);
#define VORN_DECLARE(emul, board, params) VornWdtStatus_t board params;
VORN_WDT_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
