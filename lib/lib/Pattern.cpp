// The status mapping shared by the emulation layer.
#include "Pattern.h"

namespace vorn {

EApiStatus_t emulMap(const char *src, const char *func, unsigned line, uint32_t status,
                     std::initializer_list<EApiStatus_t> passThrough, const char *text)
{
    if (status == EAPI_STATUS_SUCCESS) {
        siFormattedMessage_SC('L', src, func, line, EAPI_STATUS_SUCCESS, "%s\n", "");
        return EAPI_STATUS_SUCCESS;
    }
    for (EApiStatus_t pass : passThrough) {
        if (status == pass) {
            siFormattedMessage_SC('E', src, func, line, status, "%s\n", text);
            return status;
        }
    }
    siFormattedMessage_SC('E', src, func, line, EAPI_STATUS_ERROR, "%s\n", text);
    return EAPI_STATUS_ERROR;
}

}  // namespace vorn
