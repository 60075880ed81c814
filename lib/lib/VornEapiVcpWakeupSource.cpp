// Board-support layer of the wakeup sources of the RV820B.
#include "VornEApiVcpWakeupSource.h"

#include "VcpBoard.h"
#include "mcui.h"

extern "C" {

VornVcpWakeupSourceStatus_t VornVcpWakeupTypeEnableFunc(uint32_t WakeupType)
{
    const char *const name = "vornVcpWakeupTypeEnableFunc";
    LOGFILE("%s() WakeupType:0x%02x\n", name, WakeupType);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_wakeup_enable(static_cast<int>(WakeupType)));
}

VornVcpWakeupSourceStatus_t VornVcpWakeupTypeDisableFunc(uint32_t WakeupType)
{
    const char *const name = "vornVcpWakeupTypeDisableFunc";
    LOGFILE("%s() WakeupType:0x%02x\n", name, WakeupType);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(name, mcui_wakeup_disable(static_cast<int>(WakeupType)));
}

VornVcpWakeupSourceStatus_t VornVcpGetEnabledWakeupTypesFunc(uint32_t *pWakeupTypes)
{
    const char *const name = "vornVcpGetEnabledWakeupTypesFunc";
    LOGFILE("%s()\n", name);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    int sources = static_cast<int>(*pWakeupTypes);
    int ret = mcui_get_enabled_wakeup_sources(&sources);
    *pWakeupTypes = static_cast<uint32_t>(sources);
    return vorn::vcpMcuiStatus(name, ret);
}

VornVcpWakeupSourceStatus_t VornVcpGetLastWakeupSourceFunc(uint32_t *pWakeupType)
{
    const char *const name = "vornVcpGetLastWakeupSourceFunc";
    LOGFILE("%s()\n", name);
    if (!vorn::vcpBoard(name))
        return EAPI_STATUS_UNSUPPORTED;
    int source = static_cast<int>(*pWakeupType);
    int ret = mcui_get_last_wakeup_source(&source);
    *pWakeupType = static_cast<uint32_t>(source);
    return vorn::vcpMcuiStatus(name, ret);
}

}  // extern "C"
