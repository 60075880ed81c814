// Wakeup sources of the RV820B: VornVcpWakeupTypeEnable,
// VornVcpWakeupTypeDisable, VornVcpGetEnabledWakeupTypes,
// VornVcpGetLastWakeupSource.
#include "EApiEmulVcpWakeupSource.h"
#include "Pattern.h"

namespace {

// One of the nine single source bits (0x001 to 0x100).
bool singleSource(uint32_t type) { return type != 0 && type <= VCP_WAKEUP_TYPE_PMIC && (type & (type - 1)) == 0; }

}  // namespace

extern "C" {

// Enables one source per call: a caller that wants two sources needs two calls, because combined
// bits are refused.
EApiStatus_t VornVcpWakeupTypeEnable(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    API_CHECK_INITIALIZED();
    // Zero would fail singleSource as well; testing it first gives it a report of its own.
    API_CHECK_ARG(WakeupType == 0);
    // 0x004 passes because 4 & 3 is 0. 0x003 fails because 3 & 2 is 2, and 0x200 fails because it
    // lies above 0x100.
    API_CHECK(!singleSource(WakeupType), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Wakeup Type");
    return EApiVcpWakeupTypeEnableEmul(WakeupType);
}

EApiStatus_t VornVcpWakeupTypeDisable(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(WakeupType == 0);
    // The same test as for enabling, so every type accepted there is accepted here too.
    API_CHECK(!singleSource(WakeupType), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Wakeup Type");
    return EApiVcpWakeupTypeDisableEmul(WakeupType);
}

EApiStatus_t VornVcpGetEnabledWakeupTypes(uint32_t *pWakeupTypes)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pWakeupTypes == NULL);
    return EApiVcpGetEnabledWakeupTypesEmul(pWakeupTypes);
}

EApiStatus_t VornVcpGetLastWakeupSource(uint32_t *pWakeupType)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pWakeupType == NULL);
    return EApiVcpGetLastWakeupSourceEmul(pWakeupType);
}

}  // extern "C"
