// Emulation layer of the LEDs.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
VORN_LED_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
