// Emulation layer of the wakeup sources: trace, call the board-support
// function, map its status.
#include "EApiEmulVcpWakeupSource.h"

#include "Pattern.h"
#include "VornEApiVcpWakeupSource.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpWakeupSource";

}  // namespace

extern "C" {

EApiStatus_t EApiVcpWakeupTypeEnableEmul(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    VornVcpWakeupSourceStatus_t ret = VornVcpWakeupTypeEnableFunc(WakeupType);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpWakeupTypeDisableEmul(uint32_t WakeupType)
{
    TRACE(" WakeupType:0x%02x\n", WakeupType);
    VornVcpWakeupSourceStatus_t ret = VornVcpWakeupTypeDisableFunc(WakeupType);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGetEnabledWakeupTypesEmul(uint32_t *pWakeupTypes)
{
    TRACE(" \n");
    VornVcpWakeupSourceStatus_t ret = VornVcpGetEnabledWakeupTypesFunc(pWakeupTypes);
    TRACE(" ret:0x%02x, *pWakeupType:0x%02x\n", ret, *pWakeupTypes);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGetLastWakeupSourceEmul(uint32_t *pWakeupType)
{
    TRACE(" \n");
    VornVcpWakeupSourceStatus_t ret = VornVcpGetLastWakeupSourceFunc(pWakeupType);
    TRACE(" ret:0x%02x, *pWakeupType:0x%02x\n", ret, *pWakeupType);
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
