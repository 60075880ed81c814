// The EAPI text-buffer rule shared by every call that returns text.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vornapi/vornapi.h>

namespace vorn {

// Needed size = length + 1, stored through pBufLen. A given size of at
// least that copies the whole text (EAPI_STATUS_SUCCESS); a smaller one
// gives EAPI_STATUS_MORE_DATA and, when the size is not 0 and the buffer is
// not NULL, the first (size - 1) characters and a NUL.
inline EApiStatus_t copyStringRule(const char *text, char *pBuffer, uint32_t givenSize,
                                   uint32_t *pBufLen)
{
    size_t len = strlen(text);
    uint32_t needed = static_cast<uint32_t>(len) + 1;
    *pBufLen = needed;
    if (givenSize >= needed) {
        if (pBuffer)
            memcpy(pBuffer, text, needed);
        return EAPI_STATUS_SUCCESS;
    }
    if (givenSize != 0 && pBuffer != nullptr) {
        memcpy(pBuffer, text, givenSize - 1);
        pBuffer[givenSize - 1] = '\0';
    }
    return EAPI_STATUS_MORE_DATA;
}

}  // namespace vorn
