// Board-support layer of the COM ports of the RV820B (COM3, COM4).
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Declares the calls that configure, switch, read and write the COM port chosen by Id. The setup
// arguments keep the order of mcui_comport_init and share one type, so a swapped pair compiles
// unnoticed.
VornVcpComPortStatus_t VornVcpComPortInitFunc(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                              uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl);
VornVcpComPortStatus_t VornVcpComPortEnableFunc(uint32_t Id);
VornVcpComPortStatus_t VornVcpComPortDisableFunc(uint32_t Id);
VornVcpComPortStatus_t VornVcpComPortReadFunc(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt);
VornVcpComPortStatus_t VornVcpComPortWriteFunc(uint32_t Id, void *pBuffer, uint32_t ByteCnt);

#ifdef __cplusplus
}
#endif
