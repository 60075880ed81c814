/*
 * Formats messages into a prefixed line in a stack buffer and sends it to the tool log, to
 * standard output or to both. buildLine makes the line for the log; AppOutputStream is the shared
 * log stream, and while it is NULL nothing is written there. A status passes from failed through
 * parseErrorCode to statusName, so its name or number has been printed by the time the handler
 * gets its answer.
 */
#include "AppLog.h"

#include <stdarg.h>
#include <string.h>

#include "LogLine.h"
#include "StatusNames.h"

FILE *AppOutputStream = NULL;

static size_t buildLine(char *buf, size_t size, const char *fmt, va_list ap)
{
    vorn::LineBuffer line{buf, size};
    buf[0] = '\0';
    vorn::appendLinePrefix(line);
    line.vappend(fmt, ap);
    return line.len;
}

int LOG_FILE(const char *fmt, ...)
{
    if (AppOutputStream == NULL)
        return 0;
    char buf[vorn::kLogLineSize];
    va_list ap;
    va_start(ap, fmt);
    size_t len = buildLine(buf, sizeof buf, fmt, ap);
    va_end(ap);
    fwrite(buf, 1, len, AppOutputStream);
    // Flushed after each line, so a line already logged is not lost in the stream's buffer if the
    // tool ends abruptly.
    fflush(AppOutputStream);
    return 0;
}

void LOGFILE_STDOUT(const char *fmt, ...)
{
    char buf[vorn::kLogLineSize];
    va_list ap;
    va_start(ap, fmt);
    size_t len = buildLine(buf, sizeof buf, fmt, ap);
    va_end(ap);
    printf("%s\n", buf);
    if (AppOutputStream != NULL) {
        fwrite(buf, 1, len, AppOutputStream);
        fflush(AppOutputStream);
    }
}

void resultLine(const char *fmt, ...)
{
    va_list ap;
    if (AppOutputStream != NULL) {
        char buf[vorn::kLogLineSize];
        va_start(ap, fmt);
        size_t len = buildLine(buf, sizeof buf, fmt, ap);
        va_end(ap);
        fwrite(buf, 1, len, AppOutputStream);
        fflush(AppOutputStream);
    }
    // The pass for the log has used up its argument list, so the arguments are started afresh
    // here. Standard output gets the bare format, without the log's prefix.
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
}

void printPass(void)
{
    LOG_FILE("PASS\n");
    puts("PASS");
}

uint32_t passOrError(uint32_t status)
{
    if (!failed(status))
        printPass();
    return status;
}

bool failed(uint32_t status)
{
    if (status == EAPI_STATUS_SUCCESS)
        return false;
    parseErrorCode(status);
    return true;
}

// The short name of a status the tool names; nullptr for any other value
// (success included, which prints as a number).
static const char *statusName(uint32_t code)
{
    if (code == EAPI_STATUS_SUCCESS)
        return nullptr;
    for (const ErrorLookupTbl_t &row : ErrorLookupA)
        if (row.StatusCode == code)
            return row.ErrorString;
    for (const ErrorLookupTbl_t &row : vorn::kVendorStatusNames)
        if (row.StatusCode == code)
            return row.ErrorString;
    return nullptr;
}

void parseErrorCode(uint32_t code)
{
    if (const char *name = statusName(code))
        LOGFILE_STDOUT("VORN_API_STATUS_%s\n", name);
    else
        LOGFILE_STDOUT("Error Code: 0x%02x\n", code);
}
