// Emulation layer of the watchdog: the EAPI rules (capability limits and the
// running state) before the board-support calls.
#include "EApiEmulWDT.h"

#include "Mutex.h"
#include "Pattern.h"
#include "VornEApiWDT.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulWDT";

// The watchdog is one device with one state (the saved maxima here, the
// state and descriptor of the board-support layer): its calls run one at a
// time, whichever thread makes them.
pthread_mutex_t wdtMutex = PTHREAD_MUTEX_INITIALIZER;

// Every failure of the board support, UNSUPPORTED included, is reported
// and returned as EAPI_STATUS_ERROR with the call's own text.
constexpr vorn::EmulMapping failsAs(const char *text)
{
    return {{}, {vorn::EmulLine::Report, EAPI_STATUS_ERROR, text}};
}

constexpr const char kCapText[] = "Error to get watchdog capibility";
constexpr vorn::EmulMapping kGetCap = failsAs(kCapText);
// The capability read before a start: its success goes on without a report.
constexpr vorn::EmulMapping kStartCap{{}, {vorn::EmulLine::Report, EAPI_STATUS_ERROR, kCapText},
                                      vorn::EmulLine::None};
constexpr vorn::EmulMapping kStart = failsAs("Error to start watchdog");
constexpr vorn::EmulMapping kStartService = failsAs("Error to start watchdog service");
constexpr vorn::EmulMapping kTrigger = failsAs("Error to trigger watchdog");
constexpr vorn::EmulMapping kStop = failsAs("Error to stop watchdog");

}  // namespace

extern "C" {

uint32_t WDTMaxDelay = 600000;
uint32_t WDTMaxEventTimeout = 600000;
uint32_t WDTMaxResetTimeout = 600000;

}  // extern "C"

namespace {

// One limit of a start: the asked value, the maximum it is checked against
// (refreshed from the capability first) and the text of its report.
struct Limit {
    uint32_t value;
    const uint32_t *max;
    const char *text;
};

// What both start functions do before they start: refuse a running
// watchdog, read the capability into the saved maxima and check the limits.
// `func` is the reporting and tracing function. Returns EAPI_STATUS_SUCCESS
// when the start may go on.
EApiStatus_t startChecks(const char *func, std::initializer_list<Limit> limits)
{
    TRACE_OF(func, " going to get status. \n");
    if (VornWDogGetStatus() == VORN_WATCHDOG_ENABLED) {
        siFormattedMessage_SC('E', kSrc, func, __LINE__, EAPI_STATUS_RUNNING, "%s\n",
                              "Watchdog alread runing, need to stop before starting");
        return EAPI_STATUS_RUNNING;
    }
    TRACE_OF(func, " get cap. \n");
    uint32_t pMaxDelay = 0, pMaxEventTimeout = 0, pMaxResetTimeout = 0;
    VornWdtStatus_t ret = VornWDogGetCap(&pMaxDelay, &pMaxEventTimeout, &pMaxResetTimeout);
    TRACE_OF(func, " get cap. ret:0x%02x, pMaxDelay:%d, pMaxEventTimeout:%d, pMaxResetTimeout:%d\n",
             ret, pMaxDelay, pMaxEventTimeout, pMaxResetTimeout);
    if (vorn::emulMap(kStartCap, kSrc, func, __LINE__, ret) != EAPI_STATUS_SUCCESS)
        return EAPI_STATUS_ERROR;
    WDTMaxDelay = pMaxDelay;
    WDTMaxEventTimeout = pMaxEventTimeout;
    WDTMaxResetTimeout = pMaxResetTimeout;
    for (const Limit &limit : limits) {
        if (limit.value > *limit.max) {
            siFormattedMessage_SC('E', kSrc, func, __LINE__, EAPI_STATUS_INVALID_PARAMETER, "%s\n",
                                  limit.text);
            return EAPI_STATUS_INVALID_PARAMETER;
        }
    }
    return EAPI_STATUS_SUCCESS;
}

}  // namespace

extern "C" {

EApiStatus_t EApiWDogGetCapEmul(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout, uint32_t *pMaxResetTimeout)
{
    vorn::MutexGuard g(wdtMutex);
    TRACE(" \n");
    VornWdtStatus_t ret = VornWDogGetCap(pMaxDelay, pMaxEventTimeout, pMaxResetTimeout);
    TRACE(" ret:0x%02x with *pMaxDelay:%d, *pMaxEventTimeout:%d, "
          "*pMaxResetTimeout:%d\n",
          ret, *pMaxDelay, *pMaxEventTimeout, *pMaxResetTimeout);
    if (ret == EAPI_STATUS_SUCCESS) {
        WDTMaxDelay = *pMaxDelay;
        WDTMaxEventTimeout = *pMaxEventTimeout;
        WDTMaxResetTimeout = *pMaxResetTimeout;
    }
    return EMUL_MAP_WITH(kGetCap, kSrc, ret);
}

EApiStatus_t EApiWDogStartEmul(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout)
{
    vorn::MutexGuard g(wdtMutex);
    EApiStatus_t ret = startChecks(__func__,
                                   {{Delay, &WDTMaxDelay, "(Delay>pMaxDelay)"},
                                    {EventTimeout, &WDTMaxEventTimeout, "(EventTimeout>pMaxEventTimeout)"},
                                    {ResetTimeout, &WDTMaxResetTimeout, "(ResetTimeout>pMaxResetTimeout)"}});
    if (ret != EAPI_STATUS_SUCCESS)
        return ret;
    TRACE(" start with Delay:%d, EventTimeout:%d, ResetTimeout:%d\n", Delay,
          EventTimeout, ResetTimeout);
    ret = VornWDogStart(Delay, EventTimeout, ResetTimeout);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP_WITH(kStart, kSrc, ret);
}

EApiStatus_t EApiWDogStartWdtServiceEmul(uint32_t Delay, uint32_t ResetTimeout)
{
    vorn::MutexGuard g(wdtMutex);
    EApiStatus_t ret = startChecks(__func__,
                                   {{Delay, &WDTMaxDelay, "(Delay>pMaxDelay)"},
                                    {ResetTimeout, &WDTMaxResetTimeout, "(ResetTimeout>pMaxResetTimeout)"}});
    if (ret != EAPI_STATUS_SUCCESS)
        return ret;
    TRACE(" start with Delay:%d, ResetTimeout:%d\n", Delay, ResetTimeout);
    ret = VornWDogStartWatchDogService(Delay, ResetTimeout);
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP_WITH(kStartService, kSrc, ret);
}

EApiStatus_t EApiWDogTriggerEmul(void)
{
    vorn::MutexGuard g(wdtMutex);
    TRACE(" going to get status. \n");
    if (VornWDogGetStatus() == VORN_WATCHDOG_DISABLED) {
        REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Watchdog Disabled therefore not possible to trigger");
        return EAPI_STATUS_UNSUPPORTED;
    }
    TRACE(" \n");
    VornWdtStatus_t ret = VornWDogTrigger();
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP_WITH(kTrigger, kSrc, ret);
}

EApiStatus_t EApiWDogStopEmul(void)
{
    vorn::MutexGuard g(wdtMutex);
    TRACE(" \n");
    VornWdtStatus_t ret = VornWDogStop();
    TRACE(" ret:0x%02x \n", ret);
    return EMUL_MAP_WITH(kStop, kSrc, ret);
}

}  // extern "C"
