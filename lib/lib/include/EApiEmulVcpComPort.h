// Emulation layer of the COM ports. One function per row of LayerCalls.h.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
VORN_VCP_COM_PORT_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
