#include "AppLog.h"

#include <stdarg.h>
#include <string.h>

#include "LogLine.h"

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
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
}

void printPass(void)
{
    LOG_FILE("PASS\n");
    puts("PASS");
}

namespace {

struct StatusName {
    uint32_t code;
    const char *text;
};

constexpr StatusName kStatusNames[] = {
    {0xFFFFFFFF, "VORN_API_STATUS_NOT_INITIALIZED\n"},
    {0xFFFFFFFE, "VORN_API_STATUS_INITIALIZED\n"},
    {0xFFFFFFFD, "VORN_API_STATUS_ALLOC_ERROR\n"},
    {0xFFFFFFFC, "VORN_API_STATUS_DRIVER_TIMEOUT\n"},
    {0xFFFFFFFB, "VORN_API_STATUS_DEVICE_NOT_READY\n"},
    {0xFFFFFEFF, "VORN_API_STATUS_INVALID_PARAMETER\n"},
    {0xFFFFFEFE, "VORN_API_STATUS_INVALID_BLOCK_ALIGNMENT\n"},
    {0xFFFFFEFD, "VORN_API_STATUS_INVALID_BLOCK_LENGTH\n"},
    {0xFFFFFEFC, "VORN_API_STATUS_INVALID_DIRECTION\n"},
    {0xFFFFFEFB, "VORN_API_STATUS_INVALID_BITMASK\n"},
    {0xFFFFFEFA, "VORN_API_STATUS_RUNNING\n"},
    {0xFFFFFCFF, "VORN_API_STATUS_UNSUPPORTED\n"},
    {0xFFFFFBFF, "VORN_API_STATUS_NOT_FOUND\n"},
    {0xFFFFFBFE, "VORN_API_STATUS_TIMEOUT\n"},
    {0xFFFFFBFD, "VORN_API_STATUS_BUSY_COLLISION\n"},
    {0xFFFFFAFF, "VORN_API_STATUS_READ_ERROR\n"},
    {0xFFFFFAFE, "VORN_API_STATUS_WRITE_ERROR\n"},
    {0xFFFFF9FF, "VORN_API_STATUS_MORE_DATA\n"},
    {0xFFAFFFFF, "VORN_API_STATUS_INVALID_PERMISSION_ACCESS\n"},
    {0xFFFFF0FF, "VORN_API_STATUS_ERROR\n"},
};

}  // namespace

void parseErrorCode(uint32_t code)
{
    for (const StatusName &row : kStatusNames) {
        if (row.code == code) {
            LOGFILE_STDOUT("%s", row.text);
            return;
        }
    }
    LOGFILE_STDOUT("Error Code: 0x%02x\n", code);
}
