// Emulation layer of the G-sensor: trace, call the board-support function,
// map its status (only EAPI_STATUS_UNSUPPORTED passes through).
#include "EApiEmulVcpGSensor.h"

#include "Pattern.h"
#include "VornEApiVcpGSensor.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpGSensor";

}  // namespace

extern "C" {

VornStatus_t EApiVcpGSensorEnableEmul(void)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorEnableSensor();
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

VornStatus_t EApiVcpGSensorDisableEmul(void)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorDisableSensor();
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorReadEmul(VcpGSensorValue_s *pGsensorValue)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorReadValue(pGsensorValue);
    TRACE(" ret:0x%02x, x:%d, y:%d, z:%d\n", ret, pGsensorValue->x_mg,
          pGsensorValue->y_mg, pGsensorValue->z_mg);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetResolutionEmul(VCP_GSENSOR_RES *pGsensorRes)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetRes(pGsensorRes);
    TRACE(" ret:0x%02x, res:%d\n", ret,
          static_cast<int>(*pGsensorRes));
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetResolutionEmul(VCP_GSENSOR_RES GsensorRes)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetRes(GsensorRes);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetAlarmThresholdEmul(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetAlarmThres(pGsensorRes, pValue);
    TRACE(" ret:0x%02x, res:%d, value:%d\n", ret,
          static_cast<int>(*pGsensorRes), *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetAlarmThresholdEmul(VCP_GSENSOR_RES GsensorRes, int Value)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetAlarmThres(GsensorRes, Value);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetAlarmStatus(pEnable);
    // The mask is traced under the label res.
    TRACE(" ret:0x%02x, res:%d\n", ret, static_cast<int>(*pEnable));
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetAlarmStatus(Enable);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorAvailableEmul(char *supported)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGSensorAvailable(supported);
    TRACE(" ret:0x%02x, supported:%d\n", ret, *supported);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetStatusEmul(char *status)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetGSensorStatus(status);
    TRACE(" ret:0x%02x, status:%d\n", ret, *status);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetOffsetEmul(VcpGSensorValue_s *pGsensorValue)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetOffsetValue(pGsensorValue);
    TRACE(" ret:0x%02x, x:%d, y:%d, z:%d\n", ret, pGsensorValue->x_mg,
          pGsensorValue->y_mg, pGsensorValue->z_mg);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetOffsetEmul(VcpGSensorValue_s GsensorValue)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetOffsetValue(GsensorValue);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
