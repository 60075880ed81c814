// Board-support layer of the I2C transport (Linux i2c-dev).
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Highest valid bus id and the block length of every valid bus.
#define VORN_I2C_MAX_BUS_ID 0xFFFFu
#define VORN_I2C_MAX_BLOCK_LEN 512u

VornI2CStatus_t VornI2CGetBusCap(EApiId_t Id, uint32_t *pMaxBlkLen);
// True byte counts: WriteBCnt bytes written, then ReadBCnt bytes read.
VornI2CStatus_t VornI2CWriteReadRaw(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                    void *pRBuffer, uint32_t ReadBCnt);
// Counts plus one (0 = none); checks the adapter first.
VornI2CStatus_t VornI2CWriteRead(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                 uint32_t CmdBCnt, void *pRBuffer, uint32_t ReadBCnt);

#ifdef __cplusplus
}
#endif
