// The names of the statuses, shared by the library and the tool. The
// library's reports print the short name; the tool prints it after
// "VORN_API_STATUS_", and also names the two vendor values the library
// never produces.
#pragma once

#include <vornapi/vornapi.h>

typedef struct ErrorLookupTbl_S {
    const EApiStatus_t StatusCode;
    const char *const ErrorString;
} ErrorLookupTbl_t;

#ifdef __cplusplus

// The statuses the library names, in the order they are searched.
inline constexpr ErrorLookupTbl_t ErrorLookupA[19] = {
    {EAPI_STATUS_NOT_INITIALIZED, "NOT_INITIALIZED"},
    {EAPI_STATUS_INITIALIZED, "INITIALIZED"},
    {EAPI_STATUS_ALLOC_ERROR, "ALLOC_ERROR"},
    {EAPI_STATUS_DRIVER_TIMEOUT, "DRIVER_TIMEOUT"},
    {EAPI_STATUS_INVALID_PARAMETER, "INVALID_PARAMETER"},
    {EAPI_STATUS_INVALID_BLOCK_ALIGNMENT, "INVALID_BLOCK_ALIGNMENT"},
    {EAPI_STATUS_INVALID_BLOCK_LENGTH, "INVALID_BLOCK_LENGTH"},
    {EAPI_STATUS_INVALID_DIRECTION, "INVALID_DIRECTION"},
    {EAPI_STATUS_INVALID_BITMASK, "INVALID_BITMASK"},
    {EAPI_STATUS_RUNNING, "RUNNING"},
    {EAPI_STATUS_UNSUPPORTED, "UNSUPPORTED"},
    {EAPI_STATUS_NOT_FOUND, "NOT_FOUND"},
    {EAPI_STATUS_TIMEOUT, "TIMEOUT"},
    {EAPI_STATUS_BUSY_COLLISION, "BUSY_COLLISION"},
    {EAPI_STATUS_READ_ERROR, "READ_ERROR"},
    {EAPI_STATUS_WRITE_ERROR, "WRITE_ERROR"},
    {EAPI_STATUS_MORE_DATA, "MORE_DATA"},
    {EAPI_STATUS_ERROR, "ERROR"},
    {EAPI_STATUS_SUCCESS, "SUCCESS"},
};

namespace vorn {

// The vendor values that only the tool names.
inline constexpr ErrorLookupTbl_t kVendorStatusNames[2] = {
    {VORN_API_STATUS_DEVICE_NOT_READY, "DEVICE_NOT_READY"},
    {VORN_API_STATUS_INVALID_PERMISSION_ACCESS, "INVALID_PERMISSION_ACCESS"},
};

}  // namespace vorn

#else

extern const ErrorLookupTbl_t ErrorLookupA[19];

#endif
