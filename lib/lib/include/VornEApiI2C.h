// Board-support layer of the I2C transport (Linux i2c-dev).
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

// Highest valid bus id and the block length of every valid bus.
#define VORN_I2C_MAX_BUS_ID 0xFFFFu
#define VORN_I2C_MAX_BLOCK_LEN 512u

#define VORN_DECLARE(emul, board, params) VornI2CStatus_t board params;
VORN_I2C_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
