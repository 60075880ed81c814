// Display backlight: EApiVgaGetBacklightEnable, EApiVgaSetBacklightEnable,
// EApiVgaGetBacklightBrightness, EApiVgaSetBacklightBrightness. No board of
// the family has a controllable backlight: after the EAPI argument checks
// every call is unsupported. These functions write no trace.
#include "Pattern.h"

extern "C" {

EApiStatus_t EApiVgaGetBacklightEnable(EApiId_t, uint32_t *pEnable)
{
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pEnable == NULL);
    return EAPI_STATUS_UNSUPPORTED;
}

EApiStatus_t EApiVgaSetBacklightEnable(EApiId_t, uint32_t Enable)
{
    API_CHECK_INITIALIZED();
    API_CHECK(Enable != EAPI_BACKLIGHT_SET_ON && Enable != EAPI_BACKLIGHT_SET_OFF,
              EAPI_STATUS_INVALID_PARAMETER, "Enable Invalid Value");
    return EAPI_STATUS_UNSUPPORTED;
}

EApiStatus_t EApiVgaGetBacklightBrightness(EApiId_t, uint32_t *pBright)
{
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pBright == NULL);
    return EAPI_STATUS_UNSUPPORTED;
}

EApiStatus_t EApiVgaSetBacklightBrightness(EApiId_t, uint32_t Bright)
{
    API_CHECK_INITIALIZED();
    API_CHECK(Bright > EAPI_BACKLIGHT_SET_BRIGHTEST, EAPI_STATUS_INVALID_PARAMETER,
              "Brightness Invalid Value");
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
