// Line building and log-file opening shared by the library log and the
// tool log.
#pragma once

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>

namespace vorn {

// Size of one log line buffer; longer lines are cut to it.
inline constexpr size_t kLogLineSize = 16384;

// Size at which an existing log is emptied when it is opened.
inline constexpr long kLogSizeLimit = 2500000;

// Appends to a fixed buffer without ever overrunning it; what does not fit
// is cut. `len` is the length of the text in `buf` so far.
struct LineBuffer {
    char *buf;
    size_t size;
    size_t len = 0;

    void vappend(const char *fmt, va_list ap) __attribute__((format(printf, 2, 0)));
    void append(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
};

// The thread id of the caller (the gettid system call).
unsigned long threadId();

// Appends the line prefix "[pid][tid][sec:usec] ".
void appendLinePrefix(LineBuffer &line);

// Opens a log for appending, by the size rule: an existing file larger
// than 2,499,999 bytes is emptied first, a smaller one appended to, a
// missing one created; the permissions are set to 0666. Several programs may
// open it at once: every write appends, and only the first of them that
// finds it over the limit empties it (under a flock on the log). NULL when
// the file cannot be opened.
FILE *openLogBySizeRule(const char *path);

}  // namespace vorn
