// Board-support layer of the G-sensor: each function passes the model gate
// of the RV820B and calls one accelerometer operation; a failure of the
// operation becomes EAPI_STATUS_ERROR.
#include "VornEApiVcpGSensor.h"

#include "EApiInitLib.h"
#include "Pattern.h"
#include "mcui_gsensor.h"

namespace {

// The gate, with the function's traces: entry and "not this board".
bool enter(const char *traced)
{
    LOGFILE("%s()\n", traced);
    return vorn::modelGate(MODEL_NAME_RV820B, traced);
}

// EAPI status of an operation's result; a failure is traced.
VornVcpGSensorStatus_t statusOf(const char *traced, mcui_err err)
{
    if (err == ERR_MCUI_NO_ERROR)
        return EAPI_STATUS_SUCCESS;
    LOGFILE("%s() ERROR ret_mcui_err: %d\n", traced, static_cast<int>(err));
    return EAPI_STATUS_ERROR;
}

}  // namespace

extern "C" {

VornVcpGSensorStatus_t VornVcpGSensorEnableSensor(void)
{
    constexpr const char *kName = "vornVcpGSensorEnableSensor";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    return statusOf(kName, mcui_gsensor_enable());
}

VornVcpGSensorStatus_t VornVcpGSensorDisableSensor(void)
{
    constexpr const char *kName = "vornVcpGSensorDisableSensor";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    return statusOf(kName, mcui_gsensor_disable());
}

VornVcpGSensorStatus_t VornVcpGSensorReadValue(VcpGSensorValue_s *pGSensorValue)
{
    constexpr const char *kName = "vornVcpGSensorReadValue";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_value_t value = {0, 0, 0};
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_read(&value));
    if (status == EAPI_STATUS_SUCCESS) {
        pGSensorValue->x_mg = value.x_mg;
        pGSensorValue->y_mg = value.y_mg;
        pGSensorValue->z_mg = value.z_mg;
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorGetRes(VCP_GSENSOR_RES *pGsensorRes)
{
    constexpr const char *kName = "vornVcpGSensorGetRes";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_res res = MCUI_GSENSOR_RES_2G;
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_get_resolution(&res));
    if (status == EAPI_STATUS_SUCCESS) {
        *pGsensorRes = static_cast<VCP_GSENSOR_RES>(res);
        LOGFILE("%s() res:%d\n", kName, static_cast<int>(res));
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetRes(VCP_GSENSOR_RES GsensorRes)
{
    constexpr const char *kName = "vornVcpGSensorSetRes";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    return statusOf(kName, mcui_gsensor_set_resolution(static_cast<mcui_gsensor_res>(GsensorRes)));
}

VornVcpGSensorStatus_t VornVcpGSensorGetAlarmThres(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    constexpr const char *kName = "vornVcpGSensorGetAlarmThres";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_res res = MCUI_GSENSOR_RES_2G;
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_get_alarm_threshold(&res, pValue));
    if (status == EAPI_STATUS_SUCCESS) {
        *pGsensorRes = static_cast<VCP_GSENSOR_RES>(res);
        LOGFILE("%s() res:%d\n", kName, static_cast<int>(res));
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetAlarmThres(VCP_GSENSOR_RES GsensorRes, int Value)
{
    constexpr const char *kName = "vornVcpGSensorSetAlarmThres";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    return statusOf(kName,
                    mcui_gsensor_set_alarm_threshold(static_cast<mcui_gsensor_res>(GsensorRes), Value));
}

VornVcpGSensorStatus_t VornVcpGSensorGetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    constexpr const char *kName = "vornVcpGSensorGetAlarmStatus";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_alarm_enable mask = MCUI_GSENSOR_ALARM_DISABLE;
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_get_alarm(&mask));
    if (status == EAPI_STATUS_SUCCESS) {
        *pEnable = static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(mask);
        LOGFILE("%s() value:%d\n", kName, static_cast<int>(mask));
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    constexpr const char *kName = "vornVcpGSensorSetAlarmStatus";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    return statusOf(kName, mcui_gsensor_set_alarm(static_cast<mcui_gsensor_alarm_enable>(Enable)));
}

VornVcpGSensorStatus_t VornVcpGSensorGSensorAvailable(char *supported)
{
    constexpr const char *kName = "vornVcpGSensorGSensorAvailable";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_available(supported));
    if (status == EAPI_STATUS_SUCCESS)
        LOGFILE("%s() supported:%d\n", kName, *supported);
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorGetGSensorStatus(char *status)
{
    constexpr const char *kName = "vornVcpGSensorGetGSensorStatus";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    VornVcpGSensorStatus_t result = statusOf(kName, mcui_gsensor_get_status(status));
    if (result == EAPI_STATUS_SUCCESS)
        LOGFILE("%s() status:%d\n", kName, *status);
    return result;
}

VornVcpGSensorStatus_t VornVcpGSensorGetOffsetValue(VcpGSensorValue_s *pGSensorValue)
{
    constexpr const char *kName = "vornVcpGSensorGetOffsetValue";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_value_t value = {0, 0, 0};
    VornVcpGSensorStatus_t status = statusOf(kName, mcui_gsensor_get_offset(&value));
    if (status == EAPI_STATUS_SUCCESS) {
        pGSensorValue->x_mg = value.x_mg;
        pGSensorValue->y_mg = value.y_mg;
        pGSensorValue->z_mg = value.z_mg;
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetOffsetValue(VcpGSensorValue_s GSensorValue)
{
    constexpr const char *kName = "vornVcpGSensorSetOffsetValue";
    if (!enter(kName))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_value_t value;
    value.x_mg = GSensorValue.x_mg;
    value.y_mg = GSensorValue.y_mg;
    value.z_mg = GSensorValue.z_mg;
    return statusOf(kName, mcui_gsensor_set_offset(value));
}

}  // extern "C"
