// Families whose commands are not part of this build answer with one line
// and exit status 255. A family's own source replaces its entry here with
// a strong definition.
#include "AppLog.h"

static int notAvailable(const char *family)
{
    fprintf(stderr, "vornapiapp: the %s commands are not available in this build\n", family);
    return -1;
}

#define VORN_FAMILY_NOT_BUILT(handler, family) \
    __attribute__((weak)) int handler(int, char **) { return notAvailable(family); }

VORN_FAMILY_NOT_BUILT(EApiVcpRtc, "vcprtc")
VORN_FAMILY_NOT_BUILT(EApiVcpPowerMgmt, "vcppowermgmt")
VORN_FAMILY_NOT_BUILT(EApiVcpWakeup, "vcpwakeup")
VORN_FAMILY_NOT_BUILT(EApiVcpComPort, "vcpcomport")
VORN_FAMILY_NOT_BUILT(EApiVcpGSensor, "vcpsensor")
VORN_FAMILY_NOT_BUILT(eapiModemMgmt, "cm")
