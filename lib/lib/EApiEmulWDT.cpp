// Emulation layer of the watchdog: the EAPI rules (capability limits and the
// running state) before the board-support calls.
#include "EApiEmulWDT.h"

#include "Pattern.h"
#include "VornEApiWDT.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulWDT";

}  // namespace

extern "C" {

uint32_t WDTMaxDelay = 600000;
uint32_t WDTMaxEventTimeout = 600000;
uint32_t WDTMaxResetTimeout = 600000;

EApiStatus_t EApiWDogGetCapEmul(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout, uint32_t *pMaxResetTimeout)
{
    LOGFILE("eApiWDogGetCapEmul() \n");
    VornWdtStatus_t ret = VornWDogGetCap(pMaxDelay, pMaxEventTimeout, pMaxResetTimeout);
    LOGFILE("eApiWDogGetCapEmul() ret:0x%02x with *pMaxDelay:%d, *pMaxEventTimeout:%d, "
            "*pMaxResetTimeout:%d\n",
            ret, *pMaxDelay, *pMaxEventTimeout, *pMaxResetTimeout);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to get watchdog capibility");
        return EAPI_STATUS_ERROR;
    }
    WDTMaxDelay = *pMaxDelay;
    WDTMaxEventTimeout = *pMaxEventTimeout;
    WDTMaxResetTimeout = *pMaxResetTimeout;
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiWDogStartEmul(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout)
{
    LOGFILE("eApiWDogStartEmul() going to get status. \n");
    if (VornWDogGetStatus() == VORN_WATCHDOG_ENABLED) {
        REPORT_E(kSrc, EAPI_STATUS_RUNNING, "Watchdog alread runing, need to stop before starting");
        return EAPI_STATUS_RUNNING;
    }
    LOGFILE("eApiWDogStartEmul() get cap. \n");
    uint32_t pMaxDelay = 0, pMaxEventTimeout = 0, pMaxResetTimeout = 0;
    VornWdtStatus_t ret = VornWDogGetCap(&pMaxDelay, &pMaxEventTimeout, &pMaxResetTimeout);
    LOGFILE("eApiWDogStartEmul() get cap. ret:0x%02x, pMaxDelay:%d, pMaxEventTimeout:%d, "
            "pMaxResetTimeout:%d\n",
            ret, pMaxDelay, pMaxEventTimeout, pMaxResetTimeout);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to get watchdog capibility");
        return EAPI_STATUS_ERROR;
    }
    WDTMaxDelay = pMaxDelay;
    WDTMaxEventTimeout = pMaxEventTimeout;
    WDTMaxResetTimeout = pMaxResetTimeout;
    if (Delay > pMaxDelay) {
        REPORT_E(kSrc, EAPI_STATUS_INVALID_PARAMETER, "(Delay>pMaxDelay)");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    if (EventTimeout > pMaxEventTimeout) {
        REPORT_E(kSrc, EAPI_STATUS_INVALID_PARAMETER, "(EventTimeout>pMaxEventTimeout)");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    if (ResetTimeout > pMaxResetTimeout) {
        REPORT_E(kSrc, EAPI_STATUS_INVALID_PARAMETER, "(ResetTimeout>pMaxResetTimeout)");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    LOGFILE("eApiWDogStartEmul() start with Delay:%d, EventTimeout:%d, ResetTimeout:%d\n", Delay,
            EventTimeout, ResetTimeout);
    ret = VornWDogStart(Delay, EventTimeout, ResetTimeout);
    LOGFILE("eApiWDogStartEmul() ret:0x%02x \n", ret);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to start watchdog");
        return EAPI_STATUS_ERROR;
    }
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiWDogStartWdtServiceEmul(uint32_t Delay, uint32_t ResetTimeout)
{
    LOGFILE("eApiWDogStartWdtServiceEmul() going to get status. \n");
    if (VornWDogGetStatus() == VORN_WATCHDOG_ENABLED) {
        REPORT_E(kSrc, EAPI_STATUS_RUNNING, "Watchdog alread runing, need to stop before starting");
        return EAPI_STATUS_RUNNING;
    }
    LOGFILE("eApiWDogStartWdtServiceEmul() get cap. \n");
    uint32_t pMaxDelay = 0, pMaxEventTimeout = 0, pMaxResetTimeout = 0;
    VornWdtStatus_t ret = VornWDogGetCap(&pMaxDelay, &pMaxEventTimeout, &pMaxResetTimeout);
    LOGFILE("eApiWDogStartWdtServiceEmul() get cap. ret:0x%02x, pMaxDelay:%d, pMaxEventTimeout:%d, "
            "pMaxResetTimeout:%d\n",
            ret, pMaxDelay, pMaxEventTimeout, pMaxResetTimeout);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to get watchdog capibility");
        return EAPI_STATUS_ERROR;
    }
    WDTMaxDelay = pMaxDelay;
    WDTMaxEventTimeout = pMaxEventTimeout;
    WDTMaxResetTimeout = pMaxResetTimeout;
    if (Delay > pMaxDelay) {
        REPORT_E(kSrc, EAPI_STATUS_INVALID_PARAMETER, "(Delay>pMaxDelay)");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    if (ResetTimeout > pMaxResetTimeout) {
        REPORT_E(kSrc, EAPI_STATUS_INVALID_PARAMETER, "(ResetTimeout>pMaxResetTimeout)");
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    LOGFILE("eApiWDogStartWdtServiceEmul() start with Delay:%d, ResetTimeout:%d\n", Delay, ResetTimeout);
    ret = VornWDogStartWatchDogService(Delay, ResetTimeout);
    LOGFILE("eApiWDogStartWdtServiceEmul() ret:0x%02x \n", ret);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to start watchdog service");
        return EAPI_STATUS_ERROR;
    }
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiWDogTriggerEmul(void)
{
    LOGFILE("eApiWDogTriggerEmul() going to get status. \n");
    if (VornWDogGetStatus() == VORN_WATCHDOG_DISABLED) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Watchdog Disabled therefore not possible to trigger");
        return EAPI_STATUS_UNSUPPORTED;
    }
    LOGFILE("eApiWDogTriggerEmul() \n");
    VornWdtStatus_t ret = VornWDogTrigger();
    LOGFILE("eApiWDogTriggerEmul() ret:0x%02x \n", ret);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to trigger watchdog");
        return EAPI_STATUS_ERROR;
    }
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiWDogStopEmul(void)
{
    LOGFILE("eApiWDogStopEmul() \n");
    VornWdtStatus_t ret = VornWDogStop();
    LOGFILE("eApiWDogStopEmul() ret:0x%02x \n", ret);
    if (ret != EAPI_STATUS_SUCCESS) {
        REPORT_E(kSrc, EAPI_STATUS_ERROR, "Error to stop watchdog");
        return EAPI_STATUS_ERROR;
    }
    REPORT_SUCCESS(kSrc);
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
