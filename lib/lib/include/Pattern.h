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
//     return EMUL_MAP(kSrc, ret);                        // + pass-through statuses
//
// where kSrc is the source's name in its reports ("lib/lib/EApiEmulFoo").
//
// Reports name the reporting function through __func__ and the line of the
// report through __LINE__.
#pragma once

#include <initializer_list>
#include <span>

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
        if (!::vorn::isInitialized()) {                                            \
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

// The emulation layer's status mapping
// ------------------------------------
// Every emulation function ends by turning the board-support status into
// the status it returns, writing one line on the way. What a family does is
// data, an EmulMapping:
//   - rows: statuses handed up unchanged, each with its line and text;
//   - other: what every failure without a row becomes (its line, the status
//     returned and its text);
//   - success: the line written for zero (the "L" success report, or none
//     where the caller goes on after the mapping).
// emulMap applies it. A text of nullptr stands for the text given with the
// call (the EMUL_MAP forms give ""; the I2C layer gives its trace prefix).
//
// Example, the LED switching calls: three statuses handed up with their
// texts, any other failure returned as EAPI_STATUS_ERROR without a line:
//     constexpr vorn::EmulRow kSwitchRows[] = {
//         {EAPI_STATUS_UNSUPPORTED, "Unsupport feature of led"},
//         {EAPI_STATUS_INVALID_PARAMETER, "Invalid para. of led"}, ...};
//     constexpr vorn::EmulMapping kSwitch{kSwitchRows, vorn::kEmulSilentError};
//     ...
//     return EMUL_MAP_WITH(kSwitch, kSrc, ret);

// The line written for an outcome. Every line names the returned status.
enum class EmulLine : unsigned char {
    None,     // nothing
    Report,   // an "E" report with the text
    Trace,    // a trace line "<text> EAPI_STATUS_<short name>"
    Success,  // the "L" success report (its text is always empty)
};

// A status handed up unchanged, and the line written for it.
struct EmulRow {
    EApiStatus_t status;
    const char *text = nullptr;
    EmulLine line = EmulLine::Report;
};

// What the failures without a row become.
struct EmulOther {
    EmulLine line;
    EApiStatus_t result;  // EAPI_STATUS_ERROR, or EAPI_STATUS_SUCCESS where they count as success
    const char *text = nullptr;
};

struct EmulMapping {
    std::span<const EmulRow> rows;
    EmulOther other;
    EmulLine success = EmulLine::Success;
};

// Failures without a row: reported "E" as EAPI_STATUS_ERROR; returned as
// EAPI_STATUS_ERROR without a line.
inline constexpr EmulOther kEmulReportedError{EmulLine::Report, EAPI_STATUS_ERROR};
inline constexpr EmulOther kEmulSilentError{EmulLine::None, EAPI_STATUS_ERROR};

// Zero writes the success line and is returned; a status with a row writes
// the row's line and is returned unchanged; any other status is `map.other`.
// Lines name `func` and `line`; the success report names `successFunc`
// when given (the GPIO reports success under the exported function).
EApiStatus_t emulMap(const EmulMapping &map, const char *src, const char *func, unsigned line,
                     uint32_t status, const char *text = "", const char *successFunc = nullptr);

// The mapping of most functions: success reported, the statuses in
// `passed` reported "E" (with an empty text) and handed up, any other
// failure reported "E" and returned as EAPI_STATUS_ERROR.
EApiStatus_t emulMapPassed(const char *src, const char *func, unsigned line, uint32_t status,
                           std::initializer_list<EApiStatus_t> passed);

// The value behind p, or 0 for a NULL pointer (traces print 0 for absent values).
inline uint32_t derefOr0(const uint32_t *p) { return p ? *p : 0; }

}  // namespace vorn

// The mapping reported from the calling function:
// EMUL_MAP_WITH(map, src, status[, text[, successFunc]]): with a family's
//     own EmulMapping (the optional arguments as for emulMap);
// EMUL_MAP(src, status): the statuses handed up are {UNSUPPORTED};
// EMUL_MAP_PASS(src, status, A, B...): UNSUPPORTED, A, B... handed up.
#define EMUL_MAP_WITH(map, src, status, ...) \
    ::vorn::emulMap((map), (src), __func__, __LINE__, (status) __VA_OPT__(, ) __VA_ARGS__)
#define EMUL_MAP(src, status) \
    ::vorn::emulMapPassed((src), __func__, __LINE__, (status), {EAPI_STATUS_UNSUPPORTED})
#define EMUL_MAP_PASS(src, status, ...)                            \
    ::vorn::emulMapPassed((src), __func__, __LINE__, (status), \
                          {EAPI_STATUS_UNSUPPORTED, __VA_ARGS__})
