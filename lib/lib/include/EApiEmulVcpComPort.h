// Emulation layer of the COM ports.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

EApiStatus_t EApiVcpComPortInitEmul(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                    uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl);
EApiStatus_t EApiVcpComPortEnableEmul(uint32_t Id);
EApiStatus_t EApiVcpComPortDisableEmul(uint32_t Id);
EApiStatus_t EApiVcpComPortReadEmul(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt);
EApiStatus_t EApiVcpComPortWriteEmul(uint32_t Id, void *pBuffer, uint32_t ByteCnt);

#ifdef __cplusplus
}
#endif
