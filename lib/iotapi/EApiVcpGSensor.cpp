// G-sensor: VornVcpGSensorEnable, VornVcpGSensorDisable, VornVcpGSensorRead,
// VornVcpGSensorGetResolution, VornVcpGSensorSetResolution,
// VornVcpGSensorGetAlarmThreshold, VornVcpGSensorSetAlarmThreshold,
// VornVcpGSensorGetAlarm, VornVcpGSensorSetAlarm, VornVcpGSensorAvailable,
// VornVcpGSensorGetStatus, VornVcpGSensorGetOffset, VornVcpGSensorSetOffset.
#include "EApiEmulVcpGSensor.h"
#include "Pattern.h"

namespace {

// Guards the G-sensor calls: each one traces, checks that the library is initialized, tests what
// it can of its arguments and returns the status of the matching emulation function. No sensor
// state is kept here, so whether the sensor was enabled before a read is not tested at this level.
// The two setters that take a resolution share this message.
constexpr const char kBadRes[] = "Unsupported gsensor resolution";

}  // namespace

extern "C" {

// Returns VornStatus_t, as the disable call does; the other calls of this group return
// EApiStatus_t.
VornStatus_t VornVcpGSensorEnable(void)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorEnableEmul();
}

VornStatus_t VornVcpGSensorDisable(void)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorDisableEmul();
}

EApiStatus_t VornVcpGSensorRead(VcpGSensorValue_s *pGsensorValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pGsensorValue == NULL);
    return EApiVcpGSensorReadEmul(pGsensorValue);
}

EApiStatus_t VornVcpGSensorGetResolution(VCP_GSENSOR_RES *pGsensorRes)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pGsensorRes == NULL);
    return EApiVcpGSensorGetResolutionEmul(pGsensorRes);
}

EApiStatus_t VornVcpGSensorSetResolution(VCP_GSENSOR_RES GsensorRes)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    // The cast lets one comparison cover both ends: -1 becomes 4294967295 and fails just as 4
    // does, which leaves 0 to 3.
    API_CHECK(static_cast<uint32_t>(GsensorRes) > 3, EAPI_STATUS_INVALID_PARAMETER, kBadRes);
    return EApiVcpGSensorSetResolutionEmul(GsensorRes);
}

EApiStatus_t VornVcpGSensorGetAlarmThreshold(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pGsensorRes == NULL);
    // Both pointers are required, even for a caller interested in only one of the two numbers.
    API_CHECK_ARG(pValue == NULL);
    return EApiVcpGSensorGetAlarmThresholdEmul(pGsensorRes, pValue);
}

EApiStatus_t VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES GsensorRes, int Value)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK(static_cast<uint32_t>(GsensorRes) > 3, EAPI_STATUS_INVALID_PARAMETER, kBadRes);
    // Value is handed on with its sign and without a range test; only the resolution is checked
    // here.
    return EApiVcpGSensorSetAlarmThresholdEmul(GsensorRes, Value);
}

EApiStatus_t VornVcpGSensorGetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pEnable == NULL);
    return EApiVcpGSensorGetAlarmEmul(pEnable);
}

EApiStatus_t VornVcpGSensorSetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    // 0 to 7 covers every combination of the three low bits; 8, the first value with a higher bit,
    // is refused.
    API_CHECK(static_cast<uint32_t>(Enable) > 7, EAPI_STATUS_INVALID_PARAMETER,
              "Unsupported gsensor alarm enable");
    return EApiVcpGSensorSetAlarmEmul(Enable);
}

EApiStatus_t VornVcpGSensorAvailable(char *supported)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(supported == NULL);
    return EApiVcpGSensorAvailableEmul(supported);
}

EApiStatus_t VornVcpGSensorGetStatus(char *status)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(status == NULL);
    return EApiVcpGSensorGetStatusEmul(status);
}

EApiStatus_t VornVcpGSensorGetOffset(VcpGSensorValue_s *pGsensorValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pGsensorValue == NULL);
    return EApiVcpGSensorGetOffsetEmul(pGsensorValue);
}

// The structure comes by value, so there is no pointer to test, and its fields go on unchecked.
EApiStatus_t VornVcpGSensorSetOffset(VcpGSensorValue_s GsensorValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiVcpGSensorSetOffsetEmul(GsensorValue);
}

}  // extern "C"
