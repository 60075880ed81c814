// Status names and the diagnostic log writers.
#pragma once

#include <stdarg.h>
#include <stdio.h>

#include <vornapi/vornapi.h>

#include "StatusNames.h"

#ifdef __cplusplus
extern "C" {
#endif

// Short name of a status ("SUCCESS", "INVALID_PARAMETER", ...). Stores NULL
// and returns EAPI_STATUS_ERROR for a status without a name.
EApiStatus_t EApiGetErrorStringA(const char **pszString, EApiStatus_t StatusCode);

// The part of a path after its last '/' or '\\'.
const char *GetLastOccurance(const char *czFilename);

// The library log stream; NULL while logging is off. Opened and closed
// only through vorn::setLogStream and vorn::closeLogStream (below), which
// take the lock every writer holds while it writes.
extern FILE *OutputStream;

// Trace line: prefix and message, flushed at once.
int LOGFILE(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Report line with a status column.
int siFormattedMessage_SC(char cType, const char *cszFileName, const char *cszFuncName,
                          unsigned int uiLineNum, EApiStatus_t StatusCode,
                          const char *cszFormat, ...) __attribute__((format(printf, 6, 7)));
// Report line whose status column carries a free text.
int siFormattedMessage_M2(char cType, const char *cszFileName, const char *cszFuncName,
                          unsigned int uiLineNum, const char *csz2ndValue,
                          const char *cszFormat, ...) __attribute__((format(printf, 6, 7)));
// Raw text without prefix, flushed at once.
void DebugMsg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
namespace vorn {
// True while the library log is open.
bool logIsOn();
// Makes `stream` the library log (NULL: logging off).
void setLogStream(FILE *stream);
// Closes the library log; logging is off afterwards.
void closeLogStream();
}  // namespace vorn
#endif
