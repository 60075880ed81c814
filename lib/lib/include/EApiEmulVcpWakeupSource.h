// Emulation layer of the wakeup sources. One function per row of LayerCalls.h.
#pragma once

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
VORN_VCP_WAKEUP_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
