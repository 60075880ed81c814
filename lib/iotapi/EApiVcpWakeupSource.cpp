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

EApiStatus_t VornVcpWakeupTypeEnable(uint32_t WakeupType)
{
    LOGFILE("vornVcpWakeupTypeEnable() WakeupType:0x%02x\n", WakeupType);
    API_CHECK_INITIALIZED();
    API_CHECK(WakeupType == 0, EAPI_STATUS_INVALID_PARAMETER, "(WakeupType == 0)");
    API_CHECK(!singleSource(WakeupType), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Wakeup Type");
    return EApiVcpWakeupTypeEnableEmul(WakeupType);
}

EApiStatus_t VornVcpWakeupTypeDisable(uint32_t WakeupType)
{
    LOGFILE("vornVcpWakeupTypeDisable() WakeupType:0x%02x\n", WakeupType);
    API_CHECK_INITIALIZED();
    API_CHECK(WakeupType == 0, EAPI_STATUS_INVALID_PARAMETER, "(WakeupType == 0)");
    API_CHECK(!singleSource(WakeupType), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Wakeup Type");
    return EApiVcpWakeupTypeDisableEmul(WakeupType);
}

EApiStatus_t VornVcpGetEnabledWakeupTypes(uint32_t *pWakeupTypes)
{
    LOGFILE("vornVcpGetEnabledWakeupTypes() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pWakeupTypes == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pWakeupTypes == NULL)");
    return EApiVcpGetEnabledWakeupTypesEmul(pWakeupTypes);
}

EApiStatus_t VornVcpGetLastWakeupSource(uint32_t *pWakeupType)
{
    LOGFILE("vornVcpGetLastWakeupSource() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pWakeupType == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pWakeupType == NULL)");
    return EApiVcpGetLastWakeupSourceEmul(pWakeupType);
}

}  // extern "C"
