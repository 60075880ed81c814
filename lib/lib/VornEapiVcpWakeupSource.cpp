// Board-support layer of the wakeup sources of the RV820B.
#include "VornEApiVcpWakeupSource.h"

#include "Pattern.h"
#include "VcpBoard.h"
#include "mcui.h"

extern "C" {

// WakeupType is passed by number with no check of its bits or range here; the disable function
// takes the same value in the same way.
VornVcpWakeupSourceStatus_t VornVcpWakeupTypeEnableFunc(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_wakeup_enable(static_cast<int>(WakeupType)));
}

VornVcpWakeupSourceStatus_t VornVcpWakeupTypeDisableFunc(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_wakeup_disable(static_cast<int>(WakeupType)));
}

VornVcpWakeupSourceStatus_t VornVcpGetEnabledWakeupTypesFunc(uint32_t *pWakeupTypes)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // The MCU call works on an int, so a local stands in for the caller's uint32_t. It is seeded
    // from *pWakeupTypes, which means the caller must set that variable before the call.
    int sources = static_cast<int>(*pWakeupTypes);
    int ret = mcui_get_enabled_wakeup_sources(&sources);
    *pWakeupTypes = static_cast<uint32_t>(sources);
    // The status is worked out after the write-back, so the caller's variable is assigned even on
    // failure. If the MCU call leaves the local alone, the caller gets its own value back.
    return vorn::vcpMcuiStatus(__func__, ret);
}

VornVcpWakeupSourceStatus_t VornVcpGetLastWakeupSourceFunc(uint32_t *pWakeupType)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // Same in-and-out handling as the enabled types: *pWakeupType is read before it is written and
    // must hold a value on entry.
    int source = static_cast<int>(*pWakeupType);
    int ret = mcui_get_last_wakeup_source(&source);
    *pWakeupType = static_cast<uint32_t>(source);
    return vorn::vcpMcuiStatus(__func__, ret);
}

}  // extern "C"
