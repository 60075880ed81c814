// Emulation layer of the watchdog: capability limits and running state.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

// Copies of the last capability read (600000 each before the first).
extern uint32_t WDTMaxDelay;
extern uint32_t WDTMaxEventTimeout;
extern uint32_t WDTMaxResetTimeout;

#define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
VORN_WDT_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
