// Emulation layer of the power management: trace, call the board-support
// function, map its status.
#include "EApiEmulVcpPowerMgmt.h"

#include "Pattern.h"
#include "VornEApiVcpPowerMgmt.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpPowerMgmt";

}  // namespace

extern "C" {

EApiStatus_t EApiVcpPMSetEventDelayEmul(uint32_t EventType, uint32_t Second)
{
    LOGFILE("eApiVcpPMSetEventDelayEmul() WakeupType:0x%02x, Second:%d\n", EventType, Second);
    VornVcpPowerMgmtStatus_t ret = VornVcpPMSetEventDelay(EventType, Second);
    LOGFILE("eApiVcpPMSetEventDelayEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpPMGetEventDelayEmul(uint32_t EventType, uint32_t *pSecond)
{
    LOGFILE("eApiVcpPMGetEventDelayEmul() WakeupType:0x%02x \n", EventType);
    VornVcpPowerMgmtStatus_t ret = VornVcpPMGetEventDelay(EventType, pSecond);
    LOGFILE("eApiVcpPMGetEventDelayEmul() ret:0x%02x, *pSecond:%d\n", ret, *pSecond);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpPMSetLBPThresEmul(float Voltage)
{
    LOGFILE("eApiVcpPMSetLBPThresEmul() Voltage:%f \n", static_cast<double>(Voltage));
    VornVcpPowerMgmtStatus_t ret = VornVcpPMSetLBPThres(Voltage);
    LOGFILE("eApiVcpPMSetLBPThresEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiVcpPMGetLBPThresEmul(float *pVoltage)
{
    LOGFILE("eApiVcpPMGetLBPThresEmul() \n");
    VornVcpPowerMgmtStatus_t ret = VornVcpPMGetLBPThres(pVoltage);
    LOGFILE("eApiVcpPMGetLBPThresEmul() ret:0x%02x, *pVoltage:%f\n", ret, static_cast<double>(*pVoltage));
    return EMUL_MAP(kSrc, ret);
}

}  // extern "C"
