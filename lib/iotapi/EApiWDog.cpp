// Watchdog: EApiWDogGetCap, EApiWDogStart, EApiWDogTrigger, EApiWDogStop,
// VornWDogStartWdtService.
#include "EApiEmulWDT.h"
#include "Pattern.h"

extern "C" {

// Forwards the watchdog calls to the emulation layer once the library is known to be initialized.
// The capability query needs at least one result pointer, while start, trigger and stop pass
// straight on, so limits on the times are left to the layer below. No watchdog state is kept here,
// and the service variant ends as unsupported without reaching that layer.
EApiStatus_t EApiWDogGetCap(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout, uint32_t *pMaxResetTimeout)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pMaxDelay == NULL && pMaxEventTimeout == NULL && pMaxResetTimeout == NULL,
              EAPI_STATUS_INVALID_PARAMETER,
              "((pMaxDelay==NULL)&&(pMaxEventTimeout==NULL)&&(pMaxResetTimeout==NULL))");
    uint32_t DummyData = 0;
    // Null results are pointed at DummyData so that the layer below gets three usable pointers.
    // With only pMaxDelay given, the other two share the dummy and its content is dropped.
    return EApiWDogGetCapEmul(pMaxDelay ? pMaxDelay : &DummyData,
                              pMaxEventTimeout ? pMaxEventTimeout : &DummyData,
                              pMaxResetTimeout ? pMaxResetTimeout : &DummyData);
}

EApiStatus_t EApiWDogStart(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout)
{
    TRACE(" Delay:%d, EventTimeout:%d, ResetTimeout:%d\n", Delay, EventTimeout,
          ResetTimeout);
    API_CHECK_INITIALIZED();
    return EApiWDogStartEmul(Delay, EventTimeout, ResetTimeout);
}

EApiStatus_t EApiWDogTrigger(void)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiWDogTriggerEmul();
}

EApiStatus_t EApiWDogStop(void)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiWDogStopEmul();
}

EApiStatus_t VornWDogStartWdtService(uint32_t Delay, uint32_t ResetTimeout)
{
    TRACE(" Delay:%d, ResetTimeout:%d\n", Delay, ResetTimeout);
    API_CHECK_INITIALIZED();
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
