// Emulation layer of the G-sensor.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Enable and disable are declared with VornStatus_t, while the rest of the group returns
// EApiStatus_t; a definition has to match its own line.
VornStatus_t EApiVcpGSensorEnableEmul(void);
VornStatus_t EApiVcpGSensorDisableEmul(void);
EApiStatus_t EApiVcpGSensorReadEmul(VcpGSensorValue_s *pGsensorValue);
EApiStatus_t EApiVcpGSensorGetResolutionEmul(VCP_GSENSOR_RES *pGsensorRes);
EApiStatus_t EApiVcpGSensorSetResolutionEmul(VCP_GSENSOR_RES GsensorRes);
// Gives back two results, since a threshold comes with the resolution it belongs to; the setter
// takes the same pair.
EApiStatus_t EApiVcpGSensorGetAlarmThresholdEmul(VCP_GSENSOR_RES *pGsensorRes, int *pValue);
EApiStatus_t EApiVcpGSensorSetAlarmThresholdEmul(VCP_GSENSOR_RES GsensorRes, int Value);
EApiStatus_t EApiVcpGSensorGetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable);
EApiStatus_t EApiVcpGSensorSetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable);
EApiStatus_t EApiVcpGSensorAvailableEmul(char *supported);
EApiStatus_t EApiVcpGSensorGetStatusEmul(char *status);
EApiStatus_t EApiVcpGSensorGetOffsetEmul(VcpGSensorValue_s *pGsensorValue);
// Takes the struct by value, unlike the offset getter, so the caller's copy cannot be changed.
EApiStatus_t EApiVcpGSensorSetOffsetEmul(VcpGSensorValue_s GsensorValue);

#ifdef __cplusplus
}
#endif
