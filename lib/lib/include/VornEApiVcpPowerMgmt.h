// Board-support layer of the power management of the RV820B.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

VornVcpPowerMgmtStatus_t VornVcpPMSetEventDelay(uint32_t EventType, uint32_t Second);
VornVcpPowerMgmtStatus_t VornVcpPMGetEventDelay(uint32_t EventType, uint32_t *pSecond);
VornVcpPowerMgmtStatus_t VornVcpPMSetLBPThres(float Voltage);
VornVcpPowerMgmtStatus_t VornVcpPMGetLBPThres(float *pVoltage);

#ifdef __cplusplus
}
#endif
