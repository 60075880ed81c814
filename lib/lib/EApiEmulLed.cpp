// Emulation layer of the LEDs: trace, call the board-support function, map
// its status.
#include "EApiEmulLed.h"

#include "Pattern.h"
#include "VornEApiLed.h"

namespace {

// Passes LED requests to the board-support layer, one call per request, with a trace on either
// side, and maps the returned status. The two queries use the general mapping macros, while
// switching and taking over an LED use tables with LED-specific report texts. A switch refused for
// lack of permission is reported with a hint to change the system-occupied setting, which has its
// own function at the end.
constexpr const char kSrc[] = "lib/lib/EApiEmulLed";

constexpr const char kUnsupported[] = "Unsupport feature of led";
constexpr const char kInvalidPara[] = "Invalid para. of led";

// Switching an LED: turn on, turn off. Other failures become
// EAPI_STATUS_ERROR without a report.
constexpr vorn::EmulRow kSwitchRows[] = {
    {EAPI_STATUS_UNSUPPORTED, kUnsupported},
    {EAPI_STATUS_INVALID_PARAMETER, kInvalidPara},
    {VORN_API_STATUS_INVALID_PERMISSION_ACCESS,
     "Invalid permission access to the led. Call VornLedSetSystemOccupied() to allow the "
     "system not to occupy the led"},
};

constexpr vorn::EmulMapping kSwitch{kSwitchRows, vorn::kEmulSilentError};

// Taking an LED over from the system.
constexpr vorn::EmulRow kOccupiedRows[] = {
    {EAPI_STATUS_UNSUPPORTED, kUnsupported},
    {EAPI_STATUS_INVALID_PARAMETER, kInvalidPara},
};
constexpr vorn::EmulMapping kOccupied{kOccupiedRows, vorn::kEmulSilentError};

}  // namespace

extern "C" {

EApiStatus_t EApiLedGetNumberofLedsEmul(uint32_t *pValue)
{
    TRACE(" \n");
    VornLedStatus_t ret = VornEapiLedGetNumberofLeds(pValue);
    // *pValue is an argument of this trace whatever ret says, so the caller must pass a valid
    // pointer.
    TRACE(" ret:0x%02x, *pValue:%d\n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiLedGetInfoEmul(LedInfo_t *pLedInfo, uint32_t *pLedCnt)
{
    // The count is read before the call, so the caller has to set it first.
    TRACE(" *pLedCnt:%d \n", *pLedCnt);
    VornLedStatus_t ret = VornEapiLedGetInfo(pLedInfo, pLedCnt);
    TRACE(" ret:0x%02x \n", ret);
    // EAPI_STATUS_MORE_DATA is named here so that it reaches the caller as itself, not as a
    // general error.
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiLedTurnOnEmul(uint32_t LedId, uint32_t Color)
{
    TRACE(" Id:%d, color:%d \n", LedId, Color);
    VornLedStatus_t ret = VornEapiLedTurnOn(LedId, Color);
    TRACE(" ret:0x%02x with Id:%d \n", ret, LedId);
    return EMUL_MAP_WITH(kSwitch, kSrc, ret);
}

EApiStatus_t EApiLedTurnOffEmul(uint32_t LedId)
{
    TRACE(" Id:%d \n", LedId);
    VornLedStatus_t ret = VornEapiLedTurnOff(LedId);
    TRACE(" ret:0x%02x with Id:%d \n", ret, LedId);
    return EMUL_MAP_WITH(kSwitch, kSrc, ret);
}

EApiStatus_t EApiLedSetSystemOccupiedEmul(uint32_t LedId, uint32_t SystemOccupied)
{
    TRACE(" Id:%d, SystemOccupied:%d \n", LedId, SystemOccupied);
    VornLedStatus_t ret = VornEapiLedSetSystemOccupied(LedId, SystemOccupied);
    TRACE(" ret:0x%02x with Id:%d \n", ret, LedId);
    // kOccupied has no permission row: VORN_API_STATUS_INVALID_PERMISSION_ACCESS from this call
    // would come back as EAPI_STATUS_ERROR, unreported.
    return EMUL_MAP_WITH(kOccupied, kSrc, ret);
}

}  // extern "C"
