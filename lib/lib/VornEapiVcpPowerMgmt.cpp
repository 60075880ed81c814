// Board-support layer of the power management of the RV820B.
#include "VornEApiVcpPowerMgmt.h"

#include "VcpBoard.h"
#include "mcui.h"

extern "C" {

VornVcpPowerMgmtStatus_t VornVcpPMSetEventDelay(uint32_t EventType, uint32_t Second)
{
    const char *const name = "vornVcpPMSetEventDelay";
    LOGFILE("%s() EventType:0x%02x, Second:%d\n", name, EventType, Second);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_pm_set_event_delay(static_cast<int>(EventType), Second));
}

VornVcpPowerMgmtStatus_t VornVcpPMGetEventDelay(uint32_t EventType, uint32_t *pSecond)
{
    const char *const name = "vornVcpPMGetEventDelay";
    LOGFILE("%s() EventType:0x%02x\n", name, EventType);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_pm_get_event_delay(static_cast<int>(EventType), pSecond));
}

VornVcpPowerMgmtStatus_t VornVcpPMSetLBPThres(float Voltage)
{
    const char *const name = "vornVcpPMSetLBPThres";
    LOGFILE("%s() Voltage:%f\n", name, static_cast<double>(Voltage));
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_pm_set_lbp_threshold(Voltage));
}

VornVcpPowerMgmtStatus_t VornVcpPMGetLBPThres(float *pVoltage)
{
    const char *const name = "vornVcpPMGetLBPThres";
    LOGFILE("%s() \n", name);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_pm_get_lbp_threshold(pVoltage));
}

}  // extern "C"
