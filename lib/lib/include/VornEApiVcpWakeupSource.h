// Board-support layer of the wakeup sources of the RV820B.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

VornVcpWakeupSourceStatus_t VornVcpWakeupTypeEnableFunc(uint32_t WakeupType);
VornVcpWakeupSourceStatus_t VornVcpWakeupTypeDisableFunc(uint32_t WakeupType);
VornVcpWakeupSourceStatus_t VornVcpGetEnabledWakeupTypesFunc(uint32_t *pWakeupTypes);
VornVcpWakeupSourceStatus_t VornVcpGetLastWakeupSourceFunc(uint32_t *pWakeupType);

#ifdef __cplusplus
}
#endif
