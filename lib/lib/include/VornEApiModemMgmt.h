// Board-support layer of cellular connectivity: the modem tool vorn_cellctl
// and the failover tool linkswap, run without a shell; one function per row
// of LayerCalls.h.
#pragma once

#include <stdbool.h>

#include "LayerCalls.h"

#ifdef __cplusplus
extern "C" {
#endif

// True when /sbin/vorn_cellctl can be opened for reading (checked afresh).
bool isVornCellctlExists(void);

#define VORN_DECLARE(emul, board, params) VornModemMgmtStatus_t board params;
VORN_MODEM_MGMT_CALLS(VORN_DECLARE)
#undef VORN_DECLARE

#ifdef __cplusplus
}
#endif
