// Board-support layer of the G-sensor: model gate, then one accelerometer
// operation of the MCU interface layer. One function per row of
// LayerCalls.h.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) VornVcpGSensorStatus_t board params;
VORN_VCP_GSENSOR_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
