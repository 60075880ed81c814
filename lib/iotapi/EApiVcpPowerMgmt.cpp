// Power management of the RV820B: VornVcpPowerMgmtSetEventDelay,
// VornVcpPowerMgmtGetEventDelay, VornVcpPowerMgmtSetLowBatteryProtectionThreshold,
// VornVcpPowerMgmtGetLowBatteryProtectionThreshold.
#include <math.h>

#include "EApiEmulVcpPowerMgmt.h"
#include "Pattern.h"

#define PM_CHECK_EVENT(EventType)                                                                         \
    do {                                                                                                  \
        API_CHECK((EventType) == 0, EAPI_STATUS_INVALID_PARAMETER, "(EventType == 0)");                    \
        API_CHECK((EventType) != VCP_POWER_MGMT_EVENT_POWER_ON && (EventType) != VCP_POWER_MGMT_EVENT_POWER_OFF, \
                  EAPI_STATUS_INVALID_PARAMETER, "Unsupported Power Mgmt Event");                         \
    } while (0)

namespace {

// The MCU takes a delay in tens of milliseconds in 32 bits and the
// threshold in millivolts in 16 bits: larger numbers would lose their high
// bits on the way.
constexpr uint32_t kMaxDelaySeconds = 0xFFFFFFFFu / 100u;  // 42949672

// The threshold as the MCU gets it: volts times 1000 in single precision,
// cut toward zero, from 0 to 65535.
bool thresholdFits(float Voltage)
{
    return isfinite(Voltage) && Voltage >= 0.0f && Voltage * 1000.0f < 65536.0f;
}

}  // namespace

extern "C" {

EApiStatus_t VornVcpPowerMgmtSetEventDelay(uint32_t EventType, uint32_t Second)
{
    LOGFILE("vornVcpPowerMgmtSetEventDelay() EventType:0x%02x, Second:%d\n", EventType, Second);
    API_CHECK_INITIALIZED();
    PM_CHECK_EVENT(EventType);
    API_CHECK(Second > kMaxDelaySeconds, EAPI_STATUS_INVALID_PARAMETER, "(Second > 42949672)");
    return EApiVcpPMSetEventDelayEmul(EventType, Second);
}

EApiStatus_t VornVcpPowerMgmtGetEventDelay(uint32_t EventType, uint32_t *pSecond)
{
    LOGFILE("vornVcpPowerMgmtGetEventDelay() EventType:0x%02x\n", EventType);
    API_CHECK_INITIALIZED();
    PM_CHECK_EVENT(EventType);
    API_CHECK(pSecond == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pSecond == NULL)");
    return EApiVcpPMGetEventDelayEmul(EventType, pSecond);
}

EApiStatus_t VornVcpPowerMgmtSetLowBatteryProtectionThreshold(float Voltage)
{
    LOGFILE("vornVcpPowerMgmtSetLowBatteryProtectionThreshold() Voltage:%f\n", static_cast<double>(Voltage));
    API_CHECK_INITIALIZED();
    API_CHECK(!thresholdFits(Voltage), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Voltage");
    return EApiVcpPMSetLBPThresEmul(Voltage);
}

EApiStatus_t VornVcpPowerMgmtGetLowBatteryProtectionThreshold(float *pVoltage)
{
    LOGFILE("vornVcpPowerMgmtGetLowBatteryProtectionThreshold() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pVoltage == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pVoltage == NULL)");
    return EApiVcpPMGetLBPThresEmul(pVoltage);
}

}  // extern "C"
