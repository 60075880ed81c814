// GPIO: EApiGPIOGetLevel, EApiGPIOSetLevel, EApiGPIOGetDirection,
// EApiGPIOSetDirection, EApiGPIOGetDirectionCaps.
#include "EApiEmulGPIO.h"
#include "Pattern.h"

extern "C" {

EApiStatus_t EApiGPIOGetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t *pLevel)
{
    TRACE(" Id:%d, Bitmask:0x%02x\n", Id, Bitmask);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(Bitmask == 0);
    API_CHECK_ARG(pLevel == NULL);
    return EApiGPIOGetLevelEmul(Id, Bitmask, pLevel);
}

// An empty mask is refused because it selects no pin. Level is handed on as given.
EApiStatus_t EApiGPIOSetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t Level)
{
    TRACE(" Id:%d, Bitmask:0x%02x, Level:%d \n", Id, Bitmask, Level);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(Bitmask == 0);
    return EApiGPIOSetLevelEmul(Id, Bitmask, Level);
}

EApiStatus_t EApiGPIOGetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t *pDirection)
{
    TRACE(" Id:%d, Bitmask:0x%02x \n", Id, Bitmask);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(Bitmask == 0);
    API_CHECK_ARG(pDirection == NULL);
    return EApiGPIOGetDirectionEmul(Id, Bitmask, pDirection);
}

EApiStatus_t EApiGPIOSetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t Direction)
{
    TRACE(" Id:%d, Bitmask:0x%02x, Direction:%d \n", Id, Bitmask, Direction);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(Bitmask == 0);
    return EApiGPIOSetDirectionEmul(Id, Bitmask, Direction);
}

EApiStatus_t EApiGPIOGetDirectionCaps(EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs)
{
    TRACE(" Id:%d \n", Id);
    API_CHECK_INITIALIZED();
    // Either pointer may be NULL when the caller wants just one of the two masks, but not both, as
    // the call would then have nowhere to put a result.
    API_CHECK(pOutputs == NULL && pInputs == NULL, EAPI_STATUS_INVALID_PARAMETER,
              "((pOutputs==NULL)&&(pInputs==NULL))");
    // Takes the mask the caller did not ask for, so the emulation layer gets two usable pointers.
    // With pInputs NULL and pOutputs set, the input mask lands here and is dropped on return. Both
    // pointers cannot end up here, since that case was refused above.
    uint32_t DpBuffer = 0;
    if (pInputs == NULL)
        pInputs = &DpBuffer;
    if (pOutputs == NULL)
        pOutputs = &DpBuffer;
    return EApiGPIOGetDirectionCapsEmul(Id, pInputs, pOutputs);
}

}  // extern "C"
