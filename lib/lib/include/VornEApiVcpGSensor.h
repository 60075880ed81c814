// Board-support layer of the G-sensor: model gate, then one accelerometer
// operation of the MCU interface layer.
#pragma once

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

VornVcpGSensorStatus_t VornVcpGSensorEnableSensor(void);
VornVcpGSensorStatus_t VornVcpGSensorDisableSensor(void);
VornVcpGSensorStatus_t VornVcpGSensorReadValue(VcpGSensorValue_s *pGSensorValue);
VornVcpGSensorStatus_t VornVcpGSensorGetRes(VCP_GSENSOR_RES *pGsensorRes);
VornVcpGSensorStatus_t VornVcpGSensorSetRes(VCP_GSENSOR_RES GsensorRes);
VornVcpGSensorStatus_t VornVcpGSensorGetAlarmThres(VCP_GSENSOR_RES *pGsensorRes, int *pValue);
VornVcpGSensorStatus_t VornVcpGSensorSetAlarmThres(VCP_GSENSOR_RES GsensorRes, int Value);
VornVcpGSensorStatus_t VornVcpGSensorGetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable);
VornVcpGSensorStatus_t VornVcpGSensorSetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable);
VornVcpGSensorStatus_t VornVcpGSensorGSensorAvailable(char *supported);
VornVcpGSensorStatus_t VornVcpGSensorGetGSensorStatus(char *status);
VornVcpGSensorStatus_t VornVcpGSensorGetOffsetValue(VcpGSensorValue_s *pGSensorValue);
VornVcpGSensorStatus_t VornVcpGSensorSetOffsetValue(VcpGSensorValue_s GSensorValue);

#ifdef __cplusplus
}
#endif
