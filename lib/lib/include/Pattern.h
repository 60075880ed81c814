// The call patterns shared by every family.
//
// API layer (lib/iotapi), per exported function:
//     TRACE(" Id:%d\n", Id);                    // trace "eApiFoo() Id:..."
//     API_CHECK_INITIALIZED();                  // initialised check
//     API_CHECK_ARG(pValue == NULL);            // reports "(pValue == NULL)"
//     API_CHECK(Id > 3, EAPI_STATUS_UNSUPPORTED, "Unsupported Id");
//     return EApiFooEmul(Id, pValue);
//
// Emulation layer, per function:
//     return EMUL_CALL(kSrc, VornFoo(Id, pValue), " Id:%d\n", Id);
// traces the entry, calls the board-support function, traces
// "eApiFooEmul() ret:0x%02x \n" and maps the status (EMUL_MAP, below);
// a function that traces outputs after the call writes the three steps
// itself:
//     TRACE(" Id:%d\n", Id);
//     EApiStatus_t ret = VornFoo(Id, pValue);
//     TRACE(" ret:0x%02x, *pValue:%d\n", ret, *pValue);
//     return EMUL_MAP(kSrc, ret);
//
// where kSrc is the source's name in its reports ("lib/lib/EApiEmulFoo").
//
// Traces name the tracing function through __func__ (its first letter in
// lower case); a trace under another name writes that name out with
// LOGFILE, so the exceptions stand out. Reports name the reporting function
// through __func__ and the line of the report through __LINE__. The text of
// an argument check is, as a rule, its condition in parentheses, and
// API_CHECK_ARG derives it; API_CHECK writes other texts out.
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

// The check whose text is its condition in parentheses, with
// EAPI_STATUS_INVALID_PARAMETER: API_CHECK_ARG(pValue == NULL) reports
// "(pValue == NULL)".
#define API_CHECK_ARG(cond) API_CHECK(cond, EAPI_STATUS_INVALID_PARAMETER, "(" #cond ")")

// The checks of a text out-buffer and its length, in this order: buffer
// NULL, length NULL, length zero. API_CHECK_BUFFER(pBuffer, pBufLen)
// reports "(pBuffer == NULL)", "(pBufLen == NULL)", "(*pBufLen == 0)"; the
// FIELD forms, for the fields of a record, write the length as
// "(*(pRec->pLen) == 0)". The LENGTH forms check the length alone.
#define API_CHECK_LENGTH(len)       \
    do {                            \
        API_CHECK_ARG(len == NULL); \
        API_CHECK_ARG(*len == 0);   \
    } while (0)
#define API_CHECK_BUFFER(buf, len)  \
    do {                            \
        API_CHECK_ARG(buf == NULL); \
        API_CHECK_LENGTH(len);      \
    } while (0)
#define API_CHECK_FIELD_LENGTH(len)  \
    do {                             \
        API_CHECK_ARG(len == NULL);  \
        API_CHECK_ARG(*(len) == 0);  \
    } while (0)
#define API_CHECK_FIELD_BUFFER(buf, len) \
    do {                                 \
        API_CHECK_ARG(buf == NULL);      \
        API_CHECK_FIELD_LENGTH(len);     \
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
// call (the EMUL_MAP forms give "").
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
    Trace,    // a trace line of the function: "<name>() EAPI_STATUS_<short name>"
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
                           std::span<const EApiStatus_t> passed);
inline EApiStatus_t emulMapPassed(const char *src, const char *func, unsigned line,
                                  uint32_t status, std::initializer_list<EApiStatus_t> passed)
{
    return emulMapPassed(src, func, line, status, std::span(passed.begin(), passed.size()));
}

// The value behind p, or 0 for a NULL pointer (traces print 0 for absent values).
inline uint32_t derefOr0(const uint32_t *p) { return p ? *p : 0; }

// The statuses most emulation functions hand up.
inline constexpr EApiStatus_t kPassUnsupported[] = {EAPI_STATUS_UNSUPPORTED};

// The end of an emulation function: traces "<name>() ret:0x%02x" and
// `tail` for the function `func` and maps `status` as emulMapPassed does.
EApiStatus_t emulTraceMap(const char *src, const char *func, unsigned line, uint32_t status,
                          std::span<const EApiStatus_t> passed, const char *tail = " \n");

}  // namespace vorn

// The mapping reported from the calling function:
// EMUL_MAP_WITH(map, src, status[, text[, successFunc]]): with a family's
//     own EmulMapping (the optional arguments as for emulMap);
// EMUL_MAP(src, status): the statuses handed up are {UNSUPPORTED};
// EMUL_MAP_PASS(src, status, A, B...): UNSUPPORTED, A, B... handed up.
#define EMUL_MAP_WITH(map, src, status, ...) \
    ::vorn::emulMap((map), (src), __func__, __LINE__, (status) __VA_OPT__(, ) __VA_ARGS__)
#define EMUL_MAP(src, status) \
    ::vorn::emulMapPassed((src), __func__, __LINE__, (status), ::vorn::kPassUnsupported)
#define EMUL_MAP_PASS(src, status, ...)                            \
    ::vorn::emulMapPassed((src), __func__, __LINE__, (status), \
                          {EAPI_STATUS_UNSUPPORTED, __VA_ARGS__})

// Trace-call-map, the whole of most emulation functions: the entry trace
// (`entry` and its values), the board-support call, the trace of its status
// ("ret:0x%02x \n") and the mapping of EMUL_MAP. EMUL_CALL_PASS hands up
// the statuses of the array `passed` (EAPI_STATUS_UNSUPPORTED among them);
// EMUL_CALL_WITH also names what follows the status in its trace (`tail`,
// " \n" in the others).
#define EMUL_CALL(src, call, entry, ...) \
    EMUL_CALL_WITH(src, ::vorn::kPassUnsupported, " \n", call, entry __VA_OPT__(, ) __VA_ARGS__)
#define EMUL_CALL_PASS(src, passed, call, entry, ...) \
    EMUL_CALL_WITH(src, passed, " \n", call, entry __VA_OPT__(, ) __VA_ARGS__)
#define EMUL_CALL_WITH(src, passed, tail, call, entry, ...) \
    (TRACE(entry __VA_OPT__(, ) __VA_ARGS__),               \
     ::vorn::emulTraceMap((src), __func__, __LINE__, (call), (passed), (tail)))
