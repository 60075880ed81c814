// Emulation layer of the power management.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Delays are whole seconds in a uint32_t, whereas the LBP threshold is a float; the getters return
// the same types through pointers.
EApiStatus_t EApiVcpPMSetEventDelayEmul(uint32_t EventType, uint32_t Second);
EApiStatus_t EApiVcpPMGetEventDelayEmul(uint32_t EventType, uint32_t *pSecond);
EApiStatus_t EApiVcpPMSetLBPThresEmul(float Voltage);
EApiStatus_t EApiVcpPMGetLBPThresEmul(float *pVoltage);

#ifdef __cplusplus
}
#endif
