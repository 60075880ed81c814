// Storage areas: EApiStorageCap, EApiStorageAreaRead, EApiStorageAreaWrite.
// No board of the family has a user storage area: after the EAPI argument
// checks every call is unsupported. These functions write no trace; the two
// area calls log their arguments in an information report instead.
#include "Pattern.h"

#define STORAGE_INFO(fmt, ...) \
    siFormattedMessage_M2('L', VORN_API_SRC, __func__, __LINE__, "Info", fmt, __VA_ARGS__)

extern "C" {

EApiStatus_t EApiStorageCap(EApiId_t, uint32_t *pStorageSize, uint32_t *pBlockLength)
{
    API_CHECK_INITIALIZED();
    API_CHECK(pBlockLength == NULL && pStorageSize == NULL, EAPI_STATUS_INVALID_PARAMETER,
              "((pBlockLength==NULL)&&(pStorageSize==NULL))");
    return EAPI_STATUS_UNSUPPORTED;
}

EApiStatus_t EApiStorageAreaRead(EApiId_t Id, uint32_t Offset, void *pBuffer, uint32_t BufLen,
                                 uint32_t ByteCnt)
{
    API_CHECK_INITIALIZED();
    STORAGE_INFO("Id=%d, Offset=%d, BufLen=%d, ByteCnt=%d\n", Id, Offset, BufLen, ByteCnt);
    API_CHECK_ARG(pBuffer == NULL);
    API_CHECK_ARG(ByteCnt == 0);
    API_CHECK_ARG(BufLen == 0);
    // A read longer than the buffer is reported, but the answer stays
    // "unsupported": there is nothing to read.
    if (BufLen < ByteCnt)
        REPORT_E(VORN_API_SRC, EAPI_STATUS_MORE_DATA, " pBuffer Overflow PreventedByteCnt>BufLen");
    return EAPI_STATUS_UNSUPPORTED;
}

EApiStatus_t EApiStorageAreaWrite(EApiId_t Id, uint32_t Offset, void *pBuffer, uint32_t ByteCnt)
{
    API_CHECK_INITIALIZED();
    STORAGE_INFO("Id=%d, Offset=%d, ByteCnt=%d\n", Id, Offset, ByteCnt);
    API_CHECK_ARG(pBuffer == NULL);
    API_CHECK_ARG(ByteCnt == 0);
    return EAPI_STATUS_UNSUPPORTED;
}

}  // extern "C"
