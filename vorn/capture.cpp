#include "capture.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vorncli {

namespace {

// The process's own descriptors 1 and 2, kept while a capture runs (close
// on exec: the library's children get the capture file instead), and the
// capture file, made once and emptied for every capture.
int savedOut = -1;
int savedErr = -1;
int sink = -1;

int makeSink()
{
    int fd = memfd_create("vorn-library-output", MFD_CLOEXEC);
    if (fd >= 0)
        return fd;
    // Without memfd: an unlinked temporary file does the same.
    FILE *fp = tmpfile();
    if (!fp)
        return -1;
    fd = fcntl(fileno(fp), F_DUPFD_CLOEXEC, 3);
    fclose(fp);
    return fd;
}

}  // namespace

Capture::Capture()
{
    // Line by line, so that the library's lines keep their place among
    // those of the programs it runs, which write straight to the file. (A
    // buffer of our own makes the C library set the stream up afresh, also
    // when it has written before.)
    static char lineBuffer[BUFSIZ];
    static bool lineBuffered = false;
    fflush(stdout);
    fflush(stderr);
    if (!lineBuffered)
        lineBuffered = setvbuf(stdout, lineBuffer, _IOLBF, sizeof lineBuffer) == 0;
    if (sink < 0)
        sink = makeSink();
    if (sink < 0)
        return;  // nothing to capture into: the messages go to standard error
    if (savedOut < 0)
        savedOut = fcntl(1, F_DUPFD_CLOEXEC, 3);
    if (savedErr < 0)
        savedErr = fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (ftruncate(sink, 0) != 0 || lseek(sink, 0, SEEK_SET) != 0) {
        return;
    }
    if (savedOut >= 0 && savedErr >= 0 && dup2(sink, 1) >= 0 && dup2(sink, 2) >= 0)
        active_ = true;
    else if (savedErr >= 0)
        dup2(savedErr, 1);  // never let the library write into our standard output
}

Capture::~Capture()
{
    if (active_)
        finish();
}

std::vector<std::string> Capture::finish()
{
    std::vector<std::string> lines;
    if (!active_)
        return lines;
    fflush(stdout);
    fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    active_ = false;

    std::string text;
    char buf[4096];
    if (lseek(sink, 0, SEEK_SET) == 0) {
        ssize_t n;
        while ((n = read(sink, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<size_t>(n));
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace vorncli
