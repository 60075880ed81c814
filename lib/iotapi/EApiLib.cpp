// Library lifecycle: EApiLibInitialize and EApiLibUnInitialize.
#include "Pattern.h"

extern "C" {

EApiStatus_t EApiLibInitialize(void)
{
    LOGFILE("eApiLibInitialize() \n");
    if (Initialized == 1) {
        REPORT_E(VORN_API_SRC, EAPI_STATUS_INITIALIZED, "Library Already Initialized");
        return EAPI_STATUS_INITIALIZED;
    }
    EApiInitLib();
    Initialized = 1;
    REPORT_SUCCESS(VORN_API_SRC);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiLibUnInitialize(void)
{
    LOGFILE("eApiLibUnInitialize() \n");
    if (Initialized == 0) {
        REPORT_E(VORN_API_SRC, EAPI_STATUS_NOT_INITIALIZED, "Library Uninitialized");
        return EAPI_STATUS_NOT_INITIALIZED;
    }
    EApiUninitLib();
    Initialized = 0;
    REPORT_SUCCESS(VORN_API_SRC);
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
