// The status mapping shared by the emulation layer.
#include "Pattern.h"

namespace vorn {

namespace {

// Writes the line of one outcome; `status` is the status returned.
void writeLine(EmulLine kind, const char *text, const char *src, const char *func, unsigned line,
               EApiStatus_t status)
{
    switch (kind) {
    case EmulLine::None:
        return;
    case EmulLine::Report:
        siFormattedMessage_SC('E', src, func, line, status, "%s\n", text);
        return;
    case EmulLine::Trace: {
        // The looked-up name is printed behind a literal EAPI_STATUS_ prefix.
        const char *name = nullptr;
        EApiGetErrorStringA(&name, status);
        TRACE_OF(func, " EAPI_STATUS_%s\n", name);
        return;
    }
    case EmulLine::Success:
        // The text argument is ignored here: a success line has an empty message and carries only
        // its status and origin.
        siFormattedMessage_SC('L', src, func, line, status, "%s\n", "");
        return;
    }
}

}  // namespace

EApiStatus_t emulMap(const EmulMapping &map, const char *src, const char *func, unsigned line,
                     uint32_t status, const char *text, const char *successFunc)
{
    // Success is settled before the rows are searched, so a row listing EAPI_STATUS_SUCCESS would
    // have no effect.
    if (status == EAPI_STATUS_SUCCESS) {
        writeLine(map.success, "", src, successFunc ? successFunc : func, line, EAPI_STATUS_SUCCESS);
        return EAPI_STATUS_SUCCESS;
    }
    // The first matching row wins and its status is returned unchanged; a row without a text of
    // its own uses the caller's.
    for (const EmulRow &row : map.rows) {
        if (row.status == status) {
            writeLine(row.line, row.text ? row.text : text, src, func, line, status);
            return status;
        }
    }
    // An unlisted status is replaced, in the line as well as in the result: with failsAs() of the
    // watchdog layer, UNSUPPORTED comes back as EAPI_STATUS_ERROR.
    const EmulOther &other = map.other;
    // A fallback written as a success line is also attributed to successFunc, when there is one.
    const char *otherFunc = other.line == EmulLine::Success && successFunc ? successFunc : func;
    writeLine(other.line, other.text ? other.text : text, src, otherFunc, line, other.result);
    return other.result;
}

EApiStatus_t emulMapPassed(const char *src, const char *func, unsigned line, uint32_t status,
                           std::span<const EApiStatus_t> passed)
{
    // The one listed status that matters here becomes the mapping's row.
    const EmulRow row{status};
    bool listed = false;
    for (EApiStatus_t pass : passed)
        listed = listed || pass == status;
    // The span points at the local row, which is enough because emulMap() is done with the map
    // before this function returns. An unlisted status gets no rows and falls to
    // kEmulReportedError.
    const EmulMapping map{listed ? std::span<const EmulRow>(&row, 1) : std::span<const EmulRow>(),
                          kEmulReportedError};
    return emulMap(map, src, func, line, status);
}

EApiStatus_t emulTraceMap(const char *src, const char *func, unsigned line, uint32_t status,
                          std::span<const EApiStatus_t> passed, const char *tail)
{
    // Traced before the mapping, so the raw status is visible even where another one is returned.
    TRACE_OF(func, " ret:0x%02x%s", status, tail);
    return emulMapPassed(src, func, line, status, passed);
}

}  // namespace vorn
