// Status mapping of the emulation functions whose failures each carry their
// own report text (LEDs, boot schedule).
#pragma once

#include <span>

#include "Pattern.h"

namespace vorn {

// One passed status and the text of its "E" report.
struct StatusText {
    EApiStatus_t status;
    const char *text;
};

// Zero is reported as success and returned; a status listed in `passed` is
// reported "E" with its text and returned unchanged; any other status
// becomes EAPI_STATUS_ERROR without a report. The success report names
// `successFunc` when given (the GPIO reports it under the exported
// function), else `func`.
inline EApiStatus_t emulMapTexts(const char *src, const char *func, unsigned line,
                                 uint32_t status, std::span<const StatusText> passed,
                                 const char *successFunc = nullptr)
{
    if (status == EAPI_STATUS_SUCCESS) {
        siFormattedMessage_SC('L', src, successFunc ? successFunc : func, line,
                              EAPI_STATUS_SUCCESS, "%s\n", "");
        return EAPI_STATUS_SUCCESS;
    }
    for (const StatusText &row : passed) {
        if (row.status == status) {
            siFormattedMessage_SC('E', src, func, line, status, "%s\n", row.text);
            return status;
        }
    }
    return EAPI_STATUS_ERROR;
}

}  // namespace vorn

// EMUL_MAP_TEXTS(src, status, table): the mapping above, reported from the
// calling function.
#define EMUL_MAP_TEXTS(src, status, table) \
    ::vorn::emulMapTexts((src), __func__, __LINE__, (status), (table))
