// Emulation layer of the wakeup sources: trace, call the board-support
// function, map its status.
#include "EApiEmulVcpWakeupSource.h"

#include "Pattern.h"
#include "VornEApiVcpWakeupSource.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpWakeupSource";

// The end of a function that reads a source mask: its status and the mask
// traced (under the label *pWakeupType), the status mapped.
EApiStatus_t maskResult(const char *func, unsigned line, VornVcpWakeupSourceStatus_t ret,
                        const uint32_t *pMask)
{
    TRACE_OF(func, " ret:0x%02x, *pWakeupType:0x%02x\n", ret, *pMask);
    return vorn::emulMapPassed(kSrc, func, line, ret, vorn::kPassUnsupported);
}

}  // namespace

extern "C" {

EApiStatus_t EApiVcpWakeupTypeEnableEmul(uint32_t WakeupType)
{
    return EMUL_CALL(kSrc, VornVcpWakeupTypeEnableFunc(WakeupType), " WakeupType:0x%02x\n",
                     WakeupType);
}

EApiStatus_t EApiVcpWakeupTypeDisableEmul(uint32_t WakeupType)
{
    return EMUL_CALL(kSrc, VornVcpWakeupTypeDisableFunc(WakeupType), " WakeupType:0x%02x\n",
                     WakeupType);
}

EApiStatus_t EApiVcpGetEnabledWakeupTypesEmul(uint32_t *pWakeupTypes)
{
    TRACE(" \n");
    return maskResult(__func__, __LINE__, VornVcpGetEnabledWakeupTypesFunc(pWakeupTypes), pWakeupTypes);
}

EApiStatus_t EApiVcpGetLastWakeupSourceEmul(uint32_t *pWakeupType)
{
    TRACE(" \n");
    return maskResult(__func__, __LINE__, VornVcpGetLastWakeupSourceFunc(pWakeupType), pWakeupType);
}

}  // extern "C"
