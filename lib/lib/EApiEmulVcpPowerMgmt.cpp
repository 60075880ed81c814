// Emulation layer of the power management: trace, call the board-support
// function, map its status.
#include "EApiEmulVcpPowerMgmt.h"

#include "Pattern.h"
#include "VornEApiVcpPowerMgmt.h"

namespace {

// Source name that the functions below hand to the status mapping.
constexpr const char kSrc[] = "lib/lib/EApiEmulVcpPowerMgmt";

}  // namespace

extern "C" {

EApiStatus_t EApiVcpPMSetEventDelayEmul(uint32_t EventType, uint32_t Second)
{
    // A setter has no output to trace, so one EMUL_CALL covers the steps that the getters write
    // out.
    return EMUL_CALL(kSrc, VornVcpPMSetEventDelay(EventType, Second),
                     " WakeupType:0x%02x, Second:%d\n", EventType, Second);
}

EApiStatus_t EApiVcpPMGetEventDelayEmul(uint32_t EventType, uint32_t *pSecond)
{
    TRACE(" WakeupType:0x%02x \n", EventType);
    VornVcpPowerMgmtStatus_t ret = VornVcpPMGetEventDelay(EventType, pSecond);
    // The value exists only after the call, hence this second trace; pSecond must be valid
    // whatever ret says, as it is dereferenced here.
    TRACE(" ret:0x%02x, *pSecond:%d\n", ret, *pSecond);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpPMSetLBPThresEmul(float Voltage)
{
    // A float passed as a variadic argument becomes a double anyway; the cast spells that out for
    // %f.
    return EMUL_CALL(kSrc, VornVcpPMSetLBPThres(Voltage), " Voltage:%f \n",
                     static_cast<double>(Voltage));
}

EApiStatus_t EApiVcpPMGetLBPThresEmul(float *pVoltage)
{
    TRACE(" \n");
    VornVcpPowerMgmtStatus_t ret = VornVcpPMGetLBPThres(pVoltage);
    TRACE(" ret:0x%02x, *pVoltage:%f\n", ret, static_cast<double>(*pVoltage));
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
