// Board-support layer of the G-sensor: each function passes the model gate
// of the RV820B and calls one accelerometer operation; a failure of the
// operation becomes EAPI_STATUS_ERROR (the steps of VcpBoard.h).
#include "VornEApiVcpGSensor.h"

#include "Pattern.h"
#include "VcpBoard.h"
#include "mcui_gsensor.h"

extern "C" {

// The model gate comes first, so on another board the function returns EAPI_STATUS_UNSUPPORTED
// before the accelerometer operation is called. The result of the operation is then turned into a
// status by vcpMcuiStatus, under this function's name.
VornVcpGSensorStatus_t VornVcpGSensorEnableSensor(void)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_gsensor_enable());
}

VornVcpGSensorStatus_t VornVcpGSensorDisableSensor(void)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_gsensor_disable());
}

// Reads the three axes into a local struct and copies them out after a successful read. On a
// failed gate or a failed read the caller's struct keeps its old contents.
VornVcpGSensorStatus_t VornVcpGSensorReadValue(VcpGSensorValue_s *pGSensorValue)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_value_t value = {0, 0, 0};
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_read(&value));
    if (status == EAPI_STATUS_SUCCESS) {
        // The fields are copied one by one because the caller's struct and the MCU interface's
        // struct are separate types; an axis or field added to one needs a line here.
        pGSensorValue->x_mg = value.x_mg;
        pGSensorValue->y_mg = value.y_mg;
        pGSensorValue->z_mg = value.z_mg;
    }
    return status;
}

// The resolution goes through a local of the MCU interface's own enum type, and *pGsensorRes is
// written on success alone.
VornVcpGSensorStatus_t VornVcpGSensorGetRes(VCP_GSENSOR_RES *pGsensorRes)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // The starting value just keeps the variable defined; it is not a default for the caller, who
    // sees nothing of it when the call fails.
    mcui_gsensor_res res = MCUI_GSENSOR_RES_2G;
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_get_resolution(&res));
    if (status == EAPI_STATUS_SUCCESS) {
        *pGsensorRes = static_cast<VCP_GSENSOR_RES>(res);
        TRACE(" res:%d\n", static_cast<int>(res));
    }
    return status;
}

// The enum is cast by number and not range-checked here, so VCP_GSENSOR_RES and mcui_gsensor_res
// must keep the same numeric values. Changing the order of one without the other would select a
// different resolution without a compile error.
VornVcpGSensorStatus_t VornVcpGSensorSetRes(VCP_GSENSOR_RES GsensorRes)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_gsensor_set_resolution(static_cast<mcui_gsensor_res>(GsensorRes)));
}

// The two outputs are handled differently. The resolution passes through a local and reaches the
// caller on success alone, while pValue is handed straight to the MCU call, so after an error its
// content is whatever that call left there.
VornVcpGSensorStatus_t VornVcpGSensorGetAlarmThres(VCP_GSENSOR_RES *pGsensorRes, int *pValue)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_res res = MCUI_GSENSOR_RES_2G;
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_get_alarm_threshold(&res, pValue));
    if (status == EAPI_STATUS_SUCCESS) {
        *pGsensorRes = static_cast<VCP_GSENSOR_RES>(res);
        TRACE(" res:%d\n", static_cast<int>(res));
    }
    return status;
}

// Threshold and resolution travel together in one call, mirroring the getter, which returns both.
// Value is passed on without a range check.
VornVcpGSensorStatus_t VornVcpGSensorSetAlarmThres(VCP_GSENSOR_RES GsensorRes, int Value)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__,
                    mcui_gsensor_set_alarm_threshold(static_cast<mcui_gsensor_res>(GsensorRes), Value));
}

// Follows the same pattern as the resolution getter: a local of the MCU enum, then a cast by
// number. The two alarm enums must therefore agree value for value.
VornVcpGSensorStatus_t VornVcpGSensorGetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_alarm_enable mask = MCUI_GSENSOR_ALARM_DISABLE;
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_get_alarm(&mask));
    if (status == EAPI_STATUS_SUCCESS) {
        *pEnable = static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(mask);
        TRACE(" value:%d\n", static_cast<int>(mask));
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetAlarmStatus(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_gsensor_set_alarm(static_cast<mcui_gsensor_alarm_enable>(Enable)));
}

VornVcpGSensorStatus_t VornVcpGSensorGSensorAvailable(char *supported)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_available(supported));
    // The caller's byte is read back for the trace after success alone, since a failed call may
    // not have written it.
    if (status == EAPI_STATUS_SUCCESS)
        TRACE(" supported:%d\n", *supported);
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorGetGSensorStatus(char *status)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // The local is called result because the parameter already has the name status; the first is
    // the outcome of the call, the second the value read from the sensor.
    VornVcpGSensorStatus_t result = vorn::vcpMcuiStatus(__func__, mcui_gsensor_get_status(status));
    if (result == EAPI_STATUS_SUCCESS)
        TRACE(" status:%d\n", *status);
    return result;
}

// Works like VornVcpGSensorReadValue, with the stored offset in place of the measured value: the
// caller's struct changes on success alone.
VornVcpGSensorStatus_t VornVcpGSensorGetOffsetValue(VcpGSensorValue_s *pGSensorValue)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    mcui_gsensor_value_t value = {0, 0, 0};
    VornVcpGSensorStatus_t status = vorn::vcpMcuiStatus(__func__, mcui_gsensor_get_offset(&value));
    if (status == EAPI_STATUS_SUCCESS) {
        pGSensorValue->x_mg = value.x_mg;
        pGSensorValue->y_mg = value.y_mg;
        pGSensorValue->z_mg = value.z_mg;
    }
    return status;
}

VornVcpGSensorStatus_t VornVcpGSensorSetOffsetValue(VcpGSensorValue_s GSensorValue)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // Left uninitialised because the next three lines set x_mg, y_mg and z_mg. A further field in
    // this struct would have to be set here as well, or it would go out undefined.
    mcui_gsensor_value_t value;
    value.x_mg = GSensorValue.x_mg;
    value.y_mg = GSensorValue.y_mg;
    value.z_mg = GSensorValue.z_mg;
    return vorn::vcpMcuiStatus(__func__, mcui_gsensor_set_offset(value));
}

}  // extern "C"
