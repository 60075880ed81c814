// Status names and the diagnostic log writers.
#include "DbgChk.h"

#include <string.h>
#include <unistd.h>

#include "LogLine.h"
#include "Mutex.h"

namespace {

// Every write to the log stream, and its opening and closing, hold this
// lock: a line is written whole, and never to a stream another thread has
// closed. OutputStream itself is read without the lock only to skip the
// formatting while logging is off.
pthread_mutex_t logMutex = PTHREAD_MUTEX_INITIALIZER;

}  // namespace

extern "C" {

FILE *OutputStream = NULL;

EApiStatus_t EApiGetErrorStringA(const char **pszString, EApiStatus_t StatusCode)
{
    *pszString = NULL;
    for (const ErrorLookupTbl_t &row : ErrorLookupA) {
        if (row.StatusCode == StatusCode) {
            *pszString = row.ErrorString;
            return EAPI_STATUS_SUCCESS;
        }
    }
    return EAPI_STATUS_ERROR;
}

const char *GetLastOccurance(const char *czFilename)
{
    const char *base = czFilename;
    for (const char *p = czFilename; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

int LOGFILE(const char *fmt, ...)
{
    // Nothing to format while logging is off: the line would go nowhere.
    if (!vorn::logIsOn())
        return 0;
    char buf[vorn::kLogLineSize];
    vorn::LineBuffer line{buf, sizeof buf};
    buf[0] = '\0';
    vorn::appendLinePrefix(line);
    va_list ap;
    va_start(ap, fmt);
    line.vappend(fmt, ap);
    va_end(ap);
    vorn::MutexGuard g(logMutex);
    if (OutputStream != NULL) {
        fwrite(buf, 1, line.len, OutputStream);
        fflush(OutputStream);
    }
    return 0;
}

// Writes one report line: prefix, head, status column, message. The line is
// written with one stdio call and is not flushed; nothing is written (and 0
// returned) when the log was closed meanwhile.
static int writeReport(const char *head, char cType, const char *cszFileName,
                       const char *cszFuncName, unsigned int uiLineNum, bool withIds,
                       const char *column, EApiStatus_t hexStatus, const char *cszFormat,
                       va_list ap)
{
    char buf[vorn::kLogLineSize];
    vorn::LineBuffer line{buf, sizeof buf};
    buf[0] = '\0';
    vorn::appendLinePrefix(line);
    if (withIds)
        line.append(head, cType, static_cast<int>(uiLineNum), GetLastOccurance(cszFileName),
                    cszFuncName, static_cast<int>(vorn::threadId()), static_cast<int>(getpid()));
    else
        line.append(head, cType, static_cast<int>(uiLineNum), GetLastOccurance(cszFileName),
                    cszFuncName);
    if (column)
        line.append("%-25s | ", column);
    else
        line.append("               0x%02x | ", hexStatus);
    line.vappend(cszFormat, ap);
    vorn::MutexGuard g(logMutex);
    if (OutputStream == NULL)
        return 0;
    fwrite(buf, 1, line.len, OutputStream);
    return static_cast<int>(line.len);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

int siFormattedMessage_SC(char cType, const char *cszFileName, const char *cszFuncName,
                          unsigned int uiLineNum, EApiStatus_t StatusCode,
                          const char *cszFormat, ...)
{
    static const char _cszLogFormat[] = "%c%04i %-15.15s %-30s | %d | %d | ";
    if (!vorn::logIsOn())
        return 0;
    const char *name = NULL;
    EApiGetErrorStringA(&name, StatusCode);
    va_list ap;
    va_start(ap, cszFormat);
    int n = writeReport(_cszLogFormat, cType, cszFileName, cszFuncName, uiLineNum, true, name,
                        StatusCode, cszFormat, ap);
    va_end(ap);
    return n;
}

static const char cszLogFormat[] = "%c%04i %-15.15s %-30s | ";

int siFormattedMessage_M2(char cType, const char *cszFileName, const char *cszFuncName,
                          unsigned int uiLineNum, const char *csz2ndValue,
                          const char *cszFormat, ...)
{
    if (!vorn::logIsOn())
        return 0;
    va_list ap;
    va_start(ap, cszFormat);
    int n = writeReport(cszLogFormat, cType, cszFileName, cszFuncName, uiLineNum, false,
                        csz2ndValue ? csz2ndValue : "", 0, cszFormat, ap);
    va_end(ap);
    return n;
}

#pragma GCC diagnostic pop

void DebugMsg(const char *fmt, ...)
{
    vorn::MutexGuard g(logMutex);
    if (OutputStream == NULL)
        return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(OutputStream, fmt, ap);
    va_end(ap);
    fflush(OutputStream);
}

}  // extern "C"

namespace vorn {

bool logIsOn() { return __atomic_load_n(&OutputStream, __ATOMIC_ACQUIRE) != NULL; }

void setLogStream(FILE *stream)
{
    MutexGuard g(logMutex);
    __atomic_store_n(&OutputStream, stream, __ATOMIC_RELEASE);
}

void closeLogStream()
{
    MutexGuard g(logMutex);
    if (OutputStream != NULL) {
        fclose(OutputStream);
        __atomic_store_n(&OutputStream, static_cast<FILE *>(NULL), __ATOMIC_RELEASE);
    }
}

}  // namespace vorn
