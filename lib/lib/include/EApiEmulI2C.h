// Emulation layer of the I2C transport: bus-id check and status mapping.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
VORN_I2C_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
