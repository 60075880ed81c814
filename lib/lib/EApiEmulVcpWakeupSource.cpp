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
    LOGFILE("eApiVcpWakeupTypeEnableEmul() WakeupType:0x%02x\n", WakeupType);
    VornVcpWakeupSourceStatus_t ret = VornVcpWakeupTypeEnableFunc(WakeupType);
    LOGFILE("eApiVcpWakeupTypeEnableEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpWakeupTypeDisableEmul(uint32_t WakeupType)
{
    LOGFILE("eApiVcpWakeupTypeDisableEmul() WakeupType:0x%02x\n", WakeupType);
    VornVcpWakeupSourceStatus_t ret = VornVcpWakeupTypeDisableFunc(WakeupType);
    LOGFILE("eApiVcpWakeupTypeDisableEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGetEnabledWakeupTypesEmul(uint32_t *pWakeupTypes)
{
    LOGFILE("eApiVcpGetEnabledWakeupTypesEmul() \n");
    VornVcpWakeupSourceStatus_t ret = VornVcpGetEnabledWakeupTypesFunc(pWakeupTypes);
    LOGFILE("eApiVcpGetEnabledWakeupTypesEmul() ret:0x%02x, *pWakeupType:0x%02x\n", ret, *pWakeupTypes);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpGetLastWakeupSourceEmul(uint32_t *pWakeupType)
{
    LOGFILE("eApiVcpGetLastWakeupSourceEmul() \n");
    VornVcpWakeupSourceStatus_t ret = VornVcpGetLastWakeupSourceFunc(pWakeupType);
    LOGFILE("eApiVcpGetLastWakeupSourceEmul() ret:0x%02x, *pWakeupType:0x%02x\n", ret, *pWakeupType);
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
