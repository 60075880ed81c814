// Library lifecycle: EApiLibInitialize and EApiLibUnInitialize.
#include "Mutex.h"
#include "Pattern.h"

namespace {

// Initialisations and uninitialisations run one at a time: of several
// threads initialising at once one succeeds, the others find the library
// initialised; likewise for uninitialising.
pthread_mutex_t lifecycleMutex = PTHREAD_MUTEX_INITIALIZER;

}  // namespace

extern "C" {

EApiStatus_t EApiLibInitialize(void)
{
    LOGFILE("eApiLibInitialize() \n");
    vorn::MutexGuard g(lifecycleMutex);
    if (vorn::isInitialized()) {
        REPORT_E(VORN_API_SRC, EAPI_STATUS_INITIALIZED, "Library Already Initialized");
        return EAPI_STATUS_INITIALIZED;
    }
    EApiInitLib();
    __atomic_store_n(&Initialized, 1, __ATOMIC_RELEASE);
    REPORT_SUCCESS(VORN_API_SRC);
    return EAPI_STATUS_SUCCESS;
}

EApiStatus_t EApiLibUnInitialize(void)
{
    LOGFILE("eApiLibUnInitialize() \n");
    vorn::MutexGuard g(lifecycleMutex);
    if (!vorn::isInitialized()) {
        REPORT_E(VORN_API_SRC, EAPI_STATUS_NOT_INITIALIZED, "Library Uninitialized");
        return EAPI_STATUS_NOT_INITIALIZED;
    }
    EApiUninitLib();
    __atomic_store_n(&Initialized, 0, __ATOMIC_RELEASE);
    REPORT_SUCCESS(VORN_API_SRC);
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
