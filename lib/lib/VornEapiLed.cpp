// Board-support layer of the LEDs. No board of the family has an LED that
// the application may switch, so the LED table is empty: the count is 0 and
// every call that names an LED is unsupported.
#include "VornEApiLed.h"

#include <array>

#include "DbgChk.h"

namespace {

constexpr std::array<LedInfo_t, 0> LedMap{};

constexpr int ledMapSize() { return static_cast<int>(LedMap.size()); }

}  // namespace

extern "C" {

VornLedStatus_t VornEapiLedGetNumberofLeds(uint32_t *pValue)
{
    TRACE(" \n");
    *pValue = static_cast<uint32_t>(LedMap.size());
    return EAPI_STATUS_SUCCESS;
}

VornLedStatus_t VornEapiLedGetInfo(LedInfo_t *, uint32_t *pLedCnt)
{
    TRACE(" *pLedCnt: %d \n", *pLedCnt);
    TRACE(" ERROR unsupport, with ARRAY_SIZE(LedMap): %d \n", ledMapSize());
    *pLedCnt = 0;
    return EAPI_STATUS_UNSUPPORTED;
}

VornLedStatus_t VornEapiLedTurnOn(uint32_t LedId, uint32_t Color)
{
    TRACE(" LedId: %d, Color: %d \n", LedId, Color);
    TRACE(" ERROR unsupport, with LedId: %d, color: %d \n", LedId, Color);
    return EAPI_STATUS_UNSUPPORTED;
}

VornLedStatus_t VornEapiLedTurnOff(uint32_t LedId)
{
    TRACE(" LedId: %d \n", LedId);
    TRACE(" ERROR unsupport, with LedId: %d \n", LedId);
    return EAPI_STATUS_UNSUPPORTED;
}

VornLedStatus_t VornEapiLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied)
{
    TRACE(" LedId: %d, SystemOccupied: %d \n", LedId,
          SystemOccupied);
    TRACE(" ERROR unsupport, with LedId: %d, SystemOccupied: %d \n",
          LedId, SystemOccupied);
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
