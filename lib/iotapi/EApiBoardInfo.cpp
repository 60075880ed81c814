// Board information: EApiBoardGetStringA, EApiBoardGetValue, VornBoardSetValue.
#include "EApiEmulBoardInfo.h"
#include "Pattern.h"

extern "C" {

EApiStatus_t EApiBoardGetStringA(EApiId_t Id, char *pBuffer, uint32_t *pBufLen)
{
    // The trace runs ahead of the NULL check below, so the length is read through derefOr0 rather
    // than directly.
    TRACE(" Id:%d, *pBufLen:%d\n", Id, vorn::derefOr0(pBufLen));
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pBufLen == NULL);
    // NULL for pBuffer passes only together with a length of 0. The test reads *pBufLen, so it has
    // to follow the NULL check on that pointer.
    API_CHECK(*pBufLen != 0 && pBuffer == NULL, EAPI_STATUS_INVALID_PARAMETER, "pBuffer is NULL");
    return EApiBoardGetStringAEmul(Id, pBuffer, pBufLen);
}

EApiStatus_t EApiBoardGetValue(EApiId_t Id, uint32_t *pValue)
{
    TRACE(" Id:%d\n", Id);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    // This one Id is answered here and returns before the emulation call, so success is reported
    // on the spot.
    if (Id == EAPI_ID_GET_EAPI_SPEC_VERSION) {
        *pValue = 0x01000000;  // EAPI 1.0.0
        REPORT_SUCCESS(VORN_API_SRC);
        return EAPI_STATUS_SUCCESS;
    }
    return EApiBoardGetValueEmul(Id, pValue);
}

EApiStatus_t VornBoardSetValue(EApiId_t Id, uint32_t Value)
{
    TRACE(" Id:%d, Value:%d\n", Id, Value);
    API_CHECK_INITIALIZED();
    API_CHECK(Value == 0, EAPI_STATUS_INVALID_PARAMETER, "(Value == NULL)");
    return EApiBoardSetValueEmul(Id, Value);
}

}  // extern "C"
