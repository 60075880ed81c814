// Emulation layer of the wakeup sources.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

EApiStatus_t EApiVcpWakeupTypeEnableEmul(uint32_t WakeupType);
EApiStatus_t EApiVcpWakeupTypeDisableEmul(uint32_t WakeupType);
EApiStatus_t EApiVcpGetEnabledWakeupTypesEmul(uint32_t *pWakeupTypes);
EApiStatus_t EApiVcpGetLastWakeupSourceEmul(uint32_t *pWakeupType);

#ifdef __cplusplus
}
#endif
