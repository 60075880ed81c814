// Board-support layer of the LEDs: the board's LED table.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) VornLedStatus_t board params;
VORN_LED_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
