// The G-sensor log: a debug log of the accelerometer code, separate from
// the library log, written line by line while its switch file exists.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "CBuffer.h"
#include "LogLine.h"
#include "Process.h"
#include "mcui_gsensor.h"

namespace {

// The message buffer: at most 506 characters reach a line.
constexpr size_t kMessageBuffer = 512;
constexpr size_t kMessageLimit = 507;
// A log larger than this is emptied before the next line.
constexpr off_t kGsensorLogLimit = 10485761;

void formatMessage(char (&msg)[kMessageBuffer], const char *fmt, va_list ap)
{
    if (vsnprintf(msg, kMessageLimit, fmt, ap) < 0)
        msg[0] = '\0';
}

bool logSwitchedOn() { return vorn::fileReadable(PATH_LOG_GSENSOR_ENABLE); }

// Writes one line with the message; the caller has found the switch file.
void writeLine(const char *msg)
{
    struct stat st;
    off_t size = stat(PATH_LOG_GSENSOR_CAL, &st) == 0 ? st.st_size : 0;
    vorn::File file(PATH_LOG_GSENSOR_CAL, size > kGsensorLogLimit ? "w" : "a");
    (void)chmod(PATH_LOG_GSENSOR_CAL, 0666);
    if (!file)
        return;
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    fprintf(file.get(), "[%d][%lu][%lu][%lu][%s] %s", static_cast<int>(getpid()), vorn::threadId(),
            static_cast<unsigned long>(tv.tv_sec), static_cast<unsigned long>(tv.tv_usec),
            VERSION_BIN, msg);
    fflush(file.get());
}

}  // namespace

extern "C" {

void LOG_DBG_GSENSOR(const char *fmt, ...)
{
    if (!logSwitchedOn())
        return;  // logging is off: nothing to format
    char msg[kMessageBuffer];
    va_list ap;
    va_start(ap, fmt);
    formatMessage(msg, fmt, ap);
    va_end(ap);
    writeLine(msg);
}

void LOG_ERR_GSENSOR(const char *fmt, ...)
{
    char msg[kMessageBuffer];
    va_list ap;
    va_start(ap, fmt);
    formatMessage(msg, fmt, ap);
    va_end(ap);
    printf("%s", msg);
    fflush(stdout);
    if (logSwitchedOn())
        writeLine(msg);
}

void printCharPointer(const unsigned char *tmpdata, int length)
{
    if (length <= 0) {
        LOG_DBG_GSENSOR("%s, length:%d\n", "", length);
        return;
    }
    size_t size = (static_cast<size_t>(length) + 1) * 10;
    vorn::CBuffer<char> text(size);
    if (!text)
        return;
    size_t used = 0;
    for (int i = 0; i < length; ++i)
        used += static_cast<size_t>(snprintf(text.get() + used, size - used, "0x%02X ", tmpdata[i]));
    LOG_DBG_GSENSOR("%s, length:%d\n", text.get(), length);
}

}  // extern "C"
