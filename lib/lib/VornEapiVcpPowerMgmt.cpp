// Board-support layer of the power management of the RV820B.
#include "VornEApiVcpPowerMgmt.h"

#include "Pattern.h"
#include "VcpBoard.h"
#include "mcui.h"

extern "C" {

// EventType is converted to int and Second is passed on unchanged. Neither is range-checked in
// this layer, so a refusal can come from the MCU call alone.
VornVcpPowerMgmtStatus_t VornVcpPMSetEventDelay(uint32_t EventType, uint32_t Second)
{
    TRACE(" EventType:0x%02x, Second:%d\n", EventType, Second);
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_pm_set_event_delay(static_cast<int>(EventType), Second));
}

// pSecond goes directly to the MCU call with no local in between, so it is untouched when the gate
// refuses the board.
VornVcpPowerMgmtStatus_t VornVcpPMGetEventDelay(uint32_t EventType, uint32_t *pSecond)
{
    TRACE(" EventType:0x%02x\n", EventType);
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_pm_get_event_delay(static_cast<int>(EventType), pSecond));
}

// Voltage stays a float up to the MCU call; the conversion to double above it is for the trace
// alone, as variadic arguments carry doubles.
VornVcpPowerMgmtStatus_t VornVcpPMSetLBPThres(float Voltage)
{
    TRACE(" Voltage:%f\n", static_cast<double>(Voltage));
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_pm_set_lbp_threshold(Voltage));
}

VornVcpPowerMgmtStatus_t VornVcpPMGetLBPThres(float *pVoltage)
{
    TRACE(" \n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_pm_get_lbp_threshold(pVoltage));
}

}  // extern "C"
