// Emulation layer of the I2C transport: bus-id check and status mapping.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

EApiStatus_t EApiI2CGetBusCapEmul(EApiId_t Id, uint32_t *pMaxBlkLen);
EApiStatus_t EApiI2CWriteReadRawEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                     void *pRBuffer, uint32_t ReadBCnt);
EApiStatus_t EApiI2CWriteReadEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                  uint32_t CmdBCnt, void *pRBuffer, uint32_t ReadBCnt);

#ifdef __cplusplus
}
#endif
