// G-sensor: VornVcpGSensorEnable, VornVcpGSensorDisable, VornVcpGSensorRead,
// VornVcpGSensorGetResolution, VornVcpGSensorSetResolution,
// VornVcpGSensorGetAlarmThreshold, VornVcpGSensorSetAlarmThreshold,
// VornVcpGSensorGetAlarm, VornVcpGSensorSetAlarm, VornVcpGSensorAvailable,
// VornVcpGSensorGetStatus, VornVcpGSensorGetOffset, VornVcpGSensorSetOffset.
#include "EApiEmulVcpGSensor.h"
#include "Pattern.h"

namespace {

constexpr const char kBadRes[] = "Unsupported gsensor resolution";

}  // namespace

extern "C" {

VornStatus_t VornVcpGSensorEnable(void)
{
    LOGFILE("vornVcpGSensorEnable() \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorEnableEmul();
}

VornStatus_t VornVcpGSensorDisable(void)
{
    LOGFILE("vornVcpGSensorDisable() \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorDisableEmul();
}

EApiStatus_t VornVcpGSensorRead(VcpGSensorValue_s *pGsensorValue)
{
    LOGFILE("vornVcpGSensorRead() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pGsensorValue == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pGsensorValue == NULL)");
    return EApiVcpGSensorReadEmul(pGsensorValue);
}

EApiStatus_t VornVcpGSensorGetResolution(VCP_GSENSOR_RES *pGsensorRes)
{
    LOGFILE("vornVcpGSensorGetResolution() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pGsensorRes == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pGsensorRes == NULL)");
    return EApiVcpGSensorGetResolutionEmul(pGsensorRes);
}

EApiStatus_t VornVcpGSensorSetResolution(VCP_GSENSOR_RES GsensorRes)
{
    LOGFILE("vornVcpGSensorSetResolution() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(static_cast<uint32_t>(GsensorRes) > 3, EAPI_STATUS_INVALID_PARAMETER, kBadRes);
    return EApiVcpGSensorSetResolutionEmul(GsensorRes);
}

EApiStatus_t VornVcpGSensorGetAlarmThreshold(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    LOGFILE("vornVcpGSensorGetAlarmThreshold() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pGsensorRes == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pGsensorRes == NULL)");
    API_CHECK(pValue == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pValue == NULL)");
    return EApiVcpGSensorGetAlarmThresholdEmul(pGsensorRes, pValue);
}

EApiStatus_t VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES GsensorRes, int Value)
{
    LOGFILE("vornVcpGSensorSetAlarmThreshold() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(static_cast<uint32_t>(GsensorRes) > 3, EAPI_STATUS_INVALID_PARAMETER, kBadRes);
    return EApiVcpGSensorSetAlarmThresholdEmul(GsensorRes, Value);
}

EApiStatus_t VornVcpGSensorGetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    LOGFILE("vornVcpGSensorGetAlarm() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pEnable == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pEnable == NULL)");
    return EApiVcpGSensorGetAlarmEmul(pEnable);
}

EApiStatus_t VornVcpGSensorSetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    LOGFILE("vornVcpGSensorSetAlarm() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(static_cast<uint32_t>(Enable) > 7, EAPI_STATUS_INVALID_PARAMETER,
              "Unsupported gsensor alarm enable");
    return EApiVcpGSensorSetAlarmEmul(Enable);
}

EApiStatus_t VornVcpGSensorAvailable(char *supported)
{
    LOGFILE("vornVcpGSensorAvailable() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(supported == NULL, EAPI_STATUS_INVALID_PARAMETER, "(supported == NULL)");
    return EApiVcpGSensorAvailableEmul(supported);
}

EApiStatus_t VornVcpGSensorGetStatus(char *status)
{
    LOGFILE("vornVcpGSensorGetStatus() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(status == NULL, EAPI_STATUS_INVALID_PARAMETER, "(status == NULL)");
    return EApiVcpGSensorGetStatusEmul(status);
}

EApiStatus_t VornVcpGSensorGetOffset(VcpGSensorValue_s *pGsensorValue)
{
    LOGFILE("vornVcpGSensorGetOffset() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pGsensorValue == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pGsensorValue == NULL)");
    return EApiVcpGSensorGetOffsetEmul(pGsensorValue);
}

EApiStatus_t VornVcpGSensorSetOffset(VcpGSensorValue_s GsensorValue)
{
    LOGFILE("vornVcpGSensorSetOffset() \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorSetOffsetEmul(GsensorValue);
}

}  // extern "C"
