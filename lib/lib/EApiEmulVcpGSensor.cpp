// Emulation layer of the G-sensor: trace, call the board-support function,
// map its status (only EAPI_STATUS_UNSUPPORTED passes through). Its status
// traces end without a blank ("ret:0x%02x\n"), but the offset write's.
#include "EApiEmulVcpGSensor.h"

#include "Pattern.h"
#include "VornEApiVcpGSensor.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpGSensor";

// The end of a function that reads the three axes: its status and the
// values traced, the status mapped.
EApiStatus_t axesResult(const char *func, unsigned line, VornVcpGSensorStatus_t ret,
                        const VcpGSensorValue_s *p)
{
    TRACE_OF(func, " ret:0x%02x, x:%d, y:%d, z:%d\n", ret, p->x_mg, p->y_mg, p->z_mg);
    return vorn::emulMapPassed(kSrc, func, line, ret, vorn::kPassUnsupported);
}

}  // namespace

// A call whose status trace ends "ret:0x%02x\n".
#define GSENSOR_CALL(call) EMUL_CALL_WITH(kSrc, ::vorn::kPassUnsupported, "\n", call, " \n")

extern "C" {

EApiStatus_t EApiVcpGSensorEnableEmul(void) { return GSENSOR_CALL(VornVcpGSensorEnableSensor()); }

EApiStatus_t EApiVcpGSensorDisableEmul(void) { return GSENSOR_CALL(VornVcpGSensorDisableSensor()); }

EApiStatus_t EApiVcpGSensorReadEmul(VcpGSensorValue_s *pGsensorValue)
{
    TRACE(" \n");
    return axesResult(__func__, __LINE__, VornVcpGSensorReadValue(pGsensorValue), pGsensorValue);
}

EApiStatus_t EApiVcpGSensorGetResolutionEmul(VCP_GSENSOR_RES *pGsensorRes)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetRes(pGsensorRes);
    TRACE(" ret:0x%02x, res:%d\n", ret, static_cast<int>(*pGsensorRes));
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetResolutionEmul(VCP_GSENSOR_RES GsensorRes)
{
    return GSENSOR_CALL(VornVcpGSensorSetRes(GsensorRes));
}

EApiStatus_t EApiVcpGSensorGetAlarmThresholdEmul(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    TRACE(" \n");
    VornVcpGSensorStatus_t ret = VornVcpGSensorGetAlarmThres(pGsensorRes, pValue);
    TRACE(" ret:0x%02x, res:%d, value:%d\n", ret, static_cast<int>(*pGsensorRes), *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGSensorSetAlarmThresholdEmul(VCP_GSENSOR_RES GsensorRes, int Value)
{
    return GSENSOR_CALL(VornVcpGSensorSetAlarmThres(GsensorRes, Value));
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
    return GSENSOR_CALL(VornVcpGSensorSetAlarmStatus(Enable));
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
    return axesResult(__func__, __LINE__, VornVcpGSensorGetOffsetValue(pGsensorValue), pGsensorValue);
}

EApiStatus_t EApiVcpGSensorSetOffsetEmul(VcpGSensorValue_s GsensorValue)
{
    return EMUL_CALL(kSrc, VornVcpGSensorSetOffsetValue(GsensorValue), " \n");
}

}  // extern "C"
