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
    LOGFILE("eApiVcpGSensorEnableEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorEnableSensor();
    LOGFILE("eApiVcpGSensorEnableEmul() ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

VornStatus_t EApiVcpGSensorDisableEmul(void)
{
    LOGFILE("eApiVcpGSensorDisableEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorDisableSensor();
    LOGFILE("eApiVcpGSensorDisableEmul() ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorReadEmul(VcpGSensorValue_s *pGsensorValue)
{
    LOGFILE("eApiVcpGSensorReadEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorReadValue(pGsensorValue);
    LOGFILE("eApiVcpGSensorReadEmul() ret:0x%02x, x:%d, y:%d, z:%d\n", ret, pGsensorValue->x_mg,
            pGsensorValue->y_mg, pGsensorValue->z_mg);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetResolutionEmul(VCP_GSENSOR_RES *pGsensorRes)
{
    LOGFILE("eApiVcpGSensorGetResolutionEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetRes(pGsensorRes);
    LOGFILE("eApiVcpGSensorGetResolutionEmul() ret:0x%02x, res:%d\n", ret,
            static_cast<int>(*pGsensorRes));
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetResolutionEmul(VCP_GSENSOR_RES GsensorRes)
{
    LOGFILE("eApiVcpGSensorSetResolutionEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetRes(GsensorRes);
    LOGFILE("eApiVcpGSensorSetResolutionEmul() ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetAlarmThresholdEmul(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    LOGFILE("eApiVcpGSensorGetAlarmThresholdEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetAlarmThres(pGsensorRes, pValue);
    LOGFILE("eApiVcpGSensorGetAlarmThresholdEmul() ret:0x%02x, res:%d, value:%d\n", ret,
            static_cast<int>(*pGsensorRes), *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetAlarmThresholdEmul(VCP_GSENSOR_RES GsensorRes, int Value)
{
    LOGFILE("eApiVcpGSensorSetAlarmThresholdEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetAlarmThres(GsensorRes, Value);
    LOGFILE("eApiVcpGSensorSetAlarmThresholdEmul() ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    LOGFILE("eApiVcpGSensorGetAlarmEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetAlarmStatus(pEnable);
    // The mask is traced under the label res.
    LOGFILE("eApiVcpGSensorGetAlarmEmul() ret:0x%02x, res:%d\n", ret, static_cast<int>(*pEnable));
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetAlarmEmul(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    LOGFILE("eApiVcpGSensorSetAlarmEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetAlarmStatus(Enable);
    LOGFILE("eApiVcpGSensorSetAlarmEmul() ret:0x%02x\n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorAvailableEmul(char *supported)
{
    LOGFILE("eApiVcpGSensorAvailableEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGSensorAvailable(supported);
    LOGFILE("eApiVcpGSensorAvailableEmul() ret:0x%02x, supported:%d\n", ret, *supported);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetStatusEmul(char *status)
{
    LOGFILE("eApiVcpGSensorGetStatusEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetGSensorStatus(status);
    LOGFILE("eApiVcpGSensorGetStatusEmul() ret:0x%02x, status:%d\n", ret, *status);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorGetOffsetEmul(VcpGSensorValue_s *pGsensorValue)
{
    LOGFILE("eApiVcpGSensorGetOffsetEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetOffsetValue(pGsensorValue);
    LOGFILE("eApiVcpGSensorGetOffsetEmul() ret:0x%02x, x:%d, y:%d, z:%d\n", ret, pGsensorValue->x_mg,
            pGsensorValue->y_mg, pGsensorValue->z_mg);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetOffsetEmul(VcpGSensorValue_s GsensorValue)
{
    LOGFILE("eApiVcpGSensorSetOffsetEmul() \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorSetOffsetValue(GsensorValue);
    LOGFILE("eApiVcpGSensorSetOffsetEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
