/*
 * Reads one line from standard input or a file into a fixed buffer inside the object, which is
 * wiped on destruction. On a terminal, echo is switched off before the prompt and restored once
 * the line is in, ahead of the checks that report an error.
 */
#include "secret.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include "cli.h"

namespace vorncli {

// Unlike a plain memset, explicit_bzero is not optimised away although the buffer is not read
// again.
Secret::~Secret() { explicit_bzero(buf_, sizeof buf_); }

void Secret::read(const Invocation &inv, const char *what, const std::string &file, const char *prompt)
{
    bool fromStdin = file.empty() || file == "-";
    int fd = 0;
    if (!fromStdin) {
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            inv.bad(std::string("cannot read the ") + what + " from " + file + ": " + strerror(errno));
    }
    struct termios saved;
    bool echoOff = false;
    if (fromStdin && isatty(0) && tcgetattr(0, &saved) == 0) {
        struct termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        echoOff = tcsetattr(0, TCSAFLUSH, &quiet) == 0;
        fprintf(stderr, "%s", prompt);
        fflush(stderr);
    }
    // One byte at a time up to the first line end: nothing after it is read.
    size_t n = 0;
    bool tooLong = false, ended = false;
    for (;;) {
        char c;
        ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (c == '\n') {
            ended = true;
            break;
        }
        // One byte is kept for the terminator, so 1023 fit. Further bytes are read and dropped up
        // to the line end.
        if (n + 1 >= sizeof buf_) {
            tooLong = true;
            continue;
        }
        buf_[n++] = c;
    }
    (void)ended;
    if (echoOff) {
        tcsetattr(0, TCSAFLUSH, &saved);
        fputc('\n', stderr);
    }
    if (!fromStdin)
        close(fd);
    // A line "1234\r\n" leaves n at 5; stepping back to 4 lets the terminator overwrite the '\r'.
    if (n > 0 && buf_[n - 1] == '\r')
        --n;
    buf_[n] = '\0';
    len_ = n;
    if (tooLong) {
        explicit_bzero(buf_, sizeof buf_);
        len_ = 0;
        inv.bad(std::string("the ") + what + " is longer than " + std::to_string(sizeof buf_ - 1) + " bytes");
    }
    if (n == 0)
        inv.bad(std::string("no ") + what + (fromStdin ? " on standard input" : " in " + file));
}

}  // namespace vorncli
