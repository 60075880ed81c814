// Reading a child's output (ChildProcess.h): the buffered reads of the
// pipe and the line storage.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace vorn {

LineStore::~LineStore() { free(data_); }

// Capacity doubles from 256 until the held text, the new bytes and the NUL fit: 250 held plus 300
// new need 551, so 256 goes through 512 to 1024. When it returns false the old text and its length
// are untouched.
bool LineStore::append(const char *bytes, size_t n)
{
    if (len_ + n + 1 > cap_) {
        size_t cap = cap_ ? cap_ : 256;
        while (cap < len_ + n + 1) {
            if (cap > static_cast<size_t>(-1) / 2)
                return false;
            cap *= 2;
        }
        char *grown = static_cast<char *>(realloc(data_, cap));
        if (!grown)
            return false;
        data_ = grown;
        cap_ = cap;
    }
    memcpy(data_ + len_, bytes, n);
    len_ += n;
    data_[len_] = '\0';
    return true;
}

// Overwrites the buffer from its start, so callers use up or give up the bytes between pos_ and
// end_ first. A read error other than an interrupted call counts as the end of the output, and
// eof_ then makes later calls return false at once.
bool ChildProcess::fill()
{
    if (fd_ < 0 || eof_)
        return false;
    for (;;) {
        ssize_t n = read(fd_, buf_, sizeof buf_);
        if (n > 0) {
            pos_ = 0;
            end_ = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        eof_ = true;
        return false;
    }
}

// A line longer than the buffer comes out over several calls: with size 4, "abcdef\n" gives "abc",
// "def" and "\n".
size_t ChildProcess::readPiece(char *buf, size_t size)
{
    if (size == 0)
        return 0;
    size_t got = 0;
    while (got + 1 < size) {
        if (pos_ == end_ && !fill())
            break;
        size_t want = size - 1 - got;
        size_t avail = end_ - pos_;
        if (avail < want)
            want = avail;
        const char *start = buf_ + pos_;
        const void *nl = memchr(start, '\n', want);
        if (nl)
            want = static_cast<size_t>(static_cast<const char *>(nl) - start) + 1;
        memcpy(buf + got, start, want);
        got += want;
        pos_ += want;
        if (nl)
            break;
    }
    buf[got] = '\0';
    return got;
}

bool ChildProcess::readLine(LineStore &line)
{
    line.clear();
    bool any = false;
    for (;;) {
        // A last line without a line feed still returns true; the next call finds nothing and
        // returns false.
        if (pos_ == end_ && !fill())
            return any;
        const char *start = buf_ + pos_;
        size_t avail = end_ - pos_;
        const void *nl = memchr(start, '\n', avail);
        size_t take = nl ? static_cast<size_t>(static_cast<const char *>(nl) - start) + 1 : avail;
        if (!line.append(start, take)) {
            oom_ = true;
            return false;
        }
        any = true;
        pos_ += take;
        if (nl)
            return true;
    }
}

void ChildProcess::drain()
{
    while (fill())
        pos_ = end_;
}

}  // namespace vorn
