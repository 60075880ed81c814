// The call patterns shared by every family.
//
// API layer (lib/iotapi), per exported function:
//     LOGFILE("eApiFoo() Id:%d\n", Id);                 // trace
//     API_CHECK_INITIALIZED();                           // initialised check
//     API_CHECK(pValue == NULL, EAPI_STATUS_INVALID_PARAMETER, "(pValue == NULL)");
//     return EApiFooEmul(Id, pValue);
//
// Emulation layer, per function:
//     LOGFILE("eApiFooEmul() Id:%d\n", Id);
//     EApiStatus_t ret = VornFoo(Id, pValue);
//     LOGFILE("eApiFooEmul() ret:0x%02x\n", ret);
//     return EMUL_MAP(EMUL_SRC, ret);                    // + pass-through statuses
//
// Reports name the reporting function through __func__ and the line of the
// report through __LINE__.
#pragma once

#include <initializer_list>

#include "DbgChk.h"
#include "EApiInitLib.h"

#define VORN_API_SRC "lib/iotapi"

// report "E" / "L" with a text
#define REPORT_E(src, status, text) \
    siFormattedMessage_SC('E', (src), __func__, __LINE__, (status), "%s\n", (text))
#define REPORT_L(src, status, text) \
    siFormattedMessage_SC('L', (src), __func__, __LINE__, (status), "%s\n", (text))
#define REPORT_SUCCESS(src) REPORT_L((src), EAPI_STATUS_SUCCESS, "")

// Initialised check of the API layer.
#define API_CHECK_INITIALIZED()                                                    \
    do {                                                                           \
        if (!Initialized) {                                                        \
            REPORT_E(VORN_API_SRC, EAPI_STATUS_NOT_INITIALIZED, "Library Uninitialized"); \
            return EAPI_STATUS_NOT_INITIALIZED;                                    \
        }                                                                          \
    } while (0)

// One argument check of the API layer: report and return on failure.
#define API_CHECK(cond, status, text)                    \
    do {                                                 \
        if (cond) {                                      \
            REPORT_E(VORN_API_SRC, (status), (text));    \
            return (status);                             \
        }                                                \
    } while (0)

namespace vorn {

// Status mapping of the emulation layer: a status on the pass-through list
// is reported "E" and returned unchanged, any other failure is reported and
// returned as EAPI_STATUS_ERROR, zero is reported as success. `text` is the
// report text of the failure reports.
EApiStatus_t emulMap(const char *src, const char *func, unsigned line, uint32_t status,
                     std::initializer_list<EApiStatus_t> passThrough, const char *text = "");

// The value behind p, or 0 for a NULL pointer (traces print 0 for absent values).
inline uint32_t derefOr0(const uint32_t *p) { return p ? *p : 0; }

}  // namespace vorn

// EMUL_MAP(src, status): map with the pass-through list {UNSUPPORTED}.
// EMUL_MAP_PASS(src, status, {list...}): UNSUPPORTED plus the given statuses.
#define EMUL_MAP(src, status) \
    ::vorn::emulMap((src), __func__, __LINE__, (status), {EAPI_STATUS_UNSUPPORTED})
#define EMUL_MAP_PASS(src, status, ...) \
    ::vorn::emulMap((src), __func__, __LINE__, (status), {EAPI_STATUS_UNSUPPORTED, __VA_ARGS__})
#define EMUL_MAP_TEXT(src, status, text, ...) \
    ::vorn::emulMap((src), __func__, __LINE__, (status), {EAPI_STATUS_UNSUPPORTED, ##__VA_ARGS__}, (text))
