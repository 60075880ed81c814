// Emulation layer of cellular connectivity: one function per row of
// ModemMgmtCalls.h.
#pragma once

#include "ModemMgmtCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VORN_DECLARE_EMUL(emul, board, params) EApiStatus_t emul params;
VORN_MODEM_MGMT_CALLS(VORN_DECLARE_EMUL)
#undef VORN_DECLARE_EMUL

#ifdef __cplusplus
}
#endif
